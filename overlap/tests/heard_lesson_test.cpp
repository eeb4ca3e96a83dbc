/*
 * Builds the descriptions that a lesson's window must give to a screen reader and tests the window
 * against them. heardLesson fills a lesson's own names, units and areas into shared sentences, and
 * pairs the states after the start with the actions that lead to them. The tests open a window of
 * their own and compare names, descriptions and change events with these texts. The steps build on
 * one another, so they hold only when played in order on one window.
 */
#include "heard_lesson_test.h"

#include "screen_reader.h"
#include "window_driver.h"

namespace lessons::overlap {

namespace {

void tickGraphAndTable(WindowDriver& lesson) {
    lesson.click(lesson.c.check2);
    lesson.click(lesson.c.check3);
}
// A step is half a unit of x, so twelve steps from the start lead to x = 6.0 and one step back
// from there to 5.5.
void forwardTwelve(WindowDriver& lesson) {
    lesson.forward(12);
}
void backOne(WindowDriver& lesson) {
    lesson.back(1);
}
void chooseTheStationaryRest(WindowDriver& lesson) {
    lesson.click(lesson.c.option1[2]);
}
void tickGrid(WindowDriver& lesson) {
    lesson.click(lesson.c.check1);
}

// The captions are spelled out here and not taken from quantityCaptions, so a changed caption must
// be changed here as well. Any index but 0 and 1 gives the yellow one.
QString quantity(int index) {
    return QString::fromUtf16(index == 0   ? u"重なってできる図形の面積(赤)"
                              : index == 1 ? u"重なっていない図形の面積(青)"
                                           : u"重なっていない図形の面積(黄)");
}

} // namespace

// The lessons build their texts while the test programs start, so nothing here is a global.
HeardLesson heardLesson(const HeardTexts& t) {
    const QString red = QStringLiteral("重なってできる図形の面積(赤)");
    const QString yellow = QStringLiteral("重なっていない図形の面積(黄)");
    const QString noCurve = QStringLiteral("線はまだ描かれていません。");
    // The overlap here is x * x / 2, so x = 3 gives 4.5; x = 1 reads .5, without a leading zero.
    // The text has no full stop at its end because one step adds the column of x = 6 and another
    // closes the sentence.
    const QString columnsToFive = QStringLiteral(
        "χ = 0 で ｙ = 0、χ = 1 で ｙ = .5、χ = 2 で ｙ = 2、χ = 3 で ｙ = 4.5、χ = 4 で ｙ = 8、"
        "χ = 5 で ｙ = 12.5");
    // All seven texts go into one call of arg, which replaces the places in a single pass, so a
    // percent sign inside a lesson's text is not taken for a place. A missing area becomes an
    // empty text through value() and shows up as a mismatch.
    auto board = [&](const char* x, const QStringList& areas) {
        return QStringLiteral("χ = %1 %2。重なっている部分(赤) %3 cm²、%4の重なっていない部分(青) "
                              "%5 cm²、%6の重なっていない部分(黄) %7 cm²。")
            .arg(QString::fromLatin1(x), t.unit, areas.value(0), t.movingFigure, areas.value(1),
                 t.fixedFigure, areas.value(2));
    };
    auto graph = [&](const QString& caption, const QString& curve) {
        return QStringLiteral("グラフ　ｙ：%1。横軸 χ %2、縦軸 ｙ (cm²)。%3")
            .arg(caption, t.axisUnit, curve);
    };
    auto table = [](const QString& caption, const QString& columns) {
        return QStringLiteral("表　ｙ：%1。%2").arg(caption, columns);
    };
    const QString start = board("0.0", t.areasAtStart);
    const QString restColumn = QStringLiteral("χ = 0 で ｙ = %1。").arg(t.stationaryRestAtStart);
    // Stepping back from 6 to 5.5 takes the column of x = 6 out of the table and shortens the
    // curve. Choosing another quantity returns the board to the start, clears the curve and leaves
    // only the column of x = 0, which is why the last two steps use the start's board text again.
    return {t.name,
            t.scenario,
            t.sentence,
            t.unit,
            {
                {"start", nullptr, start, graph(red, noCurve),
                 table(red, QStringLiteral("値はまだ書かれていません。"))},
                {"graph and table ticked", tickGraphAndTable, start, graph(red, noCurve),
                 table(red, QStringLiteral("χ = 0 で ｙ = 0。"))},
                {"12 steps forward", forwardTwelve, board("6.0", t.areasAtSix),
                 graph(red, QStringLiteral("線は χ = 0 から 6 まで。")),
                 table(red, columnsToFive + QStringLiteral("、χ = 6 で ｙ = 18。"))},
                {"a step back", backOne, board("5.5", t.areasAtFiveAndAHalf),
                 graph(red, QStringLiteral("線は χ = 0 から 5.5 まで。")),
                 table(red, columnsToFive + QStringLiteral("。"))},
                {"the stationary figure's rest chosen", chooseTheStationaryRest, start,
                 graph(yellow, noCurve), table(yellow, restColumn)},
                {"grid ticked", tickGrid, start + QStringLiteral("１cm の方眼つき。"),
                 graph(yellow, noCurve), table(yellow, restColumn)},
            }};
}

TEST_P(HeardLessonTest, EveryControlHasItsNameAndTheLabelsBesideIt) {
    const HeardLesson& heard = *GetParam();
    WindowDriver lesson(heard.scenario());
    const HeardStep& start = heard.steps.front();
    std::vector<AccessibleControl> controls = {
        {"syokigamen", "初期画面", ""},
        {"jidou", "自動", ""},
        {"tomeru", "ストップ", ""},
        {"modoru", "戻る", ""},
        {"susumu", "進む", ""},
        {"end", "終了", ""},
        {"check1", "方眼", ""},
        {"check2", "グラフ", ""},
        {"check3", "表", ""},
        {"text1", heard.sentence, heard.unit},
        {"combo1", "表示速度", "表示速度"},
        {"frame1", "表　ｙ", ""},
        {"frame2", "グラフ　ｙ", ""},
        {"kokuban", "図形", start.board},
        {"gamen", "グラフ", start.graph},
        {"hyo", "表", start.table},
    };
    // Both groups of option buttons, option1 and option4, carry the same three captions index by
    // index.
    for (int i = 0; i < 3; ++i) {
        controls.push_back({QStringLiteral("option1(%1)").arg(i), quantity(i), ""});
        controls.push_back({QStringLiteral("option4(%1)").arg(i), quantity(i), ""});
    }
    EXPECT_EQ(accessibleMismatches(lesson.window, controls), "");
    EXPECT_EQ(namelessControls(lesson.window), "");
    EXPECT_EQ(accessibleText(lesson.window, QAccessible::Description),
              QStringLiteral("関数の利用"));
}

TEST_P(HeardLessonTest, PicturesTellWhatTheyShowAfterEachStep) {
    const HeardLesson& heard = *GetParam();
    WindowDriver lesson(heard.scenario());
    // One window goes through all the steps, and a failed expectation does not end the loop, so
    // the action's name in the message tells which state was wrong.
    for (const HeardStep& step : heard.steps) {
        if (step.act) step.act(lesson);
        EXPECT_EQ(accessibleText(lesson.c.kokuban, QAccessible::Description), step.board)
            << step.action;
        EXPECT_EQ(accessibleText(lesson.c.gamen, QAccessible::Description), step.graph)
            << step.action;
        EXPECT_EQ(accessibleText(lesson.c.hyo, QAccessible::Description), step.table)
            << step.action;
    }
}

TEST_P(HeardLessonTest, AScreenReaderIsToldWhenTheBoardChanged) {
    WindowDriver lesson(GetParam()->scenario());
    ScreenReader reader;
    ASSERT_TRUE(reader.listening());
    lesson.click(lesson.c.susumu);
    // The counts add up until forget() is called: one change from the step forward, then a second
    // from the grid.
    EXPECT_EQ(reader.heard(lesson.c.kokuban, QAccessible::DescriptionChanged), 1);
    lesson.click(lesson.c.check1);
    EXPECT_EQ(reader.heard(lesson.c.kokuban, QAccessible::DescriptionChanged), 2) << "the grid";
    lesson.click(lesson.c.syokigamen);
    // Going back to the start may be told as a change too, so the count is emptied before the step
    // that must stay silent.
    reader.forget();
    // A step back at the start changes nothing that the board tells.
    lesson.click(lesson.c.modoru);
    EXPECT_EQ(reader.heard(lesson.c.kokuban, QAccessible::DescriptionChanged), 0);
}

} // namespace lessons::overlap

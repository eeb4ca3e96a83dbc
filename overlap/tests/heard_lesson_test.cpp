#include "heard_lesson_test.h"

#include "screen_reader.h"
#include "window_driver.h"

namespace lessons::overlap {

void tickGraphAndTable(WindowDriver& lesson) {
    lesson.click(lesson.c.check2);
    lesson.click(lesson.c.check3);
}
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

namespace {

QString quantity(int index) {
    return QString::fromUtf16(index == 0   ? u"重なってできる図形の面積(赤)"
                              : index == 1 ? u"重なっていない図形の面積(青)"
                                           : u"重なっていない図形の面積(黄)");
}

} // namespace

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
    for (int i = 0; i < 3; ++i) {
        controls.push_back({QStringLiteral("option1(%1)").arg(i), quantity(i), ""});
        controls.push_back({QStringLiteral("option4(%1)").arg(i), quantity(i), ""});
    }
    EXPECT_EQ(accessibleMismatches(lesson.window, controls), "");
    EXPECT_EQ(namelessControls(lesson.window), "");
    EXPECT_EQ(accessibleText(lesson.window, QAccessible::Description), QStringLiteral("関数の利用"));
}

TEST_P(HeardLessonTest, PicturesTellWhatTheyShowAfterEachStep) {
    const HeardLesson& heard = *GetParam();
    WindowDriver lesson(heard.scenario());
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
    EXPECT_EQ(reader.heard(lesson.c.kokuban, QAccessible::DescriptionChanged), 1);
    lesson.click(lesson.c.check1);
    EXPECT_EQ(reader.heard(lesson.c.kokuban, QAccessible::DescriptionChanged), 2) << "the grid";
    lesson.click(lesson.c.syokigamen);
    reader.forget();
    // A step back at the start changes nothing that the board tells.
    lesson.click(lesson.c.modoru);
    EXPECT_EQ(reader.heard(lesson.c.kokuban, QAccessible::DescriptionChanged), 0);
}

} // namespace lessons::overlap

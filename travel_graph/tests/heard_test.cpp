// What a screen reader hears of the travel lesson's window: the names of its controls and the
// descriptions of the scene and of gamen as the minutes go by.
#include "accessible_texts.h"
#include "screen_reader.h"
#include "travel_fixture.h"

#include <map>

using namespace lessons;
using namespace lessons::travel;

namespace {

// Takes the numbers as they are heard, without the leading blank that the minutes display and the
// labels carry.
QString scene(const char* minute, const char* train, const char* bicycle) {
    return QStringLiteral(
               "電車が発車してから %1 分。電車は Ｐ駅から %2 m、自転車は Ｐ駅から %3 m。")
        .arg(minute, train, bicycle);
}

QString graph(const QString& lines) {
    return QStringLiteral("位置と時間のグラフ。横軸 電車が発車してからの時間 0 から 60 分、縦軸 "
                          "Ｐ駅からの距離 0 から 1200 m。") +
           lines;
}

const QString noLines = QStringLiteral("線はまだ描かれていません。");

// Both vehicles share the last minute: %1 stands twice in the text and the one arg() call fills
// both places.
QString bothDrawn(int minute) {
    return QStringLiteral("電車の線 0 分から %1 分まで、自転車の線 0 分から %1 分まで。")
        .arg(minute);
}

class Heard : public TravelTest {
protected:
    QString sceneHeard() { return accessibleText(*control("scene"), QAccessible::Description); }
    QString graphHeard() { return accessibleText(gamen(), QAccessible::Description); }
};

TEST_F(Heard, EveryControlHasItsCaptionOrTheLabelBesideIt) {
    const std::vector<AccessibleControl> controls = {
        {"syoki", "初期画面", ""},
        {"Frame1", "自動", ""},
        {"a1", "電車", "自動"},
        {"b1", "自転車", "自動"},
        {"ab1", "電車・自転車", "自動"},
        {"Frame2", "手動", ""},
        {"a2", "電車", "手動"},
        {"b2", "自転車", "手動"},
        {"ab2", "電車・自転車", "手動"},
        {"tugihe", "次", ""},
        {"sen", "グラフ", ""},
        {"iti", "位置", ""},
        {"atai2", "位置の値", ""},
        {"jikan", "時間", ""},
        {"atai", "時間の値", ""},
        {"Text1", "電車が発車してからの時間", "分"},
        {"Combo1", "表示速度", "表示速度"},
        {"end", "終了", ""},
        {"Text2", "時間の値", "分"},
        {"Text3", "位置の値", "m"},
        {"Text4", "自転車の位置の値", "m"},
        {"scene", "電車と自転車", scene("0", "0", "1200")},
        {"gamen", "グラフ", graph(noLines)},
    };
    EXPECT_EQ(accessibleMismatches(window, controls), "");
    EXPECT_EQ(namelessControls(window), "");
    EXPECT_EQ(accessibleText(window, QAccessible::Description), QStringLiteral("関数の利用２"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control("scene"))->role(),
              QAccessible::Graphic);
}

// The run goes on inside click("ab2"), which returns after minute 60. So the pump callback does
// the listening: it notes what is heard at each minute, then presses 次 to let the run go on.
TEST_F(Heard, AManualRunIsToldMinuteByMinute) {
    clickBox(box("sen"));
    typePause(QStringLiteral("10"));
    ScreenReader reader;
    ASSERT_TRUE(reader.listening());
    std::map<QString, std::pair<QString, QString>> heard;
    std::map<QString, int> sceneChanges;
    clock.duringPump = [&](int) {
        // Pumps in which 次 is disabled are passed over; the run is not waiting for a press then.
        if (!nextEnabled()) return;
        heard[minutesShown()] = {sceneHeard(), graphHeard()};
        sceneChanges[minutesShown()] =
            reader.heard(*control("scene"), QAccessible::DescriptionChanged);
        // Forgotten before the press, so that the next minute's count holds its own changes and
        // not those of earlier minutes.
        reader.forget();
        click("tugihe");
    };
    click("ab2");
    // The keys are the display's texts with their leading blank; a key without it would add an
    // empty entry and fail the comparison. Minute 1 gives 0.6 · 1² = 0.6 m for the train and 1200
    // - 6 = 1194 m for the bicycle.
    EXPECT_EQ(heard[" 1"], std::pair(scene("1", "0.6", "1194"), graph(bothDrawn(1))));
    EXPECT_EQ(heard[" 2"], std::pair(scene("2", "2.4", "1188"), graph(bothDrawn(2))));
    // Here the two meet: 24 · 48 - 240 = 912 and 1200 - 6 · 48 = 912.
    EXPECT_EQ(heard[" 48"], std::pair(scene("48", "912", "912"), graph(bothDrawn(48))));
    EXPECT_EQ(sceneChanges[" 2"], 1) << "one change told for the minute";
    EXPECT_EQ(sceneHeard(), scene("60", "1200", "840"));
    EXPECT_EQ(graphHeard(), graph(bothDrawn(60)));
}

TEST_F(Heard, ATrainRunWithoutTheGraphThenTheResetScreen) {
    typePause(QStringLiteral("10"));
    click("a1");
    EXPECT_EQ(sceneHeard(), scene("60", "1200", "1200")) << "the bicycle stays at Q";
    // Segments are drawn only while グラフ is ticked, so a whole run moves the scene and still leaves
    // the graph without a line.
    EXPECT_EQ(graphHeard(), graph(noLines));
    clickBox(box("sen"));
    click("b1");
    // The train's run was over before the box was ticked, so only the bicycle's line is told.
    EXPECT_EQ(graphHeard(), graph(QStringLiteral("自転車の線 0 分から 60 分まで。")));
    click("syoki");
    EXPECT_EQ(sceneHeard(), scene("60", "0", "1200")) << "the minutes display keeps its minute";
    EXPECT_EQ(graphHeard(), graph(noLines));
}

} // namespace

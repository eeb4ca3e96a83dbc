// What a screen reader hears of the explorer's window: the names of its controls and the
// description of the plane as graphs are drawn, crossings printed and the plane changed.
#include "accessible_texts.h"
#include "graph_driver.h"
#include "screen_reader.h"

using namespace lessons;
using namespace lessons::graph_equation;

namespace {

// Builds the whole sentence expected of the plane, so a check fails on a wrong size, range or list
// of graphs alike. The size is the chosen button's caption, and view and graphs must bring their
// own wording.
QString plane(const char* size, const char* view, const char* graphs) {
    return QStringLiteral("座標平面、大きさ %1。見えている範囲 %2。%3").arg(size, view, graphs);
}
// At 22 pixels to the unit with the origin at (300, 300), 300 / 22 = 13.63..., told as 13.6.
constexpr const char* startView = "χ = -13.6 から 13.6、ｙ = -13.6 から 13.6";
// At 5 pixels to the unit 300 / 5 = 60, but the plane is 599 pixels high, which leaves 299 below
// the origin: 299 / 5 = 59.8.
constexpr const char* largestView = "χ = -60 から 60、ｙ = -59.8 から 60";
constexpr const char* noGraphs = "グラフはまだ描かれていません。";

QString heard(QWidget* widget) {
    return accessibleText(*widget, QAccessible::Description);
}

TEST(GraphHeard, EveryControlHasItsCaptionOrTheEquationItStandsIn) {
    GraphDriver lesson;
    const QString sizes = QStringLiteral("座標平面の大きさ");
    // Each row holds a control, its name and its description. Command4 and Command6 share a
    // caption, as do Command5 and Command7, so only the description tells their panels apart.
    const std::vector<AccessibleControl> controls = {
        {"Command2", "初期画面", ""},
        {"Command3(0)", "小", sizes},
        {"Command3(1)", "中", sizes},
        {"Command3(2)", "大", sizes},
        {"Command3(3)", "最小", sizes},
        {"Command3(4)", "最大", sizes},
        {"Text1(0)", "ｙ＝aχ+b の a", "２本のグラフ"},
        {"Text1(1)", "ｙ＝aχ+b の b", "２本のグラフ"},
        {"Command8(0)", "▲", "b を 0.5 増やす"},
        {"Command8(1)", "▼", "b を 0.5 減らす"},
        {"Command4", "グラフを描く", "２本のグラフ"},
        {"Command5", "交点の座標", "２本のグラフ"},
        {"Text2(0)", "χ²+pχ+q=0 の p", "２次方程式"},
        {"Text2(1)", "χ²+pχ+q=0 の q", "２次方程式"},
        {"Command6", "グラフを描く", "２次方程式"},
        {"Command7", "交点の座標", "２次方程式"},
        {"Command1", "終了", ""},
        {"Picture1", "座標平面", plane("中", startView, noGraphs)},
    };
    EXPECT_EQ(accessibleMismatches(lesson.window, controls), "");
    EXPECT_EQ(namelessControls(lesson.window), "");
}

TEST(GraphHeard, ThePlaneTellsItsGraphsAndCrossings) {
    GraphDriver lesson;
    lesson.drawLine(QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(heard(lesson.picture1),
              plane("中", startView, "グラフ ｙ＝χ²、直線 ｙ＝1χ+2。交点 （ 2, 4)、（-1, 1)。"));
    // A new size changes the range alone; the line and its crossings must still be told.
    lesson.click(lesson.command3[4]);
    EXPECT_EQ(
        heard(lesson.picture1),
        plane("最大", largestView, "グラフ ｙ＝χ²、直線 ｙ＝1χ+2。交点 （ 2, 4)、（-1, 1)。"));
    // The reset takes the graphs away but keeps the chosen size.
    lesson.click(lesson.command2);
    EXPECT_EQ(heard(lesson.picture1), plane("最大", largestView, noGraphs)) << "the reset";
    // The roots of χ²+2χ-3=0 are where the parabola meets ｙ＝-2χ+3: χ = 1 and χ = -3.
    lesson.drawEquation(QStringLiteral("2"), QStringLiteral("-3"));
    EXPECT_EQ(
        heard(lesson.picture1),
        plane("最大", largestView,
              "グラフ ｙ＝χ²、２次方程式 χ²+2χ-3=0 の直線 ｙ＝-2χ+3。交点 （ 1, 1)、（-3, 9)。"));
    // This line touches the parabola, χ²-2χ+1=0, so its double root is told once.
    lesson.drawLine(QStringLiteral("2"), QStringLiteral("-1"));
    EXPECT_EQ(heard(lesson.picture1),
              plane("最大", largestView, "グラフ ｙ＝χ²、直線 ｙ＝2χ-1。交点 （ 1, 1)。"));
    // Two steps of 0.5 take b from -1 to 0, where χ²=2χ gives whole crossings again.
    lesson.click(lesson.command8[0]);
    lesson.click(lesson.command8[0]);
    EXPECT_EQ(heard(lesson.picture1),
              plane("最大", largestView, "グラフ ｙ＝χ²、直線 ｙ＝2χ+0。交点 （ 2, 4)、（ 0, 0)。"))
        << "the crossings follow the stepped line";
}

TEST(GraphHeard, NoCrossingIsToldAsPrinted) {
    GraphDriver lesson;
    lesson.drawLine(QStringLiteral("0"), QStringLiteral("-1"));
    EXPECT_EQ(heard(lesson.picture1),
              plane("中", startView, "グラフ ｙ＝χ²、直線 ｙ＝0χ-1。交点はありません。"));
}

TEST(GraphHeard, AScreenReaderIsToldWhenADragMovesThePlane) {
    GraphDriver lesson;
    ScreenReader reader;
    ASSERT_TRUE(reader.listening());
    lesson.press({300, 300});
    // Drops what was heard up to the press, so that the counts below are the drag's own.
    reader.forget();
    // 22 pixels are one unit here, so both ends of the χ range fall by 1 and ｙ stays.
    lesson.drag({322, 300});
    EXPECT_EQ(reader.heard(*lesson.picture1, QAccessible::DescriptionChanged), 1);
    EXPECT_EQ(heard(lesson.picture1),
              plane("中", "χ = -14.6 から 12.6、ｙ = -13.6 から 13.6", noGraphs));
    // The count runs on from the drag, so a second announcement would make it 2.
    lesson.release({322, 300});
    EXPECT_EQ(reader.heard(*lesson.picture1, QAccessible::DescriptionChanged), 1)
        << "the release moves nothing";
}

} // namespace

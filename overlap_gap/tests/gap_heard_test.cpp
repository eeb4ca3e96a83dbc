// What a screen reader hears of the gap lesson's window: the names of its controls and the
// descriptions of its pictures as the lesson moves.
#include "heard_lesson_test.h"
#include "triangle_scenario.h"

using namespace lessons::overlap;

namespace {

QString board(const char* x, const char* overlap, const char* moving, const char* fixed) {
    return QStringLiteral("χ = %1 cm。重なっている部分(赤) %2 cm²、三角形ＥＦＧの重なっていない部分(青) "
                          "%3 cm²、正方形ＡＢＣＤの重なっていない部分(黄) %4 cm²。")
        .arg(x, overlap, moving, fixed);
}

QString graph(const QString& caption, const QString& curve) {
    return QStringLiteral("グラフ　ｙ：%1。横軸 χ (cm)、縦軸 ｙ (cm²)。%2").arg(caption, curve);
}

QString table(const QString& caption, const QString& columns) {
    return QStringLiteral("表　ｙ：%1。%2").arg(caption, columns);
}

constexpr const char* red = "重なってできる図形の面積(赤)";
constexpr const char* yellow = "重なっていない図形の面積(黄)";
constexpr const char* noCurve = "線はまだ描かれていません。";
constexpr const char* columnsToFive =
    "χ = 0 で ｙ = 0、χ = 1 で ｙ = .5、χ = 2 で ｙ = 2、χ = 3 で ｙ = 4.5、χ = 4 で ｙ = 8、"
    "χ = 5 で ｙ = 12.5";

const QString start = board("0.0", "0", "18", "36");

const HeardLesson heard{
    "gap",
    [] { return std::unique_ptr<OverlapScenario>(std::make_unique<TriangleScenario>()); },
    QStringLiteral("点ＢとＧとの距離χ"),
    QStringLiteral("cm"),
    {
        {"start", nullptr, start, graph(red, noCurve), table(red, "値はまだ書かれていません。")},
        {"graph and table ticked", tickGraphAndTable, start, graph(red, noCurve),
         table(red, "χ = 0 で ｙ = 0。")},
        {"12 steps forward", forwardTwelve, board("6.0", "18", "0", "18"),
         graph(red, "線は χ = 0 から 6 まで。"),
         table(red, QStringLiteral("%1、χ = 6 で ｙ = 18。").arg(QString::fromUtf8(columnsToFive)))},
        {"a step back", backOne, board("5.5", "15.125", "2.875", "20.875"),
         graph(red, "線は χ = 0 から 5.5 まで。"),
         table(red, QStringLiteral("%1。").arg(QString::fromUtf8(columnsToFive)))},
        {"the stationary figure's rest chosen", chooseTheStationaryRest, start,
         graph(yellow, noCurve), table(yellow, "χ = 0 で ｙ = 36。")},
        {"grid ticked", tickGrid, start + QStringLiteral("１cm の方眼つき。"), graph(yellow, noCurve),
         table(yellow, "χ = 0 で ｙ = 36。")},
    }};

} // namespace

INSTANTIATE_TEST_SUITE_P(Triangle, HeardLessonTest, testing::Values(&heard));

#include "overlap_description.h"

#include "numbers.h"
#include "quantity_captions.h"
#include "stretches.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace lessons::overlap {

namespace {

// A number as the lesson prints it, without the blank before a number that is not negative.
QString shown(double value) {
    return numberText(value).trimmed();
}

QString quantityCaption(int quantity) {
    return QString::fromUtf16(quantityCaptions[std::clamp(quantity, 0, 2)]);
}

// The segments of the curve on the graph now: each erased segment takes away the last drawn
// one it was drawn over, from the later point back to the earlier.
std::vector<GraphSegment> curveShown(const GraphPicture& picture) {
    std::vector<GraphSegment> drawn;
    for (const GraphSegment& s : picture.segments) {
        if (s.colour != graphBack) {
            drawn.push_back(s);
            continue;
        }
        const auto match = std::find_if(drawn.rbegin(), drawn.rend(), [&](const GraphSegment& d) {
            return d.x1 == s.x2 && d.x2 == s.x1;
        });
        if (match != drawn.rend()) drawn.erase(std::next(match).base());
    }
    return drawn;
}

// The stretches of x that the segments cover, joined where they meet, from left to right.
std::vector<Stretch<double>> stretchesOf(const std::vector<GraphSegment>& segments, double xScale) {
    std::vector<Stretch<double>> stretches;
    for (const GraphSegment& s : segments) {
        const double a = (s.x1 - graphOriginX) / xScale, b = (s.x2 - graphOriginX) / xScale;
        stretches.emplace_back(std::min(a, b), std::max(a, b));
    }
    return joinedStretches(std::move(stretches));
}

} // namespace

QString boardDescription(const OverlapLesson& lesson) {
    const OverlapScenario& scenario = lesson.scenario();
    const WindowLayout& layout = scenario.layout();
    const double x = lesson.shownX();
    auto area = [&](int quantity) { return shown(scenario.area(quantity, x).y); };
    QString text =
        QStringLiteral("χ = %1 %2。重なっている部分(赤) %3 cm²、%4の重なっていない部分(青) "
                       "%5 cm²、%6の重なっていない部分(黄) %7 cm²。")
            .arg(lesson.text1().trimmed(), layout.label2.text, area(0), layout.movingFigure,
                 area(1), layout.fixedFigure, area(2));
    if (lesson.gridShown()) text += QStringLiteral("１cm の方眼つき。");
    return text;
}

QString graphDescription(const OverlapLesson& lesson) {
    const GraphScale& scale = lesson.scenario().graphScale();
    QString text = QStringLiteral("グラフ　ｙ：%1。横軸 χ %2、縦軸 ｙ (cm²)。")
                       .arg(quantityCaption(lesson.quantity()), scale.unit);
    const std::vector<Stretch<double>> stretches =
        stretchesOf(curveShown(lesson.graphPicture()), scale.xScale);
    if (stretches.empty()) return text + QStringLiteral("線はまだ描かれていません。");
    QStringList parts;
    for (const auto& [from, to] : stretches)
        parts << (from == to ? QStringLiteral("χ = %1 の点").arg(shown(from))
                             : QStringLiteral("χ = %1 から %2 まで").arg(shown(from), shown(to)));
    return text + QStringLiteral("線は %1。").arg(parts.join(QStringLiteral("、")));
}

QString tableDescription(const OverlapLesson& lesson) {
    // A column is printed as its x, then its y; printed again in the background it is gone.
    std::map<double, std::pair<QString, bool>> columns;
    const std::vector<TablePrint>& prints = lesson.tablePrints();
    for (std::size_t i = 0; i + 1 < prints.size(); i += 2)
        columns[leadingNumber(prints[i].text)] = {prints[i + 1].text.trimmed(),
                                                  prints[i].colour != tableBack};
    QStringList shownColumns;
    for (const auto& [x, column] : columns)
        if (column.second)
            shownColumns << QStringLiteral("χ = %1 で ｙ = %2").arg(shown(x), column.first);
    const QString text = QStringLiteral("表　ｙ：%1。").arg(quantityCaption(lesson.quantity()));
    if (shownColumns.empty()) return text + QStringLiteral("値はまだ書かれていません。");
    return text + shownColumns.join(QStringLiteral("、")) + QStringLiteral("。");
}

} // namespace lessons::overlap

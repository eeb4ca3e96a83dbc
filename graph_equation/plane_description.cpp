#include "plane_description.h"

#include "crossings.h"
#include "numbers.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace lessons::graph_equation {

namespace {

// The captions of the size buttons, by the index of the size chosen.
constexpr std::array<const char16_t*, 5> sizeCaptions{u"小", u"中", u"大", u"最小", u"最大"};
constexpr double planeWidth = 600;
constexpr double planeHeight = 599;

QString shown(double value) {
    return numberText(value).trimmed();
}

// A coordinate at the edge of the view, to a tenth.
QString edge(double value) {
    return shown(std::round(value * 10) / 10 + 0.0);
}

// "+2" or "-3": a term after the first, with its sign.
QString term(double value) {
    return value < 0 ? QStringLiteral("-") + shown(-value) : QStringLiteral("+") + shown(value);
}

QString lineEquation(double a, double b) {
    return QStringLiteral("ｙ＝%1χ%2").arg(shown(a), term(b));
}

} // namespace

QString planeDescription(const GraphState& s) {
    const double p = s.pixelsPerUnit;
    QString text =
        QStringLiteral("座標平面、大きさ %1。見えている範囲 χ = %2 から %3、ｙ = %4 から %5。")
            .arg(QString::fromUtf16(sizeCaptions[std::size_t(
                     std::clamp(s.chosenSize, 0, int(sizeCaptions.size()) - 1))]),
                 edge(-s.originX / p), edge((planeWidth - s.originX) / p),
                 edge((s.originY - planeHeight) / p), edge(s.originY / p));
    QStringList graphs;
    if (s.parabolaOnPlane == 1) graphs << QStringLiteral("ｙ＝χ²");
    if (s.panelDrawnLast == Panel::twoGraphs)
        graphs << QStringLiteral("直線 %1").arg(lineEquation(s.slope, s.typedIntercept));
    if (s.panelDrawnLast == Panel::equation)
        graphs << QStringLiteral("２次方程式 χ²%1χ%2=0 の直線 %3")
                      .arg(term(-s.slope), term(-s.typedIntercept),
                           lineEquation(s.slope, s.typedIntercept));
    if (graphs.isEmpty()) return text + QStringLiteral("グラフはまだ描かれていません。");
    text += QStringLiteral("グラフ %1。").arg(graphs.join(QStringLiteral("、")));
    if (s.crossingsOnPlane != 1) return text;
    QStringList crossings;
    for (const PlacedText& t :
         crossingTexts(s.slope, s.typedIntercept, s.originX, s.originY, s.pixelsPerUnit))
        crossings << t.text;
    if (crossings.size() == 1 && !crossings.front().startsWith(u'(') &&
        !crossings.front().startsWith(u'（'))
        return text + crossings.front() + QStringLiteral("。");
    return text + QStringLiteral("交点 %1。").arg(crossings.join(QStringLiteral("、")));
}

} // namespace lessons::graph_equation

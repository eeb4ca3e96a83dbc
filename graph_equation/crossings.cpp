#include "crossings.h"

#include "numbers.h"

#include <cmath>

namespace lessons::graph_equation {

namespace {

QString exactText(double x) {
    return QChar(u'（') + numberText(x) + u',' + numberText(x * x) + u')';
}

// Two decimals are kept and the rest cut off towards zero, so no printed digit is wrong.
QString cutText(double x) {
    const double cutX = std::trunc(100 * x) / 100;
    const double cutY = std::floor(100 * (x * x)) / 100;
    return u'(' + numberText(cutX) + QStringLiteral("…,") + numberText(cutY) + QStringLiteral("…)");
}

} // namespace

std::vector<PlacedText> crossingTexts(double slope, float intercept, double originX, double originY,
                                      int pixelsPerUnit) {
    const double a = slope, p = pixelsPerUnit;
    const float fourB = 4.0f * intercept;
    const double discriminant = a * a + double(fourB);
    if (std::isnan(discriminant) || discriminant == HUGE_VAL) return {};
    if (discriminant < 0) return {{QStringLiteral("交点はありません"), 350, 430}};

    const double s = std::sqrt(discriminant);
    const double x1 = (a + s) / 2, x2 = (a - s) / 2;
    auto above = [&](double x) { return originY - x * x * p - 15; };
    if (std::floor(s) != s) {
        return {{cutText(x1), originX + x1 * p + 10, above(x1)},
                {cutText(x2), originX + x2 * p - 210, above(x2)}};
    }
    std::vector<PlacedText> texts{{exactText(x1), originX + x1 * p + 10, above(x1)}};
    if (x2 != x1) texts.push_back({exactText(x2), originX + x2 * p - 100, above(x2)});
    return texts;
}

} // namespace lessons::graph_equation

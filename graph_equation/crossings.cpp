#include "crossings.h"

#include "numbers.h"

#include <cmath>
#include <limits>

namespace lessons::graph_equation {

namespace {

// A bound on the rounding of a step, relative to the numbers it works on: the typed decimals
// themselves are held to half a unit in the last place, each operation adds as much again.
constexpr double rounding = 8 * std::numeric_limits<double>::epsilon();

// value, or the whole number it lies within error of.
double wholeIfWithin(double value, double error) {
    const double whole = std::round(value);
    return std::fabs(value - whole) <= error ? whole : value;
}

// value cut to two decimals by cut (towards zero or downwards), a value within error of a
// hundredth taken as that hundredth. From 2^52 on every value is whole: there is nothing to cut.
template <typename Cut> double cutToHundredths(double value, double error, Cut cut) {
    if (std::fabs(value) >= 0x1p52) return value;
    return cut(wholeIfWithin(100 * value, 100 * error)) / 100;
}

// A crossing, and a bound on how far it may lie from the crossing of the typed line.
struct Crossing {
    double x = 0;
    double error = 0;
};

QString exactText(double x) {
    return QChar(u'（') + numberText(x) + u',' + numberText(x * x) + u')';
}

QString cutText(const Crossing& c) {
    const double x = c.x, y = x * x;
    const double cutX = cutToHundredths(x, c.error, [](double h) { return std::trunc(h); });
    const double cutY = cutToHundredths(y, 2 * std::fabs(x) * c.error + rounding * y,
                                        [](double h) { return std::floor(h); });
    return u'(' + numberText(cutX) + QStringLiteral("…,") + numberText(cutY) + QStringLiteral("…)");
}

} // namespace

std::vector<PlacedText> crossingTexts(double slope, double intercept, double originX,
                                      double originY, int pixelsPerUnit) {
    const double a = slope, b = intercept, p = pixelsPerUnit;
    double discriminant = a * a + 4 * b;
    if (std::isnan(discriminant) || discriminant == HUGE_VAL) return {};
    // Formed so that it cannot overflow where the discriminant does not.
    const double discriminantError = rounding * a * a + rounding * 4 * std::fabs(b);
    if (std::isfinite(discriminant) && std::fabs(discriminant) <= discriminantError)
        discriminant = 0; // the line touches the parabola
    if (discriminant < 0) return {{QStringLiteral("交点はありません"), 350, 430}};

    const double relativeError = discriminant > 0 ? discriminantError / discriminant + rounding : 0;
    double s = std::sqrt(discriminant);
    const double sError = relativeError * s;
    s = wholeIfWithin(s, sError);
    // The root of the larger magnitude first, the other from their product -b: no digits are
    // lost where a and s nearly cancel. The error of s counts in full only in the root it
    // is added to, not in proportion to a root far larger than s.
    Crossing c1{a / 2, rounding * std::fabs(a) / 2}, c2 = c1;
    if (s > 0) {
        const double outer = (a + std::copysign(s, a)) / 2;
        const double outerError =
            (rounding * std::fabs(a) + sError) / 2 + rounding * std::fabs(outer);
        const double inner = -b / outer;
        const Crossing o{outer, outerError};
        const Crossing i{inner, std::fabs(inner) * (2 * rounding + outerError / std::fabs(outer))};
        c1 = outer >= inner ? o : i;
        c2 = outer >= inner ? i : o;
    }
    const double x1 = c1.x, x2 = c2.x;
    // Beyond double range a square, or its height in pixels, has no place on the plane.
    if (!std::isfinite(x1 * x1 * p) || !std::isfinite(x2 * x2 * p)) return {};

    auto above = [&](double x) { return originY - x * x * p - 15; };
    if (std::floor(s) != s) {
        return {{cutText(c1), originX + x1 * p + 10, above(x1)},
                {cutText(c2), originX + x2 * p - 210, above(x2)}};
    }
    std::vector<PlacedText> texts{{exactText(x1), originX + x1 * p + 10, above(x1)}};
    if (s > 0) texts.push_back({exactText(x2), originX + x2 * p - 100, above(x2)});
    return texts;
}

} // namespace lessons::graph_equation

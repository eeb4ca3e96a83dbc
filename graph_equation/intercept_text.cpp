#include "intercept_text.h"

#include "numbers.h"

#include <cmath>
#include <cstdio>

namespace lessons::graph_equation {

namespace {

// ".ddd" for a magnitude below 1 with the 7 significant digits of single precision, in plain
// decimal notation even where the lessons' number form would take an exponent.
QString fractionDigits(float magnitude) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", double(magnitude));
    const QString text = QString::fromLatin1(buffer); // d.dddddde-xx
    const qsizetype e = text.indexOf(u'e');
    QString digits = text.left(1) + text.mid(2, e - 2);
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    const int exponent = text.mid(e + 1).toInt();
    return u'.' + QString(-exponent - 1, u'0') + digits;
}

} // namespace

QString interceptText(float intercept) {
    if (intercept == 0) return {};
    const float magnitude = std::fabs(intercept);
    if (!(magnitude < 1)) return numberText(intercept, Precision::Single);
    return (intercept < 0 ? QStringLiteral("-0") : QStringLiteral("0")) + fractionDigits(magnitude);
}

} // namespace lessons::graph_equation

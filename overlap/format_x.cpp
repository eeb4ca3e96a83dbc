/*
 * Turns a pixel distance from the start into the text of x in units.
 */
#include "format_x.h"

#include "numbers.h"

namespace lessons::overlap {

QString formatX(int movingX, int startPosition, int stepSize, int unitPixels) {
    const double x = double(movingX - startPosition) / unitPixels;
    QString text = numberText(x);
    if (movingX - startPosition == stepSize) text.replace(0, 1, QStringLiteral(" 0"));
    // A whole x has no point yet, so 17 gains .0.
    if (!text.contains(u'.')) text += QStringLiteral(".0");
    return text;
}

} // namespace lessons::overlap

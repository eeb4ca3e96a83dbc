#pragma once

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace lessons {

/// Glyphs of this many device pixels and more are filled as outlines by the painter, not
/// stamped from their cached images.
inline constexpr double outlinedGlyphPixels = 64;

/// Prints text with the painter's font and pen at baseline, never antialiased. The painter
/// fills the outlines of large glyphs (20 points at a ratio of 2.4, 14 points at 3.4)
/// antialiased whatever the font and the render hints ask for, so that a text printed again
/// in the background colour would leave a fringe; those are filled here without it.
/// Below a scale of 1 (a picture made for a window smaller than its design) the painter puts
/// glyphs from its cache at their unscaled size, and at unscaled places where nothing else
/// moves them, so there too the outlines are filled.
inline void printWithoutAntialiasing(QPainter& painter, QPointF baseline, const QString& text) {
    const QFont& font = painter.font();
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const double scale = std::fabs(painter.deviceTransform().m22());
    if (scale >= 1 && pixels * scale < outlinedGlyphPixels) {
        painter.drawText(baseline, text);
        return;
    }
    QPainterPath outlines;
    outlines.addText(baseline, font, text);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(outlines, painter.pen().color());
}

} // namespace lessons

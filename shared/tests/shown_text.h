#pragma once

// What a person sees of the text in a text box, read from the box drawn at a device-pixel ratio.
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace lessons {

/// The smallest rectangle, in device pixels, around the dark pixels of an image (the glyphs of
/// black text on a light box), leaving out a ring of `ring` pixels at its edges (the frame).
QRect darkExtent(const QImage& image, int ring);

/// The box and its text as drawn at a device-pixel ratio.
QImage drawnBox(QLineEdit& box, double ratio);

/// The width in device pixels of the glyphs of a text drawn alone in a font.
int glyphWidth(const QString& text, const QFont& font, double ratio);

/// Whether a box without the focus shows its whole text at a device-pixel ratio: the glyphs
/// drawn inside it are as wide as the whole text drawn alone in the box's font, so no character
/// is clipped or scrolled out of sight, and they lie inside the box's frame.
::testing::AssertionResult showsWholeText(QLineEdit& box, double ratio);

/// The size a box draws its text in: the design's, a smaller one that shows the text whole,
/// either of them (for a text near the width of the box, as the substitute face has it), or the
/// smallest, at which a text still too wide scrolls.
enum class DrawnSize { design, smaller, fitted, smallest };

/// Expects a box without the focus to draw its text in that size and, unless it is the
/// smallest, whole at the device-pixel ratios 1, 1.5 and 2.
void expectDrawnWhole(QLineEdit& box, int designPixels, DrawnSize size);

} // namespace lessons

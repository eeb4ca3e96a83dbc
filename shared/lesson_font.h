#pragma once

#include <QFont>

namespace lessons {

/// The face every window design names; it is substituted by an installed Japanese
/// proportional Gothic.
inline constexpr const char16_t* designFace = u"ＭＳ Ｐゴシック";

/// Registers the substitutes of the design face: Monapo, whose glyphs have the design face's
/// widths (half-width digits half an em), then the wider IPAPGothic and Noto Sans CJK JP.
void installFontSubstitutes();

/// The design face at a point size taken at 96 dpi, so that 12 points are 16 pixels.
QFont lessonFont(double points, bool bold = false);

/// The font that controls without a font of their own use.
QFont defaultLessonFont();

} // namespace lessons

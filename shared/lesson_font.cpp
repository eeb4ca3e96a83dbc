#include "lesson_font.h"

#include <QString>
#include <QStringList>
#include <cmath>

namespace lessons {

void installFontSubstitutes() {
    // Every text position of the lessons is laid out for the design face's widths, which
    // Monapo shares; the others are fallbacks with wider digits.
    QFont::insertSubstitutions(QString::fromUtf16(designFace),
                               {QStringLiteral("Monapo"), QStringLiteral("IPAPGothic"),
                                QStringLiteral("IPA Pゴシック"), QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("IPAGothic")});
}

QFont lessonFont(double points, bool bold) {
    QFont font(QString::fromUtf16(designFace));
    font.setStyleHint(QFont::SansSerif);
    const double pixels = std::isfinite(points) ? points * 96.0 / 72.0 : 12.0;
    font.setPixelSize(std::max(1, int(std::lround(std::min(pixels, 1000.0)))));
    font.setBold(bold);
    // The design face has no ligatures, kerning or other glyph rules, so shaping places each
    // glyph at its advance as the plain layout does; skipped, a box written at every step
    // does not run the shaper again each time.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont defaultLessonFont() {
    return lessonFont(9);
}

} // namespace lessons

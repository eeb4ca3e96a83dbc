#include "fitting_line_edit.h"

#include <QFontInfo>
#include <QInputMethodEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>

namespace lessons {

namespace {

// QLineEdit keeps this many pixels free on each side of its text area.
constexpr int textSideMargin = 2;

int pixelSizeOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace

FittingLineEdit::FittingLineEdit(QWidget* parent, const QString& text)
    : QLineEdit(text, parent), design(font()), designKey(design.key()) {
    connect(this, &QLineEdit::textChanged, this, [this] { fitText(); });
    fitText();
}

void FittingLineEdit::setDesignFont(const QFont& font) {
    design = font;
    designKey = design.key();
    widths = Widths(keptWidths);
    fitText();
}

void FittingLineEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !applyingFit) {
        design = font();
        designKey = design.key();
        widths = Widths(keptWidths);
        fitText();
    } else if (event->type() == QEvent::StyleChange) {
        textArea.reset();
        fitText();
    }
}

void FittingLineEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitText();
}

void FittingLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    QLineEdit::inputMethodEvent(event);
    composing = event->preeditString();
    fitText();
}

void FittingLineEdit::paintEvent(QPaintEvent* event) {
    // A box being typed into shows its caret and selection; one whose text scrolls shows
    // the part its caret has moved to.
    const int shownPixels = pixelSizeOf(font());
    if (hasFocus() || hasSelectedText() || !composing.isEmpty() || echoMode() != Normal ||
        qRound(textWidth(shownPixels)) + 1 > textAreaWidth()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QMargins margins = textMargins();
    const BackdropCopies::Drawing drawing{
        width(),
        height(),
        qint64(panel.state),
        palette().cacheKey(),
        qint64(alignment()) | qint64(layoutDirection()) << 16 | qint64(hasFrame()) << 20 |
            qint64(isReadOnly()) << 21,
        cursorPosition(),
        qint64(margins.left()) | qint64(margins.top()) << 16 | qint64(margins.right()) << 32 |
            qint64(margins.bottom()) << 48,
        shownPixels};
    // The font drawn is the design font at the size shown.
    const QString texts = displayText() + QChar(0) + placeholderText() + QChar(0) + designKey;
    paints.paintWidget(
        *this, drawing, texts,
        [&](QPainter& p) { style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this); },
        [&] { QLineEdit::paintEvent(event); });
}

void FittingLineEdit::fitText() {
    const int designPixels = pixelSizeOf(design);
    const int area = textAreaWidth();
    // QLineEdit scrolls a text when its rounded width and one pixel for the caret exceed the
    // text area.
    const auto fitsWidth = [&](double width) { return qRound(width) + 1 <= area; };
    const auto fits = [&](int pixels) { return fitsWidth(textWidth(pixels)); };
    const double designWidth = textWidth(designPixels);
    int pixels = designPixels;
    if (pixels > smallestPixelSize && !fitsWidth(designWidth)) {
        // A text grows about in proportion to its size: start at the size that should fit.
        const double estimate = designPixels * (area - 1) / std::max(1.0, designWidth);
        pixels = std::clamp(int(estimate), smallestPixelSize, designPixels - 1);
        while (pixels + 1 < designPixels && fits(pixels + 1))
            ++pixels;
        while (pixels > smallestPixelSize && !fits(pixels))
            --pixels;
    }
    QFont drawn = design;
    if (pixels != designPixels) drawn.setPixelSize(pixels);
    // With every property its own, the font a parent hands down cannot undo the size drawn.
    drawn.setResolveMask(QFont::AllPropertiesResolved);
    if (drawn == font()) return;
    applyingFit = true;
    setFont(drawn);
    applyingFit = false;
}

double FittingLineEdit::textWidth(int pixelSize) const {
    QString shown = displayText();
    shown.insert(cursorPosition(), composing);
    // A text shown again, as a lesson's steps show their values, is not laid out again.
    const std::pair key(shown, pixelSize);
    if (const double* known = widths.find(key)) return *known;
    QFont face = design;
    face.setPixelSize(pixelSize);
    // Laid out as QLineEdit lays out its text, trailing blanks included.
    QTextLayout layout(shown, face);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return widths.insert(key, line.naturalTextWidth());
}

int FittingLineEdit::textAreaWidth() const {
    const TextArea now{size(), textMargins(), hasFrame(), layoutDirection(), style()};
    if (textArea && textArea->first == now) return textArea->second;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    textArea = {now, contents.width() - 2 * textSideMargin};
    return textArea->second;
}

} // namespace lessons

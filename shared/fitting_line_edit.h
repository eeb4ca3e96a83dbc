#pragma once

#include "backdrop_copies.h"
#include "lru_cache.h"

#include <QFont>
#include <QLineEdit>
#include <QMargins>

#include <optional>
#include <utility>

namespace lessons {

/// A one-line edit that shows its whole text: when the text is wider than the box, it is drawn
/// in a smaller size of the same face, the largest that fits, but not below smallestPixelSize;
/// a text too wide even then scrolls. The box keeps its place and size, and typing, selection
/// and the caret work in the size drawn. The font given with setFont is the design font; font()
/// is the one the text is drawn in.
class FittingLineEdit : public QLineEdit {
public:
    static constexpr int smallestPixelSize = 6;

    explicit FittingLineEdit(QWidget* parent, const QString& text = {});

    QFont designFont() const { return design; }
    /// For an owner that hands its font down, as a combo box does to its line edit.
    void setDesignFont(const QFont& font);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitText();
    double textWidth(int pixelSize) const;
    int textAreaWidth() const;

    QFont design;
    QString designKey;
    // The widths of the texts shown, for the design face at each size: a box that a lesson
    // writes again and again shows the same few dozen texts.
    using Widths = LruCache<std::pair<QString, int>, double>;
    static constexpr std::size_t keptWidths = 128;
    mutable Widths widths{keptWidths};
    // The text area's width and what it was measured for: a box written at every step asks
    // for it at every write and paint.
    struct TextArea {
        QSize size;
        QMargins margins;
        bool framed = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const QStyle* style = nullptr;
        bool operator==(const TextArea&) const = default;
    };
    mutable std::optional<std::pair<TextArea, int>> textArea;
    QString composing; // the input method's text not yet committed, laid out at the caret
    // Copies of the box's paint: a label box shows the same texts over the same pixels.
    BackdropCopies paints;
    bool applyingFit = false;
};

} // namespace lessons

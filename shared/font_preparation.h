#pragma once

#include <QFont>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <vector>

class QWidget;

namespace lessons {

class ZoomLayout;

/// Loads ahead the font engines that the controls of a window draw their texts with at other
/// zooms, the faces of the characters they show included, and keeps them loaded: finding and
/// setting up a face at a new pixel size takes longer than drawing every text of a lesson
/// with it, so a window dragged, maximised or shown full screen at a zoom never shown before
/// then only lays out and draws. Qt's font cache frees an engine no font uses a moment after
/// it was loaded; the fonts held here keep theirs.
class FontPreparation : public QObject {
public:
    FontPreparation();

    /// Loads the engines of every pixel size that the controls' texts take from zoom from to
    /// zoom to, the largest first, one size in each turn of the event loop, so that the
    /// lesson answers the person between them.
    void prepareBetween(const QWidget& window, const ZoomLayout& layout, double from, double to);

    /// True when no size asked for is left to load.
    bool finished() const { return pending.empty(); }
    /// True when the engines of font are loaded and kept.
    bool holds(const QFont& font) const { return heldKeys.contains(font.key()); }

private:
    struct Face {
        QFont font;
        QString text; // every character the controls show in it
    };
    /// The controls' design fonts, each with the characters shown in it.
    static std::vector<Face> designFaces(const QWidget& window, const ZoomLayout& layout);
    void load(const Face& face);
    void loadNext();

    std::vector<Face> pending; // loaded from the back
    std::vector<QFont> held;
    QSet<QString> heldKeys;
    QTimer turn;
};

} // namespace lessons

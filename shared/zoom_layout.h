#pragma once

#include <QFont>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <map>

class QChildEvent;
class QWidget;

namespace lessons {

class ControlHost;

/// Shows the controls of a lesson window at a zoom. Every control keeps the place, the size
/// and the font that the lesson gave it, in design pixels, and is shown at design × zoom, the
/// window's own children shifted by the offset, with its font's size × zoom; a frame's line
/// width and the pixel lengths of its style sheet grow alike, and the window and its picture boxes
/// paint at the zoom. What the lesson places or gives a font while the window is zoomed is taken as
/// its new design. Until the first zoom other than the design's nothing is touched.
class ZoomLayout : public QObject {
public:
    explicit ZoomLayout(ControlHost& window);
    ~ZoomLayout() override;

    /// Shows a design of the size given at zoom, its corner at offset in the window. What
    /// lies beyond the design's edges stays hidden, as at the design size.
    void apply(double zoom, QPointF offset, QSize design);

    /// The design geometry and font of a control, as the lesson gave them.
    QRect designGeometry(const QWidget& control) const;
    QFont designFont(const QWidget& control) const;
    /// Gives a control its font in design pixels, shown at the zoom.
    void setDesignFont(QWidget& control, const QFont& font);
    /// Moves a control to a place in design pixels, shown at the zoom.
    void moveDesign(QWidget& control, QPoint at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QRect design;
        QFont font;
        int lineWidth = 0; // a frame's
        QString styleSheet;
        QRect shown;
        QFont shownFont;
        QString shownStyleSheet;
    };

    /// Takes up the controls of container not yet taken up, and theirs.
    void adoptChildren(QWidget& container);
    void adopt(QWidget& control);
    void adoptLater(const QChildEvent& event);
    void place(QWidget& control, Placed& placed);
    /// Hides the parts of the window's own controls that lie beyond the design's edges.
    void maskBeyondTheDesign();
    QRect shownGeometry(const QWidget& control, const QRect& design) const;

    ControlHost& window;
    double scale = 1;
    QPointF shift;
    QSize designSize;
    bool active = false;
    bool applying = false;
    std::map<QWidget*, Placed> controls;
};

/// Has the zoom leave a control and its children alone: one that lays itself out at the
/// zoom, as a panel shown over the lesson does.
void keepOutOfZoom(QWidget& control);

/// A font at zoom times its size.
QFont zoomedFont(const QFont& font, double zoom);
/// A style sheet with its lengths in pixels at zoom times their size, at least 1.
QString zoomedStyleSheet(const QString& sheet, double zoom);

} // namespace lessons

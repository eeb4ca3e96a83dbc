#pragma once

#include "control_host.h"
#include "picture_surface.h"

#include <functional>
#include <optional>
#include <vector>

class QFrame;

namespace lessons {

/// A picture surface control: the kept image of a PictureSurface shown in a widget, with
/// overlay controls above it and mouse events in surface pixels. A box with a border sits in
/// a sunken frame that many pixels wide around its drawing area. What is drawn shows at the
/// next pass of the event loop, one paint for all the drawing of a handler, so a person never
/// sees a picture half drawn; that paint takes in only the places the drawing touched.
class PictureBox : public ControlHost {
public:
    /// geometry is the outer place in the parent, border included. A ratio of 0 takes the
    /// device pixel ratio of the screen.
    PictureBox(QWidget& parent, const QRect& geometry, Color back, int border = 0,
               double devicePixelRatio = 0);
    ~PictureBox() override;

    PictureSurface surface;

    /// Draws the picture whole again from the lesson's state on the surface handed in. A box
    /// that has it keeps its surface at the device pixel ratio of its zoom: when the zoom
    /// changes, the surface is made again at the new ratio (fresh, with the background colour
    /// and no current point) and drawn on by this. Without it
    /// the kept image is shown scaled.
    std::function<void(PictureSurface& surface)> drawFromModel;

    /// The widget that carries the box in its parent: its frame when it has a border.
    QWidget& outer();

    /// The device pixel ratio of the surface at the design size, the screen's unless given;
    /// a change draws the picture again at the ratio it gives the zoom.
    double designPixelRatio() const { return designRatio; }
    /// DrawWhenZoomed leaves the drawing to the next zoom or drawAtItsRatio, so that a zoom
    /// set with it draws the picture once, not also at a ratio between.
    enum RatioDrawing { DrawNow, DrawWhenZoomed };
    void setDesignPixelRatio(double ratio, RatioDrawing drawing = DrawNow);
    /// Draws the picture again if its surface is not at the ratio of its design and zoom.
    void drawAtItsRatio() { zoomChanged(); }

    /// The buttons held (for a press or a release, the button that went down or up), the
    /// modifier keys, and the pointer's place in surface pixels.
    using MouseHandler =
        std::function<void(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF at)>;
    MouseHandler onMouseDown;
    /// Pointer moves that come faster than the box handles them come as one, at the latest
    /// place: moves with the same buttons and keys held, up to any other input, are handed
    /// over once when the event loop next runs. A move that the program sends is handled at
    /// once.
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;
    /// Each move that a later one stands for, in order, when it is replaced: for a handler
    /// whose result depends on every place the pointer passed, to take it into its state
    /// without drawing. Without it such moves are dropped.
    MouseHandler onMouseMoveFolded;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintPicture(QPainter& painter, const QRect& area) override;
    void zoomChanged() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Move {
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        QPointF at;
    };
    /// Paints the surface pixels of area, with the painter in surface pixels.
    void paintSurfacePart(QPainter& painter, const QRect& area);
    void drawImagePart(QPainter& painter, const QRect& shown);
    /// Has the next paint take in touched, surface pixels that a drawing changed.
    void requestPaint(const QRect& touched);
    /// Hands the move waiting to be handled, if any, to onMouseMove.
    void deliverPendingMove();
    /// A pointer's place in the widget as surface pixels.
    QPointF surfacePoint(QPointF at) const { return at / zoom(); }

    QFrame* frame = nullptr;
    // The device pixel ratio of the surface at the design size.
    double designRatio = 1;
    // The places asked to be painted since the last paint: a few apart, then one around all.
    std::vector<QRect> requested;
    bool aroundAll = false;
    std::optional<Move> pendingMove;
    bool deliveryPosted = false;
};

/// The device pixel ratio at which new surfaces keep their images.
double screenPixelRatio();

} // namespace lessons

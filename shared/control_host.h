#pragma once

#include "color.h"
#include "overlay_controls.h"
#include "still_layer.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace lessons {

/// A widget that holds overlay controls (labels, lines, shapes, pictures) and paints them,
/// in the order they were added, above its own background or picture and below its windowed
/// child controls.
class ControlHost : public QWidget {
public:
    explicit ControlHost(QWidget* parent = nullptr);
    ~ControlHost() override;

    void setBackColor(Color color);
    Color backColor() const { return background; }
    /// Whether the host frames its own edge while it has the focus, as it does unless told.
    void setFramesOwnFocus(bool frames) { framesFocus = frames; }

    Label& addLabel(const QString& text, double left, double top, double width = 0,
                    double height = 0);
    LineControl& addLine(double x1, double y1, double x2, double y2, Color color, int width = 1);
    ShapeControl& addShape(ShapeControl::Kind kind, double left, double top, double width,
                           double height);
    ImageControl& addImage(double left, double top);

    /// What a person sees of this widget and its children, at its device pixel ratio.
    QImage snapshot();

    /// The scale at which the host shows its design, and where the design's corner lies in
    /// the widget: overlay controls keep their places in design pixels and are painted at
    /// design × zoom + offset; 1 and none at the design size.
    double zoom() const { return scale; }
    QPointF zoomOffset() const { return offset; }
    void setZoom(double zoom, QPointF offset = {});
    /// The widget pixels that hold the design pixels of area.
    QRect widgetArea(const QRectF& area) const;
    /// The widget's area in design pixels.
    QRectF designArea() const;
    /// Has the widget paint again where the design pixels of area lie.
    void updateDesignArea(const QRegion& area);
    /// The widget pixels that show the design, beyond which no overlay control is painted;
    /// null for all of them.
    QRect shownArea() const { return shown; }
    void setShownArea(const QRect& area);
    /// Paints the picture and the overlay controls within region, in widget pixels.
    void paintContent(QPainter& painter, const QRegion& region);
    /// Keeps what lies beneath the controls that move in a layer of the widget's device
    /// pixels, drawn again only when the size, the scale or something in it changes: a paint
    /// of part of the widget copies that and paints the moving controls over it. A control
    /// moves once it changes after it was drawn into the layer. For a host whose picture is
    /// its background colour; the pixels are those painted without the layer.
    void setKeepsStillLayer(bool keeps);

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Called after the zoom changed.
    virtual void zoomChanged() {}
    /// Paints what lies beneath the overlay controls: the background colour by default.
    virtual void paintPicture(QPainter& painter, const QRect& area);

private:
    friend class OverlayControl;
    template <class T, class... Args> T& add(Args&&... args);
    bool zoomed() const;
    void paintControl(QPainter& painter, const OverlayControl& control, const QRegion& region);
    /// Paints the still layer within region, drawing it first when needed; false, painting
    /// nothing, when the layer cannot stand for what lies beneath the moving controls there.
    bool paintStillLayer(QPainter& painter, const QRegion& region);
    /// A control that was drawn into the still layer changed: it moves from now on.
    void controlChanged(OverlayControl& control);
    void dropStillLayer();

    Color background = 0xFFFFFF;
    bool framesFocus = true;
    double scale = 1;
    QPointF offset;
    QRect shown;
    std::vector<std::unique_ptr<OverlayControl>> overlays;
    std::unique_ptr<StillLayer> stillLayer;
    // The places of the controls in the still layer, by their index in overlays.
    std::vector<std::pair<std::size_t, QRect>> stillAreas;
};

} // namespace lessons

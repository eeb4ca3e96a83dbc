#include "control_host.h"

#include "lesson_style.h"

#include <QPaintEvent>
#include <QPainter>

namespace lessons {

ControlHost::ControlHost(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ControlHost::~ControlHost() = default;

void ControlHost::setBackColor(Color color) {
    background = color;
    dropStillLayer();
    update();
}

template <class T, class... Args> T& ControlHost::add(Args&&... args) {
    auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& result = *control;
    result.covered = result.coveredArea();
    dropStillLayer();
    updateDesignArea(result.covered);
    overlays.push_back(std::move(control));
    return result;
}

Label& ControlHost::addLabel(const QString& text, double left, double top, double width,
                             double height) {
    return add<Label>(text, left, top, width, height);
}

LineControl& ControlHost::addLine(double x1, double y1, double x2, double y2, Color color,
                                  int width) {
    return add<LineControl>(x1, y1, x2, y2, color, width);
}

ShapeControl& ControlHost::addShape(ShapeControl::Kind kind, double left, double top, double width,
                                    double height) {
    return add<ShapeControl>(kind, left, top, width, height);
}

ImageControl& ControlHost::addImage(double left, double top) {
    return add<ImageControl>(left, top);
}

QImage ControlHost::snapshot() {
    return grab().toImage();
}

void ControlHost::setZoom(double zoom, QPointF shift) {
    if (zoom == scale && shift == offset) return;
    scale = zoom;
    offset = shift;
    dropStillLayer();
    zoomChanged();
    update();
}

void ControlHost::setShownArea(const QRect& area) {
    if (area == shown) return;
    shown = area;
    dropStillLayer();
    update();
}

bool ControlHost::zoomed() const {
    return scale != 1 || !offset.isNull();
}

QRect ControlHost::widgetArea(const QRectF& area) const {
    if (!zoomed()) return area.toAlignedRect();
    return QRectF(area.x() * scale + offset.x(), area.y() * scale + offset.y(),
                  area.width() * scale, area.height() * scale)
        .toAlignedRect();
}

QRectF ControlHost::designArea() const {
    return QRectF(-offset.x() / scale, -offset.y() / scale, width() / scale, height() / scale);
}

void ControlHost::updateDesignArea(const QRegion& area) {
    if (!zoomed()) {
        update(area);
        return;
    }
    QRegion shown;
    for (const QRect& part : area)
        shown += widgetArea(part);
    update(shown);
}

void ControlHost::paintPicture(QPainter& painter, const QRect& area) {
    painter.fillRect(area, toQColor(background));
}

void ControlHost::setKeepsStillLayer(bool keeps) {
    if (keeps == bool(stillLayer)) return;
    stillLayer = keeps ? std::make_unique<StillLayer>() : nullptr;
}

void ControlHost::dropStillLayer() {
    if (stillLayer) stillLayer->drop();
}

void ControlHost::controlChanged(OverlayControl& control) {
    // Before the layer is first drawn, the controls are being set up.
    if (!stillLayer || !stillLayer->everDrawn() || control.moves) return;
    control.moves = true;
    stillLayer->drop();
}

void ControlHost::paintControl(QPainter& painter, const OverlayControl& control,
                               const QRegion& region) {
    // A control paints nothing outside the area it covers: one away from the places
    // painted is left alone, and the others are clipped to the part they reach, which is
    // far cheaper for every fill than the whole region of a scattered paint.
    QRegion reached = region.intersected(widgetArea(control.coveredArea()));
    if (!shown.isNull()) reached &= shown;
    if (reached.isEmpty()) return;
    painter.save();
    painter.setClipRegion(reached, Qt::IntersectClip);
    if (zoomed()) {
        painter.translate(offset);
        painter.scale(scale, scale);
    }
    control.paint(painter);
    painter.restore();
}

bool ControlHost::paintStillLayer(QPainter& painter, const QRegion& region) {
    const std::optional<StillLayer::Key> key = StillLayer::keyOf(painter, size());
    if (!key) return false;
    if (!stillLayer->holds(*key)) {
        // A paint of the whole widget, but for its opaque children, gains nothing from a
        // layer drawn first.
        if (region.boundingRect().contains(rect())) return false;
        QImage& pixels = stillLayer->redraw(*key);
        QPainter layer(&pixels);
        layer.setWorldTransform(key->world);
        const QRegion whole(rect());
        paintPicture(layer, rect());
        stillAreas.clear();
        for (std::size_t i = 0; i < overlays.size(); ++i) {
            const OverlayControl& control = *overlays[i];
            if (!control.visible() || control.moves) continue;
            paintControl(layer, control, whole);
            stillAreas.emplace_back(i, widgetArea(control.coveredArea()));
        }
    }
    // The layer lies beneath every moving control: a still control above one in the order
    // of painting must not overlap it where the region is painted.
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        const OverlayControl& control = *overlays[i];
        if (!control.visible() || !control.moves) continue;
        const QRect area = widgetArea(control.coveredArea());
        if (!region.intersects(area)) continue;
        for (const auto& [index, still] : stillAreas)
            if (index > i && region.intersects(still & area)) return false;
    }
    stillLayer->paint(painter, region);
    return true;
}

void ControlHost::paintContent(QPainter& painter, const QRegion& region) {
    const bool layered = stillLayer && paintStillLayer(painter, region);
    if (!layered)
        for (const QRect& area : region)
            paintPicture(painter, area);
    for (const auto& control : overlays)
        if (control->visible() && !(layered && !control->moves))
            paintControl(painter, *control, region);
}

void ControlHost::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintContent(painter, event->region());
    if (framesFocus && hasFocus()) {
        // The picture may have lines of any colour along its edges, so the focus frame has a
        // second ring inside it in the other colour, which sets it apart from them.
        const QColor outer = LessonStyle::focusFrameColor({toQColor(background)});
        const QColor inner = outer == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
        const int w = LessonStyle::focusFrameWidthAt(scale);
        painter.setClipping(false);
        LessonStyle::drawFocusFrame(painter, rect(), outer, w);
        LessonStyle::drawFocusFrame(painter, rect().adjusted(w, w, -w, -w), inner, w);
    }
}

} // namespace lessons

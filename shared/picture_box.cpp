#include "picture_box.h"

#include "device_pixels.h"
#include "sunken_frame.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace lessons {

namespace {

// The places drawn on that a box asks to be painted one by one, before it asks for one
// rectangle around them all.
constexpr std::size_t separatePlaces = 8;

// The rows of the image copied at a time.
constexpr int rowsABand = 64;

// Posted to a box to hand over the move waiting there, once the input that came with it is in.
const QEvent::Type deliverMove = QEvent::Type(QEvent::registerEventType());

// Input that must find every earlier move handled.
bool endsABurstOfMoves(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

QWidget* hostParent(QWidget& parent, const QRect& geometry, int border) {
    if (border <= 0) return &parent;
    return new SunkenFrame(parent, geometry, border);
}

} // namespace

double screenPixelRatio() {
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

PictureBox::PictureBox(QWidget& parent, const QRect& geometry, Color back, int border,
                       double devicePixelRatio)
    : ControlHost(hostParent(parent, geometry, border)),
      surface(geometry.width() - 2 * std::max(0, border),
              geometry.height() - 2 * std::max(0, border),
              devicePixelRatio > 0 ? devicePixelRatio : screenPixelRatio(), back) {
    // The frame is taken here, not by the base's initializer: the member's own initializer
    // would run after that and forget it.
    if (border > 0) frame = static_cast<QFrame*>(parentWidget());
    designRatio = surface.devicePixelRatio();
    setBackColor(back);
    const int b = std::max(0, border);
    setGeometry(frame ? QRect(b, b, surface.width(), surface.height()) : geometry);
    surface.changed = [this](const QRect& touched) { requestPaint(touched); };
    setMouseTracking(true);
}

PictureBox::~PictureBox() {
    if (qApp) qApp->removeEventFilter(this);
}

QWidget& PictureBox::outer() {
    return frame ? *static_cast<QWidget*>(frame) : *this;
}

void PictureBox::requestPaint(const QRect& touched) {
    // The surface's pixels are the box's. A place within one asked for already costs nothing,
    // so the dots and lines drawn over a cleared picture ask nothing more.
    for (const QRect& place : requested)
        if (place.contains(touched)) return;
    if (!aroundAll && requested.size() < separatePlaces) {
        requested.push_back(touched);
    } else {
        // Beyond a few places one rectangle around them all, grown as needed.
        QRect around = touched;
        for (const QRect& place : requested)
            around |= place;
        requested.assign(1, around);
        aroundAll = true;
    }
    updateDesignArea(requested.back());
}

void PictureBox::setDesignPixelRatio(double ratio, RatioDrawing drawing) {
    if (!(ratio > 0) || !std::isfinite(ratio) || ratio == designRatio) return;
    designRatio = ratio;
    if (drawing == DrawNow) zoomChanged();
}

void PictureBox::zoomChanged() {
    const double ratio = designRatio * zoom();
    if (!drawFromModel || ratio == surface.devicePixelRatio()) return;
    surface.setDevicePixelRatio(ratio);
    drawFromModel(surface);
}

// The image is opaque: only what it does not cover is filled.
void PictureBox::paintPicture(QPainter& painter, const QRect& area) {
    if (zoom() != 1) {
        // Painted in surface pixels, which the zoom scales onto the widget.
        painter.save();
        painter.scale(zoom(), zoom());
        const QRectF inSurface(area.x() / zoom(), area.y() / zoom(), area.width() / zoom(),
                               area.height() / zoom());
        paintSurfacePart(painter, inSurface.toAlignedRect());
        painter.restore();
        return;
    }
    paintSurfacePart(painter, area);
}

void PictureBox::paintSurfacePart(QPainter& painter, const QRect& area) {
    // The paint takes in all that was asked for. Forgetting it at a paint into an image too
    // only has the next drawing ask again.
    requested.clear();
    aroundAll = false;
    const QSizeF imageSize = surface.image().deviceIndependentSize();
    const QRect shown =
        area.intersected(QRect(0, 0, int(imageSize.width()), int(imageSize.height())));
    if (!shown.isEmpty()) drawImagePart(painter, shown);
    for (const QRect& bare : QRegion(area).subtracted(shown))
        painter.fillRect(bare, toQColor(surface.backColor));
}

// At the image's own ratio its pixels are copied one to one, in device pixels: a drawing
// scaled by a ratio such as 1.5 or 3 would go through the general image scaler. The image's
// corner lies on the device pixel that the scaler puts it on: the nearest, a half going up.
void PictureBox::drawImagePart(QPainter& painter, const QRect& shown) {
    const QImage& image = surface.image();
    const double ratio = surface.devicePixelRatio();
    const QTransform device = painter.deviceTransform();
    if (!scalesAndShifts(painter) || !qFuzzyCompare(device.m11(), ratio) ||
        !qFuzzyCompare(device.m22(), ratio)) {
        const QRectF source(shown.x() * ratio, shown.y() * ratio, shown.width() * ratio,
                            shown.height() * ratio);
        painter.drawImage(QRectF(shown), image, source);
        return;
    }
    const QPoint origin(int(std::floor(device.dx() + 0.5)), int(std::floor(device.dy() + 0.5)));
    const QRectF onDevice = device.mapRect(QRectF(shown));
    const QRect pixels =
        QRect(QPoint(int(std::floor(onDevice.left())), int(std::floor(onDevice.top()))),
              QPoint(int(std::ceil(onDevice.right())) - 1, int(std::ceil(onDevice.bottom())) - 1))
            .translated(-origin)
            .intersected(image.rect());
    if (pixels.isEmpty()) return;
    painter.save();
    drawInDevicePixels(painter);
    // The painter hands a copy of more rows than a band to other threads, and waking them
    // costs far more than copying the rows of a small change.
    for (int top = pixels.top(); top <= pixels.bottom(); top += rowsABand) {
        const QRect band(pixels.left(), top, pixels.width(),
                         std::min(rowsABand, pixels.bottom() + 1 - top));
        painter.drawImage(QRectF(band.translated(origin)), image, QRectF(band));
    }
    painter.restore();
}

bool PictureBox::event(QEvent* event) {
    if (event->type() != deliverMove) return ControlHost::event(event);
    deliveryPosted = false;
    deliverPendingMove();
    return true;
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event) {
    if (pendingMove && endsABurstOfMoves(event->type())) deliverPendingMove();
    return ControlHost::eventFilter(watched, event);
}

void PictureBox::deliverPendingMove() {
    if (!pendingMove) return;
    qApp->removeEventFilter(this);
    const Move move = *std::exchange(pendingMove, std::nullopt);
    if (onMouseMove) onMouseMove(move.buttons, move.modifiers, move.at);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    deliverPendingMove();
    if (onMouseDown)
        onMouseDown(event->button(), event->modifiers(), surfacePoint(event->position()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const Move move{event->buttons(), event->modifiers(), surfacePoint(event->position())};
    if (!event->spontaneous()) {
        // Sent by the program itself, not by the pointer: handled at once, in its turn.
        deliverPendingMove();
        if (onMouseMove) onMouseMove(move.buttons, move.modifiers, move.at);
        return;
    }
    if (pendingMove &&
        (pendingMove->buttons != move.buttons || pendingMove->modifiers != move.modifiers))
        deliverPendingMove();
    if (pendingMove) {
        const Move passed = *std::exchange(pendingMove, move);
        if (onMouseMoveFolded) onMouseMoveFolded(passed.buttons, passed.modifiers, passed.at);
        return;
    }
    pendingMove = move;
    // Input that comes after this move, to any widget, is handled after it.
    qApp->installEventFilter(this);
    if (!deliveryPosted) {
        deliveryPosted = true;
        QCoreApplication::postEvent(this, new QEvent(deliverMove));
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    deliverPendingMove();
    if (onMouseUp) onMouseUp(event->button(), event->modifiers(), surfacePoint(event->position()));
}

} // namespace lessons

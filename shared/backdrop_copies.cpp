/*
 * Speeds up repeated painting by keeping finished pictures and copying them back. A picture can
 * depend on what lies beneath its see-through pixels, so the code first learns which pixels those
 * are, then files each copy under the colours found there. paint() does this for a drawing
 * function and paintWidget() for a widget that paints itself. Both draw in the ordinary way when
 * the target's pixels can't be read back. The drawing key, and the texts for a widget, must cover
 * whatever changes the picture, or an outdated copy is shown.
 */
#include "backdrop_copies.h"

#include "device_pixels.h"

#include <QPaintEngine>
#include <QWidget>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <optional>

namespace lessons {

namespace {

// The image the painter paints into, when it is one whose pixels can be read back.
QImage* targetImage(const QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(target);
    // Both formats store a pixel in 32 bits, which lets the rows be read as QRgb values.
    const auto format = image->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied
               ? image
               : nullptr;
}

// Whether every pixel of device is painted: no clip cuts anything of it away.
bool unclipped(const QPainter& painter, const QRect& device) {
    const QRegion system = painter.paintEngine()->systemClip();
    if (!system.isEmpty() && !system.contains(device)) return false;
    if (!painter.hasClipping()) return true;
    // The painter's clip is in logical coordinates and has to be mapped before it is compared with
    // device pixels.
    const QRegion own = painter.deviceTransform().map(painter.clipRegion());
    return QRegion(device).subtracted(own).isEmpty();
}

} // namespace

// Returns offsets of y * width + x within pixels, row by row. The function given is called twice,
// so it must draw the same both times.
std::vector<int> BackdropCopies::findShowingThrough(const QTransform& device, QRect pixels,
                                                    const std::function<void(QPainter&)>& draw)
    const {
    // Drawn over black and over white, shifted by whole device pixels: a pixel that comes
    // out the same over both hides what lies beneath it.
    std::array<QImage, 2> over;
    for (int i = 0; i < 2; ++i) {
        over[i] = QImage(pixels.size(), QImage::Format_RGB32);
        over[i].fill(i == 0 ? Qt::black : Qt::white);
        QPainter painter(&over[i]);
        painter.setTransform(device * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        draw(painter);
    }
    std::vector<int> showing;
    const int w = pixels.width();
    const auto rowBytes = std::size_t(w) * sizeof(QRgb);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* overBlack = reinterpret_cast<const QRgb*>(over[0].constScanLine(y));
        const auto* overWhite = reinterpret_cast<const QRgb*>(over[1].constScanLine(y));
        // Most rows of a panel lie wholly inside or wholly outside its edges.
        if (std::memcmp(overBlack, overWhite, rowBytes) == 0) continue;
        for (int x = 0; x < w; ++x)
            if (overBlack[x] != overWhite[x]) showing.push_back(y * w + x);
    }
    return showing;
}

// Turns each offset back into a pixel: with a width of 10, offset 23 is column 3 of row 2. The
// colours come in the order of the offsets, so two results can be compared as keys.
std::vector<QRgb> BackdropCopies::beneath(const QImage& target, const QRect& pixels,
                                          const std::vector<int>& showingThrough) {
    std::vector<QRgb> under;
    under.reserve(showingThrough.size());
    for (int offset : showingThrough) {
        const int x = pixels.left() + offset % pixels.width();
        const int y = pixels.top() + offset / pixels.width();
        under.push_back(reinterpret_cast<const QRgb*>(target.constScanLine(y))[x]);
    }
    return under;
}

// Returns null unless a stored copy would give the same result as drawing. A different opacity or
// composition mode, for example, would blend the drawing in a way the copy doesn't record.
QImage* BackdropCopies::readableTarget(const QPainter& painter, const QRect& onDevice) {
    QImage* target = targetImage(painter);
    if (!target || !scalesAndShifts(painter) || !painter.worldTransform().isIdentity() ||
        painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        !target->rect().contains(onDevice) || !unclipped(painter, onDevice))
        return nullptr;
    return target;
}

void BackdropCopies::paintCopy(QPainter& painter, const QPoint& at, const QImage& copy) {
    painter.save();
    drawInDevicePixels(painter);
    // The copy already contains the blended backdrop, so it replaces the pixels and isn't blended
    // a second time.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, copy);
    painter.restore();
}

void BackdropCopies::paint(QPainter& painter, const QRect& area, const Drawing& drawing,
                           const std::function<void(QPainter&)>& draw) {
    const QTransform device = painter.deviceTransform();
    // A control paints only within its own rectangle.
    const QRect pixels = device.mapRect(QRectF(area)).toAlignedRect();
    QImage* target = readableTarget(painter, pixels);
    if (!target) {
        draw(painter);
        return;
    }
    // The fraction by which the area misses the pixel grid changes how its edges look, so it is
    // part of the key. At a ratio of 1.5 an area starting at 5 begins at 7.5 and has a phase of
    // 0.5, while one starting at 4 begins at 6 and has none.
    const QPointF phase = device.map(QPointF(area.topLeft())) - QPointF(pixels.topLeft());
    const Key key{drawing, QString(), {device.m11(), device.m22(), phase.x(), phase.y()}};
    Known* drawn = known.find(key);
    if (!drawn) {
        Known learnt;
        // Learnt once for each key, since it costs two extra drawings.
        learnt.showingThrough = findShowingThrough(device, pixels, draw);
        drawn = &known.insert(key, std::move(learnt));
    }
    // Must be read before draw() paints over these pixels.
    const std::vector<QRgb> under = beneath(*target, pixels, drawn->showingThrough);
    if (const QImage* copy = drawn->copies.find(under)) {
        paintCopy(painter, pixels.topLeft(), *copy);
        return;
    }
    draw(painter);
    QImage copy = target->copy(pixels);
    // Copied back one to one, in device pixels.
    copy.setDevicePixelRatio(1);
    drawn->copies.insert(under, std::move(copy));
}

// Works like paint(), but drawEdges serves only to find the see-through pixels, while paintItself
// makes the whole picture. It has to be called during the widget's paint event, as QPainter
// requires for widgets.
void BackdropCopies::paintWidget(QWidget& widget, const Drawing& drawing, const QString& texts,
                                 const std::function<void(QPainter&)>& drawEdges,
                                 const std::function<void()>& paintItself) {
    QPainter painter(&widget);
    const QTransform device = painter.deviceTransform();
    const QRectF onDevice = device.mapRect(QRectF(widget.rect()));
    const QRect pixels = onDevice.toAlignedRect();
    // Only a widget on whole device pixels: it paints all of them.
    QImage* target = QRectF(pixels) == onDevice ? readableTarget(painter, pixels) : nullptr;
    if (!target) {
        painter.end();
        paintItself();
        return;
    }
    // Where the widget shows what lies beneath depends on its edges alone, not on its texts.
    const Key key{drawing, QString(), {device.m11(), device.m22(), 0, 0}};
    Known* drawn = known.find(key);
    if (!drawn) {
        Known learnt;
        learnt.showingThrough = findShowingThrough(device, pixels, drawEdges);
        drawn = &known.insert(key, std::move(learnt));
    }
    // The texts belong to this key only, so a new text needs a new copy but not a new search for
    // see-through pixels.
    const WidgetCopyKey copyKey{key, texts, beneath(*target, pixels, drawn->showingThrough)};
    if (const QImage* copy = widgetCopies.find(copyKey)) {
        paintCopy(painter, pixels.topLeft(), *copy);
        return;
    }
    // A widget can have only one active painter, so this one must end before the widget paints
    // itself.
    painter.end();
    paintItself();
    QImage copy = target->copy(pixels);
    copy.setDevicePixelRatio(1);
    widgetCopies.insert(copyKey, std::move(copy));
}

} // namespace lessons

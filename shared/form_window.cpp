#include "form_window.h"

#include "picture_box.h"
#include "picture_memory.h"
#include "program.h"
#include "wait_depth.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace lessons {

namespace {

constexpr int frameAllowanceWidth = 16;
constexpr int frameAllowanceHeight = 39;
constexpr double zoomStep = 1.25;
// From a window's first show to the preparation of its large sizes.
constexpr std::chrono::milliseconds preparationDelay{300};
// The largest image the lesson is drawn into to prepare full screen: a 4K screen's or so.
constexpr double largestPreparedImage = 64.0 * 1024 * 1024;

} // namespace

QRect twipsRect(double left, double top, double width, double height) {
    return QRect(int(std::lround(twips(left))), int(std::lround(twips(top))),
                 int(std::lround(twips(width))), int(std::lround(twips(height))));
}

double fittingZoom(QSize design, double screenRatio, QSize availableDevicePixels) {
    if (design.isEmpty() || !(screenRatio > 0)) return 1;
    const double width = availableDevicePixels.width() / screenRatio - frameAllowanceWidth;
    const double height = availableDevicePixels.height() / screenRatio - frameAllowanceHeight;
    return std::min(width / design.width(), height / design.height());
}

double startZoom(QSize design, double screenRatio, QSize availableDevicePixels) {
    return std::clamp(fittingZoom(design, screenRatio, availableDevicePixels), smallestZoom, 1.0);
}

void setDesignFont(QWidget& control, const QFont& font) {
    if (auto* window = dynamic_cast<FormWindow*>(control.window()))
        window->zoomLayout().setDesignFont(control, font);
    else
        control.setFont(font);
}

void moveDesign(QWidget& control, QPoint at) {
    if (auto* window = dynamic_cast<FormWindow*>(control.window()))
        window->zoomLayout().moveDesign(control, at);
    else
        control.move(at);
}

QRect designGeometry(const QWidget& control) {
    if (const auto* window = dynamic_cast<const FormWindow*>(control.window()))
        return window->zoomLayout().designGeometry(control);
    return control.geometry();
}

FormWindow::FormWindow(const QString& caption, Color back) {
    setWindowTitle(caption);
    setBackColor(back);
}

void FormWindow::setOuterSizeTwips(int width, int height) {
    outerWidth = width;
    outerHeight = height;
    setClientSize(int(std::lround(twips(width))) - frameAllowanceWidth,
                  int(std::lround(twips(height))) - frameAllowanceHeight);
}

void FormWindow::setClientSize(int width, int height) {
    design = QSize(std::max(1, width), std::max(1, height));
    settingDesign = true;
    setMinimumSize(zoomedSize(smallestZoom).expandedTo(QSize(1, 1)));
    settingDesign = false;
    asked = onScreen ? std::clamp(screenFit(), smallestZoom, preferred) : preferred;
    if (!fillsScreen()) resize(zoomedSize(asked));
    if (fillsScreen() || size() == zoomedSize(asked)) updateZoom();
}

bool FormWindow::fillsScreen() const {
    return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

double FormWindow::zoomFitting(QSize area) const {
    return std::min(double(area.width()) / design.width(), double(area.height()) / design.height());
}

QSize FormWindow::zoomedSize(double zoom) const {
    return QSize(int(std::lround(design.width() * zoom)), int(std::lround(design.height() * zoom)));
}

double FormWindow::screenFit() const {
    const QScreen* shownOn = screen();
    if (!shownOn) return largestZoom;
    const double ratio = shownOn->devicePixelRatio();
    return fittingZoom(design, ratio, shownOn->availableGeometry().size() * ratio);
}

void FormWindow::keepOnScreen() {
    onScreen = true;
    askZoom(startZoom(design, 1, screen() ? screen()->availableGeometry().size() : design), false);
}

void FormWindow::zoomIn() {
    askZoom(zoom() * zoomStep, true);
}

void FormWindow::zoomOut() {
    askZoom(zoom() / zoomStep, true);
}

void FormWindow::zoomToDesign() {
    askZoom(1, false);
}

void FormWindow::askZoom(double wanted, bool withinScreen) {
    wanted = std::clamp(wanted, smallestZoom, largestZoom);
    if (fillsScreen()) {
        fillWindow = false;
        askedInside = wanted;
        updateZoom();
        return;
    }
    // A larger zoom stops at the screen's edge; one already beyond it is not made smaller.
    if (onScreen && withinScreen && wanted > zoom())
        wanted = std::max(zoom(), std::min(wanted, screenFit()));
    preferred = asked = wanted;
    resize(zoomedSize(asked));
    // A window system may take its time to resize a shown window: its resize event shows it.
    if (size() == zoomedSize(asked)) updateZoom();
}

void FormWindow::updateZoom() {
    if (settingDesign) return;
    const double fit = zoomFitting(size());
    double shown = fit;
    if (fillsScreen()) {
        if (!fillWindow) shown = std::min(askedInside, fit);
    } else if (size() == zoomedSize(asked)) {
        shown = asked;
    } else if (isVisible()) {
        // Resized by the person: the zoom that fits is the one asked for now.
        preferred = asked = fit;
    } else {
        // Not shown yet, the window keeps the size it will be shown at.
        return;
    }
    layout.apply(shown, centredOffset(size(), shown), design);
}

QPointF FormWindow::centredOffset(QSize size, double zoom) const {
    return QPointF(std::floor((size.width() - design.width() * zoom) / 2),
                   std::floor((size.height() - design.height() * zoom) / 2));
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    ControlHost::resizeEvent(event);
    updateZoom();
}

void FormWindow::changeEvent(QEvent* event) {
    ControlHost::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    fillWindow = fillsScreen();
    askedInside = zoom();
    updateZoom();
}

void FormWindow::prepareLargeSizes() {
    if (preparedLargeSizes) return;
    preparedLargeSizes = true;
    preparePictureMemoryOnce();
    const QScreen* shownOn = screen();
    if (!shownOn) return;
    // Full screen: the largest zoom a window on this screen shows.
    const QSize fullScreenSize = shownOn->geometry().size();
    const double fullScreen = zoomFitting(fullScreenSize);
    // The lesson drawn as full screen shows it, at the window's ratio and place on the screen,
    // into images thrown away: the surfaces learn the lines and faces of their ratio there, the
    // labels their large texts, and the controls' glyphs are rasterised under the screen's
    // transform. A printed text is learnt the second time it is seen at a place, so it is
    // drawn twice.
    const double ratio = devicePixelRatioF();
    const double imageBytes = fullScreenSize.width() * ratio * fullScreenSize.height() * ratio * 4;
    if (fullScreenSize != size() && imageBytes <= largestPreparedImage)
        for (int drawing = 0; drawing < 2; ++drawing)
            drawAsIfSized(fullScreenSize);
    // Then, while the lesson waits, the font engines of every size up to full screen that a
    // window edge dragged or the window system's maximise may give, full screen's first.
    fonts.prepareBetween(*this, layout, std::min(zoom(), screenFit()),
                         std::max(zoom(), fullScreen));
}

double FormWindow::pictureScale() const {
    return std::max(2.0, zoom() * devicePixelRatioF());
}

QImage FormWindow::lessonImage(double devicePixels) {
    const double shownZoom = zoom();
    const QPointF shownOffset = zoomOffset();
    // Laid out at devicePixels on an image of ratio 1, as on a screen of ratio 1: every place
    // is whole image pixels and every picture is drawn for one image pixel a device pixel.
    // At a screen ratio such as 1.5 the zoom of devicePixels / 1.5 would put the controls on
    // halves of image pixels, and the pictures would be blended over them.
    std::vector<std::pair<PictureBox*, double>> boxRatios;
    // The boxes have no meta-object of their own for findChildren to tell them by.
    for (QWidget* control : findChildren<QWidget*>())
        if (auto* box = dynamic_cast<PictureBox*>(control)) {
            boxRatios.emplace_back(box, box->designPixelRatio());
            // Drawn once, at the ratio of the image: none at a ratio between.
            box->setDesignPixelRatio(1, PictureBox::DrawWhenZoomed);
        }
    layout.apply(devicePixels, {}, design);
    for (const auto& [box, ratio] : boxRatios)
        box->drawAtItsRatio();
    QImage image = drawnLesson(zoomedSize(devicePixels), 1);
    for (const auto& [box, ratio] : boxRatios)
        box->setDesignPixelRatio(ratio, PictureBox::DrawWhenZoomed);
    layout.apply(shownZoom, shownOffset, design);
    for (const auto& [box, ratio] : boxRatios)
        box->drawAtItsRatio();
    return image;
}

QImage FormWindow::drawnLesson(QSize size, double ratio) {
    QImage image(
        QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))),
        QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(toQColor(backColor()));
    {
        QPainter painter(&image);
        // As the window's own paints lay out their texts.
        painter.setLayoutDirection(layoutDirection());
        const QRect area(QPoint(), size);
        painter.setClipRect(area);
        paintContent(painter, QRegion(area));
        for (QObject* child : children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || control->isWindow() || control->isHidden()) continue;
            control->render(&painter, control->pos(), QRegion(),
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
    return image;
}

void FormWindow::drawAsIfSized(QSize size) {
    const double shownZoom = zoom();
    const QPointF shownOffset = zoomOffset();
    const double filled = zoomFitting(size);
    layout.apply(filled, centredOffset(size, filled), design);
    drawnLesson(size, devicePixelRatioF());
    layout.apply(shownZoom, shownOffset, design);
}

bool FormWindow::event(QEvent* event) {
    // A paint held back by the pacer comes again when its frame is due.
    if (event->type() == QEvent::UpdateRequest && !pacer.admits()) return true;
    if (event->type() == QEvent::Show && !largeSizesAsked) {
        largeSizesAsked = true;
        // Well after the first frame, which is shown no later for it, and before a person
        // reaches for F11.
        QTimer::singleShot(preparationDelay, this, [this] { prepareLargeSizesWhenIdle(); });
    }
    return ControlHost::event(event);
}

void FormWindow::prepareLargeSizesWhenIdle() {
    // Drawing the lesson at full screen would hold up a run under way by a few frames: the
    // preparation waits until the lesson waits for the person again.
    if (WaitDepth::clock()) {
        QTimer::singleShot(preparationDelay, this, [this] { prepareLargeSizesWhenIdle(); });
        return;
    }
    prepareLargeSizes();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    endProgram();
}

} // namespace lessons

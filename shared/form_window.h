#pragma once

#include "control_host.h"
#include "font_preparation.h"
#include "frame_pacer.h"
#include "zoom_layout.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace lessons {

/// Twips in one pixel at 96 dpi.
inline constexpr int twipsPerPixel = 15;

/// A length in twips as pixels.
constexpr double twips(double value) {
    return value / twipsPerPixel;
}

/// The rectangle of a control placed in twips, in pixels.
QRect twipsRect(double left, double top, double width, double height);

/// Gives a control its font in design pixels: a font the zoom cannot mistake for its own,
/// in a lesson window or not.
void setDesignFont(QWidget& control, const QFont& font);
/// Moves a control to a place in design pixels, in a lesson window or not: the zoom cannot
/// mistake a place for the one it shows the control at.
void moveDesign(QWidget& control, QPoint at);
/// The place of a control in design pixels, in a lesson window or not.
QRect designGeometry(const QWidget& control);

/// The smallest and the largest zoom of a lesson.
inline constexpr double smallestZoom = 0.25;
inline constexpr double largestZoom = 8;

/// The largest zoom at which a window whose client area is design pixels, with its frame,
/// fits into availableDevicePixels of a screen of the ratio screenRatio.
double fittingZoom(QSize design, double screenRatio, QSize availableDevicePixels);
/// The zoom a lesson starts at on that screen: the design size, or smaller when that does
/// not fit; never below smallestZoom.
double startZoom(QSize design, double screenRatio, QSize availableDevicePixels);

/// A lesson's window: the client area hosts the overlay and windowed controls. Closing it
/// ends the program at once, whatever runs. The window can be resized, maximised and shown
/// full screen: the lesson, laid out in design pixels, is shown at the largest zoom that fits
/// the client area, centred, the window's background around it (ZoomLayout).
class FormWindow : public ControlHost {
public:
    explicit FormWindow(const QString& caption, Color back);

    /// Sets the window's outer size in twips: the client area is that size less a frame
    /// allowance of 16 x 39 pixels, so what lies beyond the lower or right edge stays hidden.
    void setOuterSizeTwips(int width, int height);
    int outerWidthTwips() const { return outerWidth; }
    int outerHeightTwips() const { return outerHeight; }
    /// Sets the size of the client area in design pixels; the window takes that size at the
    /// zoom asked for, unless it is maximised or full screen.
    void setClientSize(int width, int height);
    QSize designSize() const { return design; }

    /// The keys' zoom: 25 % larger, smaller, the design size. The window resizes to match
    /// while it is not maximised or full screen; there the lesson is shown at that zoom or at
    /// the largest that fits, whichever is smaller.
    void zoomIn();
    void zoomOut();
    void zoomToDesign();
    /// Keeps the window on its screen from now on: a design that does not fit the screen's
    /// free area is shown smaller, at start and when the design grows.
    void keepOnScreen();

    /// The whole lesson as shown, rendered from the model at devicePixels image pixels to a
    /// design pixel: the window's background, its controls and every picture drawn again.
    QImage lessonImage(double devicePixels);
    /// The image pixels to a design pixel of a copied picture: twice the design size, or the
    /// window's own device pixels if more.
    double pictureScale() const;
    /// The name, without extension, under which the picture of the lesson is saved by
    /// default: the lesson and its state.
    virtual QString pictureName() const { return windowTitle(); }

    /// Prepares what full screen and a maximised window take the first time: the memory of
    /// their pictures, the engines of their fonts, and the lesson drawn as full screen shows it.
    /// Done once, a moment after the window is first shown, while the lesson waits for the
    /// person (after a run that is under way then), or when asked before; the window shows
    /// what it showed. The font engines of the
    /// zooms in between follow in later turns of the event loop.
    void prepareLargeSizes();
    /// True once prepareLargeSizes has run and the fonts it left for later are loaded.
    bool largeSizesPrepared() const { return preparedLargeSizes && fonts.finished(); }
    const FontPreparation& fontPreparation() const { return fonts; }

    const ZoomLayout& zoomLayout() const { return layout; }
    ZoomLayout& zoomLayout() { return layout; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool fillsScreen() const;
    QSize zoomedSize(double zoom) const;
    /// The largest zoom at which the design fits into area, in the window's pixels.
    double zoomFitting(QSize area) const;
    double screenFit() const;
    /// Asks for a zoom; the window resizes to it when it can.
    void askZoom(double zoom, bool withinScreen);
    /// Shows the lesson at the zoom that the client area and the zoom asked for give.
    void updateZoom();
    /// Where the lesson's corner lies, centred in a client area of size at zoom.
    QPointF centredOffset(QSize size, double zoom) const;
    /// The lesson, laid out as it is now, and its controls drawn into a new image of size at
    /// ratio, on the window's background.
    QImage drawnLesson(QSize size, double ratio);
    /// Draws the lesson into an image thrown away, as the window of client size at its own
    /// ratio would show it when filled, and lays it out again as shown.
    void drawAsIfSized(QSize size);
    /// prepareLargeSizes, once no paced wait of a run is under way.
    void prepareLargeSizesWhenIdle();

    int outerWidth = 0;
    int outerHeight = 0;
    QSize design{1, 1};
    // The zoom the keys or the person asked for, that the window is sized to when normal;
    // within the screen when kept on it.
    double preferred = 1;
    double asked = 1;
    bool onScreen = false;
    // Maximised or full screen: the lesson fills the window until a key asks for a zoom.
    bool fillWindow = false;
    double askedInside = 1;
    // A new design sets its smallest size: a resize that makes is not the person's.
    bool settingDesign = false;
    bool largeSizesAsked = false;
    bool preparedLargeSizes = false;
    FontPreparation fonts;
    ZoomLayout layout{*this};
    FramePacer pacer{*this};
};

} // namespace lessons

#pragma once

#include "control_host.h"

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

/// A lesson's window: the client area hosts the overlay and windowed controls. Closing it
/// ends the program at once, whatever runs.
class FormWindow : public ControlHost {
public:
    explicit FormWindow(const QString& caption, Color back);

    /// Sets the window's outer size in twips: the client area is that size less a frame
    /// allowance of 16 x 39 pixels, so what lies beyond the lower or right edge stays hidden.
    void setOuterSizeTwips(int width, int height);
    int outerWidthTwips() const { return outerWidth; }
    int outerHeightTwips() const { return outerHeight; }
    /// Sets the size of the client area in pixels.
    void setClientSize(int width, int height);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int outerWidth = 0;
    int outerHeight = 0;
};

} // namespace lessons

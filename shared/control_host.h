#pragma once

#include "color.h"
#include "overlay_controls.h"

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

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Paints what lies beneath the overlay controls: the background colour by default.
    virtual void paintPicture(QPainter& painter, const QRect& area);

private:
    friend class OverlayControl;
    template <class T, class... Args> T& add(Args&&... args);

    Color background = 0xFFFFFF;
    bool framesFocus = true;
    std::vector<std::unique_ptr<OverlayControl>> overlays;
};

} // namespace lessons

#pragma once

#include "color.h"
#include "overlay_stamps.h"

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <tuple>

class QPaintDevice;
class QPainter;
class QTextLayout;

namespace lessons {

class ControlHost;
class PictureSurface;

/// A control drawn by its host above the host's picture and below the host's windowed
/// controls: clearing the picture or filling it never touches it. Positions are the host's
/// pixels and may be any number; what is not finite, or lies far off, is not drawn. A change
/// has the host paint again only where the control was and where it is now.
class OverlayControl {
public:
    virtual ~OverlayControl() = default;
    OverlayControl(const OverlayControl&) = delete;
    OverlayControl& operator=(const OverlayControl&) = delete;

    bool visible() const { return shown; }
    void setVisible(bool visible);

protected:
    explicit OverlayControl(ControlHost& host) : host(host) {}
    /// Has the host paint again where the control was shown and where it is shown now.
    void changed();
    /// The same, for a change that leaves every pixel of the control outside area as it was.
    void changedWithin(const QRectF& area);
    const ControlHost& owner() const { return host; }

private:
    friend class ControlHost;
    virtual void paint(QPainter& painter) const = 0;
    /// Where painting may touch the host, in the host's pixels; empty for nothing drawn.
    virtual QRectF reach() const = 0;
    /// Host pixels around the reach that are painted again with the control.
    virtual int repaintMargin() const;
    /// The host pixels that hold the control as it is now, with room for rounding to device
    /// pixels and for antialiasing at any ratio.
    QRect coveredArea() const;

    ControlHost& host;
    bool shown = true;
    // Changed after the host drew it into its still layer: painted over that layer.
    bool moves = false;
    // The host pixels painted for the control the last time it changed.
    QRect covered;
};

/// A text label; auto-sized to one line of its text, or wrapped within its own width.
class Label : public OverlayControl {
public:
    enum class Align { Left, Center, Right };

    Label(ControlHost& host, const QString& text, double left, double top, double width,
          double height);
    ~Label() override;

    QString text() const { return caption; }
    void setText(const QString& text);
    double left() const { return x; }
    double top() const { return y; }
    double width() const { return w; }
    double height() const { return h; }
    void move(double left, double top);
    void setLeft(double left) { move(left, y); }
    void setTop(double top) { move(x, top); }
    Color foreColor() const { return fore; }
    void setForeColor(Color color);
    /// An opaque background in color; a label without one is transparent.
    void setBackColor(Color color);
    void setTransparent();
    bool transparent() const { return !opaque; }
    Color backColor() const { return back; }
    QFont font() const { return face; }
    void setFont(const QFont& font);
    void setAutoSize(bool autoSize);
    void setAlignment(Align align);

private:
    void paint(QPainter& painter) const override;
    QRectF reach() const override;
    void fitToText();
    /// The caption laid out for a device as drawText lays out its first line, on one line or
    /// wrapped anywhere within wrapWidth; kept until the caption, the font, the width or the
    /// device's ratio or resolution change.
    const QTextLayout& oneLine(const QPaintDevice& device, std::optional<double> wrapWidth) const;
    /// A device pixel ratio, a resolution and a width to wrap within (-1 for none).
    using LayoutKey = std::tuple<double, int, double>;

    QString caption;
    double x, y, w, h;
    Color fore = 0x000000;
    Color back = 0xFFFFFF;
    bool opaque = false;
    bool autoSized = false;
    Align alignment = Align::Left;
    QFont face;
    mutable std::unique_ptr<QTextLayout> laidOut;
    mutable LayoutKey laidOutFor;
};

/// A straight line between two points.
class LineControl : public OverlayControl {
public:
    enum class Style { Solid, Dashed };

    LineControl(ControlHost& host, double x1, double y1, double x2, double y2, Color color,
                int width = 1);

    double x1() const { return ax; }
    double y1() const { return ay; }
    double x2() const { return bx; }
    double y2() const { return by; }
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    void setEnds(double x1, double y1, double x2, double y2);
    Color color() const { return colour; }
    int width() const { return lineWidth; }
    void setStyle(Style style);

private:
    void paint(QPainter& painter) const override;
    QRectF reach() const override;
    int repaintMargin() const override;
    /// The segment as drawn within bounds: whole pixels, far ends cut back; none when nothing
    /// of it is drawn.
    std::optional<QLineF> drawnSegment(const QRectF& bounds) const;
    /// Where a solid line along a row or a column that kept one end and moved the other
    /// along itself, from before to now, changed its pixels; none for any other change.
    std::optional<QRectF> movedEndArea(const std::optional<QLineF>& before,
                                       const std::optional<QLineF>& now) const;
    void stroke(QPainter& painter, const QLineF& segment) const;

    double ax, ay, bx, by;
    Color colour;
    int lineWidth;
    Style style = Style::Solid;
    mutable OverlayStamps stamps;
};

/// A rectangle or an oval with an optional fill and border.
class ShapeControl : public OverlayControl {
public:
    enum class Kind { Rectangle, Oval };

    ShapeControl(ControlHost& host, Kind kind, double left, double top, double width,
                 double height);

    double left() const { return x; }
    double top() const { return y; }
    double width() const { return w; }
    double height() const { return h; }
    void move(double left, double top);
    void setTop(double top) { move(x, top); }
    void setLeft(double left) { move(left, y); }
    void setFill(Color color);
    void setBorder(Color color, int width = 1);
    void setNoBorder();
    Color fillColor() const { return fill; }

private:
    void paint(QPainter& painter) const override;
    QRectF reach() const override;
    void draw(QPainter& painter) const;

    Kind kind;
    double x, y, w, h;
    Color fill = 0xFFFFFF;
    bool filled = false;
    Color border = 0x000000;
    int borderWidth = 1;
    bool bordered = true;
    mutable OverlayStamps stamps;
};

/// A picture shown at its natural size.
class ImageControl : public OverlayControl {
public:
    ImageControl(ControlHost& host, double left, double top);

    double left() const { return x; }
    double top() const { return y; }
    /// Shows the kept image of a surface, at that surface's logical size.
    void setPicture(const PictureSurface& surface);
    QSize size() const;

private:
    void paint(QPainter& painter) const override;
    QRectF reach() const override;

    double x, y;
    QImage picture;
};

} // namespace lessons

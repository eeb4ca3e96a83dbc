#include "overlay_controls.h"

#include "control_host.h"
#include "dashed_line.h"
#include "lesson_font.h"
#include "picture_surface.h"
#include "segment_clip.h"
#include "text_pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

// Positions beyond this many pixels are far off any window.
constexpr double farAway = 1e6;

// Host pixels around a control's reach that are painted again with it: a device pixel that
// a fractional ratio shares with the neighbour, and antialiased text edges.
constexpr int defaultRepaintMargin = 2;

// Large captions drawn again, as at every paint of a window shown at a size it had before.
TextPictures& captionPictures() {
    static TextPictures pictures;
    return pictures;
}

bool placeable(double x, double y, double w, double h) {
    return allFinite({x, y, w, h}) && std::fabs(x) < farAway && std::fabs(y) < farAway &&
           std::fabs(w) < farAway && std::fabs(h) < farAway;
}

// A position becomes a pixel of the host: the nearest whole pixel, a half going to the even
// one. Far or non-finite values stay as they are, to be clipped or left out.
double wholePixel(double v) {
    return std::nearbyint(v);
}

QRectF wholePixels(double x, double y, double w, double h) {
    return QRectF(wholePixel(x), wholePixel(y), wholePixel(w), wholePixel(h));
}

// A round cap reaches half the pen's width beyond each end.
QRectF strokeReach(const QLineF& segment, int width) {
    const double half = OverlayStamps::strokeHalf(width);
    return QRectF(segment.p1(), segment.p2()).normalized().adjusted(-half, -half, half, half);
}

int flagsOf(Label::Align align) {
    switch (align) {
    case Label::Align::Center:
        return Qt::AlignHCenter;
    case Label::Align::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

void OverlayControl::setVisible(bool visible) {
    shown = visible;
    changed();
}

void OverlayControl::changed() {
    host.controlChanged(*this);
    const QRect now = coveredArea();
    host.updateDesignArea(QRegion(covered).united(now));
    covered = now;
}

void OverlayControl::changedWithin(const QRectF& area) {
    host.controlChanged(*this);
    covered = coveredArea();
    host.updateDesignArea(area.toAlignedRect());
}

QRect OverlayControl::coveredArea() const {
    // Not cut to the host's size: the host may grow after the control was painted.
    const QRectF area = shown ? reach() : QRectF();
    if (area.isEmpty()) return {};
    const int margin = repaintMargin();
    return area.toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

int OverlayControl::repaintMargin() const {
    return defaultRepaintMargin;
}

Label::Label(ControlHost& host, const QString& text, double left, double top, double width,
             double height)
    : OverlayControl(host), caption(text), x(left), y(top), w(width), h(height),
      face(defaultLessonFont()) {}

Label::~Label() = default;

void Label::setText(const QString& text) {
    caption = text;
    laidOut.reset();
    if (autoSized) fitToText();
    changed();
}

void Label::move(double left, double top) {
    if (left == x && top == y) return;
    x = left;
    y = top;
    changed();
}

void Label::setForeColor(Color color) {
    if (color == fore) return;
    fore = color;
    changed();
}

void Label::setBackColor(Color color) {
    back = color;
    opaque = true;
    changed();
}

void Label::setTransparent() {
    opaque = false;
    changed();
}

void Label::setFont(const QFont& font) {
    face = font;
    laidOut.reset();
    if (autoSized) fitToText();
    changed();
}

void Label::setAutoSize(bool autoSize) {
    autoSized = autoSize;
    if (autoSized) fitToText();
    changed();
}

void Label::setAlignment(Align align) {
    alignment = align;
    changed();
}

void Label::fitToText() {
    const QFontMetricsF metrics(face);
    w = std::ceil(metrics.horizontalAdvance(caption));
    h = std::ceil(metrics.height());
}

void Label::paint(QPainter& painter) const {
    if (!placeable(x, y, w, h)) return;
    const QRectF area = wholePixels(x, y, w, h);
    if (opaque) painter.fillRect(area, toQColor(back));
    painter.setFont(face);
    painter.setPen(toQColor(fore));
    if (caption.isEmpty()) return;
    // An auto-sized label is one line as long as its text; another wraps within its width.
    const QTextLayout* laid =
        alignment == Align::Left && painter.device()
            ? &oneLine(*painter.device(), autoSized ? std::nullopt : std::optional(area.width()))
            : nullptr;
    if (!laid || laid->lineCount() != 1 || laid->lineAt(0).textLength() != caption.size() ||
        caption.contains(u'\t')) {
        const int wrap = autoSized ? 0 : int(Qt::TextWrapAnywhere);
        painter.drawText(area, flagsOf(alignment) | Qt::AlignTop | wrap, caption);
        return;
    }
    // Drawn as drawText draws one line, without laying it out again: from the area's corner,
    // and clipped to the area where it reaches past it.
    const QTextLine line = laid->lineAt(0);
    if (!area.contains(QRectF(area.topLeft(), QSizeF(line.naturalTextWidth(), line.height()))))
        painter.setClipRect(area, Qt::IntersectClip);
    captionPictures().draw(painter, line, area.topLeft(), caption, face);
}

const QTextLayout& Label::oneLine(const QPaintDevice& device,
                                  std::optional<double> wrapWidth) const {
    const LayoutKey key(device.devicePixelRatio(), device.logicalDpiY(), wrapWidth.value_or(-1));
    if (laidOut && laidOutFor == key) return *laidOut;
    laidOut = std::make_unique<QTextLayout>(caption, face, &device);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(wrapWidth ? QTextOption::WrapAnywhere : QTextOption::ManualWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    laidOut->setTextOption(option);
    laidOut->beginLayout();
    QTextLine line = laidOut->createLine();
    // Unwrapped, as wide as drawText lets a line be that it does not wrap; wrapped, a first
    // line shorter than the text shows that the text does not fit on one.
    line.setLineWidth(wrapWidth ? std::max(0.0, *wrapWidth) : 0x01000000);
    line.setPosition({0, 0});
    laidOut->endLayout();
    laidOutFor = key;
    return *laidOut;
}

// The text is clipped to the label's area; a label of no size shows nothing.
QRectF Label::reach() const {
    if (!placeable(x, y, w, h)) return {};
    return wholePixels(x, y, w, h);
}

LineControl::LineControl(ControlHost& host, double x1, double y1, double x2, double y2, Color color,
                         int width)
    : OverlayControl(host), ax(x1), ay(y1), bx(x2), by(y2), colour(color), lineWidth(width) {}

void LineControl::setX1(double v) {
    setEnds(v, ay, bx, by);
}
void LineControl::setY1(double v) {
    setEnds(ax, v, bx, by);
}
void LineControl::setX2(double v) {
    setEnds(ax, ay, v, by);
}
void LineControl::setY2(double v) {
    setEnds(ax, ay, bx, v);
}

void LineControl::setEnds(double x1, double y1, double x2, double y2) {
    if (x1 == ax && y1 == ay && x2 == bx && y2 == by) return;
    const std::optional<QLineF> before = drawnSegment(owner().designArea());
    ax = x1;
    ay = y1;
    bx = x2;
    by = y2;
    // A guide that grows or shrinks from a fixed end at every step repaints only about its
    // moving end, not its whole length.
    if (const auto area = movedEndArea(before, drawnSegment(owner().designArea())))
        changedWithin(*area);
    else
        changed();
}

std::optional<QRectF> LineControl::movedEndArea(const std::optional<QLineF>& before,
                                                const std::optional<QLineF>& now) const {
    if (!visible() || style != Style::Solid || !before || !now) return std::nullopt;
    const bool horizontal = before->y1() == before->y2();
    if (horizontal != (now->y1() == now->y2())) return std::nullopt;
    const auto across = [horizontal](const QLineF& s) { return horizontal ? s.y1() : s.x1(); };
    if (across(*before) != across(*now)) return std::nullopt;
    QPointF was, is; // the moving end, before and now
    if (before->p1() == now->p1()) {
        was = before->p2();
        is = now->p2();
    } else if (before->p2() == now->p2()) {
        was = before->p1();
        is = now->p1();
    } else {
        return std::nullopt;
    }
    const auto reachBefore = OverlayStamps::axisLineEndReach(*before, lineWidth);
    const auto reachNow = OverlayStamps::axisLineEndReach(*now, lineWidth);
    if (!reachBefore || !reachNow) return std::nullopt;
    const double along = std::max(*reachBefore, *reachNow);
    const double side = OverlayStamps::strokeHalf(lineWidth);
    const QRectF ends = QRectF(was, is).normalized();
    return horizontal ? ends.adjusted(-along, -side, along, side)
                      : ends.adjusted(-side, -along, side, along);
}

void LineControl::setStyle(Style s) {
    style = s;
    changed();
}

std::optional<QLineF> LineControl::drawnSegment(const QRectF& bounds) const {
    QLineF segment(wholePixel(ax), wholePixel(ay), wholePixel(bx), wholePixel(by));
    if (segment.p1() == segment.p2()) return std::nullopt;
    const double margin = lineWidth + 2;
    if (!clipSegment(segment, bounds.adjusted(-margin, -margin, margin, margin)))
        return std::nullopt;
    return segment;
}

void LineControl::paint(QPainter& painter) const {
    // The painter's window in the host's pixels, which a zoom scales.
    const auto drawn =
        drawnSegment(painter.worldTransform().inverted().mapRect(QRectF(painter.window())));
    if (!drawn) return;
    const QLineF segment = *drawn;
    const OverlayStamps::Shape shape{segment.dx(), segment.dy(), double(colour), double(lineWidth),
                                     double(style)};
    if (style == Style::Solid) {
        // A guide line that grows or shrinks at every step is not stroked again whole.
        stamps.paintAxisLine(painter, segment, lineWidth, shape,
                             [&](QPainter& p, const QLineF& line) { stroke(p, line); });
        return;
    }
    stamps.paint(painter, segment.p1(), strokeReach(segment, lineWidth), shape,
                 [&](QPainter& p) { stroke(p, segment); });
}

void LineControl::stroke(QPainter& painter, const QLineF& segment) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Unscaled, a one-pixel dashed pen is drawn pixel by pixel, the fastest way; scaled, it
    // goes through the general stroker, whose cost grows with the length: a dashed line along
    // a row or a column is then filled dash by dash, in the same pattern.
    const bool unscaled = painter.deviceTransform().type() <= QTransform::TxTranslate;
    if (style == Style::Dashed && lineWidth <= 1 && !unscaled &&
        paintAxisDashes(painter, segment, toQColor(colour)))
        return;
    QPen pen(toQColor(colour));
    pen.setWidth(std::max(1, lineWidth));
    pen.setCapStyle(Qt::RoundCap);
    if (style == Style::Dashed) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(segment);
}

QRectF LineControl::reach() const {
    const auto drawn = drawnSegment(owner().designArea());
    return drawn ? strokeReach(*drawn, lineWidth) : QRectF();
}

// An aliased stroke's reach already keeps a pixel beyond its round caps, more than a device
// pixel at any ratio: a guide moved at every step repaints no more of its host than that.
int LineControl::repaintMargin() const {
    return 0;
}

ShapeControl::ShapeControl(ControlHost& host, Kind kind, double left, double top, double width,
                           double height)
    : OverlayControl(host), kind(kind), x(left), y(top), w(width), h(height) {}

void ShapeControl::move(double left, double top) {
    x = left;
    y = top;
    changed();
}

void ShapeControl::setFill(Color color) {
    fill = color;
    filled = true;
    changed();
}

void ShapeControl::setBorder(Color color, int width) {
    border = color;
    borderWidth = width;
    bordered = true;
    changed();
}

void ShapeControl::setNoBorder() {
    bordered = false;
    changed();
}

void ShapeControl::paint(QPainter& painter) const {
    if (!placeable(x, y, w, h) || w <= 0 || h <= 0) return;
    const QRectF area = wholePixels(x, y, w, h);
    const OverlayStamps::Shape shape{area.width(), area.height(), double(kind),  double(fill),
                                     double(filled), double(border), double(borderWidth),
                                     double(bordered)};
    stamps.paint(painter, area.topLeft(), area, shape, [this](QPainter& p) { draw(p); });
}

void ShapeControl::draw(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(filled ? QBrush(toQColor(fill)) : QBrush(Qt::NoBrush));
    if (bordered) {
        QPen pen(toQColor(border));
        pen.setWidth(std::max(1, borderWidth));
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    // The border lies inside the shape's bounds, as wide as it is.
    QRectF area = wholePixels(x, y, w, h);
    if (bordered) {
        const double bw = std::max(1, borderWidth);
        area.adjust((bw - 1) / 2.0, (bw - 1) / 2.0, -(bw + 1) / 2.0, -(bw + 1) / 2.0);
    }
    if (kind == Kind::Oval)
        painter.drawEllipse(area);
    else
        painter.drawRect(area);
}

QRectF ShapeControl::reach() const {
    if (!placeable(x, y, w, h) || w <= 0 || h <= 0) return {};
    return wholePixels(x, y, w, h);
}

ImageControl::ImageControl(ControlHost& host, double left, double top)
    : OverlayControl(host), x(left), y(top) {}

void ImageControl::setPicture(const PictureSurface& surface) {
    picture = surface.image();
    changed();
}

QSize ImageControl::size() const {
    return picture.isNull() ? QSize() : (picture.deviceIndependentSize().toSize());
}

void ImageControl::paint(QPainter& painter) const {
    if (picture.isNull() || !placeable(x, y, 0, 0)) return;
    painter.drawImage(QPointF(wholePixel(x), wholePixel(y)), picture);
}

QRectF ImageControl::reach() const {
    if (picture.isNull() || !placeable(x, y, 0, 0)) return {};
    return QRectF(QPointF(wholePixel(x), wholePixel(y)), picture.deviceIndependentSize());
}

} // namespace lessons

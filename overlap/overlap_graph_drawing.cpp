#include "overlap_graph_drawing.h"

#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace lessons::overlap {

namespace {

// The surface keeps its default font, in which "(cm  )" at (2, 10) leaves room for the "2"
// printed at (22, 6).
constexpr TextStyle frameText{black, 9, false};
const Pen frameGridPen{paletteColor(Palette::Green), 1};
// The curve's segments are 2 pixels wide.
constexpr int segmentWidth = 2;
// How far past the ends of a segment, rounded to whole pixels, its pixels may reach: half its
// width, the round cap and a device pixel shared with the neighbour.
constexpr double segmentReach = segmentWidth + 1;

struct FrameLine {
    QPointF from, to;
};

struct FrameText {
    QPointF topLeft;
    QString text;
};

// The grid and the axes, all drawn in one colour: their order among themselves does not show.
std::vector<FrameLine> frameLines(const GraphScale& scale) {
    std::vector<FrameLine> lines;
    for (int i = 0; i < scale.horizontalLines; ++i) {
        const double y = graphOriginY - scale.lineStep * i;
        lines.push_back({{graphOriginX, y}, {325, y}});
    }
    for (int i = 0; i < scale.verticalLines; ++i) {
        const double x = graphOriginX + scale.lineStep * i;
        lines.push_back({{x, graphOriginY}, {x, 10}});
    }
    // The axes, one pixel outside the grid.
    lines.push_back({{graphOriginX - 1, graphOriginY + 1}, {325, graphOriginY + 1}});
    lines.push_back({{graphOriginX - 1, graphOriginY}, {graphOriginX - 1, 10}});
    return lines;
}

// The scale texts, printed after the lines.
std::vector<FrameText> frameTexts(const GraphScale& scale) {
    std::vector<FrameText> texts;
    for (int i = 1; i <= scale.xTexts; ++i)
        texts.push_back({{29.0 + scale.xTextStep * i - (i > 4 ? 3 : 0), 385}, numberText(2 * i)});
    texts.push_back({{300, 385}, scale.unit});
    texts.push_back({{25, 385}, QStringLiteral("0")});
    for (int i = 1; i <= scale.yTexts; ++i)
        texts.push_back({{15, 375.0 - scale.yTextStep * i}, numberText(10 * i)});
    texts.push_back({{2, 10}, QStringLiteral("(cm  )")});
    texts.push_back({{22, 6}, QStringLiteral("2")});
    return texts;
}

// The part of a frame line that runs through area, or none. A part of a solid line along a row
// or a column covers a part of the line's own pixels, and all of them within area.
std::optional<FrameLine> partWithin(const FrameLine& line, const QRectF& area) {
    const bool alongRow = line.from.y() == line.to.y();
    const double across = alongRow ? line.from.y() : line.from.x();
    const double acrossFirst = alongRow ? area.top() : area.left();
    const double acrossLast = alongRow ? area.bottom() : area.right();
    if (across < acrossFirst - 1 || across > acrossLast + 1) return std::nullopt;
    const double a = alongRow ? line.from.x() : line.from.y();
    const double b = alongRow ? line.to.x() : line.to.y();
    const double low = std::max(std::min(a, b), std::floor(alongRow ? area.left() : area.top()));
    const double high =
        std::min(std::max(a, b), std::ceil(alongRow ? area.right() : area.bottom()));
    if (low > high) return std::nullopt;
    // A part of no length would be a dot, which is not within the line's own pixels.
    if (high - low < 1) return line;
    // The same way round as the whole line.
    const double from = a <= b ? low : high, to = a <= b ? high : low;
    return alongRow ? FrameLine{{from, across}, {to, across}}
                    : FrameLine{{across, from}, {across, to}};
}

void printAt(PictureSurface& s, const FrameText& text) {
    s.printAt(text.topLeft, text.text, frameText);
}

} // namespace

void drawGraphFrame(PictureSurface& s, const GraphScale& scale, bool keepDrawing) {
    if (!keepDrawing) s.cls();
    for (const FrameLine& line : frameLines(scale))
        s.line(line.from, line.to, frameGridPen);
    for (const FrameText& text : frameTexts(scale))
        printAt(s, text);
}

void restoreGraphFrame(PictureSurface& s, const GraphScale& scale, const QRectF& area) {
    if (area.isEmpty()) return;
    // Every pixel of a part drawn lies within a pixel of area, so the texts that reach that far
    // are printed again after them, as the whole frame prints them after its lines.
    const QRectF partsReach = area.adjusted(-2, -2, 2, 2);
    for (const FrameLine& line : frameLines(scale))
        if (const auto part = partWithin(line, area)) s.line(part->from, part->to, frameGridPen);
    const double reach = PictureSurface::printBoundsReach + 1;
    for (const FrameText& text : frameTexts(scale)) {
        const QRectF bounds = s.printBounds(text.topLeft, text.text, frameText)
                                  .adjusted(-reach, -reach, reach, reach);
        if (bounds.intersects(partsReach)) printAt(s, text);
    }
}

void drawGraphSegment(PictureSurface& s, const GraphSegment& segment) {
    s.line({segment.x1, segment.y1}, {segment.x2, segment.y2}, {segment.colour, segmentWidth});
}

QRectF graphSegmentReach(const GraphSegment& segment) {
    if (!std::isfinite(segment.x1) || !std::isfinite(segment.y1) || !std::isfinite(segment.x2) ||
        !std::isfinite(segment.y2))
        return {};
    const QPointF a(std::nearbyint(segment.x1), std::nearbyint(segment.y1));
    const QPointF b(std::nearbyint(segment.x2), std::nearbyint(segment.y2));
    return QRectF(a, b).normalized().adjusted(-segmentReach, -segmentReach, segmentReach,
                                              segmentReach);
}

void renderGraph(PictureSurface& s, const GraphScale& scale, const GraphPicture& picture) {
    s.backColor = graphBack;
    s.cls();
    // The frame is drawn in fixed colours without blending: what it covers shows the frame
    // whatever lay under it, and a segment blends only with pixels the frame leaves alone. So
    // the segments in their order and the frame once over them give the picture of the steps,
    // which draw the frame again over each segment.
    for (const GraphSegment& segment : picture.segments)
        drawGraphSegment(s, segment);
    if (picture.framed || !picture.segments.empty()) drawGraphFrame(s, scale, true);
}

} // namespace lessons::overlap

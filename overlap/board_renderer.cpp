#include "board_renderer.h"

#include "board_canvas.h"
#include "changed_areas.h"
#include "pixel_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lessons::overlap {

namespace {

// Board pixels around the corners of the outlines within which their 3-pixel lines lie.
constexpr int outlineMargin = 4;
// Parts are kept on a surface whose sides grow in steps of this many board pixels.
constexpr int partGrowth = 32;

// The smallest power of two k up to 16 for which k board pixels are a whole number of device
// pixels, or 0. A part whose corner lies on a multiple of k is drawn with the board's own
// device pixels; without such a k, only a part whose corner is the board's is.
int wholeDeviceStep(double ratio) {
    for (int k = 1; k <= 16; k *= 2)
        if (std::floor(k * ratio) == k * ratio) return k;
    return 0;
}

int alignDown(int v, int k) {
    return v >= 0 ? v / k * k : -((-v + k - 1) / k * k);
}

// The device pixels that the board pixels of r cover, wholly or in part.
QRect devicePixels(const QRectF& r, double ratio) {
    const QPoint topLeft(int(std::floor(r.left() * ratio)), int(std::floor(r.top() * ratio)));
    const QPoint end(int(std::ceil(r.right() * ratio)), int(std::ceil(r.bottom() * ratio)));
    return QRect(topLeft, end - QPoint(1, 1));
}

const QRgb* pixelAt(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y)) + x;
}

// Whether every device pixel along the edges of area has the colour.
bool edgesAre(const QImage& image, const QRect& area, QRgb colour) {
    if (area.isEmpty() || !image.rect().contains(area)) return false;
    auto rowIs = [&](int y) {
        const QRgb* p = pixelAt(image, area.left(), y);
        return std::all_of(p, p + area.width(), [colour](QRgb c) { return c == colour; });
    };
    if (!rowIs(area.top()) || !rowIs(area.bottom())) return false;
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (*pixelAt(image, area.left(), y) != colour || *pixelAt(image, area.right(), y) != colour)
            return false;
    return true;
}

// Whether the outlines and fills drawn on canvas lie within figures, device pixels of the
// board, whose pixel (0, 0) is the device pixel origin of the canvas's image: the lines reach
// no further, every fill began on the image and the edges of figures are still the background.
bool heldWithin(const BoardCanvas& canvas, const QRect& figures, const QImage& image, QPoint origin,
                Color back) {
    const QRect reach = devicePixels(canvas.linesReach(), image.devicePixelRatio());
    return !canvas.fillBeganOff() && figures.adjusted(1, 1, -1, -1).contains(reach) &&
           edgesAre(image, figures.translated(-origin), toQColor(back).rgb());
}

// Whether area holds stretch, one row high.
bool holds(const QRect& area, const QRect& stretch) {
    return stretch.top() >= area.top() && stretch.top() <= area.bottom() &&
           stretch.left() >= area.left() && stretch.right() <= area.right();
}

// The rectangles a step writes at most; the box asks for each to be painted apart.
constexpr std::size_t writtenAtMost = 6;
// The steps whose changes are kept: a run's steps forward and back and its resets, and more
// for steps in any order.
constexpr std::size_t stepsKept = 256;

} // namespace

void BoardRenderer::keepFor(const PictureSurface& board, const OverlapScenario& scenario) {
    if (shownOn == &board && shownScenario == &scenario && shownRatio == board.devicePixelRatio() &&
        shownBack == board.backColor)
        return;
    kept[0] = {};
    kept[1] = {};
    shownArea = QRect();
    shownBox = nullptr;
    shownOn = &board;
    shownScenario = &scenario;
    shownRatio = board.devicePixelRatio();
    shownBack = board.backColor;
}

void BoardRenderer::render(PictureSurface& board, const OverlapScenario& scenario, int movingX,
                           bool gridShown) {
    keepFor(board, scenario);
    const double ratio = board.devicePixelRatio();
    const QRect boardPixels = board.image().rect();
    QRect figures =
        devicePixels(QRectF(scenario.outlineCorners(movingX))
                         .adjusted(-outlineMargin, -outlineMargin, outlineMargin, outlineMargin),
                     ratio);
    // A fill that the board's edge bounds would run further on a part.
    if (!boardPixels.adjusted(1, 1, -1, -1).contains(figures)) figures = QRect();
    if (figures.isNull() || shownArea.isNull() || shownGrid != gridShown)
        return renderWhole(board, scenario, movingX, gridShown, figures);

    // The positions of a run are few, so every box drawn twice is kept.
    auto& boxes = kept[gridShown].boxes;
    auto found = boxes.find(movingX);
    if (found != boxes.end() && found->second.area() != figures)
        return renderWhole(board, scenario, movingX, gridShown, figures);
    auto& steps = kept[gridShown].steps;
    auto change = steps.find({shownX, movingX});
    if (found == boxes.end() || (!shownBox && change == steps.end())) {
        // Without the runs of both boxes, or of the new one and the change of the step: the
        // part holds every pixel that may change, those of the box shown and of the new one,
        // and is compared with the board pixel by pixel.
        const QRect changing = shownArea | figures;
        const int step = wholeDeviceStep(ratio);
        const QPoint corner =
            step == 0 ? QPoint()
                      : QPoint(alignDown(int(std::floor(changing.left() / ratio)), step),
                               alignDown(int(std::floor(changing.top() / ratio)), step));
        const QPoint end(int(std::ceil((changing.right() + 1) / ratio)),
                         int(std::ceil((changing.bottom() + 1) / ratio)));
        PictureSurface& work =
            partSurface(board, QSize(end.x() - corner.x(), end.y() - corner.y()));
        BoardCanvas canvas(work, corner);
        scenario.drawOutlines(canvas, movingX);
        scenario.paintRegions(canvas, movingX);
        const QPoint origin(int(corner.x() * ratio), int(corner.y() * ratio));
        if (!heldWithin(canvas, figures, work.image(), origin, board.backColor))
            return renderWhole(board, scenario, movingX, gridShown, figures);
        if (gridShown) scenario.drawGrid(canvas);
        std::set<int>& drawnOnce = kept[gridShown].drawnOnce;
        std::optional<PixelRuns> box;
        if (found == boxes.end() && !drawnOnce.insert(movingX).second) box.emplace(figures);
        Change made =
            changeOnBoard(board.image(), work.image(), origin, changing, box ? &*box : nullptr);
        writeFromPart(board, made, work.image(), origin);
        if (steps.size() >= stepsKept) steps.clear();
        steps.insert_or_assign(std::pair(shownX, movingX), std::move(made));
        if (box) found = boxes.emplace(movingX, std::move(*box)).first;
        shownArea = figures;
        shownBox = found != boxes.end() ? &found->second : nullptr;
        shownX = movingX;
        return;
    }
    const PixelRuns& plain = plainBoard(board, scenario, gridShown);
    // A run passes the same steps again and again: what a step changes is worked out once.
    if (change == steps.end() && steps.size() >= stepsKept) steps.clear();
    if (change == steps.end())
        change =
            steps
                .emplace(std::pair(shownX, movingX), changeBetween(*shownBox, found->second, plain))
                .first;
    writeFromRuns(board, change->second, found->second, plain);
    shownArea = figures;
    shownBox = &found->second;
    shownX = movingX;
}

void BoardRenderer::renderWhole(PictureSurface& board, const OverlapScenario& scenario, int movingX,
                                bool gridShown, QRect figures) {
    BoardCanvas canvas(board);
    scenario.drawOutlines(canvas, movingX);
    scenario.paintRegions(canvas, movingX);
    const bool plain =
        !figures.isNull() && heldWithin(canvas, figures, board.image(), {}, board.backColor);
    if (gridShown) scenario.drawGrid(canvas);
    shownGrid = gridShown;
    written = board.image().rect();
    writtenAreas.assign(1, written);
    shownArea = QRect();
    shownBox = nullptr;
    if (plain) keepShown(board, movingX, gridShown, figures);
}

void BoardRenderer::keepShown(const PictureSurface& board, int movingX, bool gridShown,
                              QRect figures) {
    shownArea = figures;
    shownBox = &kept[gridShown]
                    .boxes.insert_or_assign(movingX, PixelRuns(board.image(), figures))
                    .first->second;
    shownX = movingX;
}

void BoardRenderer::drawGrid(PictureSurface& board, const OverlapScenario& scenario) {
    keepFor(board, scenario);
    BoardCanvas canvas(board);
    scenario.drawGrid(canvas);
    shownGrid = true;
    if (shownArea.isNull()) return;
    // The box shown with the grid over it is the box of its position drawn with the grid.
    const QRect box = shownArea;
    shownArea = QRect();
    shownBox = nullptr;
    keepShown(board, shownX, true, box);
}

const PixelRuns& BoardRenderer::plainBoard(const PictureSurface& board,
                                           const OverlapScenario& scenario, bool gridShown) {
    std::optional<PixelRuns>& plain = kept[gridShown].plain;
    if (!plain) {
        if (!gridShown) {
            plain.emplace(board.image().rect(), toQColor(board.backColor).rgb());
        } else {
            PictureSurface bare(board.width(), board.height(), board.devicePixelRatio(),
                                board.backColor);
            BoardCanvas canvas(bare);
            scenario.drawGrid(canvas);
            plain.emplace(bare.image(), bare.image().rect());
        }
    }
    return *plain;
}

BoardRenderer::Change BoardRenderer::changeBetween(const PixelRuns& was, const PixelRuns& now,
                                                   const PixelRuns& plain) {
    const QRect changing = was.area() | now.area();
    ChangedAreas changes;
    std::vector<std::pair<int, int>> spans;
    for (int y = changing.top(); y <= changing.bottom(); ++y) {
        boardRow(before, plain, was, y, changing.left(), changing.right());
        boardRow(after, plain, now, y, changing.left(), changing.right());
        spans.clear();
        differingColumns(spans, before, after, changing.right());
        for (const auto& [first, last] : spans)
            changes.add(y, first, last);
    }
    return changeOf(changes);
}

BoardRenderer::Change BoardRenderer::changeOnBoard(const QImage& board, const QImage& part,
                                                   QPoint partOrigin, const QRect& changing,
                                                   PixelRuns* box) {
    ChangedAreas changes;
    std::vector<std::pair<int, int>> spans;
    const QRect boxArea = box ? box->area() : QRect();
    for (int y = changing.top(); y <= changing.bottom(); ++y) {
        spans.clear();
        // The part's row, shifted to start at the board's column 0; it is read for the runs
        // while it is still in the cache.
        const QRgb* partRow = pixelAt(part, 0, y - partOrigin.y()) - partOrigin.x();
        differingColumns(spans, pixelAt(board, 0, y), partRow, changing.left(), changing.right());
        for (const auto& [first, last] : spans)
            changes.add(y, first, last);
        if (box && y >= boxArea.top() && y <= boxArea.bottom()) box->addRow(partRow);
    }
    return changeOf(changes);
}

BoardRenderer::Change BoardRenderer::changeOf(const ChangedAreas& changes) {
    Change change;
    change.areas = changes.rectangles(writtenAtMost);
    change.stretches.resize(change.areas.size());
    // Each stretch is written once, with the first area that holds it.
    for (const QRect& stretch : changes.stretches())
        for (std::size_t i = 0; i < change.areas.size(); ++i)
            if (holds(change.areas[i], stretch)) {
                change.stretches[i].push_back(stretch);
                break;
            }
    return change;
}

void BoardRenderer::write(
    PictureSurface& board, const Change& change,
    const std::function<void(QRgb* row, const QRect& stretch)>& writeStretch) {
    writtenAreas = change.areas;
    written = QRect();
    for (std::size_t i = 0; i < change.areas.size(); ++i) {
        const std::vector<QRect>& stretches = change.stretches[i];
        std::size_t next = 0;
        board.writeRows(change.areas[i], [&](QRgb* row, int y) {
            for (; next < stretches.size() && stretches[next].top() == y; ++next)
                writeStretch(row, stretches[next]);
        });
        written |= change.areas[i];
    }
}

void BoardRenderer::writeFromRuns(PictureSurface& board, Change& change, const PixelRuns& now,
                                  const PixelRuns& plain) {
    const bool made = change.runsMade;
    std::size_t written = 0; // stretches
    write(board, change, [&](QRgb* row, const QRect& stretch) {
        if (!made) {
            boardRow(after, plain, now, stretch.top(), stretch.left(), stretch.right());
            change.stretchRuns.insert(change.stretchRuns.end(), after.begin(), after.end());
            change.stretchRunEnds.push_back(change.stretchRuns.size());
        }
        const std::size_t first = written == 0 ? 0 : change.stretchRunEnds[written - 1];
        const std::size_t last = change.stretchRunEnds[written];
        ++written;
        for (std::size_t k = first; k < last; ++k) {
            const PixelRun& run = change.stretchRuns[k];
            const int end = k + 1 < last ? change.stretchRuns[k + 1].x : stretch.right() + 1;
            std::fill(row + run.x, row + end, run.colour);
        }
    });
    change.runsMade = true;
}

void BoardRenderer::writeFromPart(PictureSurface& board, const Change& change, const QImage& part,
                                  QPoint partOrigin) {
    write(board, change, [&](QRgb* row, const QRect& stretch) {
        std::memcpy(row + stretch.left(),
                    pixelAt(part, stretch.left() - partOrigin.x(), stretch.top() - partOrigin.y()),
                    std::size_t(stretch.width()) * sizeof(QRgb));
    });
}

PictureSurface& BoardRenderer::partSurface(const PictureSurface& board, QSize size) {
    if (!part || part->devicePixelRatio() != board.devicePixelRatio() ||
        part->width() < size.width() || part->height() < size.height()) {
        auto grown = [&](int needed, int kept, int most) {
            const int wanted = std::max(needed, kept);
            return std::min(most, (wanted + partGrowth - 1) / partGrowth * partGrowth);
        };
        const int width = grown(size.width(), part ? part->width() : 0, board.width());
        const int height = grown(size.height(), part ? part->height() : 0, board.height());
        part = std::make_unique<PictureSurface>(width, height, board.devicePixelRatio(),
                                                board.backColor);
    }
    part->backColor = board.backColor;
    return *part;
}

} // namespace lessons::overlap

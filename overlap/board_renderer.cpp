#include "board_renderer.h"

#include "board_canvas.h"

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

// Pixels compared at once while looking for the first or the last difference in a row.
constexpr int comparedAtOnce = 16;

bool sameRun(const QRgb* a, const QRgb* b, int length) {
    return std::memcmp(a, b, std::size_t(length) * sizeof(QRgb)) == 0;
}

// The smallest rectangle of area (device pixels of board) in which board differs from part,
// whose pixel (0, 0) is the board's pixel partOrigin. The rows that differ first and last are
// found from the ends; the rows between are searched only outside the columns known to differ.
QRect differing(const QImage& part, QPoint partOrigin, const QImage& board, const QRect& area) {
    const int width = area.width();
    auto rowsAt = [&](int y) {
        return std::pair(pixelAt(part, area.left() - partOrigin.x(), y - partOrigin.y()),
                         pixelAt(board, area.left(), y));
    };
    auto rowDiffers = [&](int y) {
        const auto [a, b] = rowsAt(y);
        return !sameRun(a, b, width);
    };
    int top = area.top();
    while (top <= area.bottom() && !rowDiffers(top))
        ++top;
    if (top > area.bottom()) return {};
    int bottom = area.bottom();
    while (!rowDiffers(bottom))
        --bottom;
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto [a, b] = rowsAt(y);
        int x = 0;
        while (x + comparedAtOnce <= left && sameRun(a + x, b + x, comparedAtOnce))
            x += comparedAtOnce;
        for (; x < left; ++x)
            if (a[x] != b[x]) left = x;
        int end = width;
        while (end - comparedAtOnce > right &&
               sameRun(a + end - comparedAtOnce, b + end - comparedAtOnce, comparedAtOnce))
            end -= comparedAtOnce;
        for (x = end - 1; x > right; --x)
            if (a[x] != b[x]) right = x;
    }
    return QRect(QPoint(area.left() + left, top), QPoint(area.left() + right, bottom));
}

} // namespace

void BoardRenderer::render(PictureSurface& board, const OverlapScenario& scenario, int movingX,
                           bool gridShown) {
    const double ratio = board.devicePixelRatio();
    const QRect boardPixels = board.image().rect();
    QRect figures =
        devicePixels(QRectF(scenario.outlineCorners(movingX))
                         .adjusted(-outlineMargin, -outlineMargin, outlineMargin, outlineMargin),
                     ratio);
    // A fill that the board's edge bounds would run further on a part.
    if (!boardPixels.adjusted(1, 1, -1, -1).contains(figures)) figures = QRect();
    const bool known = shownOn == &board && shownRatio == ratio && shownBack == board.backColor &&
                       shownGrid == gridShown && !plainOutside.isNull();
    if (figures.isNull() || !known)
        return renderWhole(board, scenario, movingX, gridShown, figures);

    // The part holds every pixel that may change: those of the figures drawn last and now.
    const QRect changing = plainOutside.united(figures);
    const int step = wholeDeviceStep(ratio);
    const QPoint corner = step == 0
                              ? QPoint()
                              : QPoint(alignDown(int(std::floor(changing.left() / ratio)), step),
                                       alignDown(int(std::floor(changing.top() / ratio)), step));
    const QPoint end(int(std::ceil((changing.right() + 1) / ratio)),
                     int(std::ceil((changing.bottom() + 1) / ratio)));
    PictureSurface& work = partSurface(board, QSize(end.x() - corner.x(), end.y() - corner.y()));
    BoardCanvas canvas(work, corner);
    scenario.drawOutlines(canvas, movingX);
    scenario.paintRegions(canvas, movingX);
    const QPoint origin(int(corner.x() * ratio), int(corner.y() * ratio));
    if (!heldWithin(canvas, figures, work.image(), origin, board.backColor))
        return renderWhole(board, scenario, movingX, gridShown, figures);
    if (gridShown) scenario.drawGrid(canvas);

    written = differing(work.image(), origin, board.image(), changing);
    if (!written.isEmpty())
        board.copyPixels(work.image(), written.translated(-origin), written.topLeft());
    plainOutside = figures;
}

void BoardRenderer::renderWhole(PictureSurface& board, const OverlapScenario& scenario, int movingX,
                                bool gridShown, QRect figures) {
    BoardCanvas canvas(board);
    scenario.drawOutlines(canvas, movingX);
    scenario.paintRegions(canvas, movingX);
    const bool plain =
        !figures.isNull() && heldWithin(canvas, figures, board.image(), {}, board.backColor);
    plainOutside = plain ? figures : QRect();
    if (gridShown) scenario.drawGrid(canvas);
    shownOn = &board;
    shownRatio = board.devicePixelRatio();
    shownBack = board.backColor;
    shownGrid = gridShown;
    written = board.image().rect();
}

void BoardRenderer::drawGrid(PictureSurface& board, const OverlapScenario& scenario) {
    BoardCanvas canvas(board);
    scenario.drawGrid(canvas);
    if (shownOn == &board) shownGrid = true;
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

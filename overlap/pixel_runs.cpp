#include "pixel_runs.h"

#include "pixel_rows.h"

#include <algorithm>

namespace lessons::overlap {

namespace {

// Appends the part of row, which covers rowLeft to rowRight, that lies from left to right.
void appendCut(std::vector<PixelRun>& out, std::span<const PixelRun> row, int rowRight, int left,
               int right) {
    if (left > right || row.empty()) return;
    // The run that holds left: the last one starting at or before it.
    const auto after = std::upper_bound(row.begin(), row.end(), left,
                                        [](int x, const PixelRun& run) { return x < run.x; });
    for (auto i = std::size_t(std::max<std::ptrdiff_t>(0, after - row.begin() - 1)); i < row.size();
         ++i) {
        const int end = i + 1 < row.size() ? row[i + 1].x - 1 : rowRight;
        if (end < left) continue;
        if (row[i].x > right) break;
        const QRgb colour = row[i].colour;
        // Where a run of the same colour ends the part already there, it goes on.
        if (out.empty() || out.back().colour != colour)
            out.push_back({std::max(row[i].x, left), colour});
    }
}

} // namespace

PixelRuns::PixelRuns(QRect area, QRgb colour) : box(area) {
    if (box.isEmpty()) return;
    runs.assign(std::size_t(box.height()), PixelRun{box.left(), colour});
    rowStarts.resize(std::size_t(box.height()) + 1);
    for (std::size_t i = 0; i < rowStarts.size(); ++i)
        rowStarts[i] = i;
}

PixelRuns::PixelRuns(QRect area) : box(area) {
    rowStarts.reserve(std::size_t(std::max(0, box.height())) + 1);
    rowStarts.push_back(0);
}

PixelRuns::PixelRuns(const QImage& image, QRect imageArea, QPoint imageOrigin)
    : PixelRuns(imageArea.translated(imageOrigin)) {
    if (imageArea.isEmpty() || !image.rect().contains(imageArea)) {
        *this = {};
        return;
    }
    for (int y = imageArea.top(); y <= imageArea.bottom(); ++y)
        addRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)) - imageOrigin.x());
}

void PixelRuns::addRow(const QRgb* boardRow) {
    const int left = box.left();
    runs.push_back({left, boardRow[left]});
    int x = left + 1;
    // A run ends where a pixel differs from the one before it, so the pixels are compared
    // with their left neighbours sixteen at a time and each bit found starts a run.
    for (; x + pixelsAtOnce <= box.right() + 1; x += pixelsAtOnce) {
        unsigned starts = ~sameColours(boardRow + x, boardRow + x - 1) & 0xFFFFu;
        for (; starts != 0; starts &= starts - 1) {
            const int at = x + __builtin_ctz(starts);
            runs.push_back({at, boardRow[at]});
        }
    }
    for (; x <= box.right(); ++x)
        if (boardRow[x] != boardRow[x - 1]) runs.push_back({x, boardRow[x]});
    rowStarts.push_back(runs.size());
}

void boardRow(std::vector<PixelRun>& out, const PixelRuns& outside, const PixelRuns& inside, int y,
              int left, int right) {
    out.clear();
    const QRect in = inside.area();
    const QRect all = outside.area();
    if (y < in.top() || y > in.bottom()) {
        appendCut(out, outside.row(y), all.right(), left, right);
        return;
    }
    appendCut(out, outside.row(y), all.right(), left, std::min(right, in.left() - 1));
    appendCut(out, inside.row(y), in.right(), std::max(left, in.left()),
              std::min(right, in.right()));
    appendCut(out, outside.row(y), all.right(), std::max(left, in.right() + 1), right);
}

void differingColumns(std::vector<std::pair<int, int>>& spans, std::span<const PixelRun> a,
                      std::span<const PixelRun> b, int right) {
    std::size_t i = 0, j = 0;
    int x = a.empty() ? right + 1 : a[0].x;
    while (x <= right) {
        const int endA = i + 1 < a.size() ? a[i + 1].x - 1 : right;
        const int endB = j + 1 < b.size() ? b[j + 1].x - 1 : right;
        const int end = std::min(endA, endB);
        if (a[i].colour != b[j].colour) {
            if (!spans.empty() && spans.back().second == x - 1)
                spans.back().second = end;
            else
                spans.emplace_back(x, end);
        }
        if (end == endA) ++i;
        if (end == endB) ++j;
        x = end + 1;
    }
}

} // namespace lessons::overlap

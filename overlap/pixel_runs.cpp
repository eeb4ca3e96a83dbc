#include "pixel_runs.h"

#include <algorithm>

namespace lessons::overlap {

namespace {

// Appends the part of row, which covers rowLeft to rowRight, that lies from left to right.
void appendCut(std::vector<PixelRun>& out, std::span<const PixelRun> row, int rowRight, int left,
               int right) {
    if (left > right) return;
    for (std::size_t i = 0; i < row.size(); ++i) {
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

PixelRuns::PixelRuns(const QImage& image, QRect imageArea, QPoint imageOrigin)
    : box(imageArea.translated(imageOrigin)) {
    if (imageArea.isEmpty() || !image.rect().contains(imageArea)) {
        box = QRect();
        return;
    }
    rowStarts.reserve(std::size_t(imageArea.height()) + 1);
    for (int y = imageArea.top(); y <= imageArea.bottom(); ++y) {
        rowStarts.push_back(runs.size());
        const auto* p = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb colour = p[imageArea.left()];
        runs.push_back({imageArea.left() + imageOrigin.x(), colour});
        for (int x = imageArea.left() + 1; x <= imageArea.right(); ++x) {
            if (p[x] == colour) continue;
            colour = p[x];
            runs.push_back({x + imageOrigin.x(), colour});
        }
    }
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

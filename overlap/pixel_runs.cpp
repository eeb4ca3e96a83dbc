#include "pixel_runs.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The first x from `from` on, before end, whose pixel is not colour, or end. Most runs are
// long, so pixels are looked at many at a time where the processor has SSE2.
int runEnd(const QRgb* p, int from, int end, QRgb colour) {
    int x = from;
#ifdef __SSE2__
    const __m128i same = _mm_set1_epi32(int(colour));
    const auto four = [&](int at) {
        return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)), same);
    };
    // Sixteen at a time through a long run, then four at a time to its end.
    while (x + 16 <= end &&
           _mm_movemask_epi8(_mm_and_si128(_mm_and_si128(four(x), four(x + 4)),
                                           _mm_and_si128(four(x + 8), four(x + 12)))) == 0xFFFF)
        x += 16;
    while (x + 4 <= end) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
        const int equal = _mm_movemask_epi8(_mm_cmpeq_epi32(four, same));
        if (equal != 0xFFFF) return x + __builtin_ctz(unsigned(~equal)) / 4;
        x += 4;
    }
#endif
    while (x < end && p[x] == colour)
        ++x;
    return x;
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
        const int end = imageArea.right() + 1;
        for (int x = imageArea.left(); x < end;) {
            const QRgb colour = p[x];
            runs.push_back({x + imageOrigin.x(), colour});
            x = runEnd(p, x + 1, end, colour);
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

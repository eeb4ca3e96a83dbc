/*
 * Compares two pixel rows from left to right, both ends included, in blocks and then singly, and
 * collects the differing columns as inclusive spans.
 */
#include "pixel_rows.h"

namespace lessons::overlap {

namespace {

// Columns must arrive in ascending order; a run that crosses a block border is joined here.
void addColumns(std::vector<std::pair<int, int>>& spans, int first, int last) {
    if (!spans.empty() && spans.back().second == first - 1)
        spans.back().second = last;
    else
        spans.emplace_back(first, last);
}

} // namespace

void differingColumns(std::vector<std::pair<int, int>>& spans, const QRgb* a, const QRgb* b,
                      int left, int right) {
    int x = left;
    for (; x + pixelsAtOnce <= right + 1; x += pixelsAtOnce) {
        // Bits of the pixels that differ, each stretch of them added at once.
        unsigned differ = ~sameColours(a + x, b + x) & 0xFFFFu;
        // With differ at binary 1110, first is 1 and count is 3, so columns x + 1 to x + 3 are
        // added.
        while (differ != 0) {
            const int first = __builtin_ctz(differ);
            const int count = __builtin_ctz(~(differ >> first));
            addColumns(spans, x + first, x + first + count - 1);
            differ &= ~(((1u << count) - 1) << first);
        }
    }
    for (; x <= right; ++x)
        if (a[x] != b[x]) addColumns(spans, x, x);
}

} // namespace lessons::overlap

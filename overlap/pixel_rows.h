#pragma once

#include <QRgb>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lessons::overlap {

/// Pixels that rows are compared by at once.
inline constexpr int pixelsAtOnce = 16;

/// Bit i set when a[i] and b[i] are the same colour, for i from 0 to 15.
inline unsigned sameColours(const QRgb* a, const QRgb* b) {
#ifdef __SSE2__
    const auto four = [&](int at) {
        return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at)),
                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at)));
    };
    // Each lane is all ones or all zeros, so packing keeps it so.
    const __m128i lanes =
        _mm_packs_epi16(_mm_packs_epi32(four(0), four(4)), _mm_packs_epi32(four(8), four(12)));
    return unsigned(_mm_movemask_epi8(lanes));
#else
    unsigned same = 0;
    for (int i = 0; i < pixelsAtOnce; ++i)
        same |= unsigned(a[i] == b[i]) << i;
    return same;
#endif
}

/// Appends to spans each stretch [first, last] of columns from left to right in which rows a
/// and b, both starting at column 0, differ; a stretch that goes on from the last one of
/// spans joins it.
void differingColumns(std::vector<std::pair<int, int>>& spans, const QRgb* a, const QRgb* b,
                      int left, int right);

} // namespace lessons::overlap

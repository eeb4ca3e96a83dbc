#include "flood_fill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// SSE2 looks at four pixels at a time where the processor has it (every x86-64); elsewhere
// (ARM, or a build that asks for the plain scan) each pixel is looked at in turn.
#if defined(__SSE2__) && !defined(LESSONS_PLAIN_SCAN)
#define LESSONS_SSE2_SCAN 1
#include <emmintrin.h>
#endif

namespace lessons {

namespace {

// One bit per pixel that the fill has painted. Only pixels that already have the fill colour
// need to look it up, so that they stay passable until the fill has reached them.
class Visited {
public:
    Visited(int width, int height)
        : wordsPerRow((width + 63) / 64), bits(std::size_t(wordsPerRow) * std::size_t(height)) {}

    bool test(int x, int y) const { return (bits[index(x, y)] >> (x & 63)) & 1; }

    void set(int left, int right, int y) {
        for (int x = left; x <= right;) {
            const int bit = x & 63;
            const int count = std::min(64 - bit, right - x + 1);
            const std::uint64_t mask =
                count == 64 ? ~std::uint64_t(0) : ((std::uint64_t(1) << count) - 1) << bit;
            bits[index(x, y)] |= mask;
            x += count;
        }
    }

private:
    std::size_t index(int x, int y) const {
        return std::size_t(y) * std::size_t(wordsPerRow) + std::size_t(x >> 6);
    }

    int wordsPerRow;
    std::vector<std::uint64_t> bits;
};

// One row of the image during a fill. A pixel is open when it is not of the border colour
// and has not been painted by this fill.
class Row {
public:
    Row(QRgb* line, int y, QRgb border, QRgb fill, Visited& visited)
        : line(line), y(y), border(border), fill(fill), visited(visited) {}

    bool open(int x) const {
        const QRgb p = line[x] & 0xFFFFFF;
        return p != border && (p != fill || !visited.test(x, y));
    }

    // The first x in [from, limit) whose pixel is open (want) or closed (!want), or limit.
    int find(int from, int limit, bool want) const {
        int x = from;
#ifdef LESSONS_SSE2_SCAN
        // Four pixels at a time while none of them has the fill colour.
        const __m128i rgbMask = _mm_set1_epi32(0x00FFFFFF);
        const __m128i borderRgb = _mm_set1_epi32(int(border));
        const __m128i fillRgb = _mm_set1_epi32(int(fill));
        // Through an open run, sixteen at a time while none of them is closed or has the fill
        // colour.
        const auto anyMarked = [&](int at) {
            const __m128i p = _mm_and_si128(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + at)), rgbMask);
            return _mm_or_si128(_mm_cmpeq_epi32(p, borderRgb), _mm_cmpeq_epi32(p, fillRgb));
        };
        while (x + 4 <= limit) {
            if (!want) {
                while (x + 16 <= limit &&
                       _mm_movemask_epi8(
                           _mm_or_si128(_mm_or_si128(anyMarked(x), anyMarked(x + 4)),
                                        _mm_or_si128(anyMarked(x + 8), anyMarked(x + 12)))) == 0)
                    x += 16;
                if (x + 4 > limit) break;
            }
            const __m128i p =
                _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x)), rgbMask);
            const int onFill = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(p, fillRgb)));
            if (onFill) {
                for (int end = x + 4; x < end; ++x)
                    if (open(x) == want) return x;
                continue;
            }
            const int closed = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(p, borderRgb)));
            const int hits = want ? (~closed & 0xF) : closed;
            if (hits) return x + __builtin_ctz(unsigned(hits));
            x += 4;
        }
#endif
        for (; x < limit; ++x)
            if (open(x) == want) return x;
        return limit;
    }

    // Where the open run that holds `from` begins.
    int runStart(int from) const {
        int x = from;
        while (x > 0 && open(x - 1))
            --x;
        return x;
    }

    void paint(int left, int right) {
        std::fill(line + left, line + right + 1, 0xFF000000 | fill);
        visited.set(left, right, y);
    }

private:
    QRgb* line;
    int y;
    QRgb border;
    QRgb fill;
    Visited& visited;
};

// A painted run [left, right] of row y - dy, whose neighbours in row y are still to be looked at.
struct Span {
    int left, right, y, dy;
};

} // namespace

void floodFillBorder(QImage& image, QPoint seed, QRgb border, QRgb fill) {
    const int width = image.width();
    const int height = image.height();
    if (seed.x() < 0 || seed.y() < 0 || seed.x() >= width || seed.y() >= height) return;

    Visited visited(width, height);
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto row = [&](int y) {
        return Row(bits + stride * y, y, border & 0xFFFFFF, fill & 0xFFFFFF, visited);
    };

    Row first = row(seed.y());
    if (!first.open(seed.x())) return;
    const int left = first.runStart(seed.x());
    const int right = first.find(seed.x(), width, false) - 1;
    first.paint(left, right);

    // The span fill of Heckbert's seed fill: each row is read within its parent's run, and
    // only the parts of a run that reach beyond it are looked at in the parent's row again.
    std::vector<Span> stack{{left, right, seed.y() + 1, 1}, {left, right, seed.y() - 1, -1}};
    while (!stack.empty()) {
        const Span s = stack.back();
        stack.pop_back();
        if (s.y < 0 || s.y >= height) continue;
        Row r = row(s.y);
        int x = s.left;
        while (x <= s.right) {
            x = r.find(x, s.right + 1, true);
            if (x > s.right) break;
            const int start = x == s.left ? r.runStart(x) : x;
            const int end = r.find(x, width, false) - 1;
            r.paint(start, end);
            stack.push_back({start, end, s.y + s.dy, s.dy});
            if (start < s.left) stack.push_back({start, s.left - 1, s.y - s.dy, -s.dy});
            if (end > s.right) stack.push_back({s.right + 1, end, s.y - s.dy, -s.dy});
            x = end + 2;
        }
    }
}

} // namespace lessons

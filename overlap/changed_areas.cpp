#include "changed_areas.h"

#include <algorithm>

namespace lessons::overlap {

namespace {

// Rows gathered into one band, and the columns between two stretches of a band below which
// they go into one rectangle.
constexpr int bandRows = 32;
constexpr int joinedGap = 32;

// A rectangle as its edges, inclusive.
struct Box {
    int left, top, right, bottom;

    long long area() const { return 1LL * (right - left + 1) * (bottom - top + 1); }
    Box operator|(const Box& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    long long overlap(const Box& o) const {
        const int w = std::min(right, o.right) - std::max(left, o.left) + 1;
        const int h = std::min(bottom, o.bottom) - std::max(top, o.top) + 1;
        return w > 0 && h > 0 ? 1LL * w * h : 0;
    }
};

} // namespace

void ChangedAreas::add(int y, int first, int last) {
    pieces.push_back(QRect(QPoint(first, y), QPoint(last, y)));
}

std::vector<QRect> ChangedAreas::rectangles(std::size_t most) const {
    std::vector<Box> found;
    // The rectangles of the band being gathered: a stretch goes into every one that it comes
    // within joinedGap columns of, joining them, so their order does not matter.
    std::vector<Box> band;
    auto near = [](const Box& a, const Box& b) {
        return a.left <= b.right + joinedGap && b.left <= a.right + joinedGap;
    };
    auto closeBand = [&] {
        std::sort(band.begin(), band.end(),
                  [](const Box& a, const Box& b) { return a.left < b.left; });
        found.insert(found.end(), band.begin(), band.end());
        band.clear();
    };
    int bandTop = 0;
    for (const QRect& piece : pieces) {
        if (!band.empty() && piece.top() >= bandTop + bandRows) closeBand();
        if (band.empty()) bandTop = piece.top();
        Box joined{piece.left(), piece.top(), piece.right(), piece.bottom()};
        for (std::size_t i = 0; i < band.size();) {
            if (!near(band[i], joined)) {
                ++i;
                continue;
            }
            // Grown, the stretch may come near one looked at before.
            joined = joined | band[i];
            band[i] = band.back();
            band.pop_back();
            i = 0;
        }
        band.push_back(joined);
    }
    if (!band.empty()) closeBand();

    // Joined pairwise, the least growth first, until few enough are left and no union is
    // as small as its parts. The growth of each pair is kept; a join changes only those of
    // the pairs with the rectangle joined into.
    const std::size_t n = found.size();
    auto growthOf = [&](std::size_t i, std::size_t j) {
        return (found[i] | found[j]).area() - found[i].area() - found[j].area() +
               found[i].overlap(found[j]);
    };
    std::vector<long long> growth(n * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            growth[i * n + j] = growthOf(i, j);
    std::vector<bool> joined(n, false); // joined into another, so gone
    for (std::size_t left = n; left > 1; --left) {
        long long best = 0;
        std::size_t a = n, b = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (joined[i]) continue;
            for (std::size_t j = i + 1; j < n; ++j)
                if (!joined[j] && (a == n || growth[i * n + j] < best)) {
                    best = growth[i * n + j];
                    a = i;
                    b = j;
                }
        }
        if (left <= most && best > 0) break;
        found[a] = found[a] | found[b];
        joined[b] = true;
        for (std::size_t i = 0; i < n; ++i)
            if (!joined[i] && i != a)
                growth[std::min(i, a) * n + std::max(i, a)] =
                    growthOf(std::min(i, a), std::max(i, a));
    }
    std::vector<QRect> result;
    for (std::size_t i = 0; i < n; ++i)
        if (!joined[i])
            result.push_back(QRect(QPoint(found[i].left, found[i].top),
                                   QPoint(found[i].right, found[i].bottom)));
    return result;
}

} // namespace lessons::overlap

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
    std::vector<Box> band;
    auto closeBand = [&] {
        const std::size_t firstOfBand = found.size();
        std::sort(band.begin(), band.end(),
                  [](const Box& a, const Box& b) { return a.left < b.left; });
        for (const Box& piece : band) {
            if (found.size() > firstOfBand && piece.left <= found.back().right + joinedGap)
                found.back() = found.back() | piece;
            else
                found.push_back(piece);
        }
        band.clear();
    };
    int bandTop = 0;
    for (const QRect& piece : pieces) {
        if (!band.empty() && piece.top() >= bandTop + bandRows) closeBand();
        if (band.empty()) bandTop = piece.top();
        band.push_back({piece.left(), piece.top(), piece.right(), piece.bottom()});
    }
    if (!band.empty()) closeBand();

    // Joined pairwise, the least growth first, until few enough are left and no union is
    // as small as its parts.
    while (found.size() > 1) {
        long long best = 0;
        std::size_t a = 0, b = 0;
        for (std::size_t i = 0; i < found.size(); ++i)
            for (std::size_t j = i + 1; j < found.size(); ++j) {
                const long long growth = (found[i] | found[j]).area() - found[i].area() -
                                         found[j].area() + found[i].overlap(found[j]);
                if ((i == 0 && j == 1) || growth < best) {
                    best = growth;
                    a = i;
                    b = j;
                }
            }
        if (found.size() <= most && best > 0) break;
        found[a] = found[a] | found[b];
        found.erase(found.begin() + std::ptrdiff_t(b));
    }
    std::vector<QRect> result;
    result.reserve(found.size());
    for (const Box& box : found)
        result.push_back(QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom)));
    return result;
}

} // namespace lessons::overlap

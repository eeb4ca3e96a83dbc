#pragma once

#include <QRect>
#include <vector>

namespace lessons::overlap {

/// The device pixels that changed, gathered as stretches of rows, and a few rectangles that
/// hold them all with little besides: a band of rows at a time, stretches close together go
/// into one rectangle, then the rectangles whose union adds the least are joined.
class ChangedAreas {
public:
    /// Columns first to last of device row y changed.
    void add(int y, int first, int last);
    bool empty() const { return pieces.empty(); }
    /// At most `most` rectangles that hold every pixel added.
    std::vector<QRect> rectangles(std::size_t most) const;
    /// The stretches added, each a rectangle one row high, in the order added.
    const std::vector<QRect>& stretches() const { return pieces; }

private:
    std::vector<QRect> pieces; // one a stretch, in the order added
};

} // namespace lessons::overlap

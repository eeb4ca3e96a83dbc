#pragma once

#include <QImage>
#include <QRect>
#include <span>
#include <vector>

namespace lessons::overlap {

/// A stretch of one colour along a device row: it starts at x and ends where the next run of
/// its row starts, or at the right edge of the area.
struct PixelRun {
    int x;
    QRgb colour;
};

/// The device pixels of a rectangle of a board, kept as runs of one colour along each row; a
/// board picture holds a few runs a row where its image holds hundreds of pixels.
class PixelRuns {
public:
    PixelRuns() = default;
    /// Every pixel of area the colour.
    PixelRuns(QRect area, QRgb colour);
    /// The pixels of image within imageArea, where the image's pixel (0, 0) is the board's
    /// device pixel imageOrigin; area() is imageArea on the board.
    PixelRuns(const QImage& image, QRect imageArea, QPoint imageOrigin = {});
    /// The pixels of area, whose rows are then added top to bottom with addRow.
    explicit PixelRuns(QRect area);
    /// Adds the next row of area() from the pixels of the board's row, which start at its
    /// column 0.
    void addRow(const QRgb* boardRow);

    QRect area() const { return box; }
    /// The runs of the board's device row y, which must lie within area().
    std::span<const PixelRun> row(int y) const {
        const auto i = std::size_t(y - box.top());
        return std::span(runs).subspan(rowStarts[i], rowStarts[i + 1] - rowStarts[i]);
    }

private:
    QRect box;
    std::vector<PixelRun> runs;
    std::vector<std::size_t> rowStarts; // one more than rows: where each row's runs begin
};

/// The runs of device row y of a board whose pixels within inside.area() are inside's and
/// all others outside's, cut to the columns from left to right; outside must cover them.
void boardRow(std::vector<PixelRun>& out, const PixelRuns& outside, const PixelRuns& inside, int y,
              int left, int right);

/// Appends to spans each stretch [first, last] of columns in which rows a and b, both
/// starting at the same column and ending at right, differ.
void differingColumns(std::vector<std::pair<int, int>>& spans, std::span<const PixelRun> a,
                      std::span<const PixelRun> b, int right);

} // namespace lessons::overlap

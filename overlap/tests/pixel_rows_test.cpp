#include "pixel_rows.h"
#include "pixel_runs.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

namespace lessons::overlap {

namespace {

constexpr QRgb paper = 0xFFFFFFFF;
constexpr QRgb ink = 0xFF000000;

// A row of paper with ink over each stretch [first, last], as rows are compared sixteen
// pixels at a time: stretches that start, end or go on across those edges, and at the ends.
struct RowCase {
    int width;
    std::vector<std::pair<int, int>> inked;
};

const RowCase rowCases[] = {
    {1, {{0, 0}}},
    {15, {{3, 14}}},
    {16, {{15, 15}}},
    {17, {{16, 16}}},
    {40, {{14, 17}}},
    {40, {{0, 15}, {17, 31}}},
    {40, {{0, 39}}},
    {48, {{15, 16}, {32, 47}}},
    {50, {{1, 1}, {3, 3}, {31, 33}, {49, 49}}},
    {33, {}},
};

std::vector<QRgb> inkedRow(const RowCase& c) {
    std::vector<QRgb> row(std::size_t(c.width), paper);
    for (const auto& [first, last] : c.inked)
        for (int x = first; x <= last; ++x)
            row[std::size_t(x)] = ink;
    return row;
}

TEST(PixelRows, TheColumnsFoundToDifferAreTheInkedStretchesJoinedWhereTheyMeet) {
    for (const RowCase& c : rowCases) {
        const std::vector<QRgb> blank(std::size_t(c.width), paper);
        const std::vector<QRgb> row = inkedRow(c);
        std::vector<std::pair<int, int>> spans;
        differingColumns(spans, blank.data(), row.data(), 0, c.width - 1);
        EXPECT_EQ(spans, c.inked) << "width " << c.width;
        // Cut to columns from 1 on, a stretch that held column 0 starts at 1.
        spans.clear();
        differingColumns(spans, blank.data(), row.data(), 1, c.width - 1);
        std::vector<std::pair<int, int>> cut;
        for (auto [first, last] : c.inked)
            if (last >= 1) cut.emplace_back(std::max(first, 1), last);
        EXPECT_EQ(spans, cut) << "width " << c.width;
    }
}

TEST(PixelRows, RunsTakenFromAnImageStartWhereTheColourChanges) {
    for (const RowCase& c : rowCases) {
        const std::vector<QRgb> row = inkedRow(c);
        QImage image(c.width + 3, 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(paper);
        for (int x = 0; x < c.width; ++x)
            image.setPixel(x + 3, 1, row[std::size_t(x)]);
        // The image's pixel (3, 1) is the board's (10, 20).
        const PixelRuns runs(image, QRect(3, 1, c.width, 1), QPoint(7, 19));
        std::vector<std::pair<int, QRgb>> expected;
        for (int x = 0; x < c.width; ++x)
            if (x == 0 || row[std::size_t(x)] != row[std::size_t(x - 1)])
                expected.emplace_back(x + 10, row[std::size_t(x)]);
        std::vector<std::pair<int, QRgb>> found;
        for (const PixelRun& run : runs.row(20))
            found.emplace_back(run.x, run.colour);
        EXPECT_EQ(found, expected) << "width " << c.width;
    }
}

} // namespace

} // namespace lessons::overlap

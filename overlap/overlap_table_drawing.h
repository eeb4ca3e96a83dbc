#pragma once

#include "color.h"
#include "picture_surface.h"

#include <QString>
#include <vector>

namespace lessons::overlap {

/// The table surface hyo: its size in pixels, its background, in which erasing prints, and
/// the size of its bold font in the design.
inline constexpr int tableWidth = 641;
inline constexpr int tableHeight = 113;
inline constexpr Color tableBack = 0xC0FFC0;
inline constexpr double tableDesignPoints = 14.25;

/// One text printed on the table, in bold: an x or a y of a column, or its erasure in the
/// background colour.
struct TablePrint {
    double left, top;
    QString text;
    double points;
    Color colour;
};

void printTableText(PictureSurface& table, const TablePrint& print);

/// Prints the table again whole on a surface of the table's size, fresh or not, from the
/// texts printed since it was last cleared: the same pixels as printing them did.
void renderTable(PictureSurface& table, const std::vector<TablePrint>& prints);

} // namespace lessons::overlap

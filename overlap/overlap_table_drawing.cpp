/*
 * Prints the table's texts in bold and replays them in their stored order, so a later erasure
 * covers the text before it.
 */
#include "overlap_table_drawing.h"

namespace lessons::overlap {

void printTableText(PictureSurface& s, const TablePrint& print) {
    s.printAt({print.left, print.top}, print.text, {print.colour, print.points, true});
}

void renderTable(PictureSurface& s, const std::vector<TablePrint>& prints) {
    s.backColor = tableBack;
    s.cls();
    for (const TablePrint& print : prints)
        printTableText(s, print);
}

} // namespace lessons::overlap

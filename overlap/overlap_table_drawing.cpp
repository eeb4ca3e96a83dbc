#include "overlap_table_drawing.h"

namespace lessons::overlap {

void printTableText(PictureSurface& s, const TablePrint& print) {
    s.foreColor = print.colour;
    s.fontSize = print.points;
    s.fontBold = true;
    s.currentX = print.left;
    s.currentY = print.top;
    s.print(print.text);
}

void renderTable(PictureSurface& s, const std::vector<TablePrint>& prints) {
    s.backColor = tableBack;
    s.cls();
    for (const TablePrint& print : prints)
        printTableText(s, print);
}

} // namespace lessons::overlap

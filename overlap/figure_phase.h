#pragma once

#include "picture_surface.h"

namespace lessons::overlap {

/// Where the moving figure stands against the stationary one.
enum class Phase {
    Start,    // G on B: the figures touch at B
    Entering, // G inside BC
    Inside,   // F on B
    Leaving,  // F inside BC, G beyond C
    Apart,    // F on or beyond C
};

/// The phase of movingX, given the positions of the start, of F on B, and of F on C.
constexpr Phase phaseOf(int movingX, int start, int fOnB, int fOnC) {
    if (movingX <= start) return Phase::Start;
    if (movingX < fOnB) return Phase::Entering;
    if (movingX == fOnB) return Phase::Inside;
    if (movingX < fOnC) return Phase::Leaving;
    return Phase::Apart;
}

/// Fills the region around a seed on the board, bounded by the outlines' colour, with the
/// palette colour of index `colour`.
inline void fillRegion(PictureSurface& board, int colour, double x, double y) {
    board.fillColor = paletteColor(colour);
    board.floodFill(x, y, board.foreColor);
}

} // namespace lessons::overlap

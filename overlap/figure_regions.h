#pragma once

#include "overlap_scenario.h"

namespace lessons::overlap {

/// The places of both figures on the board: the stationary one's corner B with its width
/// and height, and the moving one's corner F with its base FG and the height of E.
struct FigurePlaces {
    int fixedX, fixedY, fixedWidth, fixedHeight;
    int movingX, movingY, movingWidth, movingHeight;
    int startPosition;
};

/// Where the moving figure stands against the stationary one.
enum class Phase {
    Start,    // G on B: the figures touch at B
    Entering, // G inside BC
    Inside,   // F on B
    Leaving,  // F inside BC, G beyond C
    Apart,    // F on or beyond C
};

Phase phaseOf(const FigurePlaces& f);

/// Colours the regions of the current phase: the moving figure's part outside in light cyan,
/// the stationary figure's uncovered part in yellow, the overlap in light red. Each seed lies
/// 3 or 5 pixels inside a corner of its region, so a 3-pixel outline never covers it.
void paintPhaseRegions(BoardCanvas& board, const FigurePlaces& f);

/// The smallest rectangle that holds the stationary figure's box and the moving figure's box,
/// which hold the corners of their outlines.
QRect outlineCorners(const FigurePlaces& f);

/// Moves a label to (left, top); its colour stays.
void moveLabel(LabelPlace& label, double left, double top);

/// Places "A" to "D" at the stationary figure's corners.
void placeCornerLabels(BoardLabels& labels, const FigurePlaces& f);

/// Places "E", "F" and "G" at the moving figure; "G" stands one pixel further left after a
/// step forward than after a step back or a reset.
void placeMovingVertexLabels(BoardLabels& labels, const FigurePlaces& f, bool forward);

} // namespace lessons::overlap

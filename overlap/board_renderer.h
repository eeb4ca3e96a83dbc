#pragma once

#include "overlap_scenario.h"
#include "picture_surface.h"

#include <QRect>
#include <memory>

namespace lessons::overlap {

/// Draws the board of each position on the board's surface with the pixels that renderBoard
/// gives, and writes only the part of them that differs from what the board held. Outside the
/// box around both outlines a board is its background with the grid over it, so the board of a
/// step is drawn only within that box and the one the step leaves, on a surface of its own,
/// when the box's edges show that no line and no fill reaches out of it; else it is drawn
/// whole. The renderer must be the only one that draws on the boards handed to it.
class BoardRenderer {
public:
    void render(PictureSurface& board, const OverlapScenario& scenario, int movingX,
                bool gridShown);
    /// Draws the grid over the board as it stands.
    void drawGrid(PictureSurface& board, const OverlapScenario& scenario);

    /// The device pixels of the board that the last render wrote.
    QRect lastWritten() const { return written; }

private:
    void renderWhole(PictureSurface& board, const OverlapScenario& scenario, int movingX,
                     bool gridShown, QRect figures);
    /// A surface for a part of the board of at least this size in board pixels.
    PictureSurface& partSurface(const PictureSurface& board, QSize size);

    // What the board that was drawn last holds.
    const PictureSurface* shownOn = nullptr;
    double shownRatio = 0;
    Color shownBack = 0;
    bool shownGrid = false;
    // Board pixels outside which the board is its background with or without the grid; null
    // when that is not known.
    QRect plainOutside;

    std::unique_ptr<PictureSurface> part;
    QRect written;
};

} // namespace lessons::overlap

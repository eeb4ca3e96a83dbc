#pragma once

#include "overlap_scenario.h"
#include "picture_surface.h"
#include "pixel_runs.h"

#include <QRect>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace lessons::overlap {

class ChangedAreas;

/// Draws the board of each position on the board's surface with the pixels that renderBoard
/// gives, and writes only the pixels that differ from what the board held, in a few
/// rectangles around them. Outside the box around both outlines a board is its background
/// with the grid over it, so the board of a step is drawn only within that box, on a surface
/// of its own, when the box's edges show that no line and no fill reaches out of it; else it
/// is drawn whole. What a box holds is kept as runs of colour along its rows for each position
/// and grid that was drawn twice, so a place drawn before is not drawn again: a step then
/// compares the runs of the two boxes, or takes what it changed when it was taken before, and
/// writes what differs. A place drawn for the first time may never come again, so its runs
/// are not made until its second time. The renderer must be the only one that draws on the
/// boards handed to it, and a scenario's figures stand in the same place at every reset.
class BoardRenderer {
public:
    void render(PictureSurface& board, const OverlapScenario& scenario, int movingX,
                bool gridShown);
    /// Draws the grid over the board as it stands.
    void drawGrid(PictureSurface& board, const OverlapScenario& scenario);

    /// The device pixels of the board that the last render wrote: a box around them, and the
    /// rectangles written.
    QRect lastWritten() const { return written; }
    const std::vector<QRect>& lastWrittenAreas() const { return writtenAreas; }

private:
    /// The device pixels that a step changes: a few areas to be painted, and within each the
    /// stretches of its rows that differ, top to bottom.
    struct Change {
        std::vector<QRect> areas;
        std::vector<std::vector<QRect>> stretches;
        // The runs of colour of the stretches, in the order they are written, once written
        // from the runs of the box stepped to; where each stretch's runs end.
        std::vector<PixelRun> stretchRuns;
        std::vector<std::size_t> stretchRunEnds;
        bool runsMade = false;
    };
    /// What is kept for one state of the grid.
    struct Kept {
        std::map<int, PixelRuns> boxes; // by position: the box around the figures
        std::set<int> drawnOnce;        // the positions drawn once, whose runs are not made
        std::optional<PixelRuns> plain; // the whole board without figures
        // What a step from one position to another changes.
        std::map<std::pair<int, int>, Change> steps;
    };

    void renderWhole(PictureSurface& board, const OverlapScenario& scenario, int movingX,
                     bool gridShown, QRect figures);
    /// Forgets what is kept when the board, its ratio or colour or the scenario change.
    void keepFor(const PictureSurface& board, const OverlapScenario& scenario);
    /// Keeps the box of the board as it stands as the one of the position shown.
    void keepShown(const PictureSurface& board, int movingX, bool gridShown, QRect figures);
    const PixelRuns& plainBoard(const PictureSurface& board, const OverlapScenario& scenario,
                                bool gridShown);
    /// The device pixels in which the board with box `now` differs from the board with box
    /// `was`, both plain outside their boxes.
    Change changeBetween(const PixelRuns& was, const PixelRuns& now, const PixelRuns& plain);
    /// The device pixels within changing in which board differs from part, whose pixel
    /// (0, 0) is the board's pixel partOrigin; the rows of box, if any, within changing, are
    /// added from the part on the way.
    static Change changeOnBoard(const QImage& board, const QImage& part, QPoint partOrigin,
                                const QRect& changing, PixelRuns* box);
    static Change changeOf(const ChangedAreas& changes);
    /// Writes the changed pixels, each stretch with writeStretch, which gets its row's pixels.
    void write(PictureSurface& board, const Change& change,
               const std::function<void(QRgb* row, const QRect& stretch)>& writeStretch);
    /// Writes the changed pixels of the board with box `now`, which is the same at every
    /// write of a change: the stretches' runs are made at the first and kept.
    void writeFromRuns(PictureSurface& board, Change& change, const PixelRuns& now,
                       const PixelRuns& plain);
    /// Writes the changed pixels from part, whose pixel (0, 0) is the board's pixel partOrigin.
    void writeFromPart(PictureSurface& board, const Change& change, const QImage& part,
                       QPoint partOrigin);
    /// A surface for a part of the board of at least this size in board pixels.
    PictureSurface& partSurface(const PictureSurface& board, QSize size);

    // What the board that was drawn last holds.
    const PictureSurface* shownOn = nullptr;
    const OverlapScenario* shownScenario = nullptr;
    double shownRatio = 0;
    Color shownBack = 0;
    bool shownGrid = false;
    int shownX = 0;
    // The box of the position shown, outside which the board is plain; null when the board
    // is not known to be so. Its runs, when they were made; else null.
    QRect shownArea;
    const PixelRuns* shownBox = nullptr;
    Kept kept[2]; // without and with the grid

    std::unique_ptr<PictureSurface> part;
    QImage writing;                      // the pixels of a rectangle about to be written
    std::vector<PixelRun> before, after; // rows of two boards being compared
    QRect written;
    std::vector<QRect> writtenAreas;
};

} // namespace lessons::overlap

#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace lessons::screenshots {

/// A lesson's picture at a state that shows what the lesson is about, under the name of its
/// program in the build tree.
struct LessonShot {
    QString program;
    QImage image;
};

/// Each of the four lessons driven through its window's controls as a user would, then drawn
/// again whole at devicePixels image pixels to a design pixel:
/// - overlap_slide at x = 6 s and overlap_gap at x = 4 cm, grid, table and graph shown;
/// - travel_graph after the automatic run of train and bicycle, with every guide and value;
/// - graph_equation with y = χ² and y = χ + 2 drawn and their crossings printed.
/// Throws std::runtime_error when a window lacks a control that the steps name.
std::vector<LessonShot> lessonShots(double devicePixels);

} // namespace lessons::screenshots

/*
 * Names the controls of a lesson's window once, at construction, and ties the board, the graph and
 * the table each to a description made from the lesson. The lambdas hold the lesson by reference,
 * so it must outlive this object.
 */
#include "overlap_accessibility.h"

#include "accessible_names.h"
#include "overlap_description.h"

#include <QWidget>

namespace lessons::overlap {

OverlapAccessibility::OverlapAccessibility(QWidget& window, QWidget& kokuban, QWidget& gamen,
                                           QWidget& hyo, const OverlapLesson& lesson)
    : board(kokuban, [&lesson] { return boardDescription(lesson); }),
      graph(gamen, [&lesson] { return graphDescription(lesson); }),
      table(hyo, [&lesson] { return tableDescription(lesson); }) {
    const WindowLayout& layout = lesson.scenario().layout();
    window.setAccessibleDescription(QStringLiteral("関数の利用"));
    // Text1 stands between the two parts of the sentence above the board.
    if (QWidget* text1 = namedChild(window, QStringLiteral("text1")))
        nameControl(*text1, layout.label1.text, layout.label2.text);
    // The lookup may give null, so a window that lacks this control is set up without its name.
    if (QWidget* combo1 = namedChild(window, QStringLiteral("combo1")))
        nameControl(*combo1, QStringLiteral("表示速度"));
    nameControl(kokuban, QStringLiteral("図形"));
    nameControl(gamen, QStringLiteral("グラフ"));
    nameControl(hyo, QStringLiteral("表"));
}

void OverlapAccessibility::update() {
    board.update();
    graph.update();
    table.update();
}

} // namespace lessons::overlap

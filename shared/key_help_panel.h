#pragma once

#include "key_help_rows.h"

#include <QFrame>
#include <span>
#include <vector>

namespace lessons {

/// The list of a window's keys, shown over the middle of the window on request: a white
/// panel with a quiet border, the keys on the left and what they do on the right, in the
/// lessons' face. It takes no focus, so the keys go on acting while it shows; a click on it
/// hides it.
class KeyHelpPanel : public QFrame {
public:
    /// The lesson's own keys first, then those of every window.
    KeyHelpPanel(QWidget& window, std::span<const KeyHelpRow> lessonRows);

    void showOver();
    void toggle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void addRows(std::span<const KeyHelpRow> rows);
    /// Lays the panel out at the zoom its window shows the lesson at.
    void fitZoom();
    /// In the middle of the window, or at its top-left corner when larger than it.
    void placeCentred();

    std::vector<int> blankRows; // the grid's rows kept free between the groups of keys
};

} // namespace lessons

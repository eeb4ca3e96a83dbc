#pragma once

#include "key_help_rows.h"

#include <QFrame>
#include <span>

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
    /// In the middle of the window, or at its top-left corner when larger than it.
    void placeCentred();
};

} // namespace lessons

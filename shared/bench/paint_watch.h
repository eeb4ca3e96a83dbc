#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace lessons::bench {

/// Counts the paint events of a window and of the widgets in it, so that a benchmark can wait
/// until what an action changed is painted into the window's backing store, as the screen
/// would show it.
class PaintWatch : public QObject {
public:
    /// Shows the window if it is hidden and waits until it is painted; a lesson's window then
    /// also prepares its large sizes.
    explicit PaintWatch(QWidget& window);

    /// Runs action, then handles events until a widget was painted and then until the
    /// painting has stopped. False if nothing was painted within a second.
    bool paintAfter(const std::function<void()>& action);

    int paints() const { return painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int painted = 0;
    QTimer deadline;
};

} // namespace lessons::bench

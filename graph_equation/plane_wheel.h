#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace lessons::graph_equation {

/// The mouse wheel over the plane: each notch turned towards the user is one step to the
/// next larger size of the plane, each notch away one step to the next smaller, as the keys
/// + and - give them; the notches of one turn go as one change. A fine wheel's small turns
/// add up to notches.
class PlaneWheel : public QObject {
public:
    /// stepSize is given the steps towards larger sizes, negative towards smaller ones.
    PlaneWheel(QWidget& plane, std::function<void(int steps)> stepSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int steps)> stepSize;
    int turned = 0; // eighths of a degree, not yet a notch
};

} // namespace lessons::graph_equation

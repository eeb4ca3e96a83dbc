#pragma once

#include <QString>

namespace lessons::graph_equation {

/// A text and the surface pixel of its top-left corner.
struct PlacedText {
    QString text;
    double x = 0;
    double y = 0;

    bool operator==(const PlacedText&) const = default;
};

} // namespace lessons::graph_equation

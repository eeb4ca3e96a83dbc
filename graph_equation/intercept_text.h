#pragma once

#include <QString>

namespace lessons::graph_equation {

/// The text that the stepping buttons write for the b of the line: the lessons' number form
/// for a magnitude of at least 1 (" 1.5", "-2"), the empty text for 0, and for a magnitude
/// below 1 all its digits after a leading "0" ("0.75", "-0.25"), so that the text reads back
/// as the value of the line drawn.
QString interceptText(float intercept);

} // namespace lessons::graph_equation

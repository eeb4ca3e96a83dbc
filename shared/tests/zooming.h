#pragma once

#include "form_window.h"

#include <QCoreApplication>
#include <cmath>
#include <gtest/gtest.h>

namespace lessons {

/// Resizes a lesson window to its design at zoom, as a person or the window system does, and
/// lets it show the lesson at that zoom.
inline void resizeToZoom(FormWindow& window, double zoom) {
    const QSize design = window.designSize();
    window.resize(int(std::lround(design.width() * zoom)),
                  int(std::lround(design.height() * zoom)));
    QCoreApplication::processEvents();
    ASSERT_DOUBLE_EQ(window.zoom(), zoom);
}

} // namespace lessons

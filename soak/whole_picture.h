#pragma once

#include "picture_surface.h"

#include <functional>
#include <string>

namespace lessons::soak {

/// Where a picture that the steps drew bit by bit differs from the same picture drawn whole
/// from the lesson's state on a fresh surface of its kind: empty when they are the same,
/// else the name and the first pixel that differs. A difference is a stale picture. Only the
/// ratios 1, 1.5 and 2 are compared: at the others a zoom gives (below 1, and at some above 2)
/// the painter's glyphs and the stamps of texts still differ by a few pixels.
std::string apartFromWhole(const char* name, const PictureSurface& shown,
                           const std::function<void(PictureSurface&)>& drawWhole);

} // namespace lessons::soak

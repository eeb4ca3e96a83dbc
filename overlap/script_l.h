#pragma once

#include "picture_surface.h"

namespace lessons::overlap {

/// Draws the picture Image1: a white script letter ℓ on green, 23 x 33 pixels.
void drawScriptL(PictureSurface& picture);

} // namespace lessons::overlap

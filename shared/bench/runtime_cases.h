#pragma once

// The cases of the runtime's benchmark, registered for one device pixel ratio.
namespace lessons::bench {

/// The paced wait against busy polling, and Cls with a flood fill against writing the pixels.
void registerRuntimeCases(int ratioPercent);
/// A picture box and a label beside it, until the window has painted them.
void registerPictureBoxCases(int ratioPercent);
/// The surface's lines along rows and columns, dotted and slanted, and its printed texts.
void registerSurfaceCases(int ratioPercent);

} // namespace lessons::bench

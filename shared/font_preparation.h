#pragma once

class QWidget;

namespace lessons {

class ZoomLayout;

/// Loads now the font engines that the controls of window draw their texts with at zoom, the
/// faces of the characters they show, so that the first resize to that zoom only lays out and
/// draws: finding and setting up a face at a new size takes longer than drawing every text of
/// a lesson with it.
void prepareFontsAtZoom(const QWidget& window, const ZoomLayout& layout, double zoom);

} // namespace lessons

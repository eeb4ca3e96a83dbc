#pragma once

namespace lessons {

class FormWindow;

/// The keys that size a lesson and copy or save its picture, acting while its window is
/// active: Ctrl+= and Ctrl++ 25 % larger, Ctrl+- smaller, Ctrl+0 the design size;
/// Ctrl+Shift+C, and Ctrl+C unless a text box takes it, copy the picture; Ctrl+S saves it.
void addViewKeys(FormWindow& window);

} // namespace lessons

#pragma once

#include <QtGlobal>

namespace lessons {

/// Keeps the memory of freed pictures in the program's heap instead of handing it back to
/// the system at once. A resize makes every surface and the window's backing image anew at
/// the new size, tens of megabytes at three device pixels to a design pixel; memory that the
/// system must hand out again is zeroed and mapped page by page on first touch, which costs
/// more than drawing the whole lesson. Kept, the next sizes reuse pages already in place.
void keepPictureMemory();

/// Has the system map bytes of heap memory now and keeps them, free, for the pictures to
/// come: the first resize to a large size then finds its memory in place. Nothing where the
/// heap does not keep freed memory.
void preparePictureMemory(qint64 bytes);

/// The memory that the pictures of a window filling the largest screen take: its backing
/// image, the lesson's surfaces and what they are drawn from, some three window images.
qint64 pictureMemoryForScreens();

/// Prepares, the first time it is called in the program, the memory that full screen on the
/// largest screen will take.
void preparePictureMemoryOnce();

} // namespace lessons

#pragma once

#include <QImage>
#include <QString>

namespace lessons {

class FormWindow;

/// Puts the whole lesson on the clipboard as an image at the window's picture scale.
void copyLessonPicture(FormWindow& window);

/// Asks for a file in a dialog, with the lesson's picture name as the default, and saves the
/// lesson's image there as PNG. Cancelling writes nothing.
void saveLessonPicture(FormWindow& window);

/// Saves image to path; a failure is told in a message box over window.
void saveLessonPictureTo(FormWindow& window, const QImage& image, const QString& path);

/// Writes image to path as PNG, whole or not at all. Returns what went wrong, in Japanese, or
/// an empty text when the file was written.
QString writePicture(const QImage& image, const QString& path);

} // namespace lessons

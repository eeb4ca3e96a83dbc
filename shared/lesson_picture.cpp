/*
 * Renders the lesson to an image and either puts it on the clipboard or writes it as a PNG. Saving
 * runs from a suggested name through the dialog to writePicture, which returns a failure as text
 * to show; an empty string means success.
 */
#include "lesson_picture.h"

#include "form_window.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

namespace lessons {

namespace {

const QString saveTitle = QStringLiteral("画像を保存");

QString startFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The home folder stands in when the system names no pictures folder or the named one does not
    // exist.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

void copyLessonPicture(FormWindow& window) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(window.lessonImage(window.pictureScale()));
}

void saveLessonPicture(FormWindow& window) {
    // The picture of the moment the key was pressed, whatever runs while the dialog is open.
    const QImage image = window.lessonImage(window.pictureScale());
    const QString suggested = QDir(startFolder()).filePath(window.pictureName() + ".png");
    const QString path = QFileDialog::getSaveFileName(&window, saveTitle, suggested,
                                                      QStringLiteral("PNG 画像 (*.png)"));
    // An empty path means the dialog was cancelled, so nothing is written.
    if (path.isEmpty()) return;
    saveLessonPictureTo(window, image, path);
}

void saveLessonPictureTo(FormWindow& window, const QImage& image, const QString& path) {
    const QString problem = writePicture(image, path);
    if (!problem.isEmpty()) QMessageBox::warning(&window, saveTitle, problem);
}

QString writePicture(const QImage& image, const QString& path) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an early
    // return leaves an existing picture as it was.
    QSaveFile file(path);
    const auto failed = [&path](const QString& why) {
        return QStringLiteral("画像を保存できませんでした。\n%1\n%2")
            .arg(QDir::toNativeSeparators(path), why);
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(QStringLiteral("このファイルは書き込めません。"));
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) return failed(QStringLiteral("画像を書き出せません。"));
    if (!file.commit()) return failed(QStringLiteral("ファイルを書き終えられません。"));
    return {};
}

} // namespace lessons

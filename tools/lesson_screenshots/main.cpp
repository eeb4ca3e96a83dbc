// Writes a screenshot of each lesson, drawn on Qt's offscreen platform at a telling state, as
// <folder>/<program>.png:
//   lesson_screenshots FOLDER
#include "lesson_picture.h"
#include "lesson_shots.h"
#include "program.h"

#include <QDir>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lesson_screenshots FOLDER\n");
        return 2;
    }
    // The same pictures on any desktop, and no window shown on it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    lessons::LessonApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "lesson_screenshots: cannot make the folder %s\n", argv[1]);
        return 1;
    }
    try {
        for (const auto& shot : lessons::screenshots::lessonShots(1)) {
            const QString problem =
                lessons::writePicture(shot.image, folder.filePath(shot.program + ".png"));
            if (!problem.isEmpty()) {
                std::fprintf(stderr, "lesson_screenshots: %s\n", qPrintable(problem));
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lesson_screenshots: %s\n", e.what());
        return 1;
    }
    return 0;
}

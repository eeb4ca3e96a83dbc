/*
 * Opens the triangle lesson's window and runs the event loop; the application object comes first,
 * as Qt widgets require.
 */
#include "overlap_window.h"
#include "program.h"
#include "triangle_scenario.h"

int main(int argc, char** argv) {
    lessons::LessonApplication app(argc, argv);
    lessons::overlap::OverlapWindow window(std::make_unique<lessons::overlap::TriangleScenario>());
    window.load();
    window.keepOnScreen();
    window.show();
    return app.exec();
}

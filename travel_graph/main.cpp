/*
 * Shows the travel lesson's window and runs Qt's event loop until it ends.
 */
#include "program.h"
#include "travel_window.h"

int main(int argc, char** argv) {
    lessons::LessonApplication app(argc, argv);
    lessons::travel::TravelWindow window;
    window.keepOnScreen();
    window.show();
    return app.exec();
}

#include "graph_window.h"
#include "program.h"

int main(int argc, char** argv) {
    lessons::LessonApplication app(argc, argv);
    lessons::graph_equation::GraphWindow window;
    window.load();
    window.keepOnScreen();
    window.show();
    return app.exec();
}

// The graph explorer's benchmark, at every device pixel ratio: the lesson's redraw, its
// redraw and drag in the window until painted, and the plain way and the floor of the dots
// beside them, so that each figure reads against those two.
#include "graph_cases.h"

int main(int argc, char** argv) {
    using namespace lessons::graph_equation::bench;
    return lessons::bench::runAtEveryRatio(argc, argv, [](int ratioPercent) {
        registerWindowCases(ratioPercent);
        registerSurfaceCases(ratioPercent);
        registerReferenceCases(ratioPercent);
    });
}

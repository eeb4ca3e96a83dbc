#include "travel_window.h"

#include "program.h"

namespace lessons::travel {

TravelWindow::TravelWindow(double devicePixelRatio)
    : FormWindow(QStringLiteral("４.関数 (by Vossel)"), 0x008000) {
    setClientSize(853, 620);
    buildPanel();
    buildScene();
    buildGraphSide(devicePixelRatio);
    connectHandlers();
    formLoad();
}

void TravelWindow::connectHandlers() {
    syoki->onClick = [this] { syokiClick(); };
    tugihe->onClick = [this] { tugiheClick(); };
    end->onClick = [this] { endClick(); };
    a1->onClick = [this] { a1Click(); };
    b1->onClick = [this] { b1Click(); };
    ab1->onClick = [this] { ab1Click(); };
    a2->onClick = [this] { a2Click(); };
    b2->onClick = [this] { b2Click(); };
    ab2->onClick = [this] { ab2Click(); };
}

void TravelWindow::formLoad() {
    Text1->setText(QStringLiteral("0"));
    resetScreen();
}

void TravelWindow::syokiClick() {
    // A run paused inside this press ends when the press returns to it, and a run asked for
    // in the same wait is not played.
    ++runGeneration;
    requestedRun.reset();
    resetScreen();
}

void TravelWindow::tugiheClick() {
    nextRequested = 1;
    tugihe->setEnabled(false);
}

void TravelWindow::endClick() {
    lessons::endProgram();
}

void TravelWindow::a1Click() {
    TravelRun run{.vehicles = Vehicles::Train, .manual = false, .trainOffset = 34};
    requestRun(run);
}

void TravelWindow::b1Click() {
    TravelRun run{.vehicles = Vehicles::Bicycle, .manual = false, .bicycleOffset = 20};
    requestRun(run);
}

void TravelWindow::ab1Click() {
    TravelRun run{
        .vehicles = Vehicles::Both, .manual = false, .trainOffset = 34, .bicycleOffset = 20};
    requestRun(run);
}

void TravelWindow::a2Click() {
    TravelRun run{.vehicles = Vehicles::Train, .manual = true, .trainOffset = 34};
    requestRun(run);
}

void TravelWindow::b2Click() {
    TravelRun run{.vehicles = Vehicles::Bicycle, .manual = true, .bicycleOffset = 20};
    requestRun(run);
}

void TravelWindow::ab2Click() {
    TravelRun run{
        .vehicles = Vehicles::Both, .manual = true, .trainOffset = 20, .bicycleOffset = 25};
    requestRun(run);
}

} // namespace lessons::travel

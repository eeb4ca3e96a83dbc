/*
 * Builds gamen with its text boxes and guide lines, placed first where a default TravelShown parks
 * them. After that, show brings them in line with the lesson's state.
 */
#include "travel_graph_panel.h"

#include "form_window.h"
#include "travel_controls.h"

namespace lessons::travel {

namespace {

constexpr Color paleYellow = 0xC0FFFF;
constexpr Color timeGuideGreen = 0x00C000;

PictureBox* makeGamen(QWidget& window, double devicePixelRatio) {
    auto* box = new PictureBox(window, QRect(408, 48, 433, 513), paleYellow, 2, devicePixelRatio);
    box->setObjectName(QStringLiteral("gamen"));
    return box;
}

// The parked text has to go in here: a TextBoxView starts at 0 writes, so its show sets nothing
// while the count is still 0.
TextBox& placedLabelBox(QWidget& gamen, const char* name, const LabelBox& parked, int width,
                        double points) {
    return *labelBox(gamen, name, QRect(parked.left, parked.top, width, 28), parked.text.text,
                     points);
}

LineControl& addGuide(ControlHost& gamen, const LineEnds& parked, Color color) {
    return gamen.addLine(parked.x1, parked.y1, parked.x2, parked.y2, color, 3);
}

} // namespace

// Members are initialised in the order the class declares them, so gamen must stay declared before
// the boxes that dereference it.
TravelGraphPanel::TravelGraphPanel(QWidget& window, double devicePixelRatio)
    : gamen(makeGamen(window, devicePixelRatio)),
      Text2(placedLabelBox(*gamen, "Text2", TravelShown().timeLabel, 41, 20.25)),
      Text3(placedLabelBox(*gamen, "Text3", TravelShown().distanceLabel, 65, 18)),
      Text4(placedLabelBox(*gamen, "Text4", TravelShown().secondDistanceLabel, 65, 18)) {
    const TravelShown parked;
    Line3 = &addGuide(*gamen, parked.bicycle.graphGuide, olive);
    Line4 = &addGuide(*gamen, parked.train.graphGuide, blue);
    Line6 = &addGuide(*gamen, parked.timeGuide, timeGuideGreen);
}

void TravelGraphPanel::show(const TravelShown& shown) {
    for (auto [view, label] : {std::pair{&Text2, &shown.timeLabel},
                               {&Text3, &shown.distanceLabel},
                               {&Text4, &shown.secondDistanceLabel}}) {
        view->show(label->text);
        // Runs even when the text is unchanged. The place is in design units: left 100, top 200
        // stands at 200, 400 at zoom 2.
        moveDesign(view->control(), QPoint(label->left, label->top));
    }
    // Line4 belongs to the train and Line3 to the bicycle, as in the constructor.
    showEnds(*Line4, shown.train.graphGuide);
    showEnds(*Line3, shown.bicycle.graphGuide);
    showEnds(*Line6, shown.timeGuide);
}

} // namespace lessons::travel

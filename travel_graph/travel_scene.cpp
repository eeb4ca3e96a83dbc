/*
 * Builds the fixed picture of ground, road, rails and stations once, then moves two markers and
 * two guide halves over it. The constructor keeps pointers to those four controls alone; the
 * others need no handle, since nothing here changes them later. Each call of show brings the four
 * in line with the whole state it is given, so it does not depend on earlier calls, and repeating
 * one moves nothing.
 */
#include "travel_scene.h"

#include "lesson_font.h"
#include "travel_controls.h"

#include <utility>

namespace lessons::travel {

TravelScene::TravelScene(ControlHost& window) {
    // A default TravelShown is the reset screen. Taking the markers and guides from it means that
    // a first show of that state finds them already in place.
    const TravelShown parked;
    ShapeControl& ground = window.addShape(ShapeControl::Kind::Rectangle, 256, 92, 121, 395);
    ground.setFill(0xE0E0E0);
    ground.setNoBorder();

    // The name plates Label4 and Label5 are narrower than one line of their text, so the
    // characters stack.
    Label& bicyclePlate = window.addLabel(QStringLiteral("自転車"), 336, 528, 37, 83);
    Label& trainPlate = window.addLabel(QStringLiteral("電車"), 272, 552, 33, 59);
    for (auto [plate, back] :
         {std::pair{&bicyclePlate, Color(0x00FFFF)}, std::pair{&trainPlate, Color(0xFFFF00)}}) {
        plate->setFont(lessonFont(20.25, true));
        plate->setBackColor(back);
        plate->setAlignment(Label::Align::Center);
    }

    window.addLine(320, 88, 320, 488, black).setStyle(LineControl::Style::Dashed); // the road
    window.addLine(384, 92, 224, 92, red, 5);   // Q's station line
    window.addLine(384, 488, 224, 488, red, 5); // P's station line
    autoLabel(window, QStringLiteral("Ｑ駅"), 200, 68, 20.25, 0x004000, 0xC0FFC0, true);
    autoLabel(window, QStringLiteral("Ｐ駅"), 200, 464, 20.25, 0x004080, 0xC0E0FF, true);

    Shape1[1] = &window.addShape(ShapeControl::Kind::Oval, bicycleMarkerLeft,
                                 parked.bicycle.markerTop, 40, 34);
    Shape1[1]->setBorder(0x004040);
    Shape1[1]->setFill(0x00FFFF);

    window.addLine(280, 20, 280, 530, black, 3); // the rails
    window.addLine(296, 20, 296, 530, black, 3);
    // Fifteen dashed lines side by side between the rails draw the sleepers.
    for (int x = 281; x <= 295; ++x)
        window.addLine(x, 20, x, 530, black).setStyle(LineControl::Style::Dashed);

    Shape1[0] = &window.addShape(ShapeControl::Kind::Rectangle, trainMarkerLeft,
                                 parked.train.markerTop, 34, 58);
    Shape1[0]->setBorder(0x400000);
    Shape1[0]->setFill(0xFFFF00);

    // Both strokes start 24 pixels long at height 472, the train's from 88 to 112 and the
    // bicycle's from 40 to 64.
    const LineEnds& train = parked.train.windowGuide;
    const LineEnds& bicycle = parked.bicycle.windowGuide;
    Line4 = &window.addLine(train.x1, train.y1, train.x2, train.y2, blue, 3);
    Line3 = &window.addLine(bicycle.x1, bicycle.y1, bicycle.x2, bicycle.y2, olive, 3);
}

void TravelScene::show(const TravelShown& shown) {
    for (auto [marker, top] : {std::pair{Shape1[0], shown.train.markerTop},
                               std::pair{Shape1[1], shown.bicycle.markerTop}}) {
        // A marker often has not moved: in a run of the train alone, the bicycle's top stays at 60
        // throughout.
        if (marker->top() != top) marker->setTop(top);
    }
    showEnds(*Line4, shown.train.windowGuide);
    showEnds(*Line3, shown.bicycle.windowGuide);
}

} // namespace lessons::travel

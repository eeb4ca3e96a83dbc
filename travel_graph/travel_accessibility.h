#pragma once

#include "live_description.h"
#include "travel_lesson.h"

#include <memory>

class QWidget;

namespace lessons::travel {

/// What a screen reader tells of the travel lesson's window: the names of its controls, by
/// their captions or the labels beside them, and the descriptions of the scene and of gamen,
/// which follow the lesson. The scene is drawn by overlay controls of the window; a widget that
/// draws nothing and takes no input stands over it to carry its description.
class TravelAccessibility {
public:
    TravelAccessibility(QWidget& window, QWidget& gamen, const TravelLesson& lesson);

    /// After every change of the lesson.
    void update();

private:
    QWidget* scene;
    LiveDescription sceneText;
    LiveDescription graphText;
};

} // namespace lessons::travel

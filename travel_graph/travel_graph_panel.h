#pragma once

#include "picture_box.h"
#include "text_box_view.h"
#include "travel_shown.h"

namespace lessons::travel {

/// gamen, the position–time graph, with the controls a run moves over it: the time label
/// Text2, the distance labels Text3 and Text4, the graph halves of the position guides and
/// the time guide.
class TravelGraphPanel {
public:
    /// A ratio of 0 keeps gamen's image at the screen's device pixel ratio.
    TravelGraphPanel(QWidget& window, double devicePixelRatio);

    PictureSurface& surface() { return gamen->surface; }
    QWidget& widget() { return *gamen; }
    PictureBox& picture() { return *gamen; }

    /// Places the labels and guides where the lesson has them.
    void show(const TravelShown& shown);

    const LineControl& trainGuide() const { return *Line4; }
    const LineControl& bicycleGuide() const { return *Line3; }
    const LineControl& timeGuide() const { return *Line6; }

private:
    PictureBox* gamen = nullptr;
    TextBoxView Text2;
    TextBoxView Text3;
    TextBoxView Text4;
    LineControl* Line4 = nullptr; // Line4(1): the graph half of the train's guide
    LineControl* Line3 = nullptr; // Line3(1): the graph half of the bicycle's guide
    LineControl* Line6 = nullptr;
};

} // namespace lessons::travel

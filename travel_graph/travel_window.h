#pragma once

#include "buttons.h"
#include "focus_parking.h"
#include "form_window.h"
#include "lesson_keys.h"
#include "text_box_view.h"
#include "text_inputs.h"
#include "travel_accessibility.h"
#include "travel_graph_panel.h"
#include "travel_lesson.h"
#include "travel_scene.h"

#include <map>
#include <memory>

namespace lessons::travel {

/// The window of the lesson "関数の利用２": the control panel on the left, the scene of
/// track and stations in the middle, and the minutes display, gamen and the pause list on
/// the right. It builds the controls, hands what the user does to its TravelLesson and shows
/// the lesson whenever that changed. Its windowed controls carry their design names
/// ("a1", "tugihe", "Text1", "gamen", …) as object names.
class TravelWindow : public FormWindow {
public:
    /// A ratio of 0 keeps gamen's image at the screen's device pixel ratio.
    explicit TravelWindow(double devicePixelRatio = 0);

    TravelLesson& lesson() { return travel; }
    const TravelScene& scene() const { return *track; }
    const TravelGraphPanel& graph() const { return *graphPanel; }
    /// The label of the window with the design name ("Label1", "Label11", …).
    const Label& label(const QString& name) const { return *labels.at(name); }
    /// The lesson and the minute: ‹関数の利用２_12分›.
    QString pictureName() const override;

private:
    void buildPanel();
    void buildRightSide(double devicePixelRatio);
    Label& namedLabel(const QString& name, Label& label);
    void connectHandlers();
    PictureSurface& gamen() { return graphPanel->surface(); }
    /// Copies what the lesson shows to the controls.
    void showLesson();
    TravelChecks checksShown() const;

    TravelLesson travel;
    std::map<QString, Label*> labels;

    // Control panel
    CommandButton* syoki = nullptr;
    CommandButton* a1 = nullptr;
    CommandButton* b1 = nullptr;
    CommandButton* ab1 = nullptr;
    CommandButton* a2 = nullptr;
    CommandButton* b2 = nullptr;
    CommandButton* ab2 = nullptr;
    CommandButton* tugihe = nullptr;
    CheckBox* sen = nullptr;
    CheckBox* iti = nullptr;
    CheckBox* atai2 = nullptr;
    CheckBox* jikan = nullptr;
    CheckBox* atai = nullptr;

    std::unique_ptr<TravelScene> track;

    // Right side
    std::unique_ptr<TextBoxView> Text1;
    std::unique_ptr<TravelGraphPanel> graphPanel;
    ComboBox* Combo1 = nullptr;
    CommandButton* end = nullptr;

    FocusParking tugiheFocus;
    std::unique_ptr<LessonKeys> keys;
    std::unique_ptr<TravelAccessibility> accessibility;
};

} // namespace lessons::travel

#pragma once

#include "buttons.h"
#include "form_window.h"
#include "lesson_keys.h"
#include "overlap_accessibility.h"
#include "overlap_lesson.h"
#include "picture_box.h"
#include "text_inputs.h"

#include <array>
#include <memory>
#include <vector>

namespace lessons::overlap {

/// The window of a sliding lesson, Form1: it builds the controls of the design, passes their
/// clicks to the lesson and shows the lesson's state. Its windowed controls carry their names
/// in the lesson as object names ("susumu", "check2", "option4(1)", "kokuban").
class OverlapWindow : public FormWindow {
public:
    explicit OverlapWindow(std::unique_ptr<OverlapScenario> scenario, double devicePixelRatio = 0);
    ~OverlapWindow() override;

    /// The load handler: the base size, the check boxes cleared, then the reset.
    void load();

    OverlapLesson& lesson() { return model; }
    const OverlapLesson& lesson() const { return model; }
    /// The surfaces of kokuban, gamen and hyo.
    OverlapSurfaces surfaces();
    /// The lesson and x: ‹関数の利用_x6.0›.
    QString pictureName() const override;

    // The fixed controls drawn over the window and its pictures, and those that show the
    // lesson's labels and Line5, for the tests that read where they stand.
    const Label& label1() const { return *overlays.label1; }
    const Label& label2() const { return *overlays.label2; }
    const LineControl& line1() const { return *overlays.line1; }
    const ImageControl& image1() const { return *overlays.image1; }
    const LineControl& line5() const { return *overlays.line5; }
    const Label& label4(int index) const { return *overlays.label4.at(std::size_t(index)); }
    /// The scenario's own labels on the board, in the order of its boardLabels.
    const Label& scenarioLabel(int index) const {
        return *overlays.scenarioLabels.at(std::size_t(index));
    }
    const LineControl& line2() const { return *overlays.line2; }
    const LineControl& line3() const { return *overlays.line3; }
    const Label& label5() const { return *overlays.label5; }
    const Label& label7() const { return *overlays.label7; }

private:
    // Handlers, named after their controls.
    void syokigamenClick();
    void susumuClick();
    void modoruClick();
    void jidouClick();
    void tomeruClick();
    void check1Click();
    void check2Click();
    void check3Click();
    void option1Click(int index);
    void option4Click(int index);
    void endClick();

    void createControls(double devicePixelRatio);
    void createBoard(double devicePixelRatio);
    void createPanels(double devicePixelRatio);
    void connectControls();
    /// Has the pictures drawn again from the lesson when the zoom makes them anew.
    void drawPicturesFromModel();
    /// Shows the picture of ℓ drawn at a device pixel ratio.
    void showScriptL(double devicePixelRatio);
    /// Copies what the lesson shows to the controls.
    void showLesson();

    OverlapLesson model;
    int text1WritesShown = 0;
    std::unique_ptr<OverlapAccessibility> accessibility;

    CommandButton* syokigamen = nullptr;
    TextBox* text1 = nullptr;
    PictureBox* kokuban = nullptr;
    CommandButton* jidou = nullptr;
    CommandButton* tomeru = nullptr;
    CommandButton* modoru = nullptr;
    CommandButton* susumu = nullptr;
    CheckBox* check1 = nullptr;
    CommandButton* end = nullptr;
    ComboBox* combo1 = nullptr;
    CheckBox* check3 = nullptr;
    CheckBox* check2 = nullptr;
    Frame* frame1 = nullptr;
    PictureBox* hyo = nullptr;
    Frame* frame2 = nullptr;
    PictureBox* gamen = nullptr;
    OptionArray option1;
    OptionArray option4;
    std::unique_ptr<LessonKeys> keys;

    // The overlay controls that show the lesson or that tests read.
    struct Overlays {
        Label* label1 = nullptr;
        Label* label2 = nullptr;
        // On the board.
        LineControl* line1 = nullptr;
        ImageControl* image1 = nullptr;
        LineControl* line5 = nullptr;
        std::array<Label*, 9> label4{};
        std::vector<Label*> scenarioLabels;
        // In the table.
        Label* label5 = nullptr;
        Label* label7 = nullptr;
        LineControl* line3 = nullptr;
        LineControl* line2 = nullptr;
    };
    Overlays overlays;
};

} // namespace lessons::overlap

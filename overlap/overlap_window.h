#pragma once

#include "buttons.h"
#include "event_clock.h"
#include "form_window.h"
#include "overlap_scenario.h"
#include "picture_box.h"
#include "text_inputs.h"

#include <cstdint>
#include <memory>

namespace lessons::overlap {

/// The backgrounds of the table and of the graph, in which their erase modes draw.
inline constexpr Color tableBack = 0xC0FFC0;
inline constexpr Color graphBack = 0xC0FFFF;

/// The window of a sliding lesson, Form1: the board, the stepping and auto-play buttons, the
/// graph panel and the value table, all driven by one scenario.
class OverlapWindow : public FormWindow {
public:
    explicit OverlapWindow(std::unique_ptr<OverlapScenario> scenario, double devicePixelRatio = 0);

    /// The load handler: the base size, the check boxes cleared, then the reset.
    void load();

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

    // Operations of the panels.
    void drawGraphFrame(bool keepDrawing);
    void plotGraphStep(bool erase);
    void drawTableColumn(bool erase);

    /// The selected quantity: the index of the selected member of Option1.
    int quantity() const;
    /// x as the panels read it back from Text1.
    double shownX() const;
    const OverlapScenario& scenarioInUse() const { return *scenario; }

    // Lesson state.
    int movingX = 0;
    double plotX = 35;
    std::int16_t plotY = 380;
    std::int16_t stopRequested = 0;

    /// The counter and pump of the waits; tests put a clock of their own here.
    EventClock* clock = &systemEventClock();

    // Controls.
    Label* label6 = nullptr;
    CommandButton* syokigamen = nullptr;
    Label* label1 = nullptr;
    TextBox* text1 = nullptr;
    Label* label2 = nullptr;
    LineControl* line4 = nullptr;
    PictureBox* kokuban = nullptr;
    CommandButton* jidou = nullptr;
    CommandButton* tomeru = nullptr;
    CommandButton* modoru = nullptr;
    CommandButton* susumu = nullptr;
    CheckBox* check1 = nullptr;
    CommandButton* end = nullptr;
    Label* label3 = nullptr;
    ComboBox* combo1 = nullptr;
    CheckBox* check3 = nullptr;
    CheckBox* check2 = nullptr;
    Frame* frame1 = nullptr;
    PictureBox* hyo = nullptr;
    Frame* frame2 = nullptr;
    PictureBox* gamen = nullptr;
    OptionArray option1;
    OptionArray option4;
    // On the board.
    LineControl* line1 = nullptr;
    ImageControl* image1 = nullptr;
    LineControl* line5 = nullptr;
    VertexLabels label4{};
    // In the table.
    Label* label5 = nullptr;
    Label* label7 = nullptr;
    LineControl* line3 = nullptr;
    LineControl* line2 = nullptr;

private:
    void createControls(double devicePixelRatio);
    void createBoard(double devicePixelRatio);
    void createPanels(double devicePixelRatio);
    void setLine5();
    /// The speed s read afresh from Combo1, as a wait of s × factor milliseconds.
    std::int32_t speedWait(int factor) const;

    std::unique_ptr<OverlapScenario> scenario;
    bool autoPlayRunning = false;
};

} // namespace lessons::overlap

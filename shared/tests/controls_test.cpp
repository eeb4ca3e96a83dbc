/*
 * Builds form windows with their controls, changes them through direct calls or simulated mouse
 * and key events, and compares the outcome with exact values. What a control paints is read from
 * images rendered on demand, so most tests never show a window. The tests about paint events or
 * simulated input show theirs first. Callbacks such as onClick and onChange record into local
 * counters and vectors, which lets a test check how often and in which order they ran. No state
 * passes from one test to the next.
 */
#include "buttons.h"
#include "form_window.h"
#include "picture_box.h"
#include "pixels.h"
#include "program.h"
#include "text_inputs.h"

#include <QTest>
#include <gtest/gtest.h>
#include <limits>

using namespace lessons;

namespace {

// Colours hold blue in the high byte and red in the low one, so 0xC00000 is a blue and 0x0000FF,
// used below, is a red.
constexpr Color green = 0x008000;
constexpr Color white = 0xFFFFFF;
constexpr Color blue = 0xC00000;

TEST(OverlayControls, LieAboveThePictureAndSurviveClsAndFills) {
    FormWindow window(QStringLiteral("t"), 0x008080);
    window.setClientSize(300, 200);
    PictureBox box(window, QRect(10, 10, 200, 150), green, 0, 1.0);
    auto& line = box.addLine(20, 100, 120, 100, blue, 5);
    auto& label = box.addLabel(QStringLiteral("A"), 150, 20, 17, 25);
    label.setBackColor(white);
    // The clear and the fill come after the overlays are added, so an overlay drawn into the kept
    // image would be wiped or painted over. The point (70, 100) lies under the line: it must read
    // red in the surface and blue in the snapshot.
    box.surface.cls();
    box.surface.floodFill({5, 5}, white, 0x0000FF);
    EXPECT_EQ(box.surface.pointColor(70, 100), Color(0x0000FF))
        << "overlays are not in the kept image";
    const QImage seen = box.snapshot();
    EXPECT_EQ(colorAtLogical(seen, 70, 100), blue);
    // The line is 5 wide around row 100, so row 90 is clear of it and shows the fill.
    EXPECT_EQ(colorAtLogical(seen, 70, 90), Color(0x0000FF));
    // The label's back, clear of its letter at every ratio.
    EXPECT_EQ(colorAtLogical(seen, 164, 40), white);
    line.setEnds(20, 50, 20, 50); // no length: nothing shows
    EXPECT_EQ(colorAtLogical(box.snapshot(), 70, 100), Color(0x0000FF));
    EXPECT_EQ(colorAtLogical(box.snapshot(), 20, 50), Color(0x0000FF));
}

TEST(OverlayControls, BadPositionsAreIgnored) {
    FormWindow window(QStringLiteral("t"), 0x008080);
    window.setClientSize(300, 200);
    PictureBox box(window, QRect(0, 0, 200, 150), green, 0, 1.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The line starts with a NaN coordinate, so the first snapshot already has to cope with one.
    auto& line = box.addLine(nan, 0, 10, 10, white, 3);
    auto& label = box.addLabel(QStringLiteral("x"), 0, 0);
    auto& shape = box.addShape(ShapeControl::Kind::Oval, 0, 0, 10, 10);
    const QImage before = box.snapshot();
    // Infinite ends make the line paint nothing. Drawn, it would cross the whole of row 5 and turn
    // (100, 5) white.
    line.setEnds(-inf, 5, inf, 5);
    EXPECT_EQ(colorAtLogical(box.snapshot(), 100, 5), green);
    line.setEnds(-1e30, 60, 1e30, 60);
    EXPECT_EQ(colorAtLogical(box.snapshot(), 100, 60), white)
        << "huge but finite lines are clipped";
    label.move(nan, inf);
    shape.move(1e300, -1e300);
    label.move(-1e9, 1e9);
    // Painting with the positions just set is the check itself: it has to return, whatever the
    // image shows.
    box.snapshot();
    SUCCEED();
}

struct WholePixelRow {
    double value;
    int whole; // the nearest whole pixel, a half going to the even one
};

class OverlayPlacement : public testing::TestWithParam<double> {};

// A marker's Top, a guide's row and a label's place become the nearest whole pixel, at any
// device pixel ratio.
TEST_P(OverlayPlacement, PaintsAtTheNearestWholePixel) {
    const double ratio = GetParam();
    FormWindow window(QStringLiteral("t"), green);
    window.setClientSize(120, 600);
    auto& marker = window.addShape(ShapeControl::Kind::Rectangle, 10, 0, 34, 58);
    marker.setFill(0xFFFF00);
    marker.setBorder(0x400000);
    auto& guide = window.addLine(60, 0, 110, 0, blue, 3);
    auto& label = window.addLabel(QStringLiteral("8"), 80, 0, 17, 25);
    label.setForeColor(white);
    // Moves all three controls by the same fraction and renders them. The offsets 20, 30 and 40
    // are even, so a half rounds to the same side for each coordinate: 470.5 goes to 470 and the
    // label's 440.5 to 440.
    const auto place = [&](double x, double y) {
        marker.setTop(y);
        guide.setEnds(x, y, x + 40, y);
        label.move(x + 20, y - 30);
        return renderAt(window, ratio);
    };
    // The last three rows are the ties: 471.5 goes up to 472 but 470.5 down to 470, which rounding
    // halves upwards would get wrong.
    const WholePixelRow rows[] = {{471.96, 472}, {408.8, 409}, {400.88, 401}, {139.04, 139},
                                  {471.5, 472},  {470.5, 470}, {109.5, 110}};
    for (const auto& [value, whole] : rows) {
        // The x coordinate gets the row's fraction too, so columns are tested as well: 471.96
        // gives 59.96 and 470.5 gives 60.5, and both must paint as 60.
        const QImage seen = place(60 + (value - whole), value);
        EXPECT_TRUE(seen == place(60, whole)) << value << " shows as " << whole;
        // Only at ratio 1 is a logical row also the image's row, so the exact colours are read
        // there. The other ratios rely on the comparison of whole images above.
        if (ratio != 1) continue;
        EXPECT_EQ(colorAt(seen, 20, whole - 1), green) << value;
        EXPECT_EQ(colorAt(seen, 20, whole), Color(0x400000)) << value << ": the marker's top";
        EXPECT_EQ(colorAt(seen, 20, whole + 1), Color(0xFFFF00)) << value;
        // Looks one row beyond the guide on both sides. For 408.8 the rows 408 to 410 are blue,
        // while 407 and 411 stay green.
        for (int y = whole - 2; y <= whole + 2; ++y)
            EXPECT_EQ(colorAt(seen, 80, y), std::abs(y - whole) <= 1 ? blue : green)
                << value << ": the guide three pixels wide at row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, OverlayPlacement, testing::Values(1.0, 1.5, 2.0));

TEST(PictureBox, KeepsItsImageAtTheDevicePixelRatio) {
    FormWindow window(QStringLiteral("t"), 0x008080);
    PictureBox box(window, QRect(0, 0, 100, 50), green, 2, 2.0);
    // The border of 2 is taken from both sides, 100 - 2 * 2 = 96, and the image then holds 96 * 2
    // = 192 device pixels across.
    EXPECT_EQ(box.surface.width(), 96);
    EXPECT_EQ(box.surface.height(), 46);
    EXPECT_EQ(box.surface.image().width(), 192);
    EXPECT_EQ(box.outer().geometry(), QRect(0, 0, 100, 50));
}

TEST(PictureBox, WithABorderSitsInItsFrameAtTheGivenPlace) {
    FormWindow window(QStringLiteral("t"), 0x008080);
    window.setClientSize(300, 200);
    PictureBox box(window, QRect(30, 20, 100, 50), green, 2, 1.0);
    // With a border the box is a child of a separate frame widget, so its own geometry is relative
    // to that frame: 30 + 2 = 32 in the window. Without one, outer() is the box itself.
    EXPECT_NE(&box.outer(), static_cast<QWidget*>(&box));
    EXPECT_EQ(box.outer().geometry(), QRect(30, 20, 100, 50));
    EXPECT_EQ(box.geometry(), QRect(2, 2, 96, 46));
    EXPECT_EQ(box.mapTo(&window, QPoint(0, 0)), QPoint(32, 22));
    PictureBox bare(window, QRect(150, 20, 100, 50), green, 0, 1.0);
    EXPECT_EQ(&bare.outer(), static_cast<QWidget*>(&bare));
    EXPECT_EQ(bare.geometry(), QRect(150, 20, 100, 50));
}

// Drawing asks for one paint at a time; every drawing after a paint asks again.
TEST(PictureBox, PaintsAgainAfterEachRoundOfDrawing) {
    FormWindow window(QStringLiteral("t"), 0x008080);
    window.setClientSize(300, 200);
    PictureBox box(window, QRect(0, 0, 200, 150), green, 0, 1.0);
    window.show();
    // Lets the paints caused by showing the window happen before the counter is installed, or they
    // would be counted in the first round.
    QCoreApplication::processEvents();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            // Returning false passes the event on, so the box still paints.
            return false;
        }
    } counter;
    box.installEventFilter(&counter);
    for (int round = 1; round <= 3; ++round) {
        // Fifty circles before the event loop runs must merge into a single paint.
        for (int i = 0; i < 50; ++i)
            box.surface.circle({10.0 + i, 10.0 * round}, 1, {black}, std::nullopt);
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints, round);
    }
    box.surface.cls();
    box.surface.line({0, 0}, {50, 50}, {black});
    EXPECT_EQ(counter.paints, 3) << "nothing is painted while the drawing goes on";
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 4);
}

TEST(Window, OuterSizeInTwipsLeavesTheClientAreaLessTheFrameAllowance) {
    FormWindow window(QStringLiteral("t"), 0x008080);
    // At 15 twips to the pixel, 10070 gives 671 and 8010 gives 534. The client area is 16 less
    // across and 39 less down: 655 by 495.
    window.setOuterSizeTwips(10070, 8010);
    EXPECT_EQ(window.size(), QSize(655, 495));
    window.setOuterSizeTwips(15270, 10935);
    EXPECT_EQ(window.size(), QSize(1002, 690));
    EXPECT_EQ(twipsRect(9840, 1080, 5055, 6255), QRect(656, 72, 337, 417));
}

TEST(Window, ClosingItEndsTheProgramAtOnce) {
    // The statement runs in a child process, so ending the program there leaves the test run
    // alive. The abort would fail the check for exit code 0.
    EXPECT_EXIT(
        {
            FormWindow window(QStringLiteral("t"), 0x008080);
            window.show();
            window.close();
            std::abort(); // not reached when closing ended the program
        },
        testing::ExitedWithCode(0), "");
}

TEST(Buttons, ADisabledButtonGetsNoClick) {
    FormWindow window(QStringLiteral("t"), 0x008080);
    window.setClientSize(200, 100);
    CommandButton button(window, QStringLiteral("進む"), QRect(10, 10, 73, 33), 0x00FFFF);
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    window.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(clicks, 2) << "Enter clicks the button with the focus";
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key_Return);
    // A click made from code must be ignored while the button is disabled, just like the mouse and
    // the key.
    button.click();
    EXPECT_EQ(clicks, 2);
}

TEST(Buttons, ACheckBoxClicksOnEveryChangeOfItsValueOnly) {
    FormWindow window(QStringLiteral("t"), 0x008080);
    CheckBox box(window, QStringLiteral("方眼"), QRect(0, 0, 100, 26));
    std::vector<bool> seen;
    box.onClick = [&] { seen.push_back(box.isChecked()); };
    // The box starts unchecked, so this changes nothing and must not call onClick.
    box.setChecked(false);
    EXPECT_TRUE(seen.empty());
    box.setChecked(true);
    box.setChecked(true);
    window.show();
    // The point is near the left edge, at half the height, where the box's mark is. The click
    // unchecks it, which gives the false in the result.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 13));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(Buttons, SelectingAnOptionClearsItsSiblingsAndClicksOnlyWhenItChanges) {
    FormWindow window(QStringLiteral("t"), 0x008080);
    OptionArray options;
    for (int i = 0; i < 3; ++i)
        options.add(window, QString::number(i), QRect(0, 30 * i, 100, 25));
    std::vector<int> clicks;
    options.onClick = [&](int i) { clicks.push_back(i); };
    options.select(0);
    options.select(0);
    EXPECT_EQ(clicks, std::vector<int>{0});
    options.select(2);
    EXPECT_EQ(options.selected(), 2);
    EXPECT_FALSE(options[0].isChecked());
    window.show();
    QTest::mouseClick(&options[1], Qt::LeftButton, {}, QPoint(5, 12));
    QTest::mouseClick(&options[1], Qt::LeftButton, {}, QPoint(5, 12));
    EXPECT_EQ(clicks, (std::vector<int>{0, 2, 1}));
    // An index outside the array is ignored, and the earlier choice stays.
    options.select(7);
    EXPECT_EQ(options.selected(), 1);
}

TEST(Buttons, OptionArraysKeptInStepByTheirHandlersDoNotLoop) {
    FormWindow window(QStringLiteral("t"), 0x008080);
    OptionArray first, second;
    for (int i = 0; i < 3; ++i) {
        first.add(window, QString::number(i), QRect(0, 30 * i, 100, 25));
        second.add(window, QString::number(i), QRect(120, 30 * i, 100, 25));
    }
    // Both arrays get their first choice before the handlers are attached, so these calls do not
    // count as runs.
    first.select(0);
    second.select(0);
    int runs = 0;
    first.onClick = [&](int i) {
        ++runs;
        second.select(i);
    };
    second.onClick = [&](int i) { first.select(i); };
    // The chain is second to first and back to second, where option 2 is already selected. That
    // last call changes nothing, so it ends there with one run.
    second.select(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(first.selected(), 2);
}

TEST(TextInputs, ChangeComesWithEveryChangeAndKeyPressWithTheKey) {
    FormWindow window(QStringLiteral("t"), 0x008080);
    TextBox box(window, QRect(0, 0, 100, 30));
    int changes = 0;
    std::vector<Qt::Key> keys;
    box.onChange = [&] { ++changes; };
    box.onKeyPress = [&](Qt::Key key) { keys.push_back(key); };
    box.setText(QStringLiteral("1"));
    EXPECT_EQ(changes, 1);
    window.show();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("2"));
    // Return and the keypad's Enter both arrive as Key_Enter, and neither changes the text.
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(keys, (std::vector<Qt::Key>{Qt::Key_2, Qt::Key_Enter, Qt::Key_Enter}));
    // The starting text need not be in the list; choosing an index then replaces it.
    ComboBox combo(window, QRect(0, 40, 60, 21), {"01", "05", "10"}, QStringLiteral("20"));
    EXPECT_EQ(combo.text(), QStringLiteral("20"));
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.text(), QStringLiteral("05"));
}

} // namespace

namespace {

TEST(Palette, NamesTheEntriesOfTheStandardSixteenColours) {
    // Teal 0x808000 and Olive 0x008080 differ only in byte order, so swapping red and blue would
    // show here.
    const std::pair<Palette, Color> entries[] = {
        {Palette::Black, 0x000000}, {Palette::DarkBlue, 0x800000}, {Palette::Green, 0x008000},
        {Palette::Teal, 0x808000},  {Palette::DarkRed, 0x000080},  {Palette::Purple, 0x800080},
        {Palette::Olive, 0x008080}, {Palette::Silver, 0xC0C0C0},   {Palette::Grey, 0x808080},
        {Palette::Blue, 0xFF0000},  {Palette::Lime, 0x00FF00},     {Palette::Cyan, 0xFFFF00},
        {Palette::Red, 0x0000FF},   {Palette::Magenta, 0xFF00FF},  {Palette::Yellow, 0x00FFFF},
        {Palette::White, 0xFFFFFF}};
    for (const auto& [entry, colour] : entries)
        EXPECT_EQ(paletteColor(entry), colour) << int(entry);
}

} // namespace

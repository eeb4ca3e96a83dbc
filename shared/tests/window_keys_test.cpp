// A window's keys: they act whichever control has the focus unless that control needs the
// key, only while the window is active; F1 shows the list of keys, F11 and Escape full screen.
#include "buttons.h"
#include "form_window.h"
#include "key_presses.h"
#include "lesson_keys.h"
#include "text_inputs.h"
#include "zooming.h"

#include <QLabel>

#include <gtest/gtest.h>
#include <map>

using namespace lessons;

namespace {

// A window with a control of every kind that takes the focus, and keys that count their
// actions.
class KeysWindow : public testing::Test {
protected:
    // Gives Right, Home, End and Space actions that count themselves, and PageDown a click on the
    // target button. The window must be active before a test begins, since its keys act only then.
    void SetUp() override {
        window.setClientSize(400, 300);
        edit.setText(QStringLiteral("abc"));
        readOnly.setReadOnly(true);
        options.add(window, QStringLiteral("一"), QRect(10, 150, 60, 20));
        options.add(window, QStringLiteral("二"), QRect(80, 150, 60, 20));
        options.select(0);
        target.onClick = [this] { ++clicks; };
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Space})
            keys.map().bind(key, [this, key] {
                ++acted[key];
                // True says that the key is taken, so it does not go on to the focused control.
                return true;
            });
        // PageDown is counted in clicks and not in acted, because it works through the button's
        // onClick.
        keys.map().bind(Qt::Key_PageDown, KeyMap::pressing(target));
        window.show();
        ASSERT_TRUE(activate(window));
    }

    // Turns a name from the FocusRow table into its control. A name not listed, such as "button",
    // gives the button other, so a new kind of control needs a line here.
    QWidget* control(const std::string& name) {
        if (name == "edit") return &edit;
        if (name == "readOnly") return &readOnly;
        if (name == "combo") return &combo;
        if (name == "option") return &options[0];
        if (name == "check") return &check;
        return &other;
    }

    // Declared first because the controls and the keys are built on it; members are destroyed in
    // reverse order, so it also outlives them.
    FormWindow window{QStringLiteral("keys"), 0x008000};
    TextBox edit{window, QRect(10, 10, 100, 24)};
    TextBox readOnly{window, QRect(10, 40, 100, 24), QStringLiteral("0.0")};
    ComboBox combo{window,
                   QRect(10, 70, 60, 24),
                   {QStringLiteral("10"), QStringLiteral("20")},
                   QStringLiteral("10")};
    // Empty until SetUp adds its two buttons, so options[0] is valid only from then on.
    OptionArray options;
    CheckBox check{window, QStringLiteral("方眼"), QRect(10, 180, 80, 20)};
    CommandButton target{window, QStringLiteral("進む"), QRect(10, 210, 80, 30)};
    CommandButton other{window, QStringLiteral("戻る"), QRect(100, 210, 80, 30)};
    LessonKeys keys{window, {}};
    // How often each bound key acted. Reading a key that never acted gives 0, as the map adds a
    // zero entry for it.
    std::map<int, int> acted;
    int clicks = 0;
};

struct FocusRow {
    const char* focus;
    Qt::Key key;
    // True if the window's action is to run, false if the focused control keeps the key for
    // itself.
    bool acts;
};

// Shows a failing row as its control and key, for example "edit Right".
void PrintTo(const FocusRow& row, std::ostream* out) {
    *out << row.focus << " " << QKeySequence(row.key).toString().toStdString();
}

// Each row gets a window of its own, so the counts start from zero and a key that changed a text
// does not affect the next row.
class FocusedControl : public KeysWindow, public testing::WithParamInterface<FocusRow> {};

// Arrows, Home and End stay a text box's, and what types a character an editable one's;
// arrows stay an option button's. Every other key acts, and the focus stays where it was.
TEST_P(FocusedControl, KeepsOnlyTheKeysItNeeds) {
    const FocusRow row = GetParam();
    QWidget* focus = control(row.focus);
    focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), focus);
    // Kept to show below that a key which acted did not also type into a text.
    const QString editBefore = edit.text(), comboBefore = combo.text();
    pressKey(row.key);
    // The local acted hides the member of that name, hence this->. Comparing with 1 means that a
    // key which acts twice fails a row that expects it to act.
    const bool acted = row.key == Qt::Key_PageDown ? clicks == 1 : this->acted[row.key] == 1;
    EXPECT_EQ(acted, row.acts);
    // Right on the first option button moves the choice to the second and the focus with it, so
    // the focus is not checked for that row.
    const bool optionMoves = std::string(row.focus) == "option" && row.key == Qt::Key_Right;
    if (!optionMoves) {
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
    // Checked only for keys that acted, since a key the control keeps may well change its text:
    // Space in the edit box does.
    if (row.acts) {
        EXPECT_EQ(edit.text(), editBefore) << "the key did not reach the text box";
        EXPECT_EQ(combo.text(), comboBefore);
    }
}

// Space shows the rule best: it types into edit and combo, so they keep it, but a read-only box
// has no use for it and the action runs. On the check box, too, the window's Space comes before
// the box's own toggling.
INSTANTIATE_TEST_SUITE_P(
    Keys, FocusedControl,
    testing::Values(
        FocusRow{"edit", Qt::Key_Right, false}, FocusRow{"edit", Qt::Key_Home, false},
        FocusRow{"edit", Qt::Key_End, false}, FocusRow{"edit", Qt::Key_Space, false},
        FocusRow{"edit", Qt::Key_PageDown, true}, FocusRow{"readOnly", Qt::Key_Home, false},
        FocusRow{"readOnly", Qt::Key_Space, true}, FocusRow{"readOnly", Qt::Key_PageDown, true},
        FocusRow{"combo", Qt::Key_Right, false}, FocusRow{"combo", Qt::Key_Space, false},
        FocusRow{"combo", Qt::Key_PageDown, true}, FocusRow{"option", Qt::Key_Right, false},
        FocusRow{"option", Qt::Key_Home, true}, FocusRow{"option", Qt::Key_Space, true},
        FocusRow{"check", Qt::Key_Right, true}, FocusRow{"check", Qt::Key_Space, true},
        FocusRow{"button", Qt::Key_Right, true}, FocusRow{"button", Qt::Key_PageDown, true}),
    [](const auto& info) {
        // Names a case after its control and key, as in "edit_Right". GoogleTest accepts only
        // letters, digits and underscores in unique names, so a key whose text holds a plus sign
        // or a blank could not be added as it is.
        return std::string(info.param.focus) + "_" +
               QKeySequence(info.param.key).toString().toStdString();
    });

// Complements the table, which shows only that the window's action stays away: here the key must
// also have its usual effect in the control.
TEST_F(KeysWindow, TheKeysTheControlsKeepDoWhatTheControlsDo) {
    edit.setFocus();
    // The caret starts at the end of "abc", so reaching 0 can only be the work of Home, and the
    // blank typed next lands in front of the text.
    edit.setCursorPosition(3);
    pressKey(Qt::Key_Home);
    EXPECT_EQ(edit.cursorPosition(), 0);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(edit.text(), QStringLiteral(" abc"));
    options[0].setFocus();
    pressKey(Qt::Key_Right);
    EXPECT_EQ(options.selected(), 1) << "the arrow moved the choice";
}

TEST_F(KeysWindow, ADisabledButtonsKeyClicksNothingAndGoesNowhereElse) {
    target.setEnabled(false);
    check.setFocus();
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(clicks, 0);
    // The binding is not made again, so the button's state has to be looked at when the key is
    // pressed and not when it is bound.
    target.setEnabled(true);
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), &check) << "a key clicks without taking the focus";
}

TEST_F(KeysWindow, NothingActsWhileAnotherWindowIsActive) {
    FormWindow second(QStringLiteral("other"), 0x008080);
    second.setClientSize(100, 100);
    second.show();
    ASSERT_TRUE(activate(second));
    // The keys go straight to the check box in the inactive window. It needs neither of them
    // itself, so only the window's being inactive can keep the actions from running.
    QTest::keyClick(&check, Qt::Key_Right);
    QTest::keyClick(&check, Qt::Key_PageDown);
    EXPECT_EQ(acted[Qt::Key_Right], 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(KeysWindow, AKeyHeldDownActsAgainOnlyWhereItsBindingSaysSo) {
    int once = 0, again = 0;
    // The comma counts the call and then returns true, so the key is taken. Without a Repeat
    // argument a binding acts on the first press only.
    keys.map().bind(Qt::Key_F5, [&] { return ++once, true; });
    keys.map().bind(
        Qt::Key_PageUp, [&] { return ++again, true; }, KeyMap::Repeat::again);
    // A button needs neither F5 nor PageUp, so both keys reach their bindings.
    other.setFocus();
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_PageUp}) {
        pressKey(key);
        // One press and two repeats, as from a key held down: F5 counts 1 and PageUp counts 3.
        repeatKey(key);
        repeatKey(key);
    }
    EXPECT_EQ(once, 1);
    EXPECT_EQ(again, 3);
}

TEST_F(KeysWindow, AKeyNotTakenGoesOnToTheFocusedControl) {
    int asked = 0;
    // SetUp bound Space to an action that takes it. This later binding must answer in its place,
    // or the check box would never see the key. False passes the key on.
    keys.map().bind(Qt::Key_Space, [&] { return ++asked, false; });
    check.setFocus();
    pressKey(Qt::Key_Space);
    EXPECT_EQ(asked, 1) << "asked once, though the key goes on to the box's parents";
    // Space toggles a focused check box, so the tick proves that the refused key arrived.
    EXPECT_TRUE(check.isChecked());
}

// The list of keys: the lesson's first, then those of every window, on a panel over the
// middle of the window that takes no focus.
TEST(KeyHelp, F1ShowsTheKeysAndF1OrEscapeHidesThem) {
    FormWindow window(QStringLiteral("keys"), 0x008000);
    window.setClientSize(640, 480);
    CommandButton button(window, QStringLiteral("進む"), QRect(10, 10, 80, 30));
    // Declared before keys, so the rows outlive the object that is given them.
    constexpr KeyHelpRow lessonRows[] = {{u"PageDown", u"進む"}, {u"Home", u"初期画面"}};
    LessonKeys keys(window, lessonRows);
    window.show();
    ASSERT_TRUE(activate(window));
    button.setFocus();
    // The same panel is shown and hidden throughout, so one reference serves for the whole test.
    const QWidget& panel = keys.help();
    EXPECT_FALSE(panel.isVisible());

    pressKey(Qt::Key_F1);
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &button);
    EXPECT_TRUE(QRect(0, 0, 640, 480).contains(panel.geometry()));
    // The middle may be one pixel off because QRect::center() rounds down: a panel 200 wide at x =
    // 220 ends at 419 and has its centre at 319, not 320.
    EXPECT_LE(std::abs(panel.geometry().center().x() - 320), 1);
    EXPECT_LE(std::abs(panel.geometry().center().y() - 240), 1);
    const QStringList texts = shownKeyHelp(window);
    // The heading comes first, then a key and its meaning in turn: 1 + 2 × 2 texts of the lesson +
    // 6 × 2 of every window make 17. A key added to or removed from the common list changes this
    // expectation.
    const QStringList expected{"キー操作",
                               "PageDown",
                               "進む",
                               "Home",
                               "初期画面",
                               "Ctrl + = / Ctrl + -",
                               "拡大・縮小",
                               "Ctrl + 0",
                               "元の大きさ",
                               "F11",
                               "全画面（Esc で戻る）",
                               "Ctrl + C / Ctrl + Shift + C",
                               "画像をコピー（Ctrl + C は入力欄の外で）",
                               "Ctrl + S",
                               "画像を保存",
                               "F1",
                               "このキーの一覧（F1 か Esc で閉じる）"};
    EXPECT_EQ(texts, expected);

    pressKey(Qt::Key_F1);
    EXPECT_FALSE(panel.isVisible());
    // The list is shown once more so that Escape, the other way to close it, has something to
    // hide.
    pressKey(Qt::Key_F1);
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(window.windowState() & Qt::WindowFullScreen) << "Escape only hid the list";
}

// At a zoom the list grows with the lesson: its texts at the zoomed size, its rows apart, over
// the middle of the window; a resize while it shows lays it out again.
TEST(KeyHelp, GrowsWithTheLessonsZoom) {
    FormWindow window(QStringLiteral("keys"), 0x008000);
    window.setClientSize(640, 480);
    LessonKeys keys(window, {});
    window.show();
    ASSERT_TRUE(activate(window));
    pressKey(Qt::Key_F1);
    const QWidget& panel = keys.help();
    // Taken before the first resize, as the measure for both zooms.
    const QSize designPanel = panel.size();
    // Looks the labels up anew at each call, so the test does not depend on the panel keeping the
    // same label objects when it is laid out again.
    const auto labelsOf = [&] { return panel.findChildren<QLabel*>(); };
    std::vector<int> designPixels;
    for (const QLabel* label : labelsOf())
        designPixels.push_back(label->font().pixelSize());

    // First larger, then smaller again. Both are compared with the design sizes, so rounding left
    // over from zoom 2 would show at 1.5.
    for (double zoom : {2.0, 1.5}) {
        resizeToZoom(window, zoom);
        ASSERT_TRUE(panel.isVisible());
        // The check of the rows below counts on the heading at index 0 and then a key and its
        // meaning in turn: label 3 is compared with label 1, the key one row higher.
        const QList<QLabel*> labels = labelsOf();
        // Font sizes are whole pixels, so half a pixel is allowed: 13 at zoom 1.5 would be 19.5
        // and may become 19 or 20.
        for (qsizetype i = 0; i < labels.size(); ++i)
            EXPECT_NEAR(labels[i]->font().pixelSize(), designPixels[std::size_t(i)] * zoom, 0.5)
                << labels[i]->text().toStdString();
        // The margin is a tenth of the design size, not of the zoomed one: a panel 300 wide may
        // measure 570 to 630 at zoom 2.
        EXPECT_NEAR(panel.width(), designPanel.width() * zoom, designPanel.width() * 0.1);
        EXPECT_NEAR(panel.height(), designPanel.height() * zoom, designPanel.height() * 0.1);
        EXPECT_LE(std::abs(panel.geometry().center().x() - window.width() / 2), 1);
        EXPECT_LE(std::abs(panel.geometry().center().y() - window.height() / 2), 1);
        // No text runs into the next one: the rows keep their order down the panel.
        for (qsizetype i = 3; i < labels.size(); i += 2)
            EXPECT_GE(labels[i]->geometry().top(), labels[i - 2]->geometry().bottom())
                << labels[i]->text().toStdString();
    }
}

TEST(FullScreen, F11TogglesItAndEscapeLeavesItUnlessTheLessonTakesEscape) {
    FormWindow window(QStringLiteral("keys"), 0x008000);
    window.setClientSize(640, 480);
    LessonKeys keys(window, {});
    bool lessonTakesEscape = false;
    int escapesTaken = 0;
    // Asked before Escape leaves full screen. The && stops at false, so escapesTaken counts only
    // the presses the lesson takes, and its new value, never zero, makes the answer true.
    keys.setEscapeFirst([&] { return lessonTakesEscape && ++escapesTaken; });
    window.show();
    ASSERT_TRUE(activate(window));
    // Reads the state from the window each time, so it also holds after Escape and not just after
    // F11.
    auto fullScreen = [&] { return bool(window.windowState() & Qt::WindowFullScreen); };

    pressKey(Qt::Key_F11);
    EXPECT_TRUE(fullScreen());
    pressKey(Qt::Key_F11);
    EXPECT_FALSE(fullScreen());
    // Full screen again for the Escape cases: the first press goes to the lesson and changes
    // nothing, the second leaves full screen, and the third finds an ordinary window and must not
    // switch it back.
    pressKey(Qt::Key_F11);
    lessonTakesEscape = true;
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(escapesTaken, 1);
    EXPECT_TRUE(fullScreen());
    lessonTakesEscape = false;
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(fullScreen());
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(fullScreen());
}

} // namespace

// The keys of a sliding lesson, as a presenter's remote sends them: each clicks its button,
// only while that button is enabled, whichever control has the focus unless that control
// needs the key; F1 lists them.
#include "key_presses.h"
#include "lesson_shell_test.h"
#include "window_driver.h"

#include <QSignalSpy>

namespace lessons::overlap {

namespace {

// Whether the key is pressed while nothing runs or from inside a wait of auto-play.
enum class When { idle, running };

struct KeyRow {
    When when;
    const char* focus;
    Qt::Key key;
    const char* clicked; // the button the key clicks, or "" for none
};

// Any name not listed here gives check1, so a row that needs another control needs a line of its
// own here. For option1 it is the first button of the group.
QWidget* focusTarget(WindowControls& c, const std::string& name) {
    if (name == "text1") return &c.text1;
    if (name == "combo1") return &c.combo1;
    if (name == "option1") return c.option1[0];
    if (name == "susumu") return &c.susumu;
    return &c.check1;
}

// The buttons a key may click, with the count of their clicks.
struct ButtonClicks {
    // Each spy counts the clicked signal and not the key, so a key that reaches a disabled button
    // leaves no trace. The spies are held by pointer because a QSignalSpy is a QObject and can be
    // neither copied nor moved into the vector.
    explicit ButtonClicks(WindowControls& c) {
        for (auto [name, button] : {std::pair{"susumu", &c.susumu},
                                    {"modoru", &c.modoru},
                                    {"jidou", &c.jidou},
                                    {"tomeru", &c.tomeru},
                                    {"syokigamen", &c.syokigamen}})
            spies.emplace_back(name,
                               std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    }
    /// The names of the buttons clicked since the counts were last taken.
    std::string taken() {
        // Names are joined by blanks in the order of the constructor's list, so a key that clicked
        // two buttons gives a text that matches no row.
        std::string names;
        for (auto& [name, spy] : spies) {
            if (spy->count() > 0) names += names.empty() ? name : std::string(" ") + name;
            spy->clear();
        }
        return names;
    }
    std::vector<std::pair<const char*, std::unique_ptr<QSignalSpy>>> spies;
};

} // namespace

TEST_P(LessonShell, KeysClickTheirButtonsOnlyWhileTheyAreEnabled) {
    // The text box, the speed list and the option buttons need the arrow keys themselves, so Right
    // clicks nothing there, while PageDown still works from the text box and the list. During a
    // run only F5 and Escape click, and both click ストップ.
    const KeyRow rows[] = {
        {When::idle, "check1", Qt::Key_PageDown, "susumu"},
        {When::idle, "check1", Qt::Key_Right, "susumu"},
        {When::idle, "susumu", Qt::Key_Right, "susumu"},
        {When::idle, "text1", Qt::Key_PageDown, "susumu"},
        {When::idle, "text1", Qt::Key_Right, ""},
        {When::idle, "combo1", Qt::Key_PageDown, "susumu"},
        {When::idle, "combo1", Qt::Key_Right, ""},
        {When::idle, "option1", Qt::Key_Right, ""},
        {When::idle, "check1", Qt::Key_PageUp, "modoru"},
        {When::idle, "check1", Qt::Key_Left, "modoru"},
        {When::idle, "combo1", Qt::Key_PageUp, "modoru"},
        {When::idle, "text1", Qt::Key_Left, ""},
        {When::idle, "check1", Qt::Key_Home, "syokigamen"},
        {When::idle, "text1", Qt::Key_Home, ""},
        {When::idle, "check1", Qt::Key_F5, "jidou"},
        {When::idle, "text1", Qt::Key_F5, "jidou"},
        {When::idle, "check1", Qt::Key_Escape, ""},
        {When::running, "check1", Qt::Key_PageDown, ""},
        {When::running, "check1", Qt::Key_Right, ""},
        {When::running, "check1", Qt::Key_PageUp, ""},
        {When::running, "check1", Qt::Key_Home, ""},
        {When::running, "check1", Qt::Key_F5, "tomeru"},
        {When::running, "check1", Qt::Key_Escape, "tomeru"},
        {When::running, "combo1", Qt::Key_Escape, "tomeru"},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(std::string(row.when == When::idle ? "idle " : "running ") + row.focus + " " +
                     QKeySequence(row.key).toString().toStdString());
        // A fresh window for each row keeps positions, choices and clicks of one row out of the
        // next.
        WindowDriver driver(GetParam().scenario());
        auto& c = driver.c;
        ASSERT_TRUE(activate(driver.window));
        driver.typeSpeed(QStringLiteral("01"));
        driver.clock.stepPerPump = 7;
        // Two steps away from the start, 戻る has a step to take back and an unwanted move in either
        // direction shows in the position.
        driver.forward(2);
        const int before = driver.lesson().movingX();
        QWidget* focus = focusTarget(c, row.focus);
        focus->setFocus();
        // The spies are attached after the two steps, so what those steps click is not counted.
        ButtonClicks clicks(c);
        std::string clicked;
        bool keptFocus = false;
        if (row.when == When::idle) {
            pressKey(row.key);
            clicked = clicks.taken();
            keptFocus = QApplication::focusWidget() == focus;
        } else {
            bool pressed = false;
            // Called in the waits of the run. The state 00001 means that only ストップ is enabled, so
            // the key is sent during the run, and pressed lets it be sent just once.
            driver.clock.duringPump = [&](int) {
                if (pressed || driver.buttonStates() != "00001") return;
                pressed = true;
                // Whatever was counted before the key is dropped, so clicked holds only what the
                // key itself does.
                clicks.taken();
                pressKey(row.key);
                clicked = clicks.taken();
                keptFocus = QApplication::focusWidget() == focus;
            };
            // The click returns only after the run has ended, by the key or at the end of the
            // lesson, so the results can be read right below.
            c.jidou.click();
            // Without this, a row that expects no click would pass even if its key had never been
            // sent.
            ASSERT_TRUE(pressed);
            EXPECT_EQ(driver.buttonStates(), "11110") << "the run ended idle";
        }
        EXPECT_EQ(clicked, row.clicked);
        // Right on the first option button goes to the button group, which selects the second one;
        // the focus may move with it, so it is not checked here.
        if (std::string(row.focus) == "option1" && row.key == Qt::Key_Right) {
            EXPECT_EQ(WindowControls::selected(c.option1), 1) << "the arrow moved the choice";
        } else {
            EXPECT_TRUE(keptFocus);
        }
        if (row.when == When::idle && std::string(row.clicked).empty()) {
            // Choosing another quantity sends the lesson back to its start, so the position can be
            // compared only where the choice stayed as it was.
            const bool optionMoved = WindowControls::selected(c.option1) != 0;
            if (!optionMoved) {
                EXPECT_EQ(driver.lesson().movingX(), before);
            }
        }
    }
}

// A remote's one button sends F5 and Escape by turns: 自動, ストップ, 自動, ストップ …; a run
// stopped by a key ends where the stop leaves it, and the next F5 plays from there.
TEST_P(LessonShell, F5AndEscapeByTurnsStartAndStopAutoPlay) {
    WindowDriver driver(GetParam().scenario());
    auto& c = driver.c;
    ASSERT_TRUE(activate(driver.window));
    driver.typeSpeed(QStringLiteral("01"));
    driver.clock.stepPerPump = 7;
    c.check1.setFocus();
    const int start = driver.scenario().startPosition(), step = driver.scenario().stepSize();
    std::vector<int> stoppedAt;
    Qt::Key stopKey = Qt::Key_Escape;
    driver.clock.duringPump = [&](int) {
        const int steps = (driver.lesson().movingX() - start) / step;
        // The limit is 3 steps for the first stop and 3 * 2 = 6 for the second. The stop is
        // recorded before the key is sent, which raises the limit at once, so further waits of the
        // same run do not send the key again.
        if (driver.buttonStates() != "00001" || steps < 3 * int(stoppedAt.size() + 1)) return;
        stoppedAt.push_back(steps);
        pressKey(stopKey);
    };
    // The key press comes back only when the run it started has been stopped, so stoppedAt is
    // already filled.
    pressKey(Qt::Key_F5);
    EXPECT_EQ(stoppedAt, std::vector<int>{3});
    EXPECT_EQ(driver.buttonStates(), "11110");
    // The clock's function holds stopKey by reference, so the second run is stopped by F5 instead
    // of Escape.
    stopKey = Qt::Key_F5;
    pressKey(Qt::Key_F5);
    EXPECT_EQ(stoppedAt, (std::vector<int>{3, 6}));
    EXPECT_EQ(driver.lesson().movingX(), start + 6 * step) << "no step after a stop";
    // A stop request left standing would reach into a later run, so it must be used up when the
    // run ends.
    EXPECT_EQ(driver.lesson().stopRequested(), 0);
    EXPECT_EQ(driver.buttonStates(), "11110");
}

// Escape is ストップ during a run and leaves full screen otherwise.
TEST_P(LessonShell, EscapeLeavesFullScreenOnlyWhenNoRunIsUnderWay) {
    WindowDriver driver(GetParam().scenario());
    ASSERT_TRUE(activate(driver.window));
    driver.typeSpeed(QStringLiteral("01"));
    driver.clock.stepPerPump = 7;
    auto fullScreen = [&] { return bool(driver.window.windowState() & Qt::WindowFullScreen); };
    pressKey(Qt::Key_F11);
    ASSERT_TRUE(fullScreen());
    bool fullDuringRun = false;
    driver.clock.duringPump = [&](int) {
        if (driver.buttonStates() != "00001") return;
        pressKey(Qt::Key_Escape);
        // Read right after the key, while the run's wait is still open: this Escape must have gone
        // to ストップ and left the window's state alone.
        fullDuringRun = fullScreen();
    };
    driver.c.jidou.click();
    EXPECT_TRUE(fullDuringRun);
    // Escape is sent in the first wait, which comes after the first step, so the figure stands
    // exactly one step from the start.
    EXPECT_EQ(driver.lesson().movingX(),
              driver.scenario().startPosition() + driver.scenario().stepSize())
        << "stopped after the first step";
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(fullScreen());
}

TEST_P(LessonShell, F1ListsTheLessonsKeys) {
    WindowDriver driver(GetParam().scenario());
    ASSERT_TRUE(activate(driver.window));
    pressKey(Qt::Key_F1);
    const QStringList texts = shownKeyHelp(driver.window);
    // Keys and their meanings alternate, in the order in which the help shows them.
    const QStringList lessonRows{"PageDown / →", "進む",
                                 "PageUp / ←",   "戻る",
                                 "F5",           "自動（動いている間はストップ）",
                                 "Esc",          "動いている間はストップ、ほかは全画面を戻す",
                                 "Home",         "初期画面"};
    // The lesson's rows must follow directly after the first text of the help, whereas the keys
    // below may stand anywhere in it.
    EXPECT_EQ(texts.mid(1, lessonRows.size()), lessonRows);
    for (const char* key : {"Ctrl + = / Ctrl + -", "Ctrl + 0", "F11", "Ctrl + C / Ctrl + Shift + C",
                            "Ctrl + S", "F1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(key))) << key;
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(shownKeyHelp(driver.window), QStringList{});
}

} // namespace lessons::overlap

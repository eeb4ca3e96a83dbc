/*
 * Turns random draws into the input of a user at a lesson's window: clicks, typed and pasted
 * texts, keys, list choices and resizes. windowActions and quitActions return parts of an action
 * table, to which a test adds clicks and bad texts for its own controls. The draws come from the
 * EventSoak passed in, so their number and order belong to what a seed replays: one draw more
 * shifts all that follow. Key and mouse events are delivered before the calls return, so the
 * invariants checked after an action see their effect.
 */
#include "soak_input.h"

#include "wait_depth.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <cstdio>

namespace lessons::soak {

namespace {

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Used only for the repeated press of a held key, whose event is built by hand;
    // QTest::keyClick works out the text of a key by itself.
    const char* text = "";
};

// Ctrl+S is left out: its file dialog waits for an answer, as it should.
const KeyPress classroomKeys[] = {
    {Qt::Key_PageDown},
    {Qt::Key_PageUp},
    {Qt::Key_Left},
    {Qt::Key_Right},
    {Qt::Key_Up},
    {Qt::Key_Down},
    {Qt::Key_Right, Qt::ShiftModifier},
    {Qt::Key_Down, Qt::ShiftModifier},
    {Qt::Key_F5},
    {Qt::Key_Escape},
    {Qt::Key_Home},
    {Qt::Key_End},
    {Qt::Key_F1},
    {Qt::Key_F11},
    {Qt::Key_Equal, Qt::ControlModifier, "="},
    {Qt::Key_Plus, Qt::ControlModifier, "+"},
    {Qt::Key_Minus, Qt::ControlModifier, "-"},
    {Qt::Key_0, Qt::ControlModifier, "0"},
    {Qt::Key_Plus, Qt::NoModifier, "+"},
    {Qt::Key_Minus, Qt::NoModifier, "-"},
    {Qt::Key_Plus, Qt::KeypadModifier, "+"},
    {Qt::Key_Space, Qt::NoModifier, " "},
    {Qt::Key_Return, Qt::NoModifier, "\r"},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
    {Qt::Key_Tab, Qt::NoModifier, "\t"},
    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Backspace},
    {Qt::Key_Delete},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_5, Qt::NoModifier, "5"},
};

// Null when no widget has the focus and no window is active; callers have to check.
QWidget* keyTarget() {
    QWidget* to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    return to;
}

void sendText(QWidget& to, const QString& text) {
    for (QChar c : text) {
        // Printable ASCII goes through QTest as real keys. The rest, such as the full-width "１",
        // is sent as an unknown key that carries the character as its text. A tab in a text takes
        // this way too and so does not act as the Tab key. A character beyond 16 bits arrives as
        // two events, one for each surrogate.
        if (c.unicode() < 0x80 && c.isPrint()) {
            QTest::keyClick(&to, c.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&to, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&to, &release);
        }
    }
}

class QuitGuard : public QObject {
public:
    QuitGuard(QObject& parent, bool clicksEnd) : QObject(&parent), clicksEnd(clicksEnd) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        // Keys are swallowed in both modes: a Space that reaches the focused button would
        // otherwise press it, and no quit line would be printed first.
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // True stops the event before the button sees it, so without clicksEnd the mouse
            // cannot press it either.
            return !clicksEnd;
        default:
            return false;
        }
    }

private:
    bool clicksEnd;
};

} // namespace

void guardQuitButton(QWidget& button, bool clicksEnd) {
    // The guard is a child of the button and is deleted with it.
    button.installEventFilter(new QuitGuard(button, clicksEnd));
}

void clickControl(QWidget& control) {
    // Check boxes and option buttons take a click on their box at the left.
    const QPoint at(std::min(8, control.width() / 2), control.height() / 2);
    QTest::mouseClick(&control, Qt::LeftButton, {}, at);
}

void typeInto(EventSoak& soak, QLineEdit& box, const QString& text) {
    box.setFocus();
    if (soak.chance(60)) {
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Delete);
    } else {
        // Puts the cursor at the end without a selection, so the text is added to what the box
        // holds.
        box.end(false);
    }
    sendText(box, text.left(40));
}

void pasteInto(EventSoak& soak, QLineEdit& box, const QString& text) {
    // The whole text reaches the box in one edit, unlike typing, where the box reacts to each
    // character. What the clipboard held before is replaced.
    QApplication::clipboard()->setText(text);
    box.setFocus();
    if (soak.chance(70)) box.selectAll();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

void enterBadText(EventSoak& soak, QLineEdit& box) {
    const QString& text = soak.pick(badTexts());
    // Texts over 40 characters, such as the one of 3000 digits, are always pasted, because
    // typeInto would cut them to 40. Shorter ones are pasted in 30 cases of 100.
    if (text.size() > 40 || soak.chance(30))
        pasteInto(soak, box, text);
    else
        typeInto(soak, box, text);
}

void useList(EventSoak& soak, QComboBox& list) {
    list.setFocus();
    switch (soak.below(3)) {
    case 0:
        QTest::keyClick(&list, soak.chance(50) ? Qt::Key_Down : Qt::Key_Up);
        break;
    case 1:
        // The list needs at least one entry, as below(0) has no valid range to draw from.
        list.setCurrentIndex(soak.below(list.count()));
        break;
    default:
        list.showPopup();
        // Closed at once, so that an open list does not take the input of the actions after it.
        list.hidePopup();
        break;
    }
}

void pressClassroomKey(EventSoak& soak) {
    const KeyPress& k = classroomKeys[soak.below(int(std::size(classroomKeys)))];
    QWidget* to = keyTarget();
    if (!to) return;
    if (soak.chance(10)) {
        // A key held down: the keyboard repeats its press.
        QKeyEvent repeat(QEvent::KeyPress, k.key, k.modifiers, QString::fromLatin1(k.text), true);
        // Only a press marked as a repeat is sent, with no release, as happens while a key stays
        // down.
        QApplication::sendEvent(to, &repeat);
        return;
    }
    QTest::keyClick(to, k.key, k.modifiers);
}

void resizeWindow(EventSoak& soak, QWidget& window) {
    switch (soak.below(6)) {
    case 0:
        window.showMaximized();
        break;
    case 1:
        window.showNormal();
        break;
    default:
        // Widths from 40 to 2439 and heights from 30 to 1629, in four of six draws; the other two
        // maximize the window or bring it back to normal.
        window.resize(40 + soak.below(2400), 30 + soak.below(1600));
        break;
    }
}

namespace {

void announceQuit(const char* how) {
    std::printf("quit: %s%s\n", how, WaitDepth::current() > 0 ? " inside a wait" : "");
    // Flushed before the quit itself, so that the line is out even if the process ends in it.
    std::fflush(stdout);
}

} // namespace

std::vector<SoakAction> quitActions(QWidget& button, QWidget& window) {
    return {
        {"click 終了", 1,
         [&button] {
             // Announced before the click, since the depth of the wait has to be read while the
             // wait still stands.
             announceQuit("click");
             clickControl(button);
         }},
        {"close the window", 1,
         [&window] {
             announceQuit("close");
             window.close();
         }},
    };
}

void quitAtTheEnd(QWidget& button) {
    announceQuit("click at the end");
    clickControl(button);
}

// The actions keep references to the EventSoak and the window, so both must live as long as the
// table. The keys weigh 12 of the 15 here.
std::vector<SoakAction> windowActions(EventSoak& soak, QWidget& window) {
    return {
        {"a classroom key", 12, [&soak] { pressClassroomKey(soak); }},
        {"a resize", 2, [&soak, &window] { resizeWindow(soak, window); }},
        {"a click on the window's background", 1,
         [&window] { QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(3, 3)); }},
    };
}

} // namespace lessons::soak

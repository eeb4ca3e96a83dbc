#include "key_map.h"

#include "focus_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace lessons {

KeyMap::KeyMap(QWidget& window) : window(window) {
    qApp->installEventFilter(this);
}

KeyMap::~KeyMap() {
    qApp->removeEventFilter(this);
}

void KeyMap::bind(Qt::Key key, Qt::KeyboardModifiers modifiers, Action action, Repeat repeat) {
    modifiers &= ~Qt::KeypadModifier;
    for (Binding& b : bindings) {
        if (b.key == key && b.modifiers == modifiers) {
            b = {key, modifiers, std::move(action), repeat};
            return;
        }
    }
    bindings.push_back({key, modifiers, std::move(action), repeat});
}

KeyMap::Action KeyMap::pressing(QAbstractButton& button) {
    return [target = QPointer<QAbstractButton>(&button)] {
        if (target && target->isEnabled()) target->click();
        return true;
    };
}

const KeyMap::Binding* KeyMap::bindingOf(const QKeyEvent& key) const {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    for (const Binding& b : bindings)
        if (b.key == key.key() && b.modifiers == modifiers) return &b;
    return nullptr;
}

bool KeyMap::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !window.isActiveWindow()) return false;
    // A key goes to the focused control, then, if it ignores the key, to its parents: the
    // key is weighed once, where it arrives first.
    QWidget* focus = QApplication::focusWidget();
    QWidget* receiver = focus ? focus : &window;
    if (watched != receiver || receiver->window() != &window) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const Binding* binding = bindingOf(key);
    if (!binding || focusedControlNeeds(focus, key)) return false;
    if (key.isAutoRepeat() && binding->repeat == Repeat::once) return true;
    // The action may run a whole animation and pump events that bind further keys.
    const Action action = binding->action;
    return action();
}

} // namespace lessons

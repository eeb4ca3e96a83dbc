#pragma once

#include <QAbstractButton>
#include <QObject>
#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace lessons {

/// The keys of a lesson's window: while the window is active, a key bound here acts
/// whichever control has the focus, unless that control needs the key for itself
/// (focusedControlNeeds). It watches the application's key presses before the focused
/// control gets them, so a key acts exactly as the press of a button does, also inside a
/// wait that pumps events.
class KeyMap : public QObject {
public:
    explicit KeyMap(QWidget& window);
    ~KeyMap() override;
    KeyMap(const KeyMap&) = delete;
    KeyMap& operator=(const KeyMap&) = delete;

    /// What a key does; it returns whether it took the key. A key not taken goes on to the
    /// focused control as if it were not bound. An action that does not take its key must
    /// change nothing.
    using Action = std::function<bool()>;
    /// Whether a key held down acts again at each repeat, or takes its repeats without acting.
    enum class Repeat { once, again };

    /// Binds a key with exactly these modifiers (the keypad's aside); a later binding of the
    /// same key replaces it.
    void bind(Qt::Key key, Qt::KeyboardModifiers modifiers, Action action,
              Repeat repeat = Repeat::once);
    void bind(Qt::Key key, Action action, Repeat repeat = Repeat::once) {
        bind(key, Qt::NoModifier, std::move(action), repeat);
    }

    /// An action that clicks a button when it is enabled, as a click of the mouse would, and
    /// takes its key either way.
    static Action pressing(QAbstractButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Action action;
        Repeat repeat;
    };
    /// The binding of a key press, or none.
    const Binding* bindingOf(const QKeyEvent& key) const;

    QWidget& window;
    std::vector<Binding> bindings;
};

} // namespace lessons

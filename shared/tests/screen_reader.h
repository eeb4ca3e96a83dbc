#pragma once

// A screen reader as the tests play it: while one lives, accessibility is active and every
// accessibility event the program sends is kept, in order.
#include <QAccessible>
#include <QObject>
#include <vector>

namespace lessons {

class ScreenReader {
public:
    struct Heard {
        const QObject* object;
        QAccessible::Event type;
    };

    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    /// Whether the platform lets accessibility be switched on; without it no event is sent.
    bool listening() const;
    /// How many events of type were sent for object since the start or the last forget.
    int heard(const QObject& object, QAccessible::Event type) const;
    void forget() { events.clear(); }

private:
    static void keep(QAccessibleEvent* event);
    std::vector<Heard> events;
};

} // namespace lessons

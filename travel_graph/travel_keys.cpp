/*
 * Binds the keys of the travel window to its buttons 次 and 初期画面 and hands them back in one
 * LessonKeys together with their help rows.
 */
#include "travel_keys.h"

#include "focus_keys.h"

#include <QAbstractButton>
#include <QApplication>

namespace lessons::travel {

namespace {

constexpr KeyHelpRow travelRows[] = {
    {u"PageDown / → / スペース", u"次（手動で次を待っている間）"},
    {u"Home", u"初期画面"},
};

} // namespace

std::unique_ptr<LessonKeys> travelKeys(QWidget& window, QAbstractButton& tugihe,
                                       QAbstractButton& syoki) {
    auto keys = std::make_unique<LessonKeys>(window, travelRows);
    KeyMap& map = keys->map();
    // tugihe is captured by reference, so the button has to outlive the returned keys.
    const auto next = [&tugihe] {
        if (!tugihe.isEnabled()) return false;
        if (!isTextBox(QApplication::focusWidget())) tugihe.setFocus(Qt::OtherFocusReason);
        tugihe.click();
        return true;
    };
    map.bind(Qt::Key_Space, next, KeyMap::Repeat::again);
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Right})
        map.bind(
            key,
            [next] {
                // The result is dropped: these keys count as handled even while 次 is disabled,
                // whereas Space then reports false.
                next();
                return true;
            },
            KeyMap::Repeat::again);
    map.bind(Qt::Key_Home, KeyMap::pressing(syoki));
    return keys;
}

} // namespace lessons::travel

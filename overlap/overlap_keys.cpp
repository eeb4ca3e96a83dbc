/*
 * Binds keys to the buttons handed in, so that a key press acts through its button, and hands the
 * window and the help rows to the LessonKeys it returns.
 */
#include "overlap_keys.h"

namespace lessons::overlap {

namespace {

// These rows are only text: a changed binding in overlapKeys needs its row changed here too.
constexpr KeyHelpRow overlapRows[] = {
    {u"PageDown / →", u"進む"},
    {u"PageUp / ←", u"戻る"},
    {u"F5", u"自動（動いている間はストップ）"},
    {u"Esc", u"動いている間はストップ、ほかは全画面を戻す"},
    {u"Home", u"初期画面"},
};

} // namespace

std::unique_ptr<LessonKeys> overlapKeys(QWidget& window, const OverlapKeyButtons& buttons) {
    auto keys = std::make_unique<LessonKeys>(window, overlapRows);
    KeyMap& map = keys->map();
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Right})
        map.bind(key, KeyMap::pressing(buttons.susumu), KeyMap::Repeat::again);
    for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_Left})
        map.bind(key, KeyMap::pressing(buttons.modoru), KeyMap::Repeat::again);
    map.bind(Qt::Key_Home, KeyMap::pressing(buttons.syokigamen));
    // The lambdas below outlive this call, so they capture the buttons themselves, which must live
    // as long as the keys.
    QAbstractButton& jidou = buttons.jidou;
    QAbstractButton& tomeru = buttons.tomeru;
    // A remote's one button sends F5 and Escape by turns.
    map.bind(Qt::Key_F5,
             [&jidou, &tomeru] { return KeyMap::pressing(tomeru.isEnabled() ? tomeru : jidou)(); });
    keys->setEscapeFirst([&tomeru] { return tomeru.isEnabled() && KeyMap::pressing(tomeru)(); });
    return keys;
}

} // namespace lessons::overlap

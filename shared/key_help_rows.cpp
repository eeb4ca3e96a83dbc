/*
 * Keeps the common rows of the key list in static storage, so the span handed out stays valid
 * while the program runs.
 */
#include "key_help_rows.h"

namespace lessons {

namespace {

constexpr KeyHelpRow windowRows[] = {
    {u"Ctrl + = / Ctrl + -", u"拡大・縮小"},
    {u"Ctrl + 0", u"元の大きさ"},
    {u"F11", u"全画面（Esc で戻る）"},
    {u"Ctrl + C / Ctrl + Shift + C", u"画像をコピー（Ctrl + C は入力欄の外で）"},
    {u"Ctrl + S", u"画像を保存"},
    {u"F1", u"このキーの一覧（F1 か Esc で閉じる）"},
};

} // namespace

std::span<const KeyHelpRow> windowKeyRows() {
    return windowRows;
}

} // namespace lessons

/*
 * Sets a box's text only when the lesson's write count has changed.
 */
#include "text_box_view.h"

namespace lessons::travel {

void TextBoxView::show(const BoxText& text) {
    if (text.writes == writesShown) return;
    writesShown = text.writes;
    box.setText(text.text);
}

} // namespace lessons::travel

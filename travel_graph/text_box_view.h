#pragma once

#include "text_inputs.h"
#include "travel_shown.h"

#include <cstdint>

namespace lessons::travel {

/// Shows a text that the lesson writes in a text box: the box takes the text each time the
/// lesson has written it since, and otherwise keeps what a user may have typed into it.
class TextBoxView {
public:
    explicit TextBoxView(TextBox& box) : box(box) {}

    void show(const BoxText& text);
    TextBox& control() const { return box; }

private:
    TextBox& box;
    std::uint64_t writesShown = 0;
};

} // namespace lessons::travel

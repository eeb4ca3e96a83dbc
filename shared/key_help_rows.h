#pragma once

#include <span>

namespace lessons {

/// One line of the key help: the keys, and what they do, as a person reads them.
struct KeyHelpRow {
    const char16_t* keys;
    const char16_t* action;
};

/// The keys that every lesson's window has: its size, full screen, the picture copied or
/// saved, and the help itself.
std::span<const KeyHelpRow> windowKeyRows();

} // namespace lessons

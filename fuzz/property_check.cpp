/*
 * Routes each failed property through one process-wide handler, which prints and aborts until
 * setFailureHandler replaces it, and renders texts and doubles for the failure descriptions.
 */
#include "property_check.h"

#include <cstdio>
#include <cstdlib>

namespace lessons::fuzz {

namespace {

[[noreturn]] void printAndAbort(const std::string& description) {
    std::fprintf(stderr, "property failed: %s\n", description.c_str());
    std::abort();
}

FailureHandler handler = printAndAbort;

} // namespace

void setFailureHandler(FailureHandler h) {
    handler = h;
}

void fail(const std::string& description) {
    handler(description);
    // A handler that returns would let the check run on from a broken state.
    printAndAbort(description);
}

std::string shown(const QString& text) {
    std::string out = "\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Quotes and backslashes are escaped too, so an escape in the output can't be mistaken for
        // the text's own characters.
        if (u >= 0x20 && u < 0x7F && u != u'"' && u != u'\\') {
            out.push_back(char(u));
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04X", unsigned(u));
            out.append(code);
        }
    }
    return out + "\"";
}

std::string shown(double value) {
    char text[64];
    // Seventeen significant digits identify a double uniquely, and %a gives its bits exactly.
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

} // namespace lessons::fuzz

#pragma once

#include <QString>
#include <string>

namespace lessons::fuzz {

/// What a property check does when a property fails, given the failure's description. The
/// default prints it and aborts, so that the fuzzer keeps the input that found it; the corpus
/// replay throws instead and reports the file.
using FailureHandler = void (*)(const std::string& description);
void setFailureHandler(FailureHandler handler);
[[noreturn]] void fail(const std::string& description);

/// Fails with the description that describe() gives unless holds; describe runs only then.
template <typename Describe> void require(bool holds, Describe describe) {
    if (!holds) fail(describe());
}

/// A text with every character outside printable ASCII written as \uXXXX, and a double in
/// full: enough to rebuild the failing case by hand.
std::string shown(const QString& text);
std::string shown(double value);

} // namespace lessons::fuzz

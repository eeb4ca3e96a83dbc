#pragma once

#include <cstddef>
#include <cstdint>

namespace lessons::fuzz {

// The property checks of the fuzz targets, one per target; each takes any bytes, decodes a
// case from them, runs the code under test and fails (property_check.h) on a broken property.

/// leadingNumber of the bytes read as UTF-8, as UTF-16 and through an alphabet of the
/// characters of numbers: finite, and the value that an ASCII copy of the documented form
/// reads to by strtod, the largest double for too large and 0 for too small.
void checkNumberReading(const std::uint8_t* data, std::size_t size);

/// numberText of a double in double and in single precision: the documented form, the sign of
/// the value held, Infinity exactly for values infinite in that precision, and a text that
/// reads back within half a unit of its last significant place.
void checkNumberFormatting(const std::uint8_t* data, std::size_t size);

/// crossingTexts of any a and b, and of typed decimals against the crossings worked out
/// exactly in whole numbers wherever doubles can tell the answer.
void checkCrossingTexts(const std::uint8_t* data, std::size_t size);

/// typedWait of any text and factor against the product rounded by hand, and waitPaced of the
/// result: no pump for no time, at most ten seconds, one wait deep.
void checkTypedWait(const std::uint8_t* data, std::size_t size);

} // namespace lessons::fuzz

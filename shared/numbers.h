#pragma once

#include <QString>
#include <cstdint>

namespace lessons {

enum class Precision { Double, Single };

/// The text in which every lesson shows a number: a blank or a minus sign, then the magnitude
/// with at most 15 (double) or 7 (single) significant digits, no trailing zeros, no "0" before
/// the point. Magnitudes of 1E+15 (1E+07 single) and more, or below 1E-05, take an exponent
/// form such as " 1E+20" or "-1.5E-07". A value that is infinite in the chosen precision
/// (also a finite double beyond the single range) gives " Infinity" or "-Infinity".
QString numberText(double value, Precision precision = Precision::Double);

/// The value of the number a text begins with, read leniently: leading blanks, an optional
/// sign, digits with at most one point and an optional exponent; full-width digits, signs and
/// points count as their ASCII twins, and every dash a keyboard gives for the minus key (ー ‐ ‑
/// ‒ – − －) is a minus sign. A text without a leading number gives 0; a value too large for a
/// double gives the largest double of that sign, one too small gives 0.
double leadingNumber(const QString& text);

/// value rounded to single precision, as a float variable of the forms platform holds it;
/// magnitudes beyond its range become the infinity of their sign, as IEEE rounding gives,
/// without an out-of-range conversion. Every rounding to single precision goes through here:
/// it is never inlined, because GCC's C++ front end keeps excess precision ("fast") and may
/// otherwise drop a float conversion whose result goes straight back to double.
[[gnu::noinline]] float toSingle(double value);

/// The whole number nearest to value, a half going to the even neighbour, held within the
/// signed 32-bit range; NaN gives 0.
std::int32_t roundToInt32(double value);

/// The whole number nearest to value, a half going to the even neighbour, held within the
/// signed 16-bit range; NaN gives 0.
std::int16_t roundToInt16(double value);

} // namespace lessons

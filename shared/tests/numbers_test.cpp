/*
 * Holds the conversions between numbers and their texts, and the roundings to narrower types, to
 * worked examples. Two tables drive the writing of a number at double or single precision and the
 * reading of the number a text begins with, each row running as a test of its own. The tests after
 * them take texts too long for a table, values halfway between two results, and values beyond the
 * range of the target type.
 */
#include "numbers.h"
#include "pixels.h"

#include <gtest/gtest.h>
#include <limits>

using namespace lessons;

namespace {

// The same value can need two texts, so the precision is part of the case. The expected text is
// read up to its terminating zero.
struct TextCase {
    double value;
    Precision precision;
    const char16_t* expected;
};

class NumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesTheLessonsForm) {
    const auto& c = GetParam();
    EXPECT_EQ(numberText(c.value, c.precision), QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NumberTextTest,
    testing::Values(
        TextCase{2, Precision::Double, u" 2"}, TextCase{-2, Precision::Double, u"-2"},
        TextCase{0, Precision::Double, u" 0"}, TextCase{-0.0, Precision::Double, u" 0"},
        TextCase{0.5, Precision::Double, u" .5"}, TextCase{-0.62, Precision::Double, u"-.62"},
        TextCase{5.3999999999999995, Precision::Double, u" 5.4"},
        TextCase{0.6 * 3 * 3, Precision::Double, u" 5.4"},
        TextCase{29.5, Precision::Double, u" 29.5"}, TextCase{1200, Precision::Double, u" 1200"},
        TextCase{0.1, Precision::Double, u" .1"},
        TextCase{double(0.1f), Precision::Double, u" .100000001490116"},
        TextCase{double(0.1f), Precision::Single, u" .1"},
        TextCase{1.0 / 3, Precision::Double, u" .333333333333333"},
        TextCase{2.0 / 3, Precision::Double, u" .666666666666667"},
        TextCase{-2.0 / 3, Precision::Single, u"-.6666667"},
        TextCase{123456789012345, Precision::Double, u" 123456789012345"},
        TextCase{1e15, Precision::Double, u" 1E+15"}, TextCase{1e20, Precision::Double, u" 1E+20"},
        TextCase{-1.5e-7, Precision::Double, u"-1.5E-07"},
        TextCase{1234567, Precision::Single, u" 1234567"},
        TextCase{12345678, Precision::Single, u" 1.234568E+07"},
        TextCase{0.75, Precision::Single, u" .75"}, TextCase{1e300, Precision::Double, u" 1E+300"},
        TextCase{0.00001, Precision::Double, u" .00001"},
        TextCase{std::numeric_limits<double>::max(), Precision::Double, u" 1.79769313486232E+308"},
        // Finite doubles beyond the single range are infinite in single precision.
        TextCase{double(std::numeric_limits<float>::max()), Precision::Single, u" 3.402823E+38"},
        TextCase{1e39, Precision::Single, u" Infinity"},
        TextCase{-1e300, Precision::Single, u"-Infinity"},
        TextCase{std::numeric_limits<double>::max(), Precision::Single, u" Infinity"},
        TextCase{1e-50, Precision::Single, u" 0"},
        // A negative double too small for single precision is held there as zero.
        TextCase{-1e-50, Precision::Single, u" 0"}, TextCase{-0x1p-150, Precision::Single, u" 0"},
        TextCase{-0x1.000002p-150, Precision::Single, u"-1.401298E-45"}));

struct ReadCase {
    const char16_t* text;
    double expected;
};

class LeadingNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextBeginsWith) {
    const auto& c = GetParam();
    // Allows the few last-place units of EXPECT_DOUBLE_EQ; the text itself is shown on a failure,
    // as the numbers alone would not tell which case it was.
    EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf16(c.text)), c.expected)
        << QString::fromUtf16(c.text);
}

// Blanks before the number are skipped, the full-width one included, and reading stops at the
// first character that cannot continue it: 1.2.3 gives 1.2. An exponent without digits is left
// out, so 3e+ is 3. A text with no number at its start gives 0, as does a sign followed by a blank
// or a second sign. Too large a value becomes the largest double and not infinity, too small a one
// 0.
INSTANTIATE_TEST_SUITE_P(
    Examples, LeadingNumberTest,
    testing::Values(
        ReadCase{u"20", 20}, ReadCase{u"2x", 2}, ReadCase{u"abc", 0}, ReadCase{u"", 0},
        ReadCase{u"-0.5", -0.5}, ReadCase{u" 1.5", 1.5}, ReadCase{u"01", 1}, ReadCase{u"0.0", 0},
        ReadCase{u" 17.0", 17}, ReadCase{u"   -3", -3}, ReadCase{u"+4", 4}, ReadCase{u"1.2.3", 1.2},
        ReadCase{u".5", 0.5}, ReadCase{u"-.25", -0.25}, ReadCase{u"5.", 5}, ReadCase{u"-", 0},
        ReadCase{u".", 0}, ReadCase{u"- 5", 0}, ReadCase{u"100.5", 100.5}, ReadCase{u"1e3", 1000},
        ReadCase{u"2.5E-1", 0.25}, ReadCase{u"3e", 3}, ReadCase{u"3e+", 3},
        ReadCase{u"1e300", 1e300}, ReadCase{u"２", 2}, ReadCase{u"－１．５", -1.5},
        ReadCase{u"＋１２ｘ", 12}, ReadCase{u"\u3000７", 7},
        ReadCase{u"1e999", std::numeric_limits<double>::max()},
        ReadCase{u"-1e999", -std::numeric_limits<double>::max()}, ReadCase{u"1e-999", 0},
        // Every dash a keyboard gives for the minus key is a minus sign, before the number and
        // before its exponent.
        ReadCase{u"ー１", -1}, ReadCase{u"‐１", -1}, ReadCase{u"‑2", -2}, ReadCase{u"‒2.5", -2.5},
        ReadCase{u"–3", -3}, ReadCase{u"−.5", -0.5}, ReadCase{u"－４", -4},
        ReadCase{u"1eー2", 0.01}, ReadCase{u"２Ｅ－１", 0.2}, ReadCase{u"ーー1", 0},
        ReadCase{u"1ー2", 1}));

TEST(LeadingNumber, ReadsHugeAndOddTextsWithoutFailing) {
    // About 1e400, past the largest double of about 1.8e308, though no exponent is written.
    const QString fourHundredDigits = QString(400, u'9');
    EXPECT_EQ(leadingNumber(fourHundredDigits), std::numeric_limits<double>::max());
    EXPECT_EQ(leadingNumber(QString(400, u'９')), std::numeric_limits<double>::max());
    // The 1 stands in the 401st place after the point, so the value is 1e-401 times 1e400, which
    // is 0.1. Neither factor fits a double by itself.
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("0.") + QString(400, u'0') + "1e400"), 1e-1);
    // Whether a value beyond the range is too large or too small follows from the place of
    // its first significant digit, not from the digits before the point.
    EXPECT_EQ(leadingNumber(QStringLiteral("0.") + QString(400, u'0') + "1e10"), 0);
    // Zero and negative zero compare equal, so the sign of the result is left open.
    EXPECT_EQ(leadingNumber(QStringLiteral("-0.") + QString(400, u'0') + "1e10"), 0);
    // Zeros before the first significant digit add nothing to the size: this is 1e400.
    EXPECT_EQ(leadingNumber(QString(400, u'0') + "1e400"), std::numeric_limits<double>::max());
    // Ten zeros and the 1 make 1e-11, and with the exponent 1e309, just past the range.
    EXPECT_EQ(leadingNumber(QStringLiteral(".") + QString(10, u'0') + "1e320"),
              std::numeric_limits<double>::max());
    EXPECT_EQ(leadingNumber(QStringLiteral("12e-400")), 0);
    // An exponent of seven digits and more counts in full against as many zeros.
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("0.") + QString(1000000, u'0') + "1e1000004"),
                     1e3);
    // An exponent of thirty digits fits no built-in integer type of 64 bits, so it has to be
    // handled without overflowing.
    EXPECT_EQ(leadingNumber(QStringLiteral("1e-") + QString(30, u'9')), 0);
    EXPECT_EQ(leadingNumber(QString(100000, u' ')), 0);
    EXPECT_EQ(leadingNumber(QStringLiteral("1e") + QString(1000, u'9')),
              std::numeric_limits<double>::max());
    // Half of a surrogate pair, a zero and a noncharacter. The string is built with its length,
    // since the zero would otherwise end it.
    const QChar odd[] = {QChar(0xD800), QChar(0), QChar(0xFFFF)};
    EXPECT_EQ(leadingNumber(QString(odd, 3)), 0);
}

TEST(Rounding, GoesToTheNearestAndHalvesToTheEvenNeighbour) {
    // Halves show the even rule on both sides: 100.5 goes down to 100 and 101.5 up to 102. Values
    // out of range stop at the nearest limit and NaN gives 0. The lowest int is written as a
    // difference because 2147483648 does not fit an int literal.
    const std::pair<double, std::int32_t> cases[] = {{100.5, 100},
                                                     {101.5, 102},
                                                     {0.5, 0},
                                                     {1.5, 2},
                                                     {-0.5, 0},
                                                     {-1.5, -2},
                                                     {2.4, 2},
                                                     {2.6, 3},
                                                     {379.0625, 379},
                                                     {1e300, 2147483647},
                                                     {-1e300, -2147483647 - 1},
                                                     {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(roundToInt32(value), expected) << value;
    // Held at the limit; cut to 16 bits instead, 40000 would wrap to -25536.
    EXPECT_EQ(roundToInt16(40000), 32767);
    EXPECT_EQ(roundToInt16(-40000), -32768);
    EXPECT_EQ(roundToInt16(155.5), 156);
}

} // namespace

namespace {

// Compared with EXPECT_EQ throughout, because a neighbouring float would already be a wrong
// rounding.
TEST(Single, RoundsToTheNearestFloatAndBeyondItsRangeToInfinity) {
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(0.01), 0.0099999998f);
    EXPECT_EQ(toSingle(largest), float(largest));
    // The half step between the largest float and 2^128 is 0x1.ffffffp127, and this is the last
    // double below it.
    EXPECT_EQ(toSingle(0x1.fffffefffffffp127), float(largest)) << "just below the half step";
    // Exactly on the half step the tie goes to the even neighbour, which is 2^128 and so infinity.
    EXPECT_EQ(toSingle(0x1.ffffffp127), infinity);
    EXPECT_EQ(toSingle(-1e300), -infinity);
    // Far below half the smallest float, about 7e-46, so nothing is left of it.
    EXPECT_EQ(toSingle(1e-50), 0.0f);
}

} // namespace

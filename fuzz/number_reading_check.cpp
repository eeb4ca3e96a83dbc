/*
 * Reads the same bytes as three texts: decoded as UTF-8, paired into UTF-16 units, and mapped byte
 * by byte onto an alphabet of number characters. For each text, a second reader turns the
 * characters into ASCII, cuts out the leading number and gives it to strtod. leadingNumber must
 * return a finite value equal to that one. The first text to fail ends the check.
 */
#include "fuzz_checks.h"
#include "numbers.h"
#include "property_check.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace lessons::fuzz {

namespace {

// The characters of numbers in every form the lessons read, one byte picking one of them:
// long runs of digits, signs and points in any mix come up often.
constexpr std::u16string_view numberAlphabet =
    u"0123456789０１２３４５６７８９+-＋－ー‐‑‒–−..．．eEｅＥ \t\u3000x";

// The documented reading, done apart from the code under test: the characters turned to
// ASCII by the table below, the number's text cut out by its grammar, then strtod.
char asciiTwin(char16_t c) {
    constexpr std::u16string_view fullWidthDigits = u"０１２３４５６７８９";
    constexpr std::u16string_view minusSigns = u"-ー‐‑‒–−－";
    if (c >= u'0' && c <= u'9') return char(c);
    // The string lists the digits in order, so the index is the digit's value: ７ is found at 7 and
    // gives '7'.
    if (const auto d = fullWidthDigits.find(c); d != std::u16string_view::npos)
        return char('0' + d);
    if (minusSigns.find(c) != std::u16string_view::npos) return '-';
    if (c == u'+' || c == u'＋') return '+';
    if (c == u'.' || c == u'．') return '.';
    if (c == u'e' || c == u'E' || c == u'ｅ' || c == u'Ｅ') return 'e';
    // No branch of the grammar accepts '?', so an unknown character ends the number.
    return '?';
}

double referenceReading(const QString& text) {
    std::string ascii;
    for (const QChar c : text)
        ascii.push_back(c == u' ' || c == u'\t' || c == u'\u3000' ? ' ' : asciiTwin(c.unicode()));

    std::size_t i = ascii.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    std::string number;
    // Only one sign is taken; in "--5" the second stops the scan before a digit, and the result is
    // 0.
    if (ascii[i] == '+' || ascii[i] == '-') number.push_back(ascii[i++]);
    bool digits = false, point = false;
    for (; i < ascii.size(); ++i) {
        if (ascii[i] >= '0' && ascii[i] <= '9') {
            digits = true;
        } else if (ascii[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number.push_back(ascii[i]);
    }
    // A sign or point without digits gives plain 0, so "-." is not negative zero, while "-0" is.
    if (!digits) return 0;
    if (i < ascii.size() && ascii[i] == 'e') {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < ascii.size() && (ascii[j] == '+' || ascii[j] == '-'))
            exponent.push_back(ascii[j++]);
        const std::size_t first = j;
        while (j < ascii.size() && ascii[j] >= '0' && ascii[j] <= '9')
            exponent.push_back(ascii[j++]);
        // An exponent counts only with a digit: "2e+" reads as 2, "2e+3" as 2000.
        if (j > first) number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value)) return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

void checkReading(const QString& text) {
    const double value = leadingNumber(text);
    require(std::isfinite(value),
            [&] { return "leadingNumber(" + shown(text) + ") is " + shown(value); });
    const double expected = referenceReading(text);
    // Since -0.0 == 0.0 holds, the sign bits are compared as well.
    require(value == expected && std::signbit(value) == std::signbit(expected), [&] {
        return "leadingNumber(" + shown(text) + ") is " + shown(value) + ", read as documented " +
               shown(expected);
    });
}

} // namespace

void checkNumberReading(const std::uint8_t* data, std::size_t size) {
    checkReading(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));

    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    // The low byte comes first, so 0x35 0x00 gives '5'; an odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < size; i += 2)
        utf16[qsizetype(i / 2)] = QChar(char16_t(data[i] | data[i + 1] << 8));
    checkReading(utf16);

    QString numberChars(qsizetype(size), Qt::Uninitialized);
    // Kept inputs decode through the alphabet's order and length, so changing either changes what
    // they test.
    for (std::size_t i = 0; i < size; ++i)
        numberChars[qsizetype(i)] = QChar(numberAlphabet[data[i] % numberAlphabet.size()]);
    checkReading(numberChars);
}

} // namespace lessons::fuzz

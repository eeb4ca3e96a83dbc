#include "numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace lessons {

namespace {

// Digits and decimal exponent of |value| rounded to `digits` significant digits: value equals
// 0.d1d2d3... x 10^(exponent + 1), with trailing zeros removed from the digits.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal decimalOf(double magnitude, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
    // buffer: d.ddddde[+-]xx
    std::string text(buffer);
    const auto e = text.find('e');
    Decimal result;
    result.exponent = std::stoi(text.substr(e + 1));
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') result.digits.push_back(text[i]);
    }
    while (result.digits.size() > 1 && result.digits.back() == '0')
        result.digits.pop_back();
    return result;
}

QString plainForm(const Decimal& d) {
    std::string text;
    if (d.exponent < 0) {
        text.push_back('.');
        text.append(std::size_t(-d.exponent - 1), '0');
        text.append(d.digits);
    } else {
        const auto whole = std::size_t(d.exponent) + 1;
        if (d.digits.size() <= whole) {
            text.append(d.digits);
            text.append(whole - d.digits.size(), '0');
        } else {
            text.append(d.digits, 0, whole);
            text.push_back('.');
            text.append(d.digits, whole, std::string::npos);
        }
    }
    return QString::fromStdString(text);
}

QString exponentForm(const Decimal& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) {
        text.push_back('.');
        text.append(d.digits, 1, std::string::npos);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    text.append(exponent);
    return QString::fromStdString(text);
}

char asciiOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'０' && u <= u'９') return char('0' + (u - u'０'));
    switch (u) {
    case u'＋':
        return '+';
    // Every dash a keyboard may give for the minus key: the kana prolonged sound mark (what
    // a Japanese keyboard types in kana mode), the hyphens, the figure and en dashes, the
    // minus sign and its full-width form.
    case u'ー':
    case u'‐':
    case u'‑':
    case u'‒':
    case u'–':
    case u'−':
    case u'－':
        return '-';
    case u'．':
        return '.';
    case u'ｅ':
        return 'e';
    case u'Ｅ':
        return 'E';
    default:
        return u < 0x80 ? char(u) : '\0';
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

QString numberText(double value, Precision precision) {
    if (std::isnan(value)) return QStringLiteral(" NaN");
    // The value held in the chosen precision decides the text, its sign too: a negative double
    // too small for single precision is held there as zero.
    const double held = precision == Precision::Single ? double(toSingle(value)) : value;
    const QString sign =
        std::signbit(held) && held != 0 ? QStringLiteral("-") : QStringLiteral(" ");
    if (std::isinf(held)) return sign + QStringLiteral("Infinity");
    if (held == 0) return QStringLiteral(" 0");
    const int digits = precision == Precision::Single ? 7 : 15;
    const Decimal d = decimalOf(std::fabs(held), digits);
    const bool plain = d.exponent < digits && d.exponent >= -5;
    return sign + (plain ? plainForm(d) : exponentForm(d));
}

double leadingNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\u3000'))
        ++i;

    std::string number;
    bool negative = false;
    if (i < n && (asciiOf(text[i]) == '+' || asciiOf(text[i]) == '-')) {
        negative = asciiOf(text[i]) == '-';
        ++i;
    }
    bool point = false;
    // The decimal exponent of the first significant digit (1 for "12", -3 for ".004"): with
    // the written exponent it tells an overflow from an underflow.
    long long leadExponent = 0;
    bool significant = false;
    long long wholeDigits = 0;
    long long fractionZeros = 0;
    for (; i < n; ++i) {
        const char c = asciiOf(text[i]);
        if (isDigit(c)) {
            if (!significant && c != '0') {
                significant = true;
                leadExponent = point ? -(fractionZeros + 1) : 0;
            }
            if (!point && significant) ++wholeDigits;
            if (point && !significant) ++fractionZeros;
            number.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
            number.push_back('.');
        } else {
            break;
        }
    }
    if (number.find_first_of("0123456789") == std::string::npos) return 0;

    // An exponent counts only when at least one digit follows the letter (and its sign).
    long long exponent = 0;
    if (i < n && (asciiOf(text[i]) == 'e' || asciiOf(text[i]) == 'E')) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (asciiOf(text[j]) == '+' || asciiOf(text[j]) == '-')) {
            expNegative = asciiOf(text[j]) == '-';
            ++j;
        }
        if (j < n && isDigit(asciiOf(text[j]))) {
            // Held from 10^12 on: no text has as many digits before its first significant one,
            // so such an exponent tells an overflow or an underflow all the same.
            for (; j < n && isDigit(asciiOf(text[j])); ++j) {
                if (exponent < 1000000000000) exponent = exponent * 10 + (asciiOf(text[j]) - '0');
            }
            if (expNegative) exponent = -exponent;
            number.push_back('e');
            number.append(std::to_string(exponent));
        }
    }

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large becomes the largest double; too small becomes zero.
        if (wholeDigits > 0) leadExponent = wholeDigits - 1;
        const bool tooLarge = leadExponent + exponent > 0;
        value = tooLarge ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

float toSingle(double value) {
    // The largest float plus half of its last step: from here on, rounding reaches infinity.
    constexpr double roundsToInfinity = 0x1.ffffffp127;
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::fabs(value) >= roundsToInfinity) return value < 0 ? -infinity : infinity;
    return float(value);
}

std::int32_t roundToInt32(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);
    if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(r);
}

std::int16_t roundToInt16(double value) {
    const std::int32_t r = roundToInt32(value);
    if (r > 32767) return 32767;
    if (r < -32768) return -32768;
    return std::int16_t(r);
}

} // namespace lessons

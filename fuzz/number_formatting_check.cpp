#include "fuzz_checks.h"
#include "fuzz_input.h"
#include "numbers.h"
#include "property_check.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace lessons::fuzz {

namespace {

// The value a precision holds: a double as it is, or rounded to the nearest float, where
// from the largest float plus half its last step on the rounding reaches infinity.
double heldValue(double value, Precision precision) {
    if (precision == Precision::Double || std::isnan(value)) return value;
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::fabs(value) > largest) {
        const double beyond = std::fabs(value) >= 0x1.ffffffp127 ? HUGE_VAL : largest;
        return std::copysign(beyond, value);
    }
    const volatile float rounded = float(value);
    return rounded;
}

// A number text taken apart by the documented grammar: a blank or a minus, then "0", or
// digits with at most one point, no "0" before it and no zero at the end after it, or one
// digit from 1 to 9, more digits after a point, and "E", a sign and two or more digits.
struct Parts {
    bool negative = false;
    bool exponentForm = false;
    std::string digits; // the significant digits, from the first that is not 0
    int leadPlace = 0;  // the decimal place of the first significant digit
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<Parts> parts(const std::string& text) {
    if (text.size() < 2 || (text[0] != ' ' && text[0] != '-')) return std::nullopt;
    Parts p;
    p.negative = text[0] == '-';
    const std::string body = text.substr(1);
    if (body == "0") return p;
    const auto e = body.find('E');
    const std::string mantissa = body.substr(0, e);
    const auto point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
    if (point != std::string::npos && (fraction.empty() || fraction.back() == '0'))
        return std::nullopt;
    if (mantissa.empty() || (!whole.empty() && whole[0] == '0')) return std::nullopt;
    for (const char c : whole + fraction)
        if (!isDigit(c)) return std::nullopt;
    if (e != std::string::npos) {
        p.exponentForm = true;
        const std::string exponent = body.substr(e + 1);
        if (whole.size() != 1 || exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-'))
            return std::nullopt;
        for (std::size_t i = 1; i < exponent.size(); ++i)
            if (!isDigit(exponent[i])) return std::nullopt;
        p.digits = whole + fraction;
        p.leadPlace = std::atoi(exponent.c_str());
    } else if (!whole.empty()) {
        p.digits = whole + fraction;
        p.leadPlace = int(whole.size()) - 1;
    } else {
        const auto first = fraction.find_first_not_of('0');
        p.digits = fraction.substr(first);
        p.leadPlace = -int(first) - 1;
    }
    while (p.digits.size() > 1 && p.digits.back() == '0')
        p.digits.pop_back();
    return p;
}

void checkFormatting(double value, Precision precision) {
    const double held = heldValue(value, precision);
    const QString text = numberText(value, precision);
    const int significant = precision == Precision::Single ? 7 : 15;
    auto context = [&] {
        return "numberText(" + shown(value) +
               (precision == Precision::Single ? ", single" : ", double") + ") = " + shown(text);
    };
    if (std::isnan(held)) {
        require(text == u" NaN", context);
        return;
    }
    if (std::isinf(held)) {
        require(text == (held < 0 ? u"-Infinity" : u" Infinity"), context);
        return;
    }
    const auto p = parts(text.toStdString());
    require(p.has_value(), [&] { return context() + " is not of the documented form"; });
    require(p->negative == (held < 0), [&] { return context() + " has the wrong sign"; });
    require(p->digits.empty() == (held == 0), [&] { return context() + ": zero or not"; });
    if (held == 0) return;
    require(int(p->digits.size()) <= significant,
            [&] { return context() + " has too many significant digits"; });

    // The text reads back within half a unit of its last significant place, with a step of
    // the long double read for its own rounding; leadingNumber reads it as strtod does, the
    // largest double standing for a text beyond the range.
    const std::string ascii = text.toStdString();
    const long double read = std::strtold(ascii.c_str(), nullptr);
    const long double halfUnit = 0.5L * std::pow(10.0L, p->leadPlace - significant + 1);
    const long double off = std::fabs(read - (long double)held);
    require(off <= halfUnit * (1 + 1e-15L) + std::fabs(read) * 0x1p-63L, [&] {
        return context() + " reads back as " + shown(double(read)) +
               ", off by more than half a unit";
    });
    double readDouble = std::strtod(ascii.c_str(), nullptr);
    if (std::isinf(readDouble))
        readDouble = std::copysign(std::numeric_limits<double>::max(), readDouble);
    require(leadingNumber(text) == readDouble,
            [&] { return context() + " reads back otherwise through leadingNumber"; });
    // Magnitudes of 10^significant and more, or below 1E-05, as they are written, take the
    // exponent form.
    const long double magnitude = std::fabs(read);
    const bool plain = magnitude >= 1e-5L && magnitude < std::pow(10.0L, significant);
    require(p->exponentForm != plain, [&] { return context() + ": plain or exponent form"; });
}

} // namespace

void checkNumberFormatting(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t kind = in.byte();
    double value = 0;
    switch (kind % 3) {
    case 0:
        value = in.take<double>();
        break;
    case 1:
        value = in.take<float>();
        break;
    default: {
        // A whole number times a power of ten, rounded once: values at the edges of the
        // decimal places and of the forms come up often.
        const auto mantissa = in.take<std::int64_t>();
        const int exponent = in.take<std::int16_t>() % 340;
        const std::string decimal = std::to_string(mantissa) + "e" + std::to_string(exponent);
        value = std::strtod(decimal.c_str(), nullptr);
    }
    }
    checkFormatting(value, Precision::Double);
    checkFormatting(value, Precision::Single);
}

} // namespace lessons::fuzz

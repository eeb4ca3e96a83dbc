#include "crossings.h"
#include "fuzz_checks.h"
#include "fuzz_input.h"
#include "property_check.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace lessons::fuzz {

using graph_equation::crossingTexts;
using graph_equation::PlacedText;

namespace {

__extension__ typedef __int128 Whole;

constexpr long double unitRoundoff = 0x1p-53L;
// How far beyond the rounding of doubles a crossing must lie from a whole number or a
// hundredth for the check to hold the code to the exact answer.
constexpr long double margin = 64;

Whole wholeSqrt(Whole n) {
    auto r = Whole(std::sqrt((long double)n));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

Whole power10(int n) {
    Whole p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::string decimalDigits(Whole n) {
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(n % 10)));
        n /= 10;
    } while (n > 0);
    return digits;
}

// value / 10^scale in the lessons' number form, written from its decimal digits; nothing
// when it has more significant digits than a double's text shows.
std::optional<QString> decimalText(Whole value, int scale) {
    if (value == 0) return QStringLiteral(" 0");
    std::string text = value < 0 ? "-" : " ";
    std::string digits = decimalDigits(value < 0 ? -value : value);
    while (digits.back() == '0') {
        digits.pop_back();
        --scale;
    }
    if (digits.size() > 15) return std::nullopt;
    const int size = int(digits.size());
    const int leadPlace = size - 1 - scale;
    if (leadPlace >= 15 || leadPlace < -5) {
        text.push_back(digits[0]);
        if (size > 1) text.append(".").append(digits, 1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", leadPlace < 0 ? '-' : '+',
                      std::abs(leadPlace));
        text += exponent;
    } else if (scale <= 0) {
        text.append(digits).append(std::size_t(-scale), '0');
    } else if (size > scale) {
        text.append(digits, 0, std::size_t(size - scale))
            .append(".")
            .append(digits, std::size_t(size - scale));
    } else {
        text.append(".").append(std::size_t(scale - size), '0').append(digits);
    }
    return QString::fromStdString(text);
}

std::string shown(const std::vector<PlacedText>& texts) {
    std::string out;
    for (const auto& t : texts)
        out.append(" ")
            .append(fuzz::shown(t.text))
            .append(" at (")
            .append(std::to_string(t.x))
            .append(", ")
            .append(std::to_string(t.y))
            .append(")");
    return out;
}

struct Line {
    double a = 0, b = 0, originX = 0, originY = 0;
    int pixelsPerUnit = 22;
};

std::string shown(const Line& l) {
    return "crossingTexts(" + fuzz::shown(l.a) + ", " + fuzz::shown(l.b) + ", " +
           std::to_string(l.originX) + ", " + std::to_string(l.originY) + ", " +
           std::to_string(l.pixelsPerUnit) + ") =";
}

// The coordinates of a text: "（" x "," y ")" exact, "(" x "…," y "…)" cut.
struct Coordinates {
    bool cut = false;
    QString x, y;
};

std::optional<Coordinates> coordinates(const QString& text) {
    Coordinates c;
    QString inner;
    if (text.startsWith(u'（') && text.endsWith(u')')) {
        inner = text.mid(1, text.size() - 2);
    } else if (text.startsWith(u'(') && text.endsWith(u"…)")) {
        c.cut = true;
        inner = text.mid(1, text.size() - 3);
    } else {
        return std::nullopt;
    }
    const QString comma = c.cut ? QStringLiteral("…,") : QStringLiteral(",");
    const auto at = inner.indexOf(comma);
    if (at < 0) return std::nullopt;
    c.x = inner.left(at);
    c.y = inner.mid(at + comma.size());
    return c;
}

double readNumber(const QString& number) {
    return std::strtod(number.toStdString().c_str(), nullptr);
}

bool isNumberText(const QString& number) {
    if (number.size() < 2 || (number[0] != u' ' && number[0] != u'-')) return false;
    for (const QChar c : number.mid(1))
        if (!(c.isDigit() || c == u'.' || c == u'E' || c == u'+' || c == u'-')) return false;
    return true;
}

// What holds for every line: at most two texts, a lone message at its place, coordinates in
// one form with finite numbers, y never below zero, the larger crossing first, and texts
// wherever the crossings and their squares lie within double range.
void checkAnyLine(const Line& l, const std::vector<PlacedText>& texts) {
    auto context = [&] { return shown(l) + shown(texts); };
    require(texts.size() <= 2, context);
    const long double a = l.a, d = a * a + 4 * (long double)l.b;
    const long double reach = std::fabs(a) + std::sqrt(std::fabs(d));
    if (std::isfinite(l.a) && std::isfinite(l.b) && std::fabs(d) < 0x1p1000L &&
        reach * reach < 0x1p1000L)
        require(!texts.empty(), [&] { return context() + ": no text for a line in range"; });
    if (texts.size() == 1 && texts[0].text == u"交点はありません") {
        require(texts[0].x == 350 && texts[0].y == 430, context);
        return;
    }
    std::vector<double> xs;
    for (const auto& t : texts) {
        const auto c = coordinates(t.text);
        require(c.has_value(), [&] { return context() + ": not a crossing's text"; });
        require(c->cut == coordinates(texts[0].text)->cut,
                [&] { return context() + ": exact and cut texts mixed"; });
        require(isNumberText(c->x) && isNumberText(c->y) && c->y[0] == u' ',
                [&] { return context() + ": a number is not finite, or y is negative"; });
        require(std::isfinite(t.x) && std::isfinite(t.y),
                [&] { return context() + ": placed off any finite place"; });
        const double x = readNumber(c->x), y = readNumber(c->y);
        if (!c->cut && std::fabs(x) > 1e-140 && std::fabs(x) < 1e150)
            require(std::fabs(y - x * x) <= 1e-13 * x * x,
                    [&] { return context() + ": y is not the square of x"; });
        xs.push_back(x);
    }
    if (xs.size() == 2) require(xs[0] >= xs[1], [&] { return context() + ": smaller first"; });
}

// A crossing's text as the exact numbers give it: its form, and each coordinate's number
// unless that lies too near a hundredth for doubles to tell or has more digits than a text
// shows; and where the text stands.
struct Expected {
    bool cut = false;
    std::optional<QString> x, y;
    long double left = 0, top = 0;
    long double slackLeft = 0, slackTop = 0;
};

// The line through typed decimals a = A / 10^j and b = B / 10^m, worked out in whole numbers
// over the common denominator E = 10^e: a = A' / E, b = B' / E², the discriminant is N / E²
// with N = A'² + 4B', and the crossings are (A' ± √N) / 2E. The code is held to the exact
// texts unless a crossing lies so near a whole number or a hundredth, without lying on it,
// that the rounding of doubles could put it on either side.
void checkTypedLine(const Line& l, const std::vector<PlacedText>& texts, Whole A, int j, Whole B,
                    int m) {
    const int e = std::max(j, (m + 1) / 2);
    const Whole E = power10(e), a1 = A * power10(e - j), b1 = B * power10(2 * e - m);
    if (a1 > 100000000 || a1 < -100000000 || b1 > Whole(25e15) || b1 < -Whole(25e15)) return;
    const Whole N = a1 * a1 + 4 * b1;
    const long double e1 = (long double)E, p = l.pixelsPerUnit;
    // The rounding of a·a + 4·b from the doubles of the typed decimals, in units of N.
    const long double noise =
        4 * unitRoundoff * ((long double)(a1 * a1) + 4 * std::fabs((long double)b1));
    auto context = [&] { return shown(l) + shown(texts); };
    auto expect = [&](const std::vector<Expected>& expected) {
        require(texts.size() == expected.size(),
                [&] { return context() + ": " + std::to_string(expected.size()) + " expected"; });
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Expected& x = expected[i];
            const auto c = coordinates(texts[i].text);
            auto number = [](const std::optional<QString>& n) {
                return n ? fuzz::shown(*n) : std::string("?");
            };
            require(c && c->cut == x.cut && (!x.x || c->x == *x.x) && (!x.y || c->y == *x.y), [&] {
                return context() + ": expected " + (x.cut ? "cut " : "exact ") + number(x.x) +
                       ", " + number(x.y);
            });
            require(std::fabs(texts[i].x - x.left) <= x.slackLeft &&
                        std::fabs(texts[i].y - x.top) <= x.slackTop,
                    [&] { return context() + ": placed elsewhere"; });
        }
    };
    if (N < 0) {
        if (-(long double)N > margin * noise)
            require(texts.size() == 1 && texts[0].text == u"交点はありません",
                    [&] { return context() + ": no crossing expected"; });
        return;
    }
    if (N > 0 && (long double)N <= margin * noise) return; // touching, or all but

    const Whole r = wholeSqrt(N);
    const bool squareN = r * r == N;
    const long double rootN = std::sqrt((long double)N), s = rootN / e1;
    // How far the root of the discriminant and the crossings may lie off from rounding.
    const long double sNoise = (N > 0 ? noise / (2 * rootN * e1) : 0) + 4 * unitRoundoff * s;
    const bool exact = squareN && r % E == 0;
    if (!exact && std::fabs(s - std::nearbyint(s)) <= margin * sNoise) return;

    const long double big = ((long double)a1 + (a1 < 0 ? -rootN : rootN)) / (2 * e1);
    const long double small = N == 0 ? big : -((long double)b1 / (e1 * e1)) / big;
    const long double bigNoise = sNoise / 2 + 2 * unitRoundoff * std::fabs(big);
    const long double smallNoise =
        std::fabs(small) * (3 * unitRoundoff + (big != 0 ? bigNoise / std::fabs(big) : 0));
    struct Root {
        long double x, noise;
        int sign;
    };
    const Root roots[] = {{std::fmax(big, small), big >= small ? bigNoise : smallNoise, 1},
                          {std::fmin(big, small), big >= small ? smallNoise : bigNoise, -1}};
    auto place = [&](const Root& root, long double left, bool cut, std::optional<QString> x,
                     std::optional<QString> y) {
        const long double slack = 1e-9L * (1 + std::fabs(root.x) * p);
        return Expected{cut,
                        std::move(x),
                        std::move(y),
                        l.originX + root.x * p + left,
                        l.originY - root.x * root.x * p - 15,
                        slack + 2 * margin * root.noise * p,
                        slack * (1 + std::fabs(root.x)) +
                            4 * margin * std::fabs(root.x) * root.noise * p};
    };

    if (exact) {
        std::vector<Expected> expected;
        for (const Root& root : roots) {
            const Whole twice = a1 + root.sign * r; // the crossing is twice / 2E = 5·twice / 10E
            expected.push_back(place(root, root.sign > 0 ? 10 : -100, false,
                                     decimalText(5 * twice, e + 1),
                                     decimalText(25 * twice * twice, 2 * e + 2)));
            if (N == 0) break;
        }
        expect(expected);
        return;
    }

    std::vector<Expected> expected;
    for (const Root& root : roots) {
        // 100x = 50(A' ± √N) / E and 100x² = 25(A' ± √N)² / E²: whole numbers only where √N is.
        const Whole twice = a1 + root.sign * r;
        const long double x100 = 100 * root.x, y100 = x100 * root.x;
        const bool xOnHundredth = squareN && (50 * twice) % E == 0;
        const bool yOnHundredth = (squareN && (25 * twice * twice) % (E * E) == 0) ||
                                  (a1 == 0 && (25 * N) % (E * E) == 0);
        const long double xNoise = 100 * root.noise;
        const long double yNoise =
            100 * (2 * std::fabs(root.x) * root.noise + 4 * unitRoundoff * root.x * root.x);
        std::optional<QString> x, y;
        if (xOnHundredth || std::fabs(x100 - std::nearbyint(x100)) > margin * xNoise)
            x = decimalText(xOnHundredth ? 50 * twice / E : Whole(std::trunc(x100)), 2);
        if (yOnHundredth || std::fabs(y100 - std::nearbyint(y100)) > margin * yNoise)
            y = decimalText(yOnHundredth ? Whole(std::nearbyint(y100)) : Whole(std::floor(y100)),
                            2);
        expected.push_back(place(root, root.sign > 0 ? 10 : -210, true, x, y));
    }
    expect(expected);
}

} // namespace

void checkCrossingTexts(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t kind = in.byte();
    Line l;
    l.originX = in.take<std::int16_t>() % 2000;
    l.originY = in.take<std::int16_t>() % 2000;
    l.pixelsPerUnit = 1 + in.byte();
    if (kind % 4 == 0) {
        l.a = in.take<double>();
        l.b = in.take<double>();
        checkAnyLine(l, crossingTexts(l.a, l.b, l.originX, l.originY, l.pixelsPerUnit));
        return;
    }
    const Whole A = in.take<std::int32_t>() % 100000000;
    const int j = in.byte() % 5;
    const Whole B = in.take<std::int64_t>() % 10000000000000;
    const int m = in.byte() % 9;
    // The doubles that reading the typed decimals gives: each the nearest to its decimal.
    l.a = double(A) / double(power10(j));
    l.b = double(B) / double(power10(m));
    const auto texts = crossingTexts(l.a, l.b, l.originX, l.originY, l.pixelsPerUnit);
    checkAnyLine(l, texts);
    checkTypedLine(l, texts, A, j, B, m);
}

} // namespace lessons::fuzz

/*
 * Reads decimal text into floating-point values and rounds values so that midpoints go to the even
 * neighbour. Both public parsers run the same template, which takes off blanks and the sign,
 * settles the named values itself and leaves the digits to from_chars. Rounding to a whole number
 * is plain arithmetic, while rounding to decimals goes through the value's decimal text and back.
 * Nothing is kept between calls.
 */
#include "base/NumberParse.h"

#include <cmath>
#include <string>

namespace base {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The power of ten of the first significant digit of a plain decimal text ("123.4" 2, "0.05" -2, "1e-400" -400).
long decimalExponent(std::string_view text) {
    size_t e = text.find_first_of("eE");
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view exp = text.substr(e + 1);
        // from_chars takes a minus but no plus, so without this "1e+5" would count as exponent 0.
        if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
        text = text.substr(0, e);
    }
    size_t point = text.find('.');
    if (point == std::string_view::npos) point = text.size();
    size_t first = text.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    long position = first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
    return position + exponent;
}

template <class F>
std::optional<F> parseFloating(std::string_view text) {
    text = detail::trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (equalsIgnoringCase(text, "infinity") || text == "\xE2\x88\x9E")
        return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    if (equalsIgnoringCase(text, "nan")) return std::numeric_limits<F>::quiet_NaN();
    // Only digits, one point and an exponent: from_chars would also take "inf", "nan(...)" and such.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) return std::nullopt;
    F value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Tested before the error, so an out-of-range number with junk behind it ("1e-400x") is
    // refused instead of read as zero.
    if (end != text.data() + text.size()) return std::nullopt;
    // from_chars gives the same error at both ends of the range and leaves value untouched, so the
    // text's own exponent decides: "1e-400" reads as zero, "1e400" as nothing.
    if (error == std::errc::result_out_of_range) {
        // Too small is zero; too large is out of range.
        if (decimalExponent(text) < 0) return negative ? -F{0} : F{0};
        return std::nullopt;
    }
    if (error != std::errc()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<double> parseDouble(std::string_view text) {
    return parseFloating<double>(text);
}
std::optional<float> parseFloat(std::string_view text) {
    return parseFloating<float>(text);
}

double roundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return floor + 1;
    if (diff < 0.5) return floor;
    // For -2.5 the floor is -3 and fmod gives -1, so the result is -2. Comparing with 0 suits both
    // signs, since fmod keeps the sign of its first operand.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

double roundHalfEven(double value, int decimals) {
    if (!std::isfinite(value) || decimals < 0 || decimals > 15) return value;
    // Work on the shortest decimal text, so 2.675 counts as the midpoint it was written as.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return value;
    std::string text(buffer, end);
    size_t point = text.find('.');
    // A text with no more decimals than wanted is already round. Past this line rest has at least
    // one digit, which rest[0] relies on.
    if (point == std::string::npos || text.size() - point - 1 <= static_cast<size_t>(decimals)) return value;
    bool negative = text[0] == '-';
    std::string digits = text.substr(negative ? 1 : 0);
    point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);
    std::string rest = digits.substr(point + 1 + decimals);
    bool up = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    // An exact half goes up only from an odd last digit: 2.675 at 2 keeps 267 and becomes 2.68,
    // while 2.665 keeps 266 and stays 2.66.
    if (rest[0] == '5' && !up) up = (kept.back() - '0') % 2 == 1;
    if (up) {
        // The carry runs left through the nines and may need a new leading digit: 9.995 at 2 keeps
        // 999, turns it into 000, then 1000, which reads as 10.00.
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0)
            ++kept[i];
        else
            kept.insert(kept.begin(), '1');
    }
    std::string result =
        (negative ? "-" : "") + kept.substr(0, kept.size() - decimals) + "." + kept.substr(kept.size() - decimals);
    double rounded = 0;
    std::from_chars(result.data(), result.data() + result.size(), rounded);
    return rounded;
}

}  // namespace base

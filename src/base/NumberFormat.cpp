/*
 * Turns numbers into text by standard formats such as "N2" or custom patterns such as "#,##0.00",
 * and fills numbered places in a text. A number first becomes decimal digits with a scale, so that
 * rounding, grouping and scaling work on decimal digits and not on binary floating point. The
 * format then decides the path: a letter that the number's type supports is written directly,
 * while anything else is split into sections, of which one is chosen and written token by token.
 * Text filling cuts out each place and hands its format to the argument, which comes back to the
 * same number formatting.
 */
#include "base/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace base {
namespace {

// A number as decimal digits: value = 0.d1d2d3... × 10^scale. No leading zeros; an empty digit list is zero.
struct Digits {
    bool negative = false;
    std::string digits;
    // 1234.5 is "12345" with scale 4, and 0.05 is "5" with scale -1.
    int scale = 0;

    bool isZero() const { return digits.empty(); }
    // Restores the form above after the digits change. Dropping trailing zeros leaves the scale
    // alone, as the digits are a fraction; each leading zero dropped lowers it by one, so "0012"
    // with scale 4 becomes "12" with scale 2.
    void trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        size_t lead = digits.find_first_not_of('0');
        if (lead == std::string::npos) {
            digits.clear();
            scale = 0;
            return;
        }
        digits.erase(0, lead);
        scale -= static_cast<int>(lead);
    }
    /// Keeps the digits left of position `keep` (counted from the first digit), rounding half away from zero.
    void roundAt(int keep) {
        // A negative position means the value is below a tenth of the unit rounded to, so it
        // becomes zero.
        if (keep < 0) {
            digits.clear();
            return trim();
        }
        if (static_cast<size_t>(keep) >= digits.size()) return;
        // 9.96 to one decimal is "996" with scale 1 and keep 2: the 6 rounds up, both nines turn
        // to zero, and the inserted 1 raises the scale to 2, giving 10. With keep 0, a first digit
        // of 5 or more likewise leaves a single 1.
        bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++scale;
            }
        }
        trim();
    }
    /// Digit at position `i` from the first one, '0' beyond the known digits.
    char at(int i) const { return i >= 0 && static_cast<size_t>(i) < digits.size() ? digits[i] : '0'; }
};

Digits fromUnsigned(uint64_t value, bool negative) {
    Digits d;
    d.negative = negative;
    if (value == 0) return d;
    d.digits = std::to_string(value);
    d.scale = static_cast<int>(d.digits.size());
    d.trim();
    return d;
}

Digits fromSigned(int64_t value) {
    // Negating in unsigned arithmetic also covers the lowest int64_t, whose magnitude no int64_t
    // can hold.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return fromUnsigned(magnitude, value < 0);
}

// `significant` 0 asks for the shortest round-trip digits.
template <class F>
Digits fromFloat(F value, int significant) {
    Digits d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    char buffer[64];
    auto magnitude = std::fabs(value);
    auto result =
        significant > 0
            ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significant - 1)
            : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    std::string_view text(buffer, result.ptr - buffer);  // d.ddddde±xx
    size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    // from_chars accepts no plus sign.
    if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    // The text has one digit before the point while Digits has none: 5e-02 becomes "5" with scale
    // -1.
    d.scale = exponent + 1;
    d.trim();
    return d;
}

std::string withSign(const Digits& d, std::string body) {
    // fixedText calls this after rounding, so -0.04 to one decimal reads "0.0" and not "-0.0".
    return d.negative && !d.isZero() ? "-" + body : body;
}

// Integer and fraction digits of a number rounded to `decimals` places.
std::string fixedText(Digits d, int decimals, bool group) {
    // Rounding may change the scale, so the steps below read it anew. 1234.567 with two decimals
    // and grouping keeps 6 digits, "123457", and gives "1,234.57".
    d.roundAt(d.scale + decimals);
    std::string whole;
    for (int i = 0; i < d.scale; ++i) whole += d.at(i);
    if (whole.empty()) whole = "0";
    if (group) {
        std::string grouped;
        for (size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
            grouped += whole[i];
        }
        whole = std::move(grouped);
    }
    if (decimals > 0) {
        whole += '.';
        // For 0.05 the scale is -1: at(-1) gives the 0 and at(0) the 5.
        for (int i = 0; i < decimals; ++i) whole += d.at(d.scale + i);
    }
    return withSign(d, whole);
}

std::string generalText(const Digits& d, int maxDigits) {
    // Unlike withSign, this keeps the sign of a negative zero.
    if (d.isZero()) return d.negative ? "-0" : "0";
    std::string out = d.negative ? "-" : "";
    // Plain notation serves scales from -3 to maxDigits: 0.0001 has scale -3 and stays as it is,
    // while 0.00001 has scale -4 and becomes "1E-05", with at least two exponent digits.
    if (d.scale > maxDigits || d.scale < -3) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        int exponent = d.scale - 1;
        out += exponent < 0 ? "E-" : "E+";
        std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2) e.insert(0, "0");
        return out + e;
    }
    if (d.scale <= 0) return out + "0." + std::string(-d.scale, '0') + d.digits;
    for (int i = 0; i < d.scale; ++i) out += d.at(i);
    if (static_cast<size_t>(d.scale) < d.digits.size()) out += "." + d.digits.substr(d.scale);
    return out;
}

// --- custom formats ---

struct Token {
    enum Kind { Zero, Hash, Point, Comma, Percent, Text } kind;
    std::string text;
};

std::vector<Token> tokenize(std::string_view section) {
    std::vector<Token> tokens;
    // Joins neighbouring literal text into one token, which also puts the bytes of a multi-byte
    // character back together.
    auto literal = [&](std::string_view s) {
        if (!tokens.empty() && tokens.back().kind == Token::Text)
            tokens.back().text += s;
        else
            tokens.push_back({Token::Text, std::string(s)});
    };
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
            case '0':
                tokens.push_back({Token::Zero, {}});
                break;
            case '#':
                tokens.push_back({Token::Hash, {}});
                break;
            case '.':
                tokens.push_back({Token::Point, {}});
                break;
            case ',':
                tokens.push_back({Token::Comma, {}});
                break;
            case '%':
                tokens.push_back({Token::Percent, {}});
                break;
            case '\\':
                if (i + 1 < section.size()) literal(section.substr(++i, 1));
                break;
            case '\'':
            case '"': {
                size_t end = section.find(c, i + 1);
                // An unclosed quote runs to the end of the section.
                if (end == std::string_view::npos) end = section.size();
                literal(section.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            default:
                literal(section.substr(i, 1));
        }
    }
    return tokens;
}

// Splits at semicolons that are neither quoted nor escaped. Quotes and backslashes stay in the
// views for tokenize to resolve. There is always at least one section, which customText relies on.
std::vector<std::string_view> splitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// What one section asks for: where its point is, its digit places on each side, grouping and scaling.
struct Layout {
    // applySection unpacks these fields by position, so their order must match its structured
    // binding.
    int point = -1, intPlaces = 0, minInt = 0, fracPlaces = 0, minFrac = 0, percent = 0, thousandScale = 0;
    bool group = false;
};

Layout layoutOf(const std::vector<Token>& tokens) {
    Layout l;
    bool seenZeroInt = false;
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        switch (tokens[i].kind) {
            case Token::Zero:
            case Token::Hash:
                if (l.point < 0) {
                    ++l.intPlaces;
                    if (tokens[i].kind == Token::Zero) seenZeroInt = true;
                    // Each place from the first 0 on must be filled: "#0##" has 4 places and
                    // minInt 3.
                    if (seenZeroInt) ++l.minInt;
                } else {
                    ++l.fracPlaces;
                    // The last 0 sets the minimum: "0.0#0#" has 4 decimal places and minFrac 3.
                    if (tokens[i].kind == Token::Zero) l.minFrac = l.fracPlaces;
                }
                break;
            case Token::Point:
                if (l.point < 0) l.point = i;
                break;
            case Token::Percent:
                ++l.percent;
                break;
            default:
                break;
        }
    }
    // Commas: between integer places they group; right after the last integer place they divide by 1000 each.
    const int intEnd = l.point < 0 ? static_cast<int>(tokens.size()) : l.point;
    int lastIntPlace = -1, firstIntPlace = -1;
    for (int i = 0; i < intEnd; ++i)
        if (tokens[i].kind == Token::Zero || tokens[i].kind == Token::Hash) {
            lastIntPlace = i;
            if (firstIntPlace < 0) firstIntPlace = i;
        }
    for (int i = 0; i < intEnd; ++i) {
        if (tokens[i].kind != Token::Comma) continue;
        // "0,," has two scaling commas, so 12000000 becomes 12, while the comma of "#,##0" groups.
        // A comma ahead of the first place does neither.
        if (i > lastIntPlace)
            ++l.thousandScale;
        else if (i > firstIntPlace)
            l.group = true;
    }
    return l;
}

// The number as the section writes it: scaled and rounded to its decimal places.
Digits scaled(Digits d, const Layout& l) {
    // Percent signs and scaling commas only shift the scale, and do so before rounding: 0.25 under
    // "0%" goes from scale 0 to 2 and reads 25. Zero keeps scale 0, as trim leaves it.
    if (!d.isZero()) d.scale += 2 * l.percent - 3 * l.thousandScale;
    d.roundAt(d.scale + l.fracPlaces);
    return d;
}

// Writes `d` through one section. `sign` is whether a negative value gets "-".
std::string applySection(Digits number, const std::vector<Token>& tokens, bool sign) {
    const Layout layout = layoutOf(tokens);
    const auto [point, intPlaces, minInt, fracPlaces, minFrac, percent, thousandScale, group] = layout;
    const Digits d = scaled(number, layout);

    std::string whole;
    for (int i = 0; i < d.scale; ++i) whole += d.at(i);
    // A value below 1 has no integer digits, so "#.##" writes 0.5 as ".5" while "0.##" pads it to
    // "0.5".
    if (static_cast<int>(whole.size()) < minInt) whole.insert(0, minInt - whole.size(), '0');
    std::string frac;
    for (int i = 0; i < fracPlaces; ++i) frac += d.at(d.scale + i);
    while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();

    // Second pass: write. Surplus integer digits go at the first integer place.
    std::string out;
    int intSeen = 0, fracSeen = 0;
    const int wholeLen = static_cast<int>(whole.size());
    auto putDigit = [&](int index) {  // index into `whole`
        out += whole[index];
        int right = wholeLen - 1 - index;
        if (group && right > 0 && right % 3 == 0) out += ',';
    };
    // Digits are matched to places from the right, so literal text may stand among them: 5551234
    // under "000-0000" gives "555-1234".
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        const Token& t = tokens[i];
        bool beforePoint = point < 0 || i < point;
        switch (t.kind) {
            case Token::Zero:
            case Token::Hash:
                if (beforePoint) {
                    int fromRight = intPlaces - 1 - intSeen;  // digit position this place stands for
                    // 1234567 under "#,##0" has 7 digits for 4 places: the first place writes the
                    // surplus 1, 2 and 3 and then its own 4; commas follow where 6 and 3 digits
                    // remain, giving "1,234,567".
                    if (intSeen == 0)
                        for (int k = 0; k < wholeLen - intPlaces; ++k) putDigit(k);
                    // A place left of the number's first digit writes nothing, so "###" shows 5 as
                    // "5".
                    if (fromRight < wholeLen) putDigit(wholeLen - 1 - fromRight);
                    ++intSeen;
                } else {
                    if (fracSeen < static_cast<int>(frac.size())) out += frac[fracSeen];
                    ++fracSeen;
                }
                break;
            case Token::Point:
                // The point appears only with a fraction digit after it: 3 under "0.##" is "3".
                if (i == point && !frac.empty()) out += '.';
                break;
            case Token::Percent:
                out += '%';
                break;
            case Token::Text:
                out += t.text;
                break;
            case Token::Comma:
                break;
        }
    }
    // The test for a point lets a section of bare text write only that text. 12.5 under ".00"
    // stands at ".50" here and becomes "12.50".
    if (intPlaces == 0 && wholeLen > 0 && point >= 0) {
        // No integer place ("#.0" has one; ".00" has none): the integer digits still show, before the point.
        size_t at = out.find('.');
        out.insert(at == std::string::npos ? 0 : at, whole);
    }
    // Judged by the digits left after rounding, so -0.4 under "0" gives "0". The minus goes ahead
    // of any leading text: -5 under "$0" is "-$5".
    bool zero = whole.find_first_not_of('0') == std::string::npos && frac.find_first_not_of('0') == std::string::npos;
    return sign && d.negative && !zero ? "-" + out : out;
}

// With sections: positive and zero; negative (written without a sign); zero. A value that rounds to zero in its own
// section is written by the zero section, or without a sign by the first one when there is none.
std::string customText(const Digits& d, std::string_view format) {
    auto sections = splitSections(format);
    auto first = tokenize(sections[0]);
    if (sections.size() == 1) return applySection(d, first, true);
    const bool hasZero = sections.size() >= 3 && !sections[2].empty();
    auto zeroText = [&] { return applySection(Digits{}, hasZero ? tokenize(sections[2]) : first, false); };
    if (d.negative && !d.isZero()) {
        // An empty second section leaves negatives to the first one, which then has to write the
        // minus.
        if (sections[1].empty()) {
            if (hasZero && scaled(d, layoutOf(first)).isZero()) return zeroText();
            return applySection(d, first, true);
        }
        auto second = tokenize(sections[1]);
        // Under "0.0;(0.0);none", -2 gives "(2.0)", while -0.04 rounds to zero and gives "none".
        if (scaled(d, layoutOf(second)).isZero()) return zeroText();
        return applySection(d, second, false);
    }
    if (hasZero && scaled(d, layoutOf(first)).isZero()) return zeroText();
    return applySection(d, first, true);
}

struct Standard {
    char letter;
    std::optional<int> precision;
};

// Reads one letter plus up to two characters that form a number, as in "N2". Anything else, such
// as "0.00", returns nothing and is then treated as a custom format. An empty format means G.
std::optional<Standard> standardFormat(std::string_view format) {
    if (format.empty()) return Standard{'G', {}};
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    std::string_view rest = format.substr(1);
    if (rest.empty()) return Standard{c, {}};
    if (rest.size() > 2) return std::nullopt;
    int n = 0;
    auto r = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    if (r.ec != std::errc() || r.ptr != rest.data() + rest.size()) return std::nullopt;
    return Standard{c, n};
}

std::string hexText(uint64_t bits, int minDigits, bool upper) {
    std::string out;
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // Runs at least once, so zero yields "0".
    do {
        out.insert(out.begin(), alphabet[bits & 15]);
        bits >>= 4;
    } while (bits);
    if (static_cast<int>(out.size()) < minDigits) out.insert(0, minDigits - out.size(), '0');
    return out;
}

// Integers: standard formats as above, "X" on the two's complement for negatives.
std::string formatInteger(const Digits& d, uint64_t bits, std::string_view format) {
    auto standard = standardFormat(format);
    if (!standard) return customText(d, format);
    switch (standard->letter) {
        case 'N':
        case 'n':
            return fixedText(d, standard->precision.value_or(2), true);
        case 'F':
        case 'f':
            return fixedText(d, standard->precision.value_or(2), false);
        case 'D':
        case 'd': {
            // Trailing zeros were trimmed off and come back from the scale: 1500 is "15" with
            // scale 4. The width leaves the sign out, so -5 under "D3" is "-005".
            std::string body = d.isZero() ? "0" : d.digits + std::string(d.scale - d.digits.size(), '0');
            int width = standard->precision.value_or(0);
            if (static_cast<int>(body.size()) < width) body.insert(0, width - body.size(), '0');
            return withSign(d, body);
        }
        case 'X':
        case 'x':
            return hexText(bits, standard->precision.value_or(0), standard->letter == 'X');
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            // A 64-bit integer has at most 20 digits, so a limit of 64 rules out the exponent
            // form.
            return generalText(d, 64);
        default:
            return customText(d, format);
    }
}

template <class F>
std::string formatFloating(F value, std::string_view format, int customDigits, int maxDigits) {
    // NaN and the infinities have no digits to lay out, so they ignore the format.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    auto standard = standardFormat(format);
    // Custom formats start from a limited number of significant digits, which hides binary noise:
    // 0.1 + 0.2 as a double gives the digits "3" here, against "30000000000000004" in the shortest
    // form used below.
    if (!standard) return customText(fromFloat(value, customDigits), format);
    Digits shortest = fromFloat(value, 0);
    switch (standard->letter) {
        case 'N':
        case 'n':
            return fixedText(shortest, standard->precision.value_or(2), true);
        case 'F':
        case 'f':
            return fixedText(shortest, standard->precision.value_or(2), false);
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            return generalText(shortest, maxDigits);
        default:
            return customText(fromFloat(value, customDigits), format);
    }
}

constexpr int kFloatCustomDigits = 7, kDoubleCustomDigits = 15;
// These are the largest scales that generalText writes without an exponent: a float of 1e8 prints
// in full, 1e9 as "1E+09".
constexpr int kFloatRoundTripDigits = 9, kDoubleRoundTripDigits = 17;

}  // namespace

std::string formatNumber(int64_t value, std::string_view format) {
    // The raw bits go along for X, which prints the two's complement: -1 becomes sixteen F digits.
    return formatInteger(fromSigned(value), static_cast<uint64_t>(value), format);
}
std::string formatNumber(uint64_t value, std::string_view format) {
    return formatInteger(fromUnsigned(value, false), value, format);
}
std::string formatNumber(double value, std::string_view format) {
    return formatFloating(value, format, kDoubleCustomDigits, kDoubleRoundTripDigits);
}
std::string formatNumber(float value, std::string_view format) {
    return formatFloating(value, format, kFloatCustomDigits, kFloatRoundTripDigits);
}

std::string toText(float value) {
    return formatNumber(value, "");
}
std::string toText(double value) {
    return formatNumber(value, "");
}

std::string FormatArg::text(std::string_view format) const {
    return std::visit(
        [&](auto v) -> std::string {
            if constexpr (std::is_same_v<decltype(v), std::string_view>)
                return std::string(v);
            else
                return formatNumber(v, format);
        },
        m_value);
}

// Fills places of the form {index,width:format}. Doubled braces give one brace, a lone closing
// brace is kept, and a place that is malformed or whose index has no argument is copied unchanged.
// After an unclosed opening brace the rest is copied as it stands. Inserted text is not scanned
// again.
std::string formatText(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            out += c;
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        std::string_view place = pattern.substr(i + 1, close - i - 1);
        std::string_view format;
        // The format is cut off before the width is sought, because it may hold commas itself, as
        // in "{0:#,##0}".
        if (size_t colon = place.find(':'); colon != std::string_view::npos) {
            format = place.substr(colon + 1);
            place = place.substr(0, colon);
        }
        int width = 0;
        if (size_t comma = place.find(','); comma != std::string_view::npos) {
            std::string_view w = place.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            auto r = std::from_chars(w.data(), w.data() + w.size(), width);
            // This value lies beyond the limit tested below, so the place is then rejected as
            // malformed.
            if (r.ec != std::errc() || r.ptr != w.data() + w.size()) width = 1 << 20;  // not well formed
            place = place.substr(0, comma);
        }
        size_t index = 0;
        auto r = std::from_chars(place.data(), place.data() + place.size(), index);
        bool wellFormed = !place.empty() && r.ec == std::errc() && r.ptr == place.data() + place.size() &&
                          std::abs(width) < (1 << 16);
        if (!wellFormed || index >= args.size()) {
            out += pattern.substr(i, close - i + 1);
        } else {
            std::string text = args[index].text(format);
            size_t pad = static_cast<size_t>(std::abs(width));
            if (text.size() < pad) {
                // A positive width aligns right, a negative one left: "{0,5:F1}" with 2.25 gives
                // two spaces and "2.3".
                if (width > 0)
                    text.insert(0, pad - text.size(), ' ');
                else
                    text.append(pad - text.size(), ' ');
            }
            out += text;
        }
        i = close;
    }
    return out;
}

std::string formatText(std::string_view pattern, std::span<const std::string> args) {
    // Strings become arguments so that both overloads share one parser; a format after the colon
    // has no effect on them.
    std::vector<FormatArg> converted(args.begin(), args.end());
    return formatText(pattern, std::span<const FormatArg>(converted));
}

}  // namespace base

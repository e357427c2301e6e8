#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace base {

/// Number texts in the formats the game names, the same on every device: "," between groups of three digits, "." before
/// decimals, "-" for negatives. Midpoints round away from zero, as the game's formats always did; a figure whose rule
/// sends halves to the even neighbour (a loading panel's percent, a count-down's seconds) is rounded with
/// `roundHalfEven` (NumberParse.h) before it is written.
///
/// Standard formats: "N" or "n" with decimals ("N0" gives 1,284,500), "F" with decimals ("F2" gives 1234.50), "D" with
/// a minimum digit count (integers), "X"/"x" with a minimum digit count (hex of integers), "G", "R" or "" (the default
/// text, see toText). A missing count means 2 for N and F.
///
/// Custom formats: "0" a digit or a zero, "#" a digit when there is one, "." the decimal point (written only when a
/// decimal follows), "," between digit places groups by thousands and right of them divides by 1000, "%" multiplies by
/// 100, "\x" and quoted text are literal, ";" separates positive, negative and zero sections ("00" gives 07, "##.#%"
/// of 0.1234 gives 12.3%, "0." gives 3 for 2.5).
///
/// Floating-point values are taken at their shortest round-trip digits for standard formats and at 7 (float) or 15
/// (double) significant digits for custom ones; a value that rounds to zero shows no sign.
std::string formatNumber(int64_t value, std::string_view format);
std::string formatNumber(uint64_t value, std::string_view format);
std::string formatNumber(double value, std::string_view format);
std::string formatNumber(float value, std::string_view format);

template <std::integral T>
std::string formatNumber(T value, std::string_view format) {
    if constexpr (std::is_signed_v<T>)
        return formatNumber(static_cast<int64_t>(value), format);
    else
        return formatNumber(static_cast<uint64_t>(value), format);
}

/// The default text of a number: the shortest digits that read back to the same value, in scientific notation ("1E+09",
/// "1E-05") only when the exponent is at least 9 (float) or 17 (double), or -5 and below. NaN, Infinity and -Infinity
/// by name.
std::string toText(float value);
std::string toText(double value);

/// One argument of a composite format.
class FormatArg {
public:
    FormatArg(std::string_view text) : m_value(text) {}  // NOLINT: implicit, so calls read like the pattern.
    FormatArg(const std::string& text) : m_value(std::string_view(text)) {}  // NOLINT
    FormatArg(const char* text) : m_value(std::string_view(text)) {}         // NOLINT
    template <std::integral T>
        requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T value) {  // NOLINT
        if constexpr (std::is_signed_v<T>)
            m_value = static_cast<int64_t>(value);
        else
            m_value = static_cast<uint64_t>(value);
    }
    FormatArg(bool value) : m_value(std::string_view(value ? "True" : "False")) {}  // NOLINT
    FormatArg(float value) : m_value(value) {}                                      // NOLINT
    FormatArg(double value) : m_value(value) {}                                     // NOLINT

    /// The argument in a number format; texts ignore the format.
    std::string text(std::string_view format) const;

private:
    std::variant<std::string_view, int64_t, uint64_t, float, double> m_value;
};

/// Fills the places of a pattern: "{0}", "{1:N0}", "{2,5}" (right-aligned in 5), "{2,-5:00}" (left-aligned); "{{" and
/// "}}" are braces. A place whose argument is missing, or that is not well formed, stays as written.
std::string formatText(std::string_view pattern, std::span<const FormatArg> args);
inline std::string formatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
    return formatText(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}
/// The same with texts as the arguments (message places filled from a list of texts).
std::string formatText(std::string_view pattern, std::span<const std::string> args);

}  // namespace base

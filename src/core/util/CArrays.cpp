/*
 * Writes arrays as text and splits or reformats lists of texts. The bracketed overloads share one
 * helper and differ only in how they render an element, while the overload with a separator joins
 * the texts plainly.
 */
#include "core/util/CArrays.h"

#include <fmt/format.h>

#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "engine/scene/Object.h"

namespace core {

namespace {

// The callable renders a single element. The comma goes before each element but the first, so none
// trails.
template <class T, class F>
std::string bracketed(std::span<const T> ary, F&& text) {
    std::string out = "[";
    for (size_t i = 0; i < ary.size(); ++i) {
        if (i > 0) out += ", ";
        out += text(ary[i]);
    }
    return out + "]";
}

template <class T>
std::string decimals(std::span<const T> ary) {
    return bracketed(ary, [](T v) { return std::to_string(v); });
}

}  // namespace

std::string CArrays::ToString(std::span<const bool> ary) {
    return bracketed(ary, [](bool v) { return std::string(v ? "True" : "False"); });
}
std::string CArrays::ToString(std::span<const uint8_t> ary) {
    // The byte is promoted to int, so 65 is written as "65" and not as a letter.
    return bracketed(ary, [](uint8_t v) { return std::to_string(v); });
}
std::string CArrays::ToString(std::span<const char> ary) {
    // Built as a one-character string, because to_string would write the character's code.
    return bracketed(ary, [](char v) { return std::string(1, v); });
}
std::string CArrays::ToString(std::span<const double> ary) {
    return bracketed(ary, [](double v) { return base::toText(v); });
}
std::string CArrays::ToString(std::span<const float> ary) {
    return bracketed(ary, [](float v) { return base::toText(v); });
}
std::string CArrays::ToString(std::span<const int16_t> ary) {
    return decimals(ary);
}
std::string CArrays::ToString(std::span<const int64_t> ary) {
    return decimals(ary);
}
std::string CArrays::ToString(std::span<const int32_t> ary) {
    return decimals(ary);
}
std::string CArrays::ToString(std::span<const std::string> ary) {
    return bracketed(ary, [](const std::string& v) { return v; });
}
std::string CArrays::ToString(std::span<engine::Object* const> ary) {
    // A null object still takes its place between the commas, so positions in the log line stay
    // right.
    return bracketed(ary, [](const engine::Object* v) { return v ? v->name() : std::string(); });
}

std::string CArrays::ToString(std::span<const std::string> ary, std::string_view separator) {
    // An empty array gives an empty text here, not "[]".
    return fmt::format("{}", fmt::join(ary, separator));
}

std::vector<std::string> CArrays::stringToAryObject(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // For "a,,b" the start moves from 0 to 2 to 3, giving "a", "" and then "b" as the rest.
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The rest is added even when it is empty, so the result has at least one piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string>& CArrays::fillComma(std::vector<std::string>& ary) {
    for (std::string& element : ary) {
        // The elements are changed in place. A number beyond the 32-bit range, such as
        // "3000000000", does not parse and keeps its text.
        if (const auto number = base::parseInt32(element)) element = base::formatNumber(*number, "N0");
    }
    return ary;
}

}  // namespace core

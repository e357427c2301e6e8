#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// The reading rules every data table shares: records are lines at line feeds, fields are the pieces between tabs
// (an empty piece is a field), columns count from 0 and numbers are read leniently.
namespace ReadFile {

/// The pieces of `text` between separators, empty ones kept: n separators give n + 1 pieces, so an empty text is one
/// empty piece. The views point into `text`.
std::vector<std::string_view> splitText(std::string_view text, char separator);
inline std::vector<std::string_view> splitLines(std::string_view text) {
    return splitText(text, '\n');
}
inline std::vector<std::string_view> splitFields(std::string_view line) {
    return splitText(line, '\t');
}

/// A decimal number with blanks and a sign allowed; 0 for anything else.
int32_t toInt(std::string_view field);

}  // namespace ReadFile

#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The readers of the data tables. A table is tab-separated text: one record a line, fields by position, an empty
/// field between two tabs still a field. Numbers are read leniently (blanks and a sign allowed, 0 when a field does
/// not parse) unless a table says otherwise. Every reader builds a new, unchanging table from the whole text; a row
/// that cannot be built ends the reading, keeping the rows before it.
namespace ReadFile {

/// A row that cannot be built: the reading of its file ends here.
class RowFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Splits at every `separator`; "" gives one empty piece.
std::vector<std::string_view> splitText(std::string_view text, char separator);

/// The fields of one line.
class Fields {
public:
    explicit Fields(std::string_view line) : m_fields(splitText(line, '\t')) {}
    size_t size() const { return m_fields.size(); }

    /// The text of a column; a RowFault when the line is shorter.
    std::string_view text(size_t column) const;
    /// A lenient whole number: 0 when it does not parse.
    int32_t integer(size_t column) const;
    uint32_t unsignedInteger(size_t column) const;
    /// "1" (leniently) is on, anything else off.
    bool flag(size_t column) const { return integer(column) == 1; }

private:
    std::vector<std::string_view> m_fields;
};

/// A whole number that must parse: a RowFault otherwise.
int32_t strictInteger(std::string_view text);
/// A comma list of bets: an entry that does not parse is logged ("int.TryParse error:") and left out.
std::vector<int32_t> readBetList(std::string_view text);
/// A comma list of up to four bets into four slots: an entry that does not parse is logged and its slot stays 0; a
/// fifth entry is a RowFault.
std::array<int32_t, 4> readBetSlots(std::string_view text);

/// Where a reading ended early: the line (from 1) and why.
struct ReadStop {
    size_t line = 0;
    std::string reason;
};

/// Calls `build(fields)` for each line in order until one throws. An empty last line (the text's final line feed)
/// ends the reading quietly. Returns the stop, if the reading ended early.
template <class Build>
std::optional<ReadStop> forEachRow(std::string_view text, Build&& build) {
    const auto lines = splitText(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i + 1 == lines.size() && lines[i].empty() && i > 0) break;
        try {
            build(Fields(lines[i]));
        } catch (const std::exception& e) {
            return ReadStop{i + 1, e.what()};
        }
    }
    return std::nullopt;
}

/// Logs a reading that ended early under the reader's own words.
void logStop(std::string_view what, const ReadStop& stop);

}  // namespace ReadFile

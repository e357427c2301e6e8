/*
 * Cuts table text into pieces and turns them into texts, numbers and bet lists. The pieces are
 * views into the caller's text, so that text must outlive them. A RowFault thrown here is caught
 * by forEachRow, which turns it into a ReadStop for logStop.
 */
#include "core/tables/TableText.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "base/NumberParse.h"

namespace ReadFile {

std::vector<std::string_view> splitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const auto at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        // After a trailing separator an empty view remains, and the next pass pushes it as the
        // last piece: "a," gives "a" and "".
        text.remove_prefix(at + 1);
    }
}

std::string_view Fields::text(size_t column) const {
    if (column >= m_fields.size()) throw RowFault(fmt::format("{} fields, column {} is read", m_fields.size(), column));
    return m_fields[column];
}

int32_t Fields::integer(size_t column) const {
    // Only a field that does not parse becomes 0; a missing column still throws from text().
    return base::parseInt32(text(column)).value_or(0);
}

uint32_t Fields::unsignedInteger(size_t column) const {
    return base::parseUInt32(text(column)).value_or(0);
}

int32_t strictInteger(std::string_view text) {
    const auto value = base::parseInt32(text);
    if (!value) throw RowFault(fmt::format("'{}' is no number", text));
    return *value;
}

// Left-out entries close the gap: "10,x,30" gives 10, 30.
std::vector<int32_t> readBetList(std::string_view text) {
    std::vector<int32_t> bets;
    for (std::string_view entry : splitText(text, ',')) {
        if (const auto bet = base::parseInt32(entry))
            bets.push_back(*bet);
        else
            base::log::info("int.TryParse error:{}", entry);
    }
    return bets;
}

// Positions are kept here: "10,x,30" gives 10, 0, 30, 0.
std::array<int32_t, 4> readBetSlots(std::string_view text) {
    std::array<int32_t, 4> slots{};
    const auto entries = splitText(text, ',');
    if (entries.size() > slots.size()) throw RowFault(fmt::format("'{}' holds more than four bets", text));
    for (size_t i = 0; i < entries.size(); ++i) {
        if (const auto bet = base::parseInt32(entries[i]))
            slots[i] = *bet;
        else
            base::log::info("int.TryParse error:{}", entries[i]);
    }
    return slots;
}

void logStop(std::string_view what, const ReadStop& stop) {
    base::log::warn("{} (line {}: {})", what, stop.line, stop.reason);
}

}  // namespace ReadFile

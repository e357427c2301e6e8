/*
 * Keeps numbered texts in one library object and fills their places with arguments. Loading splits
 * the file into lines and fields and stores the texts by number; a lookup falls back to the number
 * itself. The form with arguments checks the text against the argument count before it formats.
 * All static calls share the object in the slot, which getInstance creates and ClearLibrary
 * destroys.
 */
#include "core/messages/CMessageLibrary.h"

#include <vector>

#include "base/Log.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "core/util/CArrays.h"

namespace core {

namespace {

constexpr std::string_view kLineBreak = "\n";

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const auto at = text.find(separator);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

std::string expandLineBreaks(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The bounds test keeps a lone backslash at the end of the text; a backslash before
        // another character is copied unchanged too.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += kLineBreak;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

/// Checks a composite format against the number of its arguments: every "{" opens a place "index[,width][:format]"
/// with an index below `count`, braces outside places are doubled. The reason, or empty when it is well formed.
std::string formatFault(std::string_view pattern, size_t count) {
    // With two arguments, "{0,5:N0} of {1}" passes: the first place is cut to "0,5", the width 5
    // is taken off, and index 0 is below 2. "{2}" would fail.
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                ++i;
                continue;
            }
            return "a '}' that closes nothing";
        }
        if (c != '{') continue;
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            ++i;
            continue;
        }
        const auto close = pattern.find('}', i);
        if (close == std::string_view::npos) return "a '{' that is never closed";
        std::string_view place = pattern.substr(i + 1, close - i - 1);
        // The format goes first, because it may hold commas of its own: "{0:#,##0}" must leave
        // "0", not a width.
        if (const auto colon = place.find(':'); colon != std::string_view::npos) place = place.substr(0, colon);
        if (const auto comma = place.find(','); comma != std::string_view::npos) {
            if (!base::parseInt32(place.substr(comma + 1))) return "a place with a bad width";
            place = place.substr(0, comma);
        }
        while (!place.empty() && place.back() == ' ') place.remove_suffix(1);
        const auto index = base::parseInteger<uint32_t>(place);
        // The first character must be a digit, whatever signs or blanks the number parser might
        // accept.
        if (!index || place.empty() || place.front() < '0' || place.front() > '9') return "a place that is no number";
        if (*index >= count) return "a place beyond the arguments";
        // Continues behind the place; the loop's own step passes the closing brace.
        i = close;
    }
    return {};
}

}  // namespace

std::unique_ptr<CMessageLibrary>& CMessageLibrary::slot() {
    static std::unique_ptr<CMessageLibrary> library;
    return library;
}

CMessageLibrary& CMessageLibrary::getInstance() {
    auto& library = slot();
    if (!library) library = std::make_unique<CMessageLibrary>();
    return *library;
}

void CMessageLibrary::ClearLibrary() {
    // Destroys the object, so a reference from getInstance must not be kept across this call.
    slot().reset();
}

void CMessageLibrary::SetLibraryTranslation(std::string_view _sSystem, std::string_view) {
    for (std::string& line : splitAt(_sSystem, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto fields = splitAt(line, '\t');
        // A number with an empty text still has two fields and is stored as an empty message.
        if (fields.size() != 2) continue;
        const auto number = base::parseInt32(fields[0]);
        if (!number) continue;
        // Leaves a number that is already held, also one from an earlier call. New texts for the
        // same numbers therefore need ClearLibrary first.
        m_Library.try_emplace(*number, expandLineBreaks(fields[1]));
    }
}

std::string CMessageLibrary::GetTextContent(int32_t _iCode) const {
    const auto it = m_Library.find(_iCode);
    return it == m_Library.end() ? std::to_string(_iCode) : it->second;
}

std::string CMessageLibrary::GetSystemMsg(int32_t _iKey) {
    // Reads the slot directly, so a lookup does not create a library.
    const auto& library = slot();
    return library ? library->GetTextContent(_iKey) : std::to_string(_iKey);
}

std::string CMessageLibrary::GetSystemMsg(int32_t index, std::string_view sArg, bool bFillComma) {
    // A missing number gives its own decimal text, which has no braces, so it passes the check and
    // comes back unchanged.
    const std::string pattern = GetSystemMsg(index);
    std::vector<std::string> pieces = splitAt(sArg, ',');
    // Must follow the split: the separators it adds would otherwise cut one number into several
    // arguments. An empty argument text still counts as one, empty, piece.
    if (bFillComma) CArrays::fillComma(pieces);
    if (const std::string fault = formatFault(pattern, pieces.size()); !fault.empty()) {
        base::log::warn("system message {}: {} in \"{}\"", index, fault, pattern);
        return std::to_string(index);
    }
    return base::formatText(pattern, std::span<const std::string>(pieces));
}

}  // namespace core

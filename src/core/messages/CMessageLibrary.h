#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace core {

/// The numbered system messages: nearly every text a player reads. Filled from the built-in text at start-up and
/// replaced by the language file each time the requisite files are read. A number it does not hold reads as the
/// number. Engine thread.
///
/// File format: one message a line, `NUMBER<TAB>TEXT`, line feeds between lines (a carriage return at a line's end
/// is dropped). A line with no tab, a second tab or a number that does not parse is skipped; the first line of a
/// number wins. `\n` in a text (backslash, n) is a line break.
class CMessageLibrary {
public:
    /// The library, made empty on first use.
    static CMessageLibrary& getInstance();
    /// Empties the library and forgets it, so that the next use starts an empty one.
    static void ClearLibrary();

    /// Adds the lines of `_sSystem`; `sName` (the file's name) is not used.
    void SetLibraryTranslation(std::string_view _sSystem, std::string_view sName = {});

    /// The text of a number, or the number in decimal when there is no library yet or it lacks the number.
    static std::string GetSystemMsg(int32_t _iKey);
    /// The text of `index` with its places {0}, {1}... filled from `sArg` split at commas; with `bFillComma` a piece
    /// that is a whole number gets thousands separators. A place beyond the pieces or a malformed text logs a warning
    /// and gives the number in decimal.
    static std::string GetSystemMsg(int32_t index, std::string_view sArg, bool bFillComma);

    std::string GetTextContent(int32_t _iCode) const;
    bool contains(int32_t code) const { return m_Library.contains(code); }
    size_t size() const { return m_Library.size(); }

private:
    static std::unique_ptr<CMessageLibrary>& slot();
    std::unordered_map<int32_t, std::string> m_Library;
};

}  // namespace core

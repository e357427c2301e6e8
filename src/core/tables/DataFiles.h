#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// The requisite data files: the thirteen tables and the two language files, read at start-up from the packed copies
/// and again after each patch download. Engine thread.
class DataFiles {
public:
    /// Their names, the language files with `language` in their language place ("readSystem.en_us.ver").
    static std::vector<std::string> names(std::string_view language);
    /// Hands a file's text to its reader: a table to the game data manager (or the item settings), the system
    /// messages to a fresh message library, the forbidden words to the filter. False for a name that is none of them.
    static bool read(std::string_view name, std::string_view text, std::string_view language);
};

}  // namespace core

#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// The nickname rule, one for the client's nickname field and the practice server. A name is judged in this order:
/// its weighted length (capitals and every character outside ASCII count 2, the rest 1) must not pass 20; no
/// space-separated word of it may be a forbidden word, in any letter case; and it holds only ASCII letters and
/// digits, the ideographs U+4E00 to U+9FA5 and blanks. An empty name is refused without a message of its own.
struct NicknameRule {
    static constexpr int kLimit = 20;
    static constexpr int kTooLong = 1204;
    static constexpr int kCharacters = 1205;
    static constexpr int kForbidden = 1206;
    static constexpr int kEmpty = -1;

    static int weight(std::string_view utf8);
    static bool allowed(char16_t c);
    /// 0 when the name may be taken, else kEmpty or the refusal's message number. `isForbidden` is asked about the
    /// whole name.
    static int refusal(std::string_view name, const std::function<bool(std::string_view)>& isForbidden);
    /// Whether a space-separated word of `name` is one of `words` (held in lower case) in any letter case.
    static bool hasForbiddenWord(std::string_view name, const std::vector<std::string>& words);
};

/// A line of the forbidden-word list: `TYPE<TAB>WORD[<TAB>...]`; the word is held in lower case.
struct ForbiddenWord {
    std::string word;
    int32_t type = 0;
};
/// The entries of the list's text; a line of fewer than two fields, or whose type is no number, is skipped.
std::vector<ForbiddenWord> readForbiddenWords(std::string_view text);

/// Lower case of the ASCII capitals and of the two-byte capitals (Latin-1, Latin Extended-A, Greek, Cyrillic); every
/// character keeps its byte length, so positions in the result are positions in the text.
std::string lowerCase(std::string_view text);

}  // namespace base

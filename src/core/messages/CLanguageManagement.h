#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// The type of a forbidden word. As a filter `ALL` takes every entry; as an entry's type every value but `SYSTEM`
/// follows the individual rule.
enum class EForbiddenWordType : int32_t { ALL = 0, INDEVENT = 1, SYSTEM = 2 };

/// How a text is compared with the words: `COMPLETE` the whole text equals a word, `BLURRY` a word occurs in it; the
/// `SEMANTICS_` forms apply the same rule to each space-separated piece.
enum class EComparisonMode { COMPLETE = 0, BLURRY = 1, SEMANTICS_COMPLETE = 2, SEMANTICS_BLURRY = 3 };

struct ForbiddenWordData {
    std::string m_sWord;               // lower case
    int32_t m_eForbiddenWordType = 0;  // as the file gives it
};

/// The forbidden-word filter of nicknames and chat. File: one entry a line, `TYPE<TAB>WORD[<TAB>...]`; a line whose
/// first field is no number is skipped, duplicates stay. Empty (every check false) until its file is read. Engine
/// thread.
class CLanguageManagement {
public:
    static constexpr char SEPARATED = ' ';
    static constexpr std::string_view kReplacement = "*";

    static CLanguageManagement& getInstance();

    /// Replaces the list by the entries of `sData`; the other arguments are not used.
    void init(std::string_view sData, std::string_view sName = {}, std::string_view sError = {});
    bool _bInit() const { return m_bInit; }
    const std::vector<ForbiddenWordData>& words() const { return m_forbiddenworddataList; }

    /// Whether the text holds a forbidden word. The nickname check is (`SEMANTICS_COMPLETE`, `ALL`), the chat check
    /// (`SEMANTICS_BLURRY`, `INDEVENT`).
    bool IsForbiddenWord(EComparisonMode _eComparisonMode, EForbiddenWordType _eForbiddenWordType,
                         std::string_view _sWord) const;
    /// The text with its forbidden words replaced by stars.
    std::string getForbiddenWordReplace(EComparisonMode _eComparisonMode, EForbiddenWordType _eForbiddenWordType,
                                        std::string_view _sWord) const;

private:
    /// Matches one piece against the list, replacing what matched in `piece`.
    bool IsCheckForbiddenWordAll(EComparisonMode mode, EForbiddenWordType filter, std::string& piece) const;

    std::vector<ForbiddenWordData> m_forbiddenworddataList;
    bool m_bInit = false;
};

}  // namespace core

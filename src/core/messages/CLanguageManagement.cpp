/*
 * Matches text against a list of lower-case words and stars out what matches. The public checks
 * compare the whole text or, in the semantic modes, each space-separated piece; both go through
 * one matcher, which edits the piece it is given. The matcher picks the system or the individual
 * rule by the type of each entry. The list and its flag are the shared state, filled by init, and
 * until then no check matches.
 */
#include "core/messages/CLanguageManagement.h"

#include "base/NicknameRule.h"
#include "base/Utf.h"

namespace core {

namespace {

// Empty pieces are kept, so "a  b" gives "a", "" and "b", and joining them with the same separator
// restores the text exactly. An empty text gives one empty piece.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const auto at = text.find(separator);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

// Counts UTF-16 units, not bytes, so a two-byte "é" becomes one star.
std::string stars(std::string_view word) {
    return std::string(base::utf16Length(word), '*');
}

bool isComplete(EComparisonMode mode) {
    return mode == EComparisonMode::COMPLETE || mode == EComparisonMode::SEMANTICS_COMPLETE;
}
bool isBlurry(EComparisonMode mode) {
    return mode == EComparisonMode::BLURRY || mode == EComparisonMode::SEMANTICS_BLURRY;
}
bool isSemantic(EComparisonMode mode) {
    return mode == EComparisonMode::SEMANTICS_COMPLETE || mode == EComparisonMode::SEMANTICS_BLURRY;
}

/// The system rule: whole piece or first occurrence, compared in lower case.
bool systemRule(EComparisonMode mode, const std::string& word, std::string& piece) {
    const std::string lower = base::lowerCase(piece);
    if (isComplete(mode)) {
        // Only the piece was lowered: the word must already be in lower case, or it can never be
        // equal.
        if (lower != word) return false;
        piece = stars(word);
        return true;
    }
    if (!isBlurry(mode)) return false;
    // One word stars only its first occurrence: with the word "ab", "xabab" becomes "x**ab".
    const auto at = lower.find(word);
    if (at == std::string::npos) return false;
    piece.replace(at, word.size(), stars(word));
    return true;
}

/// The individual rule: the system rule, except that a one-character word matches a blurry piece only when the piece
/// is that character as written.
bool individualRule(EComparisonMode mode, const std::string& word, std::string& piece) {
    if (isBlurry(mode) && base::utf16Length(word) == 1) {
        // Compares the piece as written, so the word "a" matches the piece "a" but neither "A" nor
        // "cat".
        if (piece != word) return false;
        piece = std::string(CLanguageManagement::kReplacement);
        return true;
    }
    return systemRule(mode, word, piece);
}

}  // namespace

CLanguageManagement& CLanguageManagement::getInstance() {
    static CLanguageManagement instance;
    return instance;
}

void CLanguageManagement::init(std::string_view sData, std::string_view, std::string_view) {
    m_forbiddenworddataList.clear();
    for (base::ForbiddenWord& entry : base::readForbiddenWords(sData))
        m_forbiddenworddataList.push_back({std::move(entry.word), entry.type});
    // Set even when the data gave no entry, so the flag tells that init ran, not that there are
    // words.
    m_bInit = true;
}

bool CLanguageManagement::IsCheckForbiddenWordAll(EComparisonMode mode, EForbiddenWordType filter,
                                                  std::string& piece) const {
    bool matched = false;
    for (const ForbiddenWordData& entry : m_forbiddenworddataList) {
        // An entry type outside the enum passes only under ALL; INDEVENT takes just the entries
        // whose type is exactly 1.
        if (filter != EForbiddenWordType::ALL && entry.m_eForbiddenWordType != static_cast<int32_t>(filter)) continue;
        if (entry.m_sWord.empty()) continue;  // an empty word would match every text
        const bool system = entry.m_eForbiddenWordType == static_cast<int32_t>(EForbiddenWordType::SYSTEM);
        if (!(system ? systemRule(mode, entry.m_sWord, piece) : individualRule(mode, entry.m_sWord, piece))) continue;
        // The piece is now all stars, so there is nothing left to compare. A blurry match goes on
        // instead, and later words see the stars already placed: with "ab" then "bc", "abc"
        // becomes "**c" and "bc" no longer matches.
        if (isComplete(mode)) return true;
        matched = true;
    }
    return matched;
}

bool CLanguageManagement::IsForbiddenWord(EComparisonMode _eComparisonMode, EForbiddenWordType _eForbiddenWordType,
                                          std::string_view _sWord) const {
    if (!isSemantic(_eComparisonMode)) {
        // The matcher writes into its argument, so it works on a copy that is dropped here.
        std::string piece(_sWord);
        return IsCheckForbiddenWordAll(_eComparisonMode, _eForbiddenWordType, piece);
    }
    bool any = false;
    // A list word that itself contains a space cannot match here, because no piece holds one.
    for (std::string& piece : splitAt(_sWord, SEPARATED)) {
        if (IsCheckForbiddenWordAll(_eComparisonMode, _eForbiddenWordType, piece)) any = true;
    }
    return any;
}

std::string CLanguageManagement::getForbiddenWordReplace(EComparisonMode _eComparisonMode,
                                                         EForbiddenWordType _eForbiddenWordType,
                                                         std::string_view _sWord) const {
    if (!isSemantic(_eComparisonMode)) {
        std::string piece(_sWord);
        IsCheckForbiddenWordAll(_eComparisonMode, _eForbiddenWordType, piece);
        return piece;
    }
    auto pieces = splitAt(_sWord, SEPARATED);
    bool any = false;
    for (std::string& piece : pieces) {
        // Every piece has to be visited, since each is starred in place; stopping at the first
        // match would leave later words readable.
        if (IsCheckForbiddenWordAll(_eComparisonMode, _eForbiddenWordType, piece)) any = true;
    }
    if (!any) return std::string(_sWord);
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) joined += SEPARATED;
        joined += pieces[i];
    }
    return joined;
}

}  // namespace core

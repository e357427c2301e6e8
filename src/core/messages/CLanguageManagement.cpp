#include "core/messages/CLanguageManagement.h"

#include "base/NumberParse.h"
#include "base/Utf.h"

namespace core {

namespace {

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const auto at = text.find(separator);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

/// The lower-case form of a two-byte character (Latin-1, Latin Extended-A, Greek, Cyrillic), or the character itself.
/// Every mapping stays two bytes long.
char32_t lowerTwoByte(char32_t c) {
    const auto pairFrom = [c](char32_t first, char32_t last, char32_t parity) {
        return c >= first && c <= last && c % 2 == parity;
    };
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (pairFrom(0x100, 0x12F, 0) || pairFrom(0x132, 0x137, 0) || pairFrom(0x139, 0x148, 1) ||
        pairFrom(0x14A, 0x177, 0) || pairFrom(0x179, 0x17E, 1))
        return c + 1;
    if (c == 0x178) return 0xFF;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    return c;
}

/// Lower case, as the word list holds its words. Each character keeps its byte length, so positions in the lowered
/// text are positions in the original.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        const auto lead = static_cast<unsigned char>(out[i]);
        if (lead >= 'A' && lead <= 'Z') {
            out[i] = static_cast<char>(lead - 'A' + 'a');
            continue;
        }
        if (lead < 0xC2 || lead > 0xDF || i + 1 == out.size()) continue;
        const auto next = static_cast<unsigned char>(out[i + 1]);
        if ((next & 0xC0) != 0x80) continue;
        const char32_t lower = lowerTwoByte(char32_t(lead & 0x1F) << 6 | (next & 0x3F));
        out[i] = static_cast<char>(0xC0 | lower >> 6);
        out[++i] = static_cast<char>(0x80 | (lower & 0x3F));
    }
    return out;
}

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
    const std::string lower = lowered(piece);
    if (isComplete(mode)) {
        if (lower != word) return false;
        piece = stars(word);
        return true;
    }
    if (!isBlurry(mode)) return false;
    const auto at = lower.find(word);
    if (at == std::string::npos) return false;
    piece.replace(at, word.size(), stars(word));
    return true;
}

/// The individual rule: the system rule, except that a one-character word matches a blurry piece only when the piece
/// is that character as written.
bool individualRule(EComparisonMode mode, const std::string& word, std::string& piece) {
    if (isBlurry(mode) && base::utf16Length(word) == 1) {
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
    for (const std::string& line : splitAt(sData, '\n')) {
        const auto fields = splitAt(line, '\t');
        if (fields.size() < 2) continue;
        const auto type = base::parseInt32(fields[0]);
        if (!type) continue;
        m_forbiddenworddataList.push_back({lowered(fields[1]), *type});
    }
    m_bInit = true;
}

bool CLanguageManagement::IsCheckForbiddenWordAll(EComparisonMode mode, EForbiddenWordType filter,
                                                  std::string& piece) const {
    bool matched = false;
    for (const ForbiddenWordData& entry : m_forbiddenworddataList) {
        if (filter != EForbiddenWordType::ALL && entry.m_eForbiddenWordType != static_cast<int32_t>(filter)) continue;
        if (entry.m_sWord.empty()) continue;  // an empty word would match every text
        const bool system = entry.m_eForbiddenWordType == static_cast<int32_t>(EForbiddenWordType::SYSTEM);
        if (!(system ? systemRule(mode, entry.m_sWord, piece) : individualRule(mode, entry.m_sWord, piece))) continue;
        if (isComplete(mode)) return true;
        matched = true;
    }
    return matched;
}

bool CLanguageManagement::IsForbiddenWord(EComparisonMode _eComparisonMode, EForbiddenWordType _eForbiddenWordType,
                                          std::string_view _sWord) const {
    if (!isSemantic(_eComparisonMode)) {
        std::string piece(_sWord);
        return IsCheckForbiddenWordAll(_eComparisonMode, _eForbiddenWordType, piece);
    }
    bool any = false;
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

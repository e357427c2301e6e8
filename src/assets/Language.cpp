/*
 * Makes language-dependent file names by filling a pattern's "{0}" with an abbreviation; the other
 * name builders all end in GetLanguageFileType.
 */
#include "assets/Language.h"

namespace assets {

std::string Language::GetLanguageAbbreviation(ELanguage language) {
    // Any value other than zh_tw gives "en_us".
    return language == ELanguage::zh_tw ? "zh_tw" : "en_us";
}

std::string Language::GetLanguageFileType(ELanguage language, std::string_view pattern) {
    const std::string abbreviation = GetLanguageAbbreviation(language);
    std::string out;
    // With zh_tw, "readSystem.{0}.ver" copies eleven characters, swaps the next three for "zh_tw",
    // then copies ".ver". Inserted text is not scanned again.
    for (size_t at = 0; at < pattern.size();) {
        if (pattern.substr(at, 3) == "{0}") {
            out += abbreviation;
            at += 3;
        } else {
            out += pattern[at++];
        }
    }
    return out;
}

std::string Language::GetNowLanguageFileType(std::string_view pattern) {
    return GetLanguageFileType(m_eLanguage, pattern);
}

std::string Language::GetSystemFileName(ELanguage language) {
    return GetLanguageFileType(language, SYSTEM_FILE);
}

std::string Language::GetLanguageSystemFileName() {
    return GetSystemFileName(m_eLanguage);
}

std::string Language::GetDefaultSystemFileName() {
    // Stays zh_tw whatever setGameLanguage has set.
    return GetSystemFileName(ELanguage::zh_tw);
}

bool Language::IsContainsLenauageName(std::string_view text) {
    for (ELanguage language : {ELanguage::en_us, ELanguage::zh_tw}) {
        // A case-sensitive match anywhere in the text, even inside a longer word.
        if (text.find(GetLanguageAbbreviation(language)) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace assets

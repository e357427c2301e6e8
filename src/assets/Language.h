#pragma once
#include <string>
#include <string_view>

namespace assets {

/// The game language and the language-dependent names of files and bundles. The client always plays in `en_us`;
/// `zh_tw` names the default system-message file.
class Language {
public:
    enum class ELanguage { en_us = 0, zh_tw = 1 };

    /// The pattern of the system-message file.
    static constexpr std::string_view SYSTEM_FILE = "readSystem.{0}.ver";

    static ELanguage GameLanguage() { return m_eLanguage; }
    static void setGameLanguage(ELanguage language) { m_eLanguage = language; }

    /// "en_us" or "zh_tw".
    static std::string GetLanguageAbbreviation(ELanguage language);
    /// `pattern` with every "{0}" replaced by the language's abbreviation.
    static std::string GetLanguageFileType(ELanguage language, std::string_view pattern);
    static std::string GetNowLanguageFileType(std::string_view pattern);
    static std::string GetSystemFileName(ELanguage language);
    /// The system-message file of the game language: readSystem.en_us.ver.
    static std::string GetLanguageSystemFileName();
    static std::string GetDefaultSystemFileName();
    /// Whether `text` holds the abbreviation of any language.
    static bool IsContainsLenauageName(std::string_view text);

private:
    static inline ELanguage m_eLanguage = ELanguage::en_us;
};

}  // namespace assets

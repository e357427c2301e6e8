/*
 * Names the start-up data files and hands the text of each one to the reader that keeps it. Both
 * methods build the two language-dependent names from the same patterns, so a system or
 * forbidden-word file is recognised only when the language matches the one its name was made with.
 */
#include "core/tables/DataFiles.h"

#include "base/NumberFormat.h"
#include "core/CConfiguration.h"
#include "core/messages/CLanguageManagement.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CItemSetting.h"

namespace core {

namespace {

std::string withLanguage(std::string_view pattern, std::string_view language) {
    return base::formatText(pattern, {language});
}

}  // namespace

std::vector<std::string> DataFiles::names(std::string_view language) {
    using C = CConfiguration;
    return {std::string(C::READ_ITEM_SETTING),
            std::string(C::READ_GAME_MACHINE),
            std::string(C::READ_MAP_LEVEL),
            std::string(C::READ_ACHIEVEMENT),
            withLanguage(C::READ_SYSTEM, language),
            withLanguage(C::READ_FORBIDDEN_WORD, language),
            std::string(C::READ_DAILY_CHALLENGE),
            std::string(C::READ_MAP_MISSION),
            std::string(C::READ_SOCIAL_GIFT),
            std::string(C::READ_QUESTION_BANK),
            std::string(C::READ_LOBBYS),
            std::string(C::READ_GEM_LOBBY),
            std::string(C::READ_PLAYER_ICON),
            std::string(C::READ_VIP),
            std::string(C::READ_GAME_SETTING)};
}

bool DataFiles::read(std::string_view name, std::string_view text, std::string_view language) {
    if (name == withLanguage(CConfiguration::READ_SYSTEM, language)) {
        // Cleared before the instance is fetched, so the texts go into a fresh library and not on
        // top of those read earlier.
        CMessageLibrary::ClearLibrary();
        CMessageLibrary::getInstance().SetLibraryTranslation(text, name);
        // True says only that the name was recognised; how the reader fared with the text is not
        // reported.
        return true;
    }
    if (name == withLanguage(CConfiguration::READ_FORBIDDEN_WORD, language)) {
        CLanguageManagement::getInstance().init(text, name);
        return true;
    }
    if (name == CConfiguration::READ_ITEM_SETTING) {
        ReadFile::CItemSetting::_Instance().setData(text);
        return true;
    }
    // All remaining names go to the game data manager, whose answer also decides about unknown
    // names.
    return CGameDataMgr::instance().storeTable(name, text);
}

}  // namespace core

#pragma once
#include <filesystem>
#include <string_view>

namespace core {

/// The build's named constants that several folders share.
struct CConfiguration {
    /// The application's identifier and version, as the error reports carry them.
    static constexpr std::string_view APPLICATION_ID = "com.dravik.marlowen";
    static constexpr std::string_view VERSION = "2.1701";
    /// The version of the data files, compared with the version list's "Version" row.
    static constexpr float FILE_VERSION = 2.1702f;
    /// The main service; game-service numbers in the tables are offsets from it.
    static constexpr int SERVICE_MAIN = 25000;
    /// Scene names of the slot games: this prefix and the service offset in three digits.
    static constexpr std::string_view BUNDLE_GAME_SERVICE = "GameService";
    /// The login and lobby scenes; every other scene is a slot game's.
    static constexpr std::string_view BUNDLE_SCENE_LOGIN = "preLogin";
    static constexpr std::string_view BUNDLE_SCENE_LOBBY = "preLobby";
    /// Whether the spare asset folder is used: the digit two places after the point of the file version is even.
    static bool isSpare();
    /// The protected device file in the client folder.
    static constexpr std::string_view USER_ID_TOKEN = "didbase.txt";
    /// The client folder, which holds the device file: ".DravikMarlowen/uData" in the save folder (so under `--home`).
    static std::filesystem::path DEFAULT_SAVE_CLIENT_PATH();

    // Data tables; "{0}" is the language code.
    static constexpr std::string_view READ_ITEM_SETTING = "readItemSetting.ver";
    static constexpr std::string_view READ_GAME_MACHINE = "readGameMachine.ver";
    static constexpr std::string_view READ_MAP_LEVEL = "readMaplevel.ver";
    static constexpr std::string_view READ_ACHIEVEMENT = "readAchievement.ver";
    static constexpr std::string_view READ_SYSTEM = "readSystem.{0}.ver";
    static constexpr std::string_view READ_FORBIDDEN_WORD = "readForbiddenWord.{0}.ver";
    static constexpr std::string_view READ_DAILY_CHALLENGE = "readDailyChallenge.ver";
    static constexpr std::string_view READ_MAP_MISSION = "readMapmission.ver";
    static constexpr std::string_view READ_SOCIAL_GIFT = "readSocialGift.ver";
    static constexpr std::string_view READ_QUESTION_BANK = "readQuestionBank.ver";
    static constexpr std::string_view READ_LOBBYS = "readLobbys.ver";
    static constexpr std::string_view READ_GEM_LOBBY = "readGemLobby.ver";
    static constexpr std::string_view READ_PLAYER_ICON = "readPlayerIcon.ver";
    static constexpr std::string_view READ_VIP = "readVip.ver";
    static constexpr std::string_view READ_GAME_SETTING = "readgameSetting.ver";
};

}  // namespace core

#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace core {

/// The build's named constants that several folders share, and the four folders and addresses fixed at start-up.
struct CConfiguration {
    /// The application's identifier (the store page names it) and version (sent as text at login).
    static constexpr std::string_view APP_ID = "com.dravik.marlowen";
    static constexpr float VERSION_CODE = 2.1701f;
    /// `VERSION_CODE` as the login request and the error reports write it: "2.1701".
    static std::string versionCodeText();
    /// The version of the data files, compared with the version list's "Version" row; it also chooses the asset
    /// folder (`isSpare`).
    static constexpr float VERSION_CODE_FILE = 2.1702f;
    /// The version label of the settings dialog and the login scene: the format of system message `message` filled
    /// with `VERSION_CODE_FILE` at two decimals, then "." and the fifth and sixth characters of it at four decimals
    /// (2.1702 gives "2.17" and ".02").
    static std::string apkVersionLabel(int message);
    /// The main service; game-service numbers in the tables are offsets from it.
    static constexpr int SERVICE_MAIN = 25000;
    /// Most content bundles kept in the download cache.
    static constexpr int FILE_UPPER_LIMIT = 96;
    static constexpr int FRAME_PER_SECOND = 30;
    /// A camera's orthographic size at 16:9.
    static constexpr float ORTHOGRAPHIC_SIZE_DEFAULT = 5.0f;
    /// The protected device file in the client folder.
    static constexpr std::string_view USER_ID_TOKEN = "didbase.txt";
    /// The prefix of local file addresses.
    static constexpr std::string_view LOCAL_FOLDER_PATH = "file://";
    /// The platform folder of the content bundles, in the save folder and on the asset host.
    static constexpr std::string_view CURRENT_MAIN_BUILD_FILE = "Android";
    /// Picture folders of mission icons and logos.
    static constexpr std::string_view MISSSION_ICON_FOLDER = "missionIcon/";
    static constexpr std::string_view MISSION_LOGO_FOLDER = "MissionLogo/";
    /// The version list's row of the application version, and the suffix of the bundle manifest.
    static constexpr std::string_view VERSION = "Version";
    static constexpr std::string_view MANIFEST = ".manifest";
    /// The version list, and the two local records of the download cache.
    static constexpr std::string_view ENVIRONMENT_VERIFICATION_FILE_NAME = "VersionAndroid.ver";
    static constexpr std::string_view FILE_USE_ORDER_FILE_NAME = "UseOrderFile.ver";
    static constexpr std::string_view FILE_LOCAL_VERIFICATION = "LocalVerification.ver";
    /// Keys of the item-setting table.
    static constexpr std::string_view ITEM_SETTING_LOADING_POINT = "loading_point";
    static constexpr std::string_view ITEM_SETTING_BANNER = "banner";
    /// The application's store page; "{0}" is `APP_ID`.
    static constexpr std::string_view ENVIRONMENT_URL_DOWNLOAD = "market://details?id={0}";
    /// Where the asset host keeps the bundles below its base address, usual and spare.
    static constexpr std::string_view ASSET_FOLDER = "velmor2.0/velmor2.0/Andriod/AssetBundles";
    static constexpr std::string_view ASSET_FOLDER_SPARE = "velmor2.0/velmor2.0/Andriod_Spare/AssetBundles";

    /// Scene names of the slot games: this prefix and the service offset in three digits.
    static constexpr std::string_view BUNDLE_GAME_SERVICE = "GameService";
    /// The login and lobby scenes; every other scene is a slot game's.
    static constexpr std::string_view BUNDLE_SCENE_LOGIN = "preLogin";
    static constexpr std::string_view BUNDLE_SCENE_LOBBY = "preLobby";
    /// Bundles that the lobby, the machines and the bonus games load by name.
    static constexpr std::string_view BUNDLE_LOBBY_WHEEL_GAME_CANVAS = "preLobbyWheelGameCanvas";
    static constexpr std::string_view BUNDLE_LOBBY_UI_SETTING_CANVAS = "preLobbyUISettingCanvas";
    static constexpr std::string_view BUNDLE_LOBBY_PLAYER_INFO = "preLobbyUIPlayerInfoDataBundle";
    static constexpr std::string_view BUNDLE_LOBBY_MAIL_CANVAS = "preLobbyMailCanvas";
    static constexpr std::string_view BUNDLE_LOBBY_WORLD_RANKING_CANVAS = "preLobbyWorldRankingCanvas";
    static constexpr std::string_view BUNDLE_LOBBY_DAILY_MISSION_VIEW = "preLobbyDailyMissionView";
    static constexpr std::string_view BUNDLE_LOBBY_MISSION_CANVAS = "preLobbyMissionCanvas";
    static constexpr std::string_view BUNDLE_LOBBY_SOCIAL = "preLobbySocial";
    static constexpr std::string_view BUNDLE_CHAT_ROOM = "preChatRoom";
    static constexpr std::string_view BUNDLE_LOBBY_BONUS_ENTRANCE = "preLobbyBonusEntrance";
    static constexpr std::string_view BUNDLE_LOTTO = "preLotto";
    static constexpr std::string_view BUNDLE_LOBBY_MACHINE_MODE = "preLobbyMachineMode";
    static constexpr std::string_view BUNDLE_BANNER = "preBanner";
    static constexpr std::string_view BUNDLE_SHADER_VIEW = "preShaderView";
    static constexpr std::string_view BUNDLE_BONUS_SELECTOR = "preBonusSelector";
    /// "prebonus01" to "prebonus07": this prefix and the bonus type in two digits.
    static constexpr std::string_view BUNDLE_BONUS_GAME = "prebonus";
    static constexpr std::string_view BUNDLE_REWARD_BOX = "preRewardBoxBundle";
    static constexpr std::string_view BUNDLE_LOBBY_SIGN_REWARD = "preLobbySignReward";
    static constexpr std::string_view BUNDLE_OTHER_PLAYER_INFO = "preUIOtherPlayerInfo";
    static constexpr std::string_view BUNDLE_MAP_TEXTURE_PREFIX = "preMapTexture";
    static constexpr std::string_view BUNDLE_LOBBY_TOOLBAR = "preLobbyToolbar";
    static constexpr std::string_view BUNDLE_WHEEL_SPEED_UP = "preWheelSpeedUp";
    static constexpr std::string_view BUNDLE_GUIDER_CANVAS = "preguidercanvas";
    static constexpr std::string_view BUNDLE_LOBBY_EVENT_GAME = "preLobbyEventGame";
    static constexpr std::string_view BUNDLE_LOBBY_EVENT_BANNER = "preLobbyEventBanner";
    static constexpr std::string_view BUNDLE_LOBBY_FREE_SPIN_BANNER = "preLobbyFreeSpinBanner";
    static constexpr std::string_view BUNDLE_LOBBY_GAME_EXPERIENCE_BANNER = "preLobbyGameExperienceBanner";
    static constexpr std::string_view BUNDLE_FREE_SPIN_CONGRATULATIONS = "preUIFreeSpinCongeratulations";
    static constexpr std::string_view BUNDLE_PLAYER_HEAD_REPLACEMENT = "prePlayerHeadReplacement";
    static constexpr std::string_view BUNDLE_NEW_LEVEL = "preNew_level";
    static constexpr std::string_view BUNDLE_SOCIAL_SYSTEM = "preSocialSystem";
    static constexpr std::string_view BUNDLE_GAME_CONTROL = "preUIGameControl";
    static constexpr std::string_view BUNDLE_GAME_CONTROL_DOUBLE_BETTING = "preUIGameControlDoubleBetting";
    static constexpr std::string_view BUNDLE_GEM_GAME_CONTROL = "preUIGemGameControl";
    static constexpr std::string_view BUNDLE_WIN_EFFECT = "preUIWinEffect";
    static constexpr std::string_view BUNDLE_WIN_SCORE = "preUIWinScore";
    static constexpr std::string_view BUNDLE_RESULT_ANIMATION = "preUIResultAnimation";
    static constexpr std::string_view BUNDLE_BIG_WIN = "preUIBigWin";
    static constexpr std::string_view BUNDLE_WIN_EFFECT_24 = "preUIWinEffect_24";
    static constexpr std::string_view BUNDLE_UNLOCK_MACHINE = "preUnlockMachine";
    static constexpr std::string_view BUNDLE_MISSION_EFFECT_LEVEL_OPEN = "preMissionEffectLevelopen";
    static constexpr std::string_view BUNDLE_LOBBY_MODIFY_NICKNAME = "preLobbyPlayerModifyNickname";
    static constexpr std::string_view BUNDLE_VIP_LEVEL_UP = "preVipLevelUp";
    static constexpr std::string_view BUNDLE_LOBBY_TEST_GAME_ENTRANCE = "lobbyTestGameEntrance";
    static constexpr std::string_view BUNDLE_LOBBY_MAP = "prelobbymap";
    static constexpr std::string_view BUNDLE_MAP_TEXTURE = "MapTexture";
    /// A game's resources and a named set of resources: "{0}" a game number or a name, "{1}" the language code.
    static constexpr std::string_view BUNDLE_GAME_RESOURCES = "Game{0}Resources.{1}";
    static constexpr std::string_view BUNDLE_RESOURCES = "{0}Resources.{1}";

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

    /// Whether the spare asset folder is used: the digit two places after the point of the file version is even.
    static bool isSpare();

    /// The folders and the asset host of this run, fixed once at start-up (`setLocations`); until then they follow
    /// the platform's save folder and packed files, with no asset host.
    struct Locations {
        std::string persistentData;  // the save folder of the platform; downloads go to its "Android" subfolder
        std::string package;         // the folder of the files packed with the application
        std::string clientFolder;    // the device file's folder
        std::string assetHost;       // base address of the asset host, ending in "/"; empty until configured
        bool spare = false;          // the host's spare folder of bundles in place of the usual one
    };
    static void setLocations(Locations locations);
    static const Locations& locations();
    /// Every downloaded file and the local records: the persistent data folder joined with "Android".
    static std::string ENVIRONMENT_DEFAULT_SAVE_PATH();
    /// The client folder, which holds the device file: ".DravikMarlowen/uData" in the save folder (so under `--home`).
    static std::filesystem::path DEFAULT_SAVE_CLIENT_PATH();
    /// The asset host's base address joined with its asset folder (spare or usual), ending in "/"; empty when no
    /// host is set.
    static std::string ENVIRONMENT_URL_DEFAULT_PTAH();
    /// The folder of the files packed with the application.
    static std::string STREAM_ASSETS_PATH();
};

}  // namespace core

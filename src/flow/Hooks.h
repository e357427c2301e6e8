#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/Event.h"
#include "core/player/LoginType.h"
#include "flow/messages/SRewardItem.h"

namespace engine {
class DataAsset;
}

namespace flow {

/// What this folder needs of the folders built on top of it; `src/app/Wiring.cpp` connects them. An unconnected
/// hook means that feature does not exist.
struct Hooks {
    // ---- Main-family messages: where each route of the main service ends ----
    // A query answers whether its receiver dealt with the message: false (and so an unconnected query) parks the
    // message, which is offered once more on a later tick and then dropped. `const ByteArray&` is the whole message;
    // a `ByteArray&` is a reader whose position the route has set.
    using Whole = const base::ByteArray&;
    using Reader = base::ByteArray&;

    // Login and accounts.
    base::Query<bool, Whole> onGetInstancePlayerID{false};  // [0, ...]: the login scene's process, while it exists
    base::Query<bool, Whole> onLoginSuccess{false};         // [1, 1 or 2, ...]: the same
    base::Query<bool, Whole> onAccountBinding{false};       // [1, 3, ...]: false when no binding runs
    base::Query<Login::LoginType> loginType{Login::LoginType::NONE};  // the way in chosen for this login
    base::Query<std::string> socialUserId;                            // the social network's user id

    // The full player record has arrived: the daily and achievement notices from the red-dot marks, the lobby map's
    // highest level and stars (only while the lobby's map bridge exists), the toolbar's level-locked buttons.
    base::Event<> initMissionPageFlags;
    base::Event<> updateMissionToolbarNotice;
    base::Query<bool> mapBridgeExists{false};
    base::Event<uint16_t, uint32_t> setCurrentMaxGameStage;
    base::Event<> toolbarLoginInfo;
    // Changed player fields.
    base::Event<int> checkPlayerStageUp;         // machine mode: a level rise may unlock the VIP machines
    base::Event<int> setGamePassLevel;           // the mission context: the level newly reached in a game
    base::Event<uint32_t> setTransferAllowance;  // the VIP manager: coins that may still become diamonds
    base::Event<uint32_t> setDiamondGiftCount;   // the VIP manager: diamond gifts left
    base::Event<uint8_t> setVipOldLevel;         // the VIP level-up view: the level before the rise
    base::Event<> refreshPlayerInfo;             // the own-profile dialog, when open
    base::Event<> refreshToolbar;                // the toolbar's offers and VIP icon
    base::Event<> setNewNickName;                // a nickname change went through
    base::Event<uint8_t> setChangHeadNo;         // a head change went through: the head dialog
    // The server's service list: the lobby root, while it exists, shows or hides a service's machines; machine
    // mode records it as on or off.
    base::Query<bool> lobbyRootExists{false};
    base::Event<bool, int> setShowGameUnit;
    base::Event<int, bool> setGameServer;
    // Leaving a slot game for the lobby after an error (the toolbar's way home).
    base::Event<> exitToLobby;

    // Bank [2]: a diamond gift's result; a coin-to-diamond transfer went through; the transfer page.
    base::Event<Whole> revDiamondSendResult;
    base::Event<> sendCoinToDimandOK;
    base::Event<bool> openTransferPage;

    // Plain forwarders of whole messages.
    base::Query<bool, Whole> onRevLobbyMapData{false};  // [11]: stages and tutorial progress
    base::Query<bool, Whole> onRevFriendInfo{false};    // [12]: friends and profile history
    base::Event<Whole> handleMachineData;               // [17]: machine mode
    base::Event<Whole> revSocialSystemData;             // [18]: the social panel
    base::Event<Whole> revPlayerGiftSuccess;            // [18]: a gift bought inside a machine
    base::Event<Whole> revPatchSystemData;              // [19]: the daily pairing
    base::Query<bool, Whole> onRevChatRoomData{false};  // [242]: false while the chat data does not exist

    // Achievements and daily missions [14]. Pages: 0 daily, 1 achievements.
    base::Event<Reader> receiveInquiryData;
    base::Event<int> reviceCompleteAchievement;
    base::Event<Reader> receiveGetRewardData;
    base::Event<int, bool> updateMissionNotice;
    base::Event<Reader> setDailyMissionInit;
    base::Event<Reader> updateDailyMissionFlag;
    base::Event<Reader> setDailyMissionGetReward;

    // Festival, machine-trial and lobby free-spin events [214].
    base::Event<Reader> revActivitesDataAndOpenBanner;
    base::Event<Reader> revGetPrizeData;
    base::Event<Reader> revGameExperienceData214_11;
    base::Event<Reader> revGameExperienceData214_12;
    base::Event<Reader> revFreeSpinData214_30;
    base::Event<Reader> revFreeSpinData214_31;
    base::Event<Reader> revFreeSpinData214_32;
    base::Event<Reader> revEnterFreeSpin214_33;

    // Wheel, lotto, rewards, banners and sign-in [251].
    base::Event<Reader> initWheelData;
    base::Event<> openWheel;
    base::Event<Whole> snedToLotto;
    base::Event<> showLottoRewardEffect;
    base::Event<Reader> revSpeedUpInfo;
    base::Event<Reader> receiveBanner;
    base::Event<Reader> revSignReward;
    base::Event<Reader> setDiamondSpinData;
    // A level-mission pass reward: inside a slot game it goes to the game's mission; in the lobby the reward box
    // opens, and `washEnd` runs once its rewards have been counted in.
    base::Event<std::vector<SRewardItem>> revMissionPassReward;
    base::Event<std::vector<SRewardItem>, std::function<void()>> showRewardBox;

    // Mail [252].
    base::Event<Reader> receiveMailCount;
    base::Event<Reader> receivemMailListData;
    base::Event<> onMailGetReply;
    base::Event<Reader> receivePostData;

    // Rankings, jackpot, friends on the map, machine ranks and big-win notices [253].
    base::Event<Whole> onRevFriendRank;
    base::Event<Whole> revFriendLevelData;
    base::Event<Whole> handleRankData;
    base::Event<Reader> receiveJackpotData;
    base::Event<Whole> receiveWorldRankData;
    // Another player's big win for the toolbar's notices: text, account, head number and frame.
    base::Event<std::string, std::string, std::vector<uint8_t>> addBigWinNotice;

    // ---- Start-up, scene changes and exits ----
    // The login folder: the account SDK and the social network, and the login scene's process object.
    /// Start-up, before the bridge: the application's settings at the account service, the start-up scene's
    /// resource "DravikSettings" (only when the scene has one).
    base::Event<const engine::DataAsset&> loadAccountSettings;
    base::Event<> initAccountSdk;     // start-up: the bridge to the account service
    base::Event<> initSocialNetwork;  // start-up: the social network's SDK
    base::Event<> logoutSocialNetwork;
    /// The transport is connected for a new login: the login scene sends the request of the chosen login type.
    base::Event<> connectionReady;
    /// The OK of the lost-connection message, bound to the login scene that is current when the box is built: the
    /// login type returns to none and the login button is shown and enabled again (nothing once that scene is gone).
    base::Query<std::function<void()>> mainServerTerminated;

    // The lobby and its map.
    base::Event<> destroyLobby;     // the lobby root and the map, when the login scene is entered
    base::Event<> destroyLobbyMap;  // the map root alone, when the player logs out
    /// The game being entered (0 login, 1 lobby, above 2 a slot game), for the map's info manager.
    base::Event<int> currentGameNumber;

    // The slot machine: a spin is running (leaving the game is refused meanwhile).
    base::Query<bool> isSpinning{false};
    /// A machine the client enters straight after the login, once the lobby has made its root and toolbar (its game
    /// number; 0: none). For driving and looking at a machine on its own.
    base::Query<int> directGameNumber{0};
};

Hooks& hooks();  // one per process

}  // namespace flow

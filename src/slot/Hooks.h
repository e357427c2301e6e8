#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "flow/messages/SRewardItem.h"

namespace engine {
class Object;
class Component;
}  // namespace engine

namespace slot {

/// How a machine was entered; decides its wallet, its bet table and whether a level mission runs.
enum class EGameMode { Mission = 0, Machine = 1, GemMahcine = 2, FreeSpin = 3, TestMode = 4 };

/// One goal of the running level mission as the server last counted it.
struct MissionGoal {
    int32_t m_iMissionTarget = 0;
    int32_t m_iMissionValue = 0;
};

/// One limit of the running level mission (type as in the mission table: 1 smallest bet, 2 spins left).
struct MissionLimit {
    int32_t m_iLimitType = 0;
    int32_t _iLimitVaule = 0;
};

/// What this folder needs of the folders built on top of it, or of neighbours that are not built yet;
/// `src/app/Wiring.cpp` connects them. An unconnected hook means that feature does not exist.
struct Hooks {
    // ---- The mission context of the machine being played (the map's) ----
    base::Query<int32_t> currentGameNo{0};
    base::Query<int32_t> currentLevel{0};
    base::Query<int32_t> currentStar{0};  // the star tier being played, 0 to 2
    base::Query<int32_t> nextStar{1};     // the tier to be won, at most 3
    base::Query<EGameMode> gameMode{EGameMode::Machine};
    base::Query<bool> standAlonePlay{false};
    base::Query<bool> getMission{false};  // whether a level mission runs in this machine
    base::Query<std::optional<std::vector<MissionGoal>>> levelMissionInfo{std::nullopt};
    base::Query<std::vector<MissionLimit>> missionLimits;
    base::Event<bool, int32_t> setSatisfyBet;  // the task panel's smallest bet of the mission (false, -1: none)
    base::Query<bool> taskIsSatisfyBet{false};
    base::Query<int32_t> satisfyBetValue{-1};
    base::Event<int32_t, int32_t> missionCompleted;         // level, stars
    base::Event<int32_t, int32_t, int32_t> enterLevelInfo;  // game, level, star tier
    base::Query<int32_t> gamePassLevel{0};                  // a passed level to refresh on the map, 0 for none
    base::Event<int32_t> updatePassedLevel;                 // refresh that level on the map and forget it
    base::Query<std::optional<int32_t>, int32_t> levelStars{std::nullopt};  // stars won on a level the map holds
    base::Event<int32_t> askLevelMission;                                   // [11, 1, level]
    base::Event<int32_t, int32_t> enterStage;                               // [11, 2, level, tier]

    // ---- The level-open effect and the unlock dialog of a mission pass ----
    base::Event<engine::Component*, base::Callback<>> setLevelEffectEnd;
    base::Event<engine::Component*, int32_t> showUnlockLevel;            // a new level opened
    base::Event<engine::Component*, int32_t, int32_t> showLevelMission;  // the next tier of a level
    base::Event<int32_t> setUnlockMachineLevel;                          // the level the unlock dialog names

    // ---- The lobby shell ----
    base::Query<engine::Object*> lobbyCamera{nullptr};
    /// The game coins (diamonds in gem-machine mode) burst from a position of the win display for some seconds.
    base::Event<int64_t, float, glm::vec2> showGameCoinEmissionAni;
    /// The social network can share a link; without it the big win offers no share button.
    base::Query<bool> canShareLink{false};
    /// Shares a link; the callback hears whether it succeeded and the network's result text.
    base::Event<std::string, base::Callback<bool, std::string>> shareLink;
    /// A main-family message to the server (sent only once its service is announced).
    base::Event<base::ByteArray> sendMainMessage;
    base::Query<bool> gameToolbarExists{false};
    base::Event<bool> setEnterGame;      // the toolbar takes (or leaves) its game layout
    base::Event<> exitToLobby;           // the toolbar's way back to the lobby
    base::Event<bool> setBtnHomeEnable;  // the toolbar's home button
    base::Event<float, base::Callback<>> showGameCoinCollectAni;
    base::Event<> preCreateGameCoin;
    base::Event<> waitQueueToDataQueue;    // big-win notices held back during a spin
    base::Event<> checkGetNewHeadAndShow;  // a head picture won with the stars of a pass

    // ---- Lobby activities ----
    // The reward box of a mission pass; the callback runs once its coin animation has ended.
    base::Event<std::vector<flow::SRewardItem>, base::Callback<>> showRewardBox;
    base::Event<> refreshFreeSpinUI;  // the lobby free-spin event's button and view

    // ---- The bonus host ----
    // Plays the bonus packet [19, ...] and calls back with the server's bonus win. The entry object passed is hidden
    // while the mini-game runs.
    base::Event<base::ByteArray, engine::Object*, base::Callback<int32_t>> startBonus;
    base::Event<base::Callback<int32_t>> addBonusEndCall;
    base::Event<base::Callback<int32_t>> removeBonusEndCall;

    // ---- The in-room social panel (found on the loaded "preSocialSystem" object) ----
    base::Event<engine::Object*> socialPanelLoaded;
    base::Event<> socialIntoBonus;
    base::Event<> socialOuttoBonus;
};

Hooks& hooks();  // one per process

}  // namespace slot

#pragma once
#include <cstdint>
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

/// What this folder needs of the folders built on top of it, or of neighbours that are not built yet;
/// `src/app/Wiring.cpp` connects them. An unconnected hook means that feature does not exist.
struct Hooks {
    /// How the machine was entered (the mission context's mode, for the win shows).
    base::Query<EGameMode> gameMode{EGameMode::Machine};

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
    base::Query<bool> gameToolbarExists{false};
    base::Event<bool> setEnterGame;      // the toolbar takes (or leaves) its game layout
    base::Event<> exitToLobby;           // the toolbar's way back to the lobby
    base::Event<bool> setBtnHomeEnable;  // the toolbar's home button
    base::Event<float, base::Callback<>> showGameCoinCollectAni;
    /// Coins that an earlier win of the same spin left lying on the floor drop off screen as the reels run again.
    base::Event<> showLyingGameCoinOut;
    base::Event<> preCreateGameCoin;
    base::Event<> waitQueueToDataQueue;    // big-win notices held back during a spin
    base::Event<> checkGetNewHeadAndShow;  // a head picture won with the stars of a pass

    // ---- Lobby activities ----
    // The reward box of a mission pass; the callback runs once its coin animation has ended.
    base::Event<std::vector<flow::SRewardItem>, base::Callback<>> showRewardBox;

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

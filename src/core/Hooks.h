#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "base/Event.h"
#include "core/player/E_FRIEND_INFO_TYPE.h"

namespace engine::gfx {
struct Sprite;
}

namespace core {

using SpritePtr = std::shared_ptr<engine::gfx::Sprite>;

/// A file fetched from the asset host for a picture download: `error` is empty on success.
struct HostFile {
    std::string fileName;
    std::string error;
    std::vector<uint8_t> bytes;
};

/// What the core needs of the folders built on top of it; `src/app` connects each hook. An unconnected event does
/// nothing and an unconnected query gives its default: that feature does not exist.
struct Hooks {
    // Tables.
    base::Event<std::vector<std::string>> receiveBanner;  // the "banner" row of the item settings: the lobby banners

    // Downloads: a verified file job for `fileName` in the asset host's `subfolder`, at the lowest priority, without
    // progress on the overlay, dropped with the other non-game jobs. The callback gets the finished job.
    base::Event<std::string, std::string, base::Callback<HostFile>> downloadHostFile;

    // The friends manager: a player id's relation, whether it may be invited, and whether a friend may get a gift.
    base::Query<Public::E_FRIEND_INFO_TYPE, std::string> friendStatus{Public::E_FRIEND_INFO_TYPE::TYPE_ASK_PLAYER_INFO};
    base::Query<bool, std::string> canAddFriend{false};
    base::Query<bool, std::string> friendGiftEnabled{false};

    // Head pictures. The built-in heads (by number) and the social network's pictures (by picture id) are sources
    // of the login folder: `get...` asks for one, and every picture a source finishes goes to the listeners that
    // `watch...` added, with its key, until `unwatch...` removes them.
    base::Event<int> getBuiltInHead;
    base::Event<base::Callback<SpritePtr, uint8_t>> watchBuiltInHeads;
    base::Event<base::Callback<SpritePtr, uint8_t>> unwatchBuiltInHeads;
    base::Event<std::string> getSocialHead;
    base::Event<base::Callback<SpritePtr, std::string>> watchSocialHeads;
    base::Event<base::Callback<SpritePtr, std::string>> unwatchSocialHeads;
    base::Query<SpritePtr> defaultHead;  // the shared interface resources' default head

    // Where the player is on the map (the map's info manager).
    base::Query<int32_t> currentGameNo{0};   // the game being entered or played
    base::Query<int32_t> currentLevel{0};    // the map level being played
    base::Query<int32_t> currentNumStar{0};  // stars already won on that level

    // The local player's screens. The toolbar redraws its counters; the lobby's bonus entrance, when shown,
    // redraws its wheel marks, its whole wheel entrance or its lotto entrance, and the speed-up screen its end time.
    base::Event<> updateToolBarInfo;
    base::Query<bool> bonusEntranceShown{false};
    base::Event<> refreshWheelPlayCount;
    base::Event<> refreshWheelEntrance;
    base::Event<> refreshLottoEntrance;
    base::Event<> updateSpeedUpEndTime;
    // A new day: every friend may get a gift again, and the daily missions change day.
    base::Event<> enableAllFriendGifts;
    base::Event<> dailyMissionDayChanged;
    // Whether the novice course is finished, and whether the player is in a slot game.
    base::Query<bool> courseFinished{false};
    base::Query<bool> inSlotGame{false};
    // Queues a lobby message for any scene, without callbacks (the message queue).
    base::Event<base::Bytes> queueMessage;

    // Where the player is, for error reports: the scene (none before start-up), and the dialog manager's scene
    // and the scene it changes to.
    base::Query<std::optional<std::string>> currentScene{std::nullopt};
    base::Query<std::string> dialogScene;
    base::Query<std::string> dialogTargetScene;
};

/// One per process. Tests reset it with `core::hooks() = {}`.
Hooks& hooks();

}  // namespace core

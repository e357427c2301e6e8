#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
};

/// One per process. Tests reset it with `core::hooks() = {}`.
Hooks& hooks();

}  // namespace core

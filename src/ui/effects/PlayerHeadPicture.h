#pragma once
#include <memory>

#include "base/Callback.h"
#include "base/Lifetime.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}
namespace Public {
class CPlayerInfo;
}

namespace ui {

/// A player's head picture on an image: the default head at once, the player's own once its download ends. One
/// player at a time; showing another, `clear` and the owner's end each take the listener off the player's record.
class PlayerHeadPicture {
public:
    PlayerHeadPicture() = default;
    PlayerHeadPicture(const PlayerHeadPicture&) = delete;
    PlayerHeadPicture& operator=(const PlayerHeadPicture&) = delete;
    ~PlayerHeadPicture() { clear(); }

    /// Starts the download of `player`'s head; no player: the default head stays.
    void show(engine::Image* image, std::shared_ptr<Public::CPlayerInfo> player, const base::Lifetime& owner);
    void clear();
    const std::shared_ptr<Public::CPlayerInfo>& player() const { return m_player; }

private:
    std::shared_ptr<Public::CPlayerInfo> m_player;
    base::Callback<> m_listener;
};

}  // namespace ui

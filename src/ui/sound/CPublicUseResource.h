#pragma once
#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
namespace gfx {
struct Sprite;
}
}  // namespace engine

namespace ui {

/// The shared interface resources, the resource library "UITOOL_BAR": the common sounds, the game's mixer and the
/// pictures every screen may show.
struct CPublicUseResource {
    /// The sound of that name, or null when the library lacks it (or holds something else under the name).
    static std::shared_ptr<engine::AudioClip> getAudioClip(std::string_view name);
    static std::shared_ptr<engine::gfx::Sprite> getSprite(std::string_view name);
    /// The head shown for a player without a picture: "icon_friend".
    static std::shared_ptr<engine::gfx::Sprite> getDefaultHead();
};

/// Plays the eight common interface sounds.
struct CPublicSoundPlayMgr {
    enum class E_PUBLIC_SOUND {
        CLICK_BUTTON = 0,
        CLICK_FUNCTION = 1,
        CLOSE_BUTTON = 2,
        CLICK_PAG = 3,
        CLICK_LEVEL = 4,
        FLY_MAP = 5,
        GET_COIN = 6,
        GET_DIAMOND = 7,
    };
    /// Once, as a sound without fade or ducking; nothing when the library lacks the clip or the value is unknown.
    static void playSound(E_PUBLIC_SOUND e_sound);
};

}  // namespace ui

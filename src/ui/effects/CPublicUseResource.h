#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"

namespace ui {

/// The shared interface resources of the resource library "UITOOL_BAR": a clip or picture by name, null when the
/// library has no such thing of that kind.
struct CPublicUseResource {
    static std::shared_ptr<engine::AudioClip> getAudioClip(std::string_view name);
    static std::shared_ptr<engine::gfx::Sprite> getSprite(std::string_view name);
    /// The head picture of players who have none of their own.
    static std::shared_ptr<engine::gfx::Sprite> getDefaultHead();
};

}  // namespace ui

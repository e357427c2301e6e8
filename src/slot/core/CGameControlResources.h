#pragma once
#include <memory>
#include <string>
#include <string_view>
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Object;
class AudioClip;
class Template;
namespace gfx {
struct Sprite;
}
}  // namespace engine

namespace slot {

/// The control panel's resource library (sounds, pictures and effect templates), registered under one key while the
/// panel lives.
class CGameControlResources {
public:
    static constexpr const char* CALSS_NAME = "GameControlStructure";
    static constexpr const char* SOUND_ADD = "btnAdd";
    static constexpr const char* SOUND_LESS = "btnMinus";
    static constexpr const char* SOUND_CANCEL = "btnCancel";
    static constexpr const char* SOUND_DOWN = "btnSpin";
    static constexpr const char* SOUND_AUTO_START = "ngAuto_hold";
    static constexpr const char* SOUND_AUTO_END = "ngAuto_go";
    static constexpr const char* SOUND_HELP = "btnDown";
    static constexpr const char* SOUND_BRUSH = "ngScore";
    static constexpr const char* SPRITE_WORD_TOTAL_BET = "UI_word_totalbet";
    static constexpr const char* SPRITE_WORLD_BET = "UI_word_bet";
    static constexpr const char* SPRITE_WORD_FREE_BET = "word_freebet";
    static constexpr const char* SCENEOBJECT_FREE_SPIN_BUTTON_FX = "FreeSpinButtonFX";
    static constexpr const char* SCENEOBJECT_AUTO_SPIN_BUTTON_FX = "ui_effect_holdspin";

    static void addResource(engine::Object& object);
    static std::shared_ptr<engine::AudioClip> getSound(std::string_view key);
    static std::shared_ptr<engine::gfx::Sprite> getSprite(std::string_view key);
    static void clearResource();
    /// Whether the asset host offers a bundle (by its name in any case): a dialog of a bundle it lacks never opens,
    /// so never closes either.
    static bool bundleListed(std::string_view bundle);
    /// Gives a button its highlighted, pressed and disabled pictures and shows the highlighted one at its size.
    static void setButtonSprite(engine::Button& button, std::shared_ptr<engine::gfx::Sprite> highlighted,
                                std::shared_ptr<engine::gfx::Sprite> pressed,
                                std::shared_ptr<engine::gfx::Sprite> disabled);
};

}  // namespace slot

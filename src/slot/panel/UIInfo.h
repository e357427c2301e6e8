/*
 * Ties one button to the help pages: init() does the wiring, and the pages can be assigned before
 * or after it, because clickInfo() looks them up on each press.
 */
#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "slot/show/GameHelp.h"

namespace engine {
class Button;
class AudioClip;
}  // namespace engine

namespace slot {

/// The info button: opens and closes the game's help pages.
class UIInfo : public engine::Component {
public:
    static void describe(engine::Type<UIInfo>& type);
    void init();
    void clickInfo();
    // May be null; a click then just plays the sound.
    void setGameHelp(GameHelp* help) { m_gamehelp = help; }
    engine::Button* button() const { return m_btnInfo.get(); }

private:
    engine::Ref<engine::Button> m_btnInfo;
    std::shared_ptr<engine::AudioClip> m_audioclipInfo;
    engine::Ref<GameHelp> m_gamehelp;
};

}  // namespace slot

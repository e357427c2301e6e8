#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace engine {
class Image;
}

namespace slot {

/// The blinking warning that the bet is below the mission's smallest bet.
class UITaskPrompt : public engine::Component {
public:
    static void describe(engine::Type<UITaskPrompt>& type);
    void playTaskPrompt();
    void stopTaskPrompt();
    bool playing() const { return m_onPlaying; }

private:
    engine::Ref<engine::Image> m_imgWarning;
    engine::Ref<engine::Image> m_imgPrompt;
    engine::Tween m_seqPromptAni;
    bool m_onPlaying = false;
};

}  // namespace slot

#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/005/IIconFX.h"
#include "games/005/SpriteAnimation.h"

namespace GameService005 {

/// The frame effect: an animated frame and a pulsing flash over every cell that takes part in a win.
class FlashFramesController : public engine::Component, public IIconFX {
public:
    static void describe(engine::Type<FlashFramesController>& type);

    void initFX() override;
    void instantiateFlashFrames(int _iFeameIndex, engine::Object& _goSlotUnit) override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;

private:
    engine::Ref<engine::Object> m_goFlashFrame, m_goFlashImage;  // Prototypes, inactive in the scene.
    engine::Ref<engine::Object> m_tfFrameParent, m_tfImageParent;
    std::vector<engine::Ref<SpriteAnimation>> m_aryFlashFrames;
    std::vector<engine::Ref<FlashImage>> m_aryFlashImages;
};

}  // namespace GameService005

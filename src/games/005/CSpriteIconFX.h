#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/005/IIconFX.h"

namespace GameService005 {

/// The sprite effect: one effect object a cell, active while its cell takes part in a win.
class CSpriteIconFX : public engine::Component, public IIconFX {
public:
    static constexpr float kLift = 2;  // local units above the cell
    static void describe(engine::Type<CSpriteIconFX>& type);

    void initFX() override;
    void instantiateFlashFrames(int _iFeameIndex, engine::Object& _goSlotUnit) override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;

private:
    engine::Ref<engine::Object> m_templateFX;  // Prototype, inactive in the scene.
    engine::Ref<engine::Object> m_tfParent;
    std::vector<engine::Ref<engine::Object>> m_aryFX;
};

}  // namespace GameService005

#include "games/005/CSpriteIconFX.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace GameService005 {

void CSpriteIconFX::describe(engine::Type<CSpriteIconFX>& type) {
    type.field("m_templateFX", &CSpriteIconFX::m_templateFX).field("m_tfParent", &CSpriteIconFX::m_tfParent);
}

void CSpriteIconFX::init(int _iFrameNum, const std::vector<SlotRoller*>&) {
    m_aryFX.assign(size_t(std::max(_iFrameNum, 0)), {});
}

void CSpriteIconFX::instantiateFlashFrames(int _iFeameIndex, engine::Object& _goSlotUnit) {
    if (_iFeameIndex < 0 || _iFeameIndex >= static_cast<int>(m_aryFX.size()) || !m_templateFX) return;
    engine::Object* parent = m_tfParent ? m_tfParent.get() : &object();
    engine::Object& fx = world().clone(*m_templateFX, parent, false);
    fx.setName("IconFX" + std::to_string(_iFeameIndex));
    placeAtCell(fx, parent, _goSlotUnit, kLift);
    fx.setActive(false);
    m_aryFX[size_t(_iFeameIndex)] = &fx;
}

void CSpriteIconFX::ShowFlashFrame(std::span<const bool> _bAryResult, std::span<const int>) {
    for (size_t i = 0; i < m_aryFX.size(); ++i)
        if (engine::Object* fx = m_aryFX[i].get()) fx->setActive(i < _bAryResult.size() && _bAryResult[i]);
}

void CSpriteIconFX::CloseFlashFrame() {
    for (auto& fx : m_aryFX)
        if (engine::Object* o = fx.get()) o->setActive(false);
}

}  // namespace GameService005

#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// One copy of an effect per position, with its layers split under one holder per layer, so that the same layer
/// of every copy draws together.
class CEffectsSpecial : public engine::Component {
public:
    static void describe(engine::Type<CEffectsSpecial>& type);

    void _goEffect(engine::Object* effect) { m_goEffect = effect; }
    void _v3ArrEffect(std::vector<glm::vec3> positions) { m_v3ArrEffect = std::move(positions); }
    void init();
    /// Every part of the effect at `position` on or off; nothing for a position beyond the table.
    void setActive(bool active, unsigned position);
    /// The copy at a position; none beyond the table.
    engine::Object* effectAt(unsigned position) const;
    engine::Object* part(unsigned position, size_t layer) const;

private:
    engine::Ref<engine::Object> m_goEffect;
    std::vector<glm::vec3> m_v3ArrEffect;
    std::vector<engine::Ref<engine::Transform>> m_tfArrEffectManagement;
    std::vector<std::vector<engine::Ref<engine::Object>>> m_goArrEffectManagement;
};

}  // namespace ui

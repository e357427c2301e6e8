#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace BonusGame04 {

/// A shadow that keeps under its target: each frame its local place is the target's plus a small drop.
class CFlowingPosition : public engine::Component {
public:
    static void describe(engine::Type<CFlowingPosition>& type);
    /// Shows the target's image when it is hidden.
    void initShadow() {
        if (m_imgTarget && !m_imgTarget->object().activeSelf()) m_imgTarget->object().setActive(true);
    }

protected:
    void LateUpdate() override {
        if (!m_tfTarget) return;
        m_v3PositionBuffer = m_tfTarget->localPosition();
        engine::Transform* self = m_tfSelf ? m_tfSelf.get() : &transform();
        self->setLocalPosition(m_v3PositionBuffer + m_v3Offset);
        // The shadow goes and comes with what casts it.
        const bool shown =
            m_tfTarget->object().activeInHierarchy() && (!m_imgTarget || m_imgTarget->object().activeInHierarchy());
        if (self != &transform() && self->object().activeSelf() != shown) self->object().setActive(shown);
    }

private:
    engine::Ref<engine::Transform> m_tfSelf;
    engine::Ref<engine::Transform> m_tfTarget;
    engine::Ref<engine::Image> m_imgTarget;
    glm::vec3 m_v3Offset{0, -0.2f, 2};
    glm::vec3 m_v3PositionBuffer{0};
};

}  // namespace BonusGame04

/*
 * Writes a stored size into the size delta of a referenced transform once, in Start, and does
 * nothing without a target.
 */
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace ui {

/// Gives a rectangle a fixed size when it starts.
class CAutoSetSize : public engine::Component {
public:
    static void describe(engine::Type<CAutoSetSize>& type);

protected:
    void Start() override {
        if (engine::Transform* target = m_rtfTarget.get()) target->setSizeDelta(m_v2AutoSize);
    }

private:
    engine::Ref<engine::Transform> m_rtfTarget;
    // Left at its default, this sets the target's size delta to 0 by 0 instead of keeping what it
    // had.
    glm::vec2 m_v2AutoSize{0.0f};
};

}  // namespace ui

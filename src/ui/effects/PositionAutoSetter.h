#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// Puts its object at `m_v3Position` (local) when it starts.
class PositionAutoSetter : public engine::Component {
public:
    static void describe(engine::Type<PositionAutoSetter>& type);

protected:
    void Start() override { transform().setLocalPosition(m_v3Position); }

private:
    glm::vec3 m_v3Position{0.0f};
};

}  // namespace ui

#pragma once
#include <glm/glm.hpp>

#include "engine/gfx/Material.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// Moves a mask over a material back and forth between 0 and 1 on both axes ("_MaskPosX", "_MaskPosY").
class matTransparent : public engine::Component {
public:
    static void describe(engine::Type<matTransparent>& type);
    glm::vec2 position() const { return m_position; }

protected:
    void Start() override { m_velocity = glm::vec2(speed); }
    void Update() override;

private:
    engine::AssetRef<engine::gfx::Material> m_material;
    float speed = 1;
    glm::vec2 m_velocity{0.0f};
    glm::vec2 m_position{0.0f};
};

}  // namespace ui

#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/gfx/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// Fades its renderer's own material in from the begin colour to the normal one, and after `m_fFadeOutTime` out to
/// the final one by the end of its life, as "_Color" and "_TintColor".
class CGameContrtolParticleFade : public engine::Component {
public:
    static void describe(engine::Type<CGameContrtolParticleFade>& type);
    glm::vec4 colour() const { return m_colorTemp; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void apply(glm::vec4 colour);

    float m_fFadeInTime = 0, m_fFadeOutTime = 0, m_fLifeTime = 1;
    glm::vec4 m_colorBeginColor{1, 1, 1, 0}, m_colorNormalColor{1.0f}, m_colorFinalColor{1, 1, 1, 0};
    std::shared_ptr<engine::gfx::Material> m_Material;
    float m_fTimer = 0;
    glm::vec4 m_colorTemp{1.0f};
};

}  // namespace ui

/*
 * Drives a material's colour from a timer that Update advances and OnDisable resets. Start takes
 * the material from the renderer on the same object; without one, apply only remembers the colour
 * that colour() reports.
 */
#include "ui/effects/CGameContrtolParticleFade.h"

#include <algorithm>

#include "engine/gfx/BaseRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

void CGameContrtolParticleFade::describe(engine::Type<CGameContrtolParticleFade>& type) {
    type.field("m_fFadeInTime", &CGameContrtolParticleFade::m_fFadeInTime)
        .field("m_fFadeOutTime", &CGameContrtolParticleFade::m_fFadeOutTime)
        .field("m_fLifeTime", &CGameContrtolParticleFade::m_fLifeTime)
        .field("m_colorBeginColor", &CGameContrtolParticleFade::m_colorBeginColor)
        .field("m_colorNormalColor", &CGameContrtolParticleFade::m_colorNormalColor)
        .field("m_colorFinalColor", &CGameContrtolParticleFade::m_colorFinalColor);
}

void CGameContrtolParticleFade::Start() {
    if (auto* renderer = object().getComponent<engine::BaseRenderer>()) m_Material = renderer->material();
}

void CGameContrtolParticleFade::apply(glm::vec4 colour) {
    m_colorTemp = colour;
    if (!m_Material) return;
    m_Material->setColor("_Color", colour);
    m_Material->setColor("_TintColor", colour);
}

void CGameContrtolParticleFade::Update() {
    m_fTimer += world().clock().deltaTime();
    // A fade-in time of 0 skips this blend, which would otherwise divide by it.
    if (m_fFadeInTime != 0 && m_fTimer <= m_fFadeInTime)
        apply(glm::mix(m_colorBeginColor, m_colorNormalColor, m_fTimer / m_fFadeInTime));
    // Comes second, so where the two fades overlap the fade-out colour is the one that stays.
    if (m_fTimer >= m_fFadeOutTime) {
        const float span = m_fLifeTime - m_fFadeOutTime;
        // With the fade-out at 2 s and a life of 3 s, a timer at 2.5 gives t = 0.5. A span of 0 or
        // less goes straight to the final colour.
        const float t = span > 0 ? std::clamp((m_fTimer - m_fFadeOutTime) / span, 0.0f, 1.0f) : 1.0f;
        apply(glm::mix(m_colorNormalColor, m_colorFinalColor, t));
    }
}

// Rewinds while the object is going off, so that its next showing begins with the begin colour and
// not with the last one applied.
void CGameContrtolParticleFade::OnDisable() {
    m_fTimer = 0;
    apply(m_colorBeginColor);
}

}  // namespace ui

/*
 * Switches the button's shine on and off, and separately blanks what it draws. Starting and
 * stopping act on the object and its animator; hiding acts only on the pictures and sparkles, so
 * starting the shine does not itself undo a hide.
 */
#include "bonus/05/CBtnShine.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace BonusGame05 {

void CBtnShine::describe(engine::Type<CBtnShine>& type) {
    type.required("m_goShine", &CBtnShine::m_goShine)
        .field("m_aniShine", &CBtnShine::m_aniShine)
        .field("m_imgAryShine", &CBtnShine::m_imgAryShine)
        .field("m_psAryShine", &CBtnShine::m_psAryShine);
}

void CBtnShine::startShine() {
    if (m_goShine) m_goShine->setActive(true);
    if (!m_aniShine) return;
    m_aniShine->setEnabled(true);
    m_aniShine->Play("StepB", -1, 0);
}

void CBtnShine::stopShine() {
    if (m_goShine) m_goShine->setActive(false);
    if (m_aniShine) m_aniShine->setEnabled(false);
}

// Sparkles are shrunk to scale 0 instead of being stopped, and come back at exactly 1 whatever
// their scale was before.
void CBtnShine::showParts(bool on) {
    for (const auto& image : m_imgAryShine)
        if (image) image->setEnabled(on);
    for (const auto& particles : m_psAryShine) {
        if (!particles) continue;
        const float s = on ? 1.0f : 0.0f;
        particles->transform().setLocalScale({s, s, s});
    }
}

void CBtnShine::hideShine() {
    showParts(false);
}

void CBtnShine::unHindShine() {
    showParts(true);
}

}  // namespace BonusGame05

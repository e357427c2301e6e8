/*
 * Rewinds a list of particle systems, stopping them in Start and playing them in
 * resetParticleTime, which is also registered by name. Empty entries are skipped.
 */
#include "ui/effects/CResetParticlesTime.h"

#include "engine/scene/Type.h"

namespace ui {

void CResetParticlesTime::describe(engine::Type<CResetParticlesTime>& type) {
    type.field("m_psAryToReset", &CResetParticlesTime::m_psAryToReset);
    type.method("resetParticleTime", &CResetParticlesTime::resetParticleTime);
}

void CResetParticlesTime::Start() {
    for (auto& system : m_psAryToReset) {
        if (!system) continue;
        system->setTime(0);
        // Clearing also removes particles already emitted, which ending the emission alone would
        // leave to live out their time.
        system->stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    }
}

void CResetParticlesTime::resetParticleTime() {
    for (auto& system : m_psAryToReset) {
        if (!system) continue;
        system->setTime(0);
        system->play();
    }
}

}  // namespace ui

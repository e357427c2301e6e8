/*
 * Rewinds an icon's clip and particle objects together, then leaves them running or at rest as the
 * flag says. Both the clip and single particle entries may be missing.
 */
#include "ui/effects/LoopedEffect.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace ui {

void restartLoopedClip(engine::Animator* clip, bool on) {
    if (!clip) return;
    const std::string state(clip->currentStateName(0));
    // Rewinding comes in the off case too, so that speed 0 holds the clip at its start and not
    // wherever it had got to.
    if (!state.empty()) clip->Play(state, 0, 0);
    clip->setSpeed(on ? 1.0f : 0.0f);
}

void switchLoopedEffect(engine::Animator* clip, const std::vector<engine::Ref<engine::ParticleSystem>>& particles,
                        bool on) {
    restartLoopedClip(clip, on);
    for (const engine::Ref<engine::ParticleSystem>& system : particles) {
        if (!system) continue;
        // An object that is already active would see no change from setActive(true), so it goes
        // off first.
        system->object().setActive(false);
        if (on) system->object().setActive(true);
    }
}

}  // namespace ui

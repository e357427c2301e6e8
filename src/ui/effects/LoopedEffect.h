#pragma once
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace ui {

/// Switches an icon's looping effect: its clip (layer 0) restarts from the beginning and runs while on, standing on
/// its first frame while off; its particle objects go off and, while on, on again, so that they start afresh.
void switchLoopedEffect(engine::Animator* clip, const std::vector<engine::Ref<engine::ParticleSystem>>& particles,
                        bool on);

/// The clip part alone.
void restartLoopedClip(engine::Animator* clip, bool on);

}  // namespace ui

#pragma once

namespace engine {

/// Registers the animation types ("engine::Animator", "engine::Animation", "engine::AnimatorController"), their
/// enumerations, the asset kinds "clips" and "curves", and the animated properties of the drawing components
/// (sprite colour "color.r" .. "color.a", sprite frames "sprite", renderer materials "material.NAME").
void registerAnimTypes();

}  // namespace engine

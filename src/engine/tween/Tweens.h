#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class AudioChannel;
class SpriteRenderer;
namespace gfx {
class Material;
}

enum class RotateMode {
    Fast,       // The shortest way to the end rotation (at most 180 degrees about the axis).
    Beyond360,  // Euler angles as written: 720 on z turns twice.
};

/// Making and controlling tweens. Every tween has an owner (an object, a component, or a plain object's lifetime),
/// and the shortcuts below take their target's object as the owner. Durations are seconds.
namespace tween {

/// A tween of any value through a getter and a setter, from the value it reads when it starts to `end`.
Tween to(TweenOwner owner, std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween to(TweenOwner owner, std::function<int()> get, std::function<void(int)> set, int end, float duration);
Tween to(TweenOwner owner, std::function<int64_t()> get, std::function<void(int64_t)> set, int64_t end, float duration);
Tween to(TweenOwner owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
         float duration);
Tween to(TweenOwner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
         float duration);
/// Colours and other 4-vectors.
Tween to(TweenOwner owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
         float duration);
/// A value from `start` to `end` handed to `update`: no getter.
Tween value(TweenOwner owner, float start, float end, float duration, std::function<void(float)> update);

// Transforms (owned by the transform: they die with its object).
Tween move(Transform& transform, glm::vec3 end, float duration);  // World position.
Tween moveLocal(Transform& transform, glm::vec3 end, float duration);
/// One axis only (0 x, 1 y, 2 z) of the local position.
Tween moveLocalAxis(Transform& transform, int axis, float end, float duration);
Tween moveAnchored(Transform& transform, glm::vec2 end, float duration);
Tween moveAnchoredAxis(Transform& transform, int axis, float end, float duration);
Tween scale(Transform& transform, glm::vec3 end, float duration);
Tween scale(Transform& transform, float end, float duration);
Tween size(Transform& transform, glm::vec2 end, float duration);  // Size delta of a rectangle.
/// Local rotation to Euler angles in degrees.
Tween rotateLocal(Transform& transform, glm::vec3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween rotate(Transform& transform, glm::vec3 end, float duration, RotateMode mode = RotateMode::Fast);

/// Shakes around the value at the start, ending on it: `strength` per axis, `vibrato` swings per second,
/// `randomness` in degrees (0..180) of how far each swing may turn from the opposite of the last. Linear ease.
Tween shakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween shakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween shakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
/// Swings away from the value by `punch` and back, `vibrato` times a second, each swing `elasticity` (0..1) of the
/// last; ends on the value.
Tween punchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween punchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Alpha of a colour reached through a getter and a setter (graphics, sprites).
Tween fade(TweenOwner owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, float alpha,
           float duration);
/// Alpha and colour of a sprite renderer (owned by it).
Tween fade(SpriteRenderer& renderer, float alpha, float duration);
Tween color(SpriteRenderer& renderer, glm::vec4 end, float duration);
/// Volume (0..1) of a sound channel.
Tween fade(TweenOwner owner, std::shared_ptr<AudioChannel> channel, float volume, float duration);
Tween materialColor(TweenOwner owner, std::shared_ptr<gfx::Material> material, std::string name, glm::vec4 end,
                    float duration);
Tween materialFloat(TweenOwner owner, std::shared_ptr<gfx::Material> material, std::string name, float end,
                    float duration);

/// Calls `fn` after `delay` seconds; by default on unscaled time, so a time scale of 0 does not hold it.
Tween delayedCall(TweenOwner owner, float delay, std::function<void()> fn, TweenClock clock = TweenClock::Unscaled);
/// An empty sequence to fill.
Sequence sequence(TweenOwner owner);

/// Kills the tweens with this id / on this target (what the shortcut changes: the transform, the material);
/// returns how many. With `complete` they jump to their end first.
int kill(std::string_view id, bool complete = false);
int killTarget(const void* target, bool complete = false);
int killAll(bool complete = false);
void pause(std::string_view id);
void play(std::string_view id);
/// A tween with this id is playing.
bool isTweening(std::string_view id);
/// Live tweens and sequences, nested ones not counted.
size_t activeCount();
/// The random source of shakes (tests make it repeatable).
void setRandomSeed(uint32_t seed);

}  // namespace tween
}  // namespace engine

/*
 * Builds tweens for plain values, transforms, sprites, audio channels and materials. Each one
 * fills a TweenCore with the functions it needs, which share a small heap state, and hands it to
 * detail::startTween for the handle. Startup reads the current value, so a tween sets off from
 * where its target is at that moment, and apply then writes a mix for the fraction and pass it is
 * given. Shakes and punches work out their offsets when called and add them to the origin read at
 * startup. Transforms, renderers and channels are held weakly, materials strongly.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioChannel.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

using detail::TweenCore;

// The value at fraction t, plus the whole change once more for every pass, so that passes can
// build on each other. From 10 to 30 at t = 0.5 and pass 2 it is 10 + 10 + 40 = 60; pass 0 gives
// the plain mix.
template <class T>
T mix(const T& a, const T& b, float t, int pass) {
    // Whole numbers are mixed as doubles and rounded to the nearest, not cut off: 0 to 3 at t =
    // 0.5 gives 2. A double holds whole numbers exactly up to 2^53.
    if constexpr (std::is_integral_v<T>) {
        double change = double(b) - double(a);
        return T(std::llround(double(a) + change * double(t) + change * pass));
    } else {
        return a + (b - a) * t + (b - a) * float(pass);
    }
}

// The length of the way in the value's own units: the absolute difference for numbers, the
// straight-line length for vectors, so (0, 0, 0) to (3, 4, 0) is 5.
template <class T>
double distanceOf(const T& a, const T& b) {
    if constexpr (std::is_arithmetic_v<T>) {
        return std::abs(double(b) - double(a));
    } else {
        return double(glm::length(b - a));
    }
}

/// A tween between two values of `T`, read through `get` when it starts and written through `set`.
template <class T>
Tween valueTween(TweenOwner owner, std::function<T()> get, std::function<void(T)> set, T end, float duration,
                 const void* target = nullptr) {
    // Shared by all four functions below, so what startup or makeFrom stores is what apply and
    // distance see.
    struct Values {
        T start{}, end{};
        bool fromSet = false;
    };
    auto values = std::make_shared<Values>();
    values->end = end;
    auto core = std::make_shared<TweenCore>(std::move(owner));
    // A negative duration counts as zero.
    core->duration = std::max(0.0f, duration);
    core->target = target;
    TweenCore* self = core.get();  // The state owns these functions; they never outlive it.
    core->startup = [values, get, self] {
        // makeFrom has already fixed both ends. Going on would, for a relative tween, add the
        // start to an end that is already absolute.
        if (values->fromSet) return;
        values->start = get();
        // Until here `end` holds the offset of a relative tween: from 5 with an end of 3 it
        // becomes 8.
        if (self->relative) values->end = values->start + values->end;
    };
    core->apply = [values, set](float t, int pass) { set(mix(values->start, values->end, t, pass)); };
    // Meaningful once startup or makeFrom has run; before that the start is just T{}.
    core->distance = [values] { return distanceOf(values->start, values->end); };
    // Turns the tween round: it jumps to the given value at once and runs back to the current one.
    // With 10 current and 4 given it runs from 4 to 10, or from 14 to 10 when relative.
    core->makeFrom = [values, get, set, self] {
        T current = get();
        values->start = self->relative ? current + values->end : values->end;
        // Must follow the line above, which still needs the given value in `end`.
        values->end = current;
        values->fromSet = true;
        set(values->start);
    };
    return detail::startTween(std::move(core));
}

/// Reads and writes a transform through a handle, so that a destroyed one is left alone.
template <class T, class Get, class Set>
Tween transformTween(Transform& transform, T end, float duration, Get get, Set set) {
    // A destroyed transform reads as T{} and is not written, so the tween can run on without
    // touching it.
    Ref<Transform> ref(transform);
    return valueTween<T>(
        transform, [ref, get]() -> T { return ref ? get(*ref) : T{}; },
        [ref, set](T v) {
            if (ref) set(*ref, v);
        },
        end, duration, &transform);
}

// Picks, for each axis, the angle equal to `to` that lies within half a turn of `from`. From 350
// to 10 the remainder is -340, which becomes +20, so the target is 370. The result may leave
// 0..360 on purpose: mixing 350 to 370 crosses zero the short way, while 350 to 10 would turn back
// through 180.
glm::vec3 shortestEulerTarget(glm::vec3 from, glm::vec3 to) {
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign of the difference, so the remainder lies between -360 and 360 and
        // one correction either way is enough.
        float delta = std::fmod(to[i] - from[i], 360.0f);
        if (delta > 180) delta -= 360;
        if (delta < -180) delta += 360;
        out[i] = from[i] + delta;
    }
    return out;
}

// Both modes run on Euler angles and differ in how the end is read. From 0 to 720, Beyond360 makes
// two full turns, while Fast finds a remainder of 0 and stays put.
Tween rotation(Transform& transform, glm::vec3 end, float duration, RotateMode mode, bool local) {
    Ref<Transform> ref(transform);
    auto euler = [ref, local]() -> glm::vec3 {
        if (!ref) return glm::vec3(0);
        return local ? ref->localEulerAngles() : ref->eulerAngles();
    };
    auto writeEuler = [ref, local](glm::vec3 e) {
        if (!ref) return;
        local ? ref->setLocalEulerAngles(e) : ref->setEulerAngles(e);
    };
    if (mode == RotateMode::Beyond360)
        return valueTween<glm::vec3>(transform, euler, writeEuler, end, duration, &transform);

    // Fast: the shortest turn. Relative ends and speed are in degrees, so it runs on Euler angles towards the
    // nearest equivalent of the end.
    struct State {
        glm::vec3 start{0}, end{0};
    };
    auto state = std::make_shared<State>();
    state->end = end;
    auto core = std::make_shared<TweenCore>(TweenOwner(transform));
    core->duration = std::max(0.0f, duration);
    core->target = &transform;
    TweenCore* self = core.get();
    core->startup = [state, euler, self] {
        state->start = euler();
        glm::vec3 target = self->relative ? state->start + state->end : state->end;
        // A relative end is kept as given, so a turn by 270 really goes through 270 degrees
        // instead of 90 the other way.
        state->end = self->relative ? target : shortestEulerTarget(state->start, target);
    };
    core->apply = [state, writeEuler](float t, int pass) { writeEuler(mix(state->start, state->end, t, pass)); };
    core->distance = [state] { return distanceOf(state->start, state->end); };
    return detail::startTween(std::move(core));
}

// Tweens the alpha as a single float on top of a getter and setter for the whole colour.
Tween alphaTween(TweenOwner owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, float alpha,
                 float duration, const void* target) {
    return valueTween<float>(
        std::move(owner), [get] { return get().a; },
        [get, set](float a) {
            // Read afresh at each write, so changes that others make to red, green and blue during
            // the fade are kept.
            glm::vec4 c = get();
            c.a = a;
            set(c);
        },
        alpha, duration, target);
}

float random01() {
    // The remainder runs from 0 to 1000000, so both 0 and 1 can come up.
    return float(detail::tweenRandom() % 1000001u) / 1000000.0f;
}

/// Offsets of a shake: zero at both ends, swings in between.
std::vector<glm::vec3> shakePoints(float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut,
                                   bool planar) {
    // Vibrato counts swings per second: 10 over 0.5 seconds makes 5. The minimum of 2 leaves at
    // least one point between the two zeros. There is one point more than swings, here 6.
    int swings = std::max(2, int(std::lround(std::max(1, vibrato) * std::max(duration, 0.0f))));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<glm::vec3> points{glm::vec3(0)};
    float angle = random01() * 360.0f;
    for (int i = 1; i < swings; ++i) {
        // Shrinks evenly towards the end: with 5 swings the four inner points get 0.8, 0.6, 0.4
        // and 0.2.
        float fade = fadeOut ? 1.0f - float(i) / float(swings) : 1.0f;
        if (planar) {
            // Each swing goes to the opposite side, off by up to `randomness` degrees. At 0 the
            // shake stays on one line in x and y; at 180 any direction can follow.
            angle = angle + 180.0f + (random01() * 2 - 1) * randomness;
            float rad = angle * std::numbers::pi_v<float> / 180.0f;
            // Depth is drawn independently of the angle, and a z strength of 0 keeps the shake
            // flat.
            glm::vec3 dir(std::cos(rad), std::sin(rad), random01() * 2 - 1);
            points.push_back(dir * strength * fade);
        } else {
            float sign = i % 2 ? 1.0f : -1.0f;
            glm::vec3 r(random01(), random01(), random01());
            // All axes swing to the same side, and randomness can only weaken them: at 90 each
            // axis keeps between 0.5 and 1 of its strength, at 180 between 0 and 1.
            glm::vec3 swing = sign * (glm::vec3(1) - r * (randomness / 180.0f));
            points.push_back(swing * strength * fade);
        }
    }
    points.push_back(glm::vec3(0));
    return points;
}

// Offsets of a punch: the full punch first, then swings to alternating sides that die away, then
// zero. With the minimum of 2 swings it goes out and straight back.
std::vector<glm::vec3> punchPoints(glm::vec3 punch, float duration, int vibrato, float elasticity) {
    int swings = std::max(2, int(std::lround(std::max(1, vibrato) * std::max(duration, 0.0f))));
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<glm::vec3> points{glm::vec3(0), punch};
    float size = 1;
    for (int i = 2; i < swings; ++i) {
        // The factors multiply up, so the swings fade faster than in a shake: with 5 swings the
        // sizes are 0.6, 0.24 and 0.048. Elasticity scales each point once and is not carried on
        // in `size`; at 0 only the first hit remains.
        size *= (1.0f - float(i) / float(swings));
        float sign = i % 2 ? 1.0f : -1.0f;
        points.push_back(punch * (sign * size * elasticity));
    }
    points.push_back(glm::vec3(0));
    return points;
}

// Walks the points in straight pieces that take equal time, and needs at least two of them. With 6
// points, t = 0.5 gives 2.5, halfway between points 2 and 3.
glm::vec3 along(const std::vector<glm::vec3>& points, float t) {
    float at = std::clamp(t, 0.0f, 1.0f) * float(points.size() - 1);
    // At t = 1 the position is the last index; holding i one below it keeps points[i + 1] in range
    // and still yields the last point.
    size_t i = std::min(size_t(at), points.size() - 2);
    return points[i] + (points[i + 1] - points[i]) * (at - float(i));
}

/// Moves a transform value along offsets from where it was at the start, ending there.
template <class Get, class Set>
Tween pathTween(Transform& transform, float duration, std::vector<glm::vec3> points, Get get, Set set) {
    Ref<Transform> ref(transform);
    struct State {
        glm::vec3 origin{0};
        std::vector<glm::vec3> points;
    };
    auto state = std::make_shared<State>();
    state->points = std::move(points);
    auto core = std::make_shared<TweenCore>(TweenOwner(transform));
    core->duration = std::max(0.0f, duration);
    core->target = &transform;
    // The points already carry the rhythm of the motion; another ease would bunch the swings
    // together.
    core->ease = Ease::Linear;
    core->startup = [state, ref, get] {
        if (ref) state->origin = get(*ref);
    };
    // The pass is ignored, so a repeated run swings about the same origin. As the last offset is
    // zero, a run that reaches t = 1 leaves the transform at that origin.
    core->apply = [state, ref, set](float t, int) {
        if (ref) set(*ref, state->origin + along(state->points, t));
    };
    return detail::startTween(std::move(core));
}

}  // namespace

Tween to(TweenOwner owner, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return valueTween<float>(std::move(owner), std::move(get), std::move(set), end, duration);
}
// This and the int64_t overload take the rounding branch of mix, so `set` receives whole numbers.
Tween to(TweenOwner owner, std::function<int()> get, std::function<void(int)> set, int end, float duration) {
    return valueTween<int>(std::move(owner), std::move(get), std::move(set), end, duration);
}
Tween to(TweenOwner owner, std::function<int64_t()> get, std::function<void(int64_t)> set, int64_t end,
         float duration) {
    return valueTween<int64_t>(std::move(owner), std::move(get), std::move(set), end, duration);
}
Tween to(TweenOwner owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
         float duration) {
    return valueTween<glm::vec2>(std::move(owner), std::move(get), std::move(set), end, duration);
}
Tween to(TweenOwner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
         float duration) {
    return valueTween<glm::vec3>(std::move(owner), std::move(get), std::move(set), end, duration);
}
Tween to(TweenOwner owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
         float duration) {
    return valueTween<glm::vec4>(std::move(owner), std::move(get), std::move(set), end, duration);
}

Tween value(TweenOwner owner, float start, float end, float duration, std::function<void(float)> update) {
    // Stands in for a property to read: it holds `start` at first and then the last value written,
    // which is what startup and makeFrom get.
    auto current = std::make_shared<float>(start);
    return valueTween<float>(
        std::move(owner), [current] { return *current; },
        [current, update](float v) {
            *current = v;
            // An empty `update` is allowed; the value then runs unseen.
            if (update) update(v);
        },
        end, duration);
}

Tween move(Transform& transform, glm::vec3 end, float duration) {
    return transformTween(
        transform, end, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, glm::vec3 v) { t.setPosition(v); });
}

Tween moveLocal(Transform& transform, glm::vec3 end, float duration) {
    return transformTween(
        transform, end, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, glm::vec3 v) { t.setLocalPosition(v); });
}

Tween moveLocalAxis(Transform& transform, int axis, float end, float duration) {
    // An axis out of range is moved to the nearest one, so -1 means x and 5 means z.
    int a = std::clamp(axis, 0, 2);
    return transformTween(
        transform, end, duration, [a](Transform& t) { return t.localPosition()[a]; },
        [a](Transform& t, float v) {
            // The whole position is read again for each write, so tweens on the other axes can run
            // at the same time without undoing each other.
            glm::vec3 p = t.localPosition();
            p[a] = v;
            t.setLocalPosition(p);
        });
}

Tween moveAnchored(Transform& transform, glm::vec2 end, float duration) {
    return transformTween(
        transform, end, duration, [](Transform& t) { return t.anchoredPosition(); },
        [](Transform& t, glm::vec2 v) { t.setAnchoredPosition(v); });
}

Tween moveAnchoredAxis(Transform& transform, int axis, float end, float duration) {
    // Anchored positions have two axes, so anything above 1 means y.
    int a = std::clamp(axis, 0, 1);
    return transformTween(
        transform, end, duration, [a](Transform& t) { return t.anchoredPosition()[a]; },
        [a](Transform& t, float v) {
            glm::vec2 p = t.anchoredPosition();
            p[a] = v;
            t.setAnchoredPosition(p);
        });
}

Tween scale(Transform& transform, glm::vec3 end, float duration) {
    return transformTween(
        transform, end, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, glm::vec3 v) { t.setLocalScale(v); });
}

Tween scale(Transform& transform, float end, float duration) {
    return scale(transform, glm::vec3(end), duration);
}

Tween size(Transform& transform, glm::vec2 end, float duration) {
    return transformTween(
        transform, end, duration, [](Transform& t) { return t.sizeDelta(); },
        [](Transform& t, glm::vec2 v) { t.setSizeDelta(v); });
}

Tween rotateLocal(Transform& transform, glm::vec3 end, float duration, RotateMode mode) {
    return rotation(transform, end, duration, mode, true);
}

Tween rotate(Transform& transform, glm::vec3 end, float duration, RotateMode mode) {
    return rotation(transform, end, duration, mode, false);
}

// The planar form: directions turn within x and y. The swings are fixed by the duration passed
// here, not by a later change to the tween.
Tween shakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return pathTween(
        transform, duration, shakePoints(duration, strength, vibrato, randomness, fadeOut, true),
        [](Transform& t) { return t.localPosition(); }, [](Transform& t, glm::vec3 v) { t.setLocalPosition(v); });
}

// Strength is in degrees, added to the local Euler angles read at startup.
Tween shakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return pathTween(
        transform, duration, shakePoints(duration, strength, vibrato, randomness, fadeOut, false),
        [](Transform& t) { return t.localEulerAngles(); }, [](Transform& t, glm::vec3 v) { t.setLocalEulerAngles(v); });
}

Tween shakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    return pathTween(
        transform, duration, shakePoints(duration, strength, vibrato, randomness, fadeOut, false),
        [](Transform& t) { return t.localScale(); }, [](Transform& t, glm::vec3 v) { t.setLocalScale(v); });
}

// The punch is added too, so a scale of 1 punched by 0.2 peaks at 1.2, after the first swing.
Tween punchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return pathTween(
        transform, duration, punchPoints(punch, duration, vibrato, elasticity),
        [](Transform& t) { return t.localScale(); }, [](Transform& t, glm::vec3 v) { t.setLocalScale(v); });
}

Tween punchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return pathTween(
        transform, duration, punchPoints(punch, duration, vibrato, elasticity),
        [](Transform& t) { return t.localPosition(); }, [](Transform& t, glm::vec3 v) { t.setLocalPosition(v); });
}

// With bare functions there is no object to name as the target, hence the null.
Tween fade(TweenOwner owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, float alpha,
           float duration) {
    return alphaTween(std::move(owner), std::move(get), std::move(set), alpha, duration, nullptr);
}

Tween fade(SpriteRenderer& renderer, float alpha, float duration) {
    // Once the renderer is destroyed, reads give transparent black and writes do nothing.
    Ref<SpriteRenderer> ref(renderer);
    return alphaTween(
        renderer, [ref] { return ref ? ref->color() : glm::vec4(0); },
        [ref](glm::vec4 c) {
            if (ref) ref->setColor(c);
        },
        alpha, duration, &renderer);
}

Tween color(SpriteRenderer& renderer, glm::vec4 end, float duration) {
    Ref<SpriteRenderer> ref(renderer);
    return valueTween<glm::vec4>(
        renderer, [ref] { return ref ? ref->color() : glm::vec4(0); },
        [ref](glm::vec4 c) {
            if (ref) ref->setColor(c);
        },
        end, duration, &renderer);
}

Tween fade(TweenOwner owner, std::shared_ptr<AudioChannel> channel, float volume, float duration) {
    // The functions hold the channel weakly, so a fade does not keep a sound alive that its owner
    // has dropped; a channel that is gone reads as volume 0.
    std::weak_ptr<AudioChannel> weak = channel;
    return valueTween<float>(
        std::move(owner),
        [weak] {
            auto c = weak.lock();
            return c ? c->volume : 0.0f;
        },
        [weak](float v) {
            // An overshooting ease would leave the volume range, so 1.05 is written as 1.
            if (auto c = weak.lock()) c->volume = std::clamp(v, 0.0f, 1.0f);
        },
        volume, duration, channel.get());
}

// The functions share ownership of the material, so it lives at least as long as they do. A null
// material is accepted: it reads as white and nothing is written.
Tween materialColor(TweenOwner owner, std::shared_ptr<gfx::Material> material, std::string name, glm::vec4 end,
                    float duration) {
    const void* target = material.get();
    return valueTween<glm::vec4>(
        std::move(owner), [material, name] { return material ? material->getColor(name) : glm::vec4(1); },
        [material, name](glm::vec4 v) {
            if (material) material->setColor(name, v);
        },
        end, duration, target);
}

// Shares ownership as materialColor does; a null material reads as 0.
Tween materialFloat(TweenOwner owner, std::shared_ptr<gfx::Material> material, std::string name, float end,
                    float duration) {
    const void* target = material.get();
    return valueTween<float>(
        std::move(owner), [material, name] { return material ? material->getFloat(name) : 0.0f; },
        [material, name](float v) {
            if (material) material->setFloat(name, v);
        },
        end, duration, target);
}

// A tween without startup or apply: it changes no value, and its duration is the delay before
// onComplete calls `fn`. A negative delay counts as zero.
Tween delayedCall(TweenOwner owner, float delay, std::function<void()> fn, TweenClock clock) {
    auto core = std::make_shared<TweenCore>(std::move(owner));
    core->duration = std::max(0.0f, delay);
    core->ease = Ease::Linear;
    core->clock = clock;
    core->onComplete = std::move(fn);
    return detail::startTween(std::move(core));
}

}  // namespace engine::tween

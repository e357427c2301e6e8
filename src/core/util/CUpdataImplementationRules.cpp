/*
 * Advances timers and interpolations whose whole state is in the caller's reference arguments, so
 * the same variables must be passed on each frame. The overloads without a frame time read it
 * through frameTime() and forward to those that do the work. Each call is one step, so two calls
 * in a frame advance twice as far.
 */
#include "core/util/CUpdataImplementationRules.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace core {

namespace {
float lerp(float start, float end, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    return start + (end - start) * t;
}
}  // namespace

float CUpdataImplementationRules::frameTime() {
    const engine::World* world = engine::World::current();
    // With no current world the step is 0, so no time is added.
    return world ? world->clock().deltaTime() : 0.0f;
}

bool CUpdataImplementationRules::getWaitTimeRules(float waitTime, float& runningTime) {
    return getWaitTimeRules(waitTime, runningTime, frameTime());
}

bool CUpdataImplementationRules::getWaitTimeRules(float waitTime, float& runningTime, float frameTime) {
    // The surplus is dropped: with a wait of 1, 0.75 elapsed and a frame of 0.5, the answer is
    // true and counting restarts at 0, not 0.25.
    if (runningTime + frameTime >= waitTime) {
        runningTime = 0;
        return true;
    }
    runningTime += frameTime;
    return false;
}

float CUpdataImplementationRules::getUnidirectionalRules(float waitTime, float start, float end, float& fraction,
                                                         bool& ended) {
    return getUnidirectionalRules(waitTime, start, end, fraction, ended, frameTime());
}

float CUpdataImplementationRules::getUnidirectionalRules(float waitTime, float start, float end, float& fraction,
                                                         bool& ended, float frameTime) {
    // Taken before the fraction moves on, so a run shows its start value first unless a single
    // step completes it.
    const float value = lerp(start, end, fraction);
    // A wait of 0 or less completes in this one call and avoids the division.
    fraction += waitTime > 0 ? frameTime / waitTime : 1.0f;
    if (fraction >= 1.0f) {
        // Clearing the flag is left to the caller; a further call begins again from start.
        ended = true;
        fraction = 0;
        return end;
    }
    return value;
}

float CUpdataImplementationRules::getCycleRules(float waitTime, float& start, float& end, float& fraction) {
    return getCycleRules(waitTime, start, end, fraction, frameTime());
}

float CUpdataImplementationRules::getCycleRules(float waitTime, float& start, float& end, float& fraction,
                                                float frameTime) {
    const float value = lerp(start, end, fraction);
    fraction += waitTime > 0 ? frameTime / waitTime : 1.0f;
    if (fraction >= 1.0f) {
        // Kept because the swap overwrites end: going from 0 to 10, the completing call gives 10
        // and the next run begins at 10.
        const float reached = end;
        std::swap(start, end);
        fraction = 0;
        return reached;
    }
    return value;
}

}  // namespace core

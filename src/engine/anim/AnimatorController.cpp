/*
 * Registers the members of the controller types under text names, nested from controller to layers
 * to states, transitions and conditions. The parts refer to one another by name, and Animator
 * looks those names up while playing, so renaming a state or parameter means changing the
 * transitions and conditions that mention it.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/scene/Type.h"

namespace engine {

void AnimatorParameter::describe(Type<AnimatorParameter>& type) {
    // "default" is stored in value, which each animator copies as its starting value.
    type.field("name", &AnimatorParameter::name)
        .field("type", &AnimatorParameter::type)
        .field("default", &AnimatorParameter::value);
}

void AnimatorCondition::describe(Type<AnimatorCondition>& type) {
    type.field("parameter", &AnimatorCondition::parameter)
        .field("mode", &AnimatorCondition::mode)
        .field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::describe(Type<AnimatorTransition>& type) {
    // Animator takes "*" in "from" as any state. exitTime and offset count clip lengths, duration
    // seconds.
    type.field("from", &AnimatorTransition::from)
        .field("to", &AnimatorTransition::to)
        .field("conditions", &AnimatorTransition::conditions)
        .field("hasExitTime", &AnimatorTransition::hasExitTime)
        .field("exitTime", &AnimatorTransition::exitTime)
        .field("duration", &AnimatorTransition::duration)
        .field("offset", &AnimatorTransition::offset);
}

void AnimatorState::describe(Type<AnimatorState>& type) {
    type.field("name", &AnimatorState::name)
        .field("clip", &AnimatorState::clip)
        .field("speed", &AnimatorState::speed)
        .field("loop", &AnimatorState::loop);
}

void AnimatorLayer::describe(Type<AnimatorLayer>& type) {
    // An empty "default" selects the first state, so the order of the list matters.
    type.field("name", &AnimatorLayer::name)
        .field("default", &AnimatorLayer::defaultState)
        .field("states", &AnimatorLayer::states)
        .field("transitions", &AnimatorLayer::transitions);
}

void AnimatorControllerData::describe(Type<AnimatorControllerData>& type) {
    type.field("parameters", &AnimatorControllerData::parameters).field("layers", &AnimatorControllerData::layers);
}

void AnimatorController::describe(Type<AnimatorController>& type) {
    // The same two names as the inline data, with the field types spelled out and not deduced.
    type.field<std::vector<AnimatorParameter>>("parameters", &AnimatorController::parameters)
        .field<std::vector<AnimatorLayer>>("layers", &AnimatorController::layers);
}

}  // namespace engine

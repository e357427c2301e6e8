#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/DataAsset.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// How a condition reads its parameter: a trigger or bool that is set (`If`) or clear (`IfNot`); an int or float
/// compared with the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float value = 0;  // The default: a number, or 0 / 1 for bools.
    static void describe(Type<AnimatorParameter>& type) {
        type.field("name", &AnimatorParameter::name)
            .field("type", &AnimatorParameter::type)
            .field("default", &AnimatorParameter::value);
    }
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    static void describe(Type<AnimatorCondition>& type) {
        type.field("parameter", &AnimatorCondition::parameter)
            .field("mode", &AnimatorCondition::mode)
            .field("threshold", &AnimatorCondition::threshold);
    }
};

/// From a state (or from any state: "*") to another when every condition holds and, with an exit time, once the
/// state's normalised time reaches it (each pass of a looping state when below 1). A transition needs a condition
/// or an exit time. The cross-fade lasts `duration` seconds; the target starts at `offset` of its clip.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    float offset = 0;
    static void describe(Type<AnimatorTransition>& type) {
        type.field("from", &AnimatorTransition::from)
            .field("to", &AnimatorTransition::to)
            .field("conditions", &AnimatorTransition::conditions)
            .field("hasExitTime", &AnimatorTransition::hasExitTime)
            .field("exitTime", &AnimatorTransition::exitTime)
            .field("duration", &AnimatorTransition::duration)
            .field("offset", &AnimatorTransition::offset);
    }
};

struct AnimatorState {
    std::string name;
    AssetRef<AnimationClip> clip;  // None: the state holds the pose as it is.
    float speed = 1;
    std::optional<bool> loop;  // Unset: the clip's own flag.
    static void describe(Type<AnimatorState>& type) {
        type.field("name", &AnimatorState::name)
            .field("clip", &AnimatorState::clip)
            .field("speed", &AnimatorState::speed)
            .field("loop", &AnimatorState::loop);
    }
    bool loops() const { return loop ? *loop : (clip && clip->loop); }
};

/// One state machine. Layers play at once, each writing over the ones before it.
struct AnimatorLayer {
    std::string name;
    std::string defaultState;  // Empty: the first state.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    static void describe(Type<AnimatorLayer>& type) {
        type.field("name", &AnimatorLayer::name)
            .field("default", &AnimatorLayer::defaultState)
            .field("states", &AnimatorLayer::states)
            .field("transitions", &AnimatorLayer::transitions);
    }
    int stateIndex(std::string_view name) const;
};

/// States, transitions and parameters of an animator: written inline in the animator's `m_ControllerData` field or
/// kept as a data asset of type "engine::AnimatorController" (the same fields) that many animators share.
struct AnimatorControllerData {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    static void describe(Type<AnimatorControllerData>& type) {
        type.field("parameters", &AnimatorControllerData::parameters).field("layers", &AnimatorControllerData::layers);
    }
};

class AnimatorController : public DataAsset, public AnimatorControllerData {
public:
    static void describe(Type<AnimatorController>& type) {
        type.field<std::vector<AnimatorParameter>>("parameters", &AnimatorController::parameters)
            .field<std::vector<AnimatorLayer>>("layers", &AnimatorController::layers);
    }
};

}  // namespace engine

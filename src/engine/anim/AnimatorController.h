#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/AssetRef.h"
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
    static void describe(Type<AnimatorParameter>& type);
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    static void describe(Type<AnimatorCondition>& type);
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
    static void describe(Type<AnimatorTransition>& type);
};

struct AnimatorState {
    std::string name;
    AssetRef<AnimationClip> clip;  // None: the state holds the pose as it is.
    float speed = 1;
    std::optional<bool> loop;  // Unset: the clip's own flag.
    static void describe(Type<AnimatorState>& type);
    bool loops() const { return loop ? *loop : (clip && clip->loop); }
};

/// One state machine. Layers play at once, each writing over the ones before it.
struct AnimatorLayer {
    std::string name;
    std::string defaultState;  // Empty: the first state.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    static void describe(Type<AnimatorLayer>& type);
    int stateIndex(std::string_view name) const;
};

/// States, transitions and parameters of an animator: written inline in the animator's `m_ControllerData` field or
/// kept as a data asset of type "engine::AnimatorController" (the same fields) that many animators share.
struct AnimatorControllerData {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    static void describe(Type<AnimatorControllerData>& type);
};

class AnimatorController : public DataAsset, public AnimatorControllerData {
public:
    static void describe(Type<AnimatorController>& type);
};

}  // namespace engine

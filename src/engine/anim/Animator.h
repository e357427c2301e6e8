#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPose.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays the state machines of a controller on its object: each frame (phase 5, after tweens) it advances the current
/// state of every layer, fires the clip events passed, takes the first transition whose conditions hold, cross-fades,
/// and writes the blended pose. It advances only while it is enabled and its object active; each time it becomes so,
/// every layer starts again in its default state (parameters keep their values).
///
/// Fields: `m_Controller` (a controller data asset) or, when that is empty, `m_ControllerData` (the controller
/// inline), or else `m_clips` (a state per clip, named after it) with `m_playOnEnable` (the default state) and
/// `m_delay` (seconds it stands at the start on each activation); `m_Speed`; `m_UnscaledTime` (unscaled time).
class Animator : public Component {
public:
    static void describe(Type<Animator>& type);
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    /// Switches to `state` at once, without cross-fade, at `normalizedTime` of its clip; the pose shows that time
    /// in this frame's animator phase, and play goes on from there in the next. Layer −1 is the first layer that
    /// has the state. By default (`kKeepTime`) a state that is already playing goes on and another starts at 0.
    /// Called every frame with a time and speed 0 it scrubs. Before the animator is active it waits for activation.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    /// Cross-fades to `state` over `seconds`.
    void CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);

    float speed() const { return m_Speed; }
    void setSpeed(float speed) { m_Speed = speed; }
    std::string_view currentStateName(int layer = 0) const;
    std::string_view currentClipName(int layer = 0) const;
    /// Seconds played in the current state over its clip length: the whole part counts passes.
    float normalizedTime(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    /// The state being faded to, or empty.
    std::string_view nextStateName(int layer = 0) const;
    /// 0..1 of the cross-fade: the weight of the next state.
    float transitionProgress(int layer = 0) const;
    bool hasState(std::string_view state, int layer = 0) const;
    int layerCount() const;
    /// Every clip its states play: its controller's, else its own clips.
    std::vector<const AnimationClip*> clips() const;

    /// Uses a controller built in code (replacing the fields) and starts it afresh.
    void setController(std::shared_ptr<const AnimatorControllerData> controller);
    /// Advances by `seconds` (times the speed): what the animator phase does with the frame's time.
    void advance(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float value;
    };
    struct Playing {
        int state = -1;
        double time = 0;  // Seconds into the state, its speed applied.
        BoundClip bound;
    };
    struct Layer {
        Playing current, next;
        double fade = 0, fadeDuration = 0;
        bool hold = true;  // Show the current time once before moving on.
        double wait = 0;   // Seconds to stand at the start (`m_delay`).
    };
    struct PendingPlay {
        std::string state;
        int layer;
        float normalizedTime;
        float fade;
    };

    void frame();
    void wait(PendingPlay play);
    const AnimatorControllerData* controller() const;
    void start();
    void resetParameters();
    void enter(int layer, Playing& slot, int state, double time);
    bool step(int layer, double dt);
    bool advancePlaying(int layer, Playing& slot, double dt);
    const AnimatorTransition* findTransition(int layer, double before, double after);
    bool conditionsHold(const AnimatorTransition& transition) const;
    void consumeTriggers(const AnimatorTransition& transition);
    Parameter* parameter(std::string_view name, AnimatorParameterType type);
    const Parameter* parameter(std::string_view name) const;
    const AnimatorState* stateAt(int layer, int state) const;
    /// The layer and state of a name (a clip state may be named `bundle:clip`); layer −1 searches every layer.
    std::pair<int, int> locate(std::string_view state, int layer) const;
    void buildFromClips();
    double lengthOf(int layer, int state) const;
    bool alive() const;

    AssetRef<AnimatorController> m_Controller;
    AnimatorControllerData m_ControllerData;
    std::vector<AssetRef<AnimationClip>> m_clips;  // Without a controller: one state per clip.
    AssetRef<AnimationClip> m_playOnEnable;
    float m_delay = 0;
    float m_Speed = 1;
    bool m_UnscaledTime = false;

    std::shared_ptr<const AnimatorControllerData> m_code;
    std::shared_ptr<const AnimatorControllerData> m_fromClips;
    std::vector<Parameter> m_parameters;
    std::vector<Layer> m_layers;
    std::vector<PendingPlay> m_pending;
    PoseBuffer m_pose;
    bool m_hooked = false;
    uint64_t m_serial = 0;  // Grows whenever a layer changes state: events of the old play stop.
};

}  // namespace engine

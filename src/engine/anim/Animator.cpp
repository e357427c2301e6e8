/*
 * Runs layered state machines. The world's animator phase calls frame, which hands the frame's
 * time to advance; that steps each layer, samples its current and next clip into the pose buffer
 * and applies it. The controller comes from one of four sources, and parameters and layers are
 * copied or sized from it, so setController rebuilds both. Clip events run other code in the
 * middle of a step; m_serial lets the step notice that such code restarted or switched a state,
 * and stop. Awake has to come before OnEnable, and plays requested earlier wait in m_pending.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
constexpr std::string_view kAnyState = "*";
}  // namespace

// The first of several states with one name wins; −1 means none.
int AnimatorLayer::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

void Animator::describe(Type<Animator>& type) {
    type.field("m_Controller", &Animator::m_Controller)
        .field("m_ControllerData", &Animator::m_ControllerData)
        .field("m_clips", &Animator::m_clips)
        .field("m_playOnEnable", &Animator::m_playOnEnable)
        .field("m_delay", &Animator::m_delay)
        .field("m_Speed", &Animator::m_Speed)
        .field("m_UnscaledTime", &Animator::m_UnscaledTime);
}

// Precedence: the controller set in code, the asset, the inline data, then the one made from
// clips. The pointer is borrowed from the member that owns it and may be null, so it must not be
// kept across setController.
const AnimatorControllerData* Animator::controller() const {
    if (m_code) return m_code.get();
    if (m_Controller) return m_Controller.get();
    if (!m_ControllerData.layers.empty()) return &m_ControllerData;
    return m_fromClips.get();
}

std::vector<const AnimationClip*> Animator::clips() const {
    std::vector<const AnimationClip*> out;
    auto add = [&out](const AnimationClip* clip) {
        if (clip && std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(clip);
    };
    // The same test as in buildFromClips. Without a controller the fields are read directly, so
    // the list is complete even before Awake has built m_fromClips.
    if (m_code || m_Controller || !m_ControllerData.layers.empty()) {
        for (const AnimatorLayer& layer : controller()->layers)
            for (const AnimatorState& state : layer.states) add(state.clip.get());
        return out;
    }
    for (const auto& clip : m_clips) add(clip.get());
    add(m_playOnEnable.get());
    return out;
}

// Makes a one-layer controller from the loose clips, unless a controller outranks them. Clips
// "walk" and "run" with "run" as m_playOnEnable give the states run, walk and the default run;
// without m_playOnEnable they give Idle, walk, run. The reset comes first so that an earlier build
// does not linger.
void Animator::buildFromClips() {
    m_fromClips.reset();
    if (m_code || m_Controller || !m_ControllerData.layers.empty() || (m_clips.empty() && !m_playOnEnable)) return;
    auto data = std::make_shared<AnimatorControllerData>();
    AnimatorLayer layer;
    auto add = [&layer](const AssetRef<AnimationClip>& clip) {
        // States are found by name, so a second clip with a name already taken gets no state.
        if (!clip || layer.stateIndex(clip->name) >= 0) return;
        layer.states.push_back({clip->name, clip, 1.0f, {}});
    };
    add(m_playOnEnable);
    for (const auto& clip : m_clips) add(clip);
    if (m_playOnEnable) {
        layer.defaultState = m_playOnEnable->name;
    } else {
        // defaultState stays empty, which start reads as index 0, so the state without a clip has
        // to stand in front.
        layer.states.insert(layer.states.begin(), AnimatorState{"Idle", {}, 1.0f, {}});  // Nothing plays at first.
    }
    data->layers.push_back(std::move(layer));
    m_fromClips = std::move(data);
}

// Tries the full name on the layers first, then once more without the text up to the first colon:
// "common:walk" is sought as it stands and then as "walk". A state whose own name holds a colon
// therefore wins over the shortened match. Both numbers are −1 when nothing is found.
std::pair<int, int> Animator::locate(std::string_view state, int layer) const {
    const AnimatorControllerData* data = controller();
    if (!data) return {-1, -1};
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < data->layers.size(); ++i) {
            if (layer >= 0 && int(i) != layer) continue;
            if (int index = data->layers[i].stateIndex(state); index >= 0) return {int(i), index};
        }
        size_t colon = state.find(':');
        if (colon == std::string_view::npos) break;
        state = state.substr(colon + 1);
    }
    return {-1, -1};
}

// ---- life ----

void Animator::Awake() {
    buildFromClips();
    resetParameters();
}

void Animator::OnEnable() {
    // The flag prevents a second registration, and also tells Play and CrossFade that OnEnable has
    // got this far and need not put requests off.
    if (!m_hooked) {
        world().addPhaseHook(Phase::Animators, base::Callback<>::member(this, &Animator::frame));
        m_hooked = true;
    }
    start();
    // Replayed after start, which would otherwise wipe the requested states. The list is emptied
    // first, so a request that is put off again lands in a fresh m_pending and not in the list
    // being walked.
    auto pending = std::exchange(m_pending, {});
    for (const PendingPlay& p : pending) {
        if (p.fade > 0) {
            CrossFade(p.state, p.fade, p.layer, p.normalizedTime);
        } else {
            Play(p.state, p.layer, p.normalizedTime);
        }
    }
}

void Animator::OnDisable() {
    if (m_hooked) world().removePhaseHook(Phase::Animators, base::Callback<>::member(this, &Animator::frame));
    m_hooked = false;
}

// m_code is set first because the three calls below all look at controller(). Null falls back to
// the fields. Parameters return to their defaults, and start raises m_serial, so a step whose
// event called this ends.
void Animator::setController(std::shared_ptr<const AnimatorControllerData> controller) {
    m_code = std::move(controller);
    buildFromClips();
    resetParameters();
    start();
}

// Copies the defaults, so that setting a parameter never writes to controller data that other
// animators may share.
void Animator::resetParameters() {
    m_parameters.clear();
    const AnimatorControllerData* data = controller();
    if (!data) return;
    for (const AnimatorParameter& p : data->parameters) m_parameters.push_back({p.name, p.type, p.value});
}

/// Every layer in its default state, at its start.
void Animator::start() {
    // Raised even when there is no controller, so a step that is firing events learns that its
    // layers are gone.
    ++m_serial;
    m_layers.clear();
    const AnimatorControllerData* data = controller();
    if (!data) return;
    m_layers.resize(data->layers.size());
    for (size_t i = 0; i < data->layers.size(); ++i) {
        const AnimatorLayer& layer = data->layers[i];
        // An empty name means the first state. A name that is not found leaves the layer at state
        // −1, which step and advance pass over; a layer with no states does the same without a
        // message.
        int state = layer.defaultState.empty() ? 0 : layer.stateIndex(layer.defaultState);
        if (state < 0 || size_t(state) >= layer.states.size()) {
            if (!layer.states.empty())
                base::log::error("animator on {}: no default state '{}'", object().path(), layer.defaultState);
            continue;
        }
        enter(int(i), m_layers[i].current, state, 0);
        m_layers[i].wait = std::max(0.0f, m_delay);
    }
}

bool Animator::alive() const {
    return isActiveAndEnabled();
}

// ---- parameters ----

Animator::Parameter* Animator::parameter(std::string_view name, AnimatorParameterType type) {
    // The lookup for writing: the type has to match, so SetFloat on an Int parameter warns and
    // changes nothing.
    for (Parameter& p : m_parameters) {
        if (p.name != name) continue;
        if (p.type == type) return &p;
        base::log::warn("animator parameter '{}' on {} has another type", name, object().path());
        return nullptr;
    }
    base::log::warn("animator on {} has no parameter '{}'", object().path(), name);
    return nullptr;
}

const Animator::Parameter* Animator::parameter(std::string_view name) const {
    for (const Parameter& p : m_parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// A trigger stays at 1 until a transition that names it is taken, ResetTrigger clears it or the
// parameters are rebuilt, so one set too early is kept for later.
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = parameter(name, AnimatorParameterType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = parameter(name, AnimatorParameterType::Trigger)) p->value = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = parameter(name, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    // All types share one float, which holds whole numbers exactly up to 16777216 either side of
    // zero.
    if (Parameter* p = parameter(name, AnimatorParameterType::Int)) p->value = float(value);
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = parameter(name, AnimatorParameterType::Float)) p->value = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = parameter(name);
    return p && p->value != 0;
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = parameter(name);
    return p ? int(p->value) : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = parameter(name);
    return p ? p->value : 0.0f;
}

// ---- queries ----

const AnimatorState* Animator::stateAt(int layer, int state) const {
    // The common guard for indexes: an empty slot has state −1 and gets null here, so callers test
    // the pointer and not the number.
    const AnimatorControllerData* data = controller();
    if (!data || layer < 0 || size_t(layer) >= data->layers.size()) return nullptr;
    const auto& states = data->layers[size_t(layer)].states;
    return state >= 0 && size_t(state) < states.size() ? &states[size_t(state)] : nullptr;
}

// 0 for a missing state or clip, so callers must test it before dividing.
double Animator::lengthOf(int layer, int state) const {
    const AnimatorState* s = stateAt(layer, state);
    return s && s->clip ? double(s->clip->length) : 0.0;
}

// The view points into the controller's data and lasts no longer than that data.
std::string_view Animator::currentStateName(int layer) const {
    if (layer < 0 || size_t(layer) >= m_layers.size()) return {};
    const AnimatorState* s = stateAt(layer, m_layers[size_t(layer)].current.state);
    return s ? std::string_view(s->name) : std::string_view();
}

std::string_view Animator::currentClipName(int layer) const {
    if (layer < 0 || size_t(layer) >= m_layers.size()) return {};
    const AnimatorState* s = stateAt(layer, m_layers[size_t(layer)].current.state);
    return s && s->clip ? std::string_view(s->clip->name) : std::string_view();
}

float Animator::normalizedTime(int layer) const {
    if (layer < 0 || size_t(layer) >= m_layers.size()) return 0;
    const Playing& p = m_layers[size_t(layer)].current;
    double length = lengthOf(layer, p.state);
    // Not wrapped: 2.5 seconds into a clip of 1 second gives 2.5. A state of length 0 has no
    // fraction to give, so it reads 0 at its start and 1 once time has passed.
    return length > 0 ? float(p.time / length) : (p.time > 0 ? 1.0f : 0.0f);
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && size_t(layer) < m_layers.size() && m_layers[size_t(layer)].next.state >= 0;
}

std::string_view Animator::nextStateName(int layer) const {
    if (!isInTransition(layer)) return {};
    const AnimatorState* s = stateAt(layer, m_layers[size_t(layer)].next.state);
    return s ? std::string_view(s->name) : std::string_view();
}

float Animator::transitionProgress(int layer) const {
    if (!isInTransition(layer)) return 0;
    const Layer& l = m_layers[size_t(layer)];
    // 0.1 seconds into a fade of 0.4 gives 0.25. A fade without duration counts as complete, which
    // also avoids dividing by zero.
    return l.fadeDuration > 0 ? float(std::min(1.0, l.fade / l.fadeDuration)) : 1.0f;
}

bool Animator::hasState(std::string_view state, int layer) const {
    return locate(state, layer).second >= 0;
}

int Animator::layerCount() const {
    const AnimatorControllerData* data = controller();
    return data ? int(data->layers.size()) : 0;
}

// ---- playing ----

void Animator::enter(int layer, Playing& slot, int state, double time) {
    // Tells a step that is firing events that a state was switched beneath it. The slot may be the
    // current or the next one; its clip is bound to this object anew on each entry.
    ++m_serial;
    slot.state = state;
    slot.time = time;
    const AnimatorState* s = stateAt(layer, state);
    slot.bound = BoundClip::bind(s ? s->clip.shared() : nullptr, object());
}

/// Keeps the last request for each layer until the animator comes on.
void Animator::wait(PendingPlay play) {
    // Requests are matched by the layer number as passed, so one for −1 and one for 0 are both
    // kept and replayed in order, even if they reach the same layer.
    std::erase_if(m_pending, [&](const PendingPlay& p) { return p.layer == play.layer; });
    m_pending.push_back(std::move(play));
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!isActiveAndEnabled() || !m_hooked) {  // Off, or on but not yet awake: its layers are not built.
        wait({std::string(state), layer, normalizedTime, 0});
        return;
    }
    auto [l, index] = locate(state, layer);
    if (index < 0) {
        base::log::error("animator on {} has no state '{}'", object().path(), state);
        return;
    }
    Layer& target = m_layers[size_t(l)];
    // Minus infinity is a marker here and has to be caught before the multiplication below, which
    // would make it the state's time.
    bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    // Lets a caller ask for the same state every frame without restarting it.
    if (keep && target.current.state == index && target.next.state < 0) return;
    // Normalized time counts clip lengths: 0.5 of a 2 second clip is 1.0 second. A state without a
    // clip starts at 0.
    double time = keep ? 0.0 : double(normalizedTime) * lengthOf(l, index);
    enter(l, target.current, index, time);
    // Drops a cross-fade under way. With hold set, the next step leaves the time alone, so the
    // pose shows exactly the moment asked for; clearing wait skips what is left of m_delay.
    target.next = Playing{};
    target.hold = true;
    target.wait = 0;
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    if (!isActiveAndEnabled() || !m_hooked) {
        wait({std::string(state), layer, normalizedTime, seconds});
        return;
    }
    auto [l, index] = locate(state, layer);
    if (index < 0) {
        base::log::error("animator on {} has no state '{}'", object().path(), state);
        return;
    }
    Layer& target = m_layers[size_t(l)];
    // Without a duration there is nothing to blend, so this switches at once and holds for one
    // step as Play does.
    if (seconds <= 0) {
        enter(l, target.current, index, double(normalizedTime) * lengthOf(l, index));
        target.next = Playing{};
        target.hold = true;
        return;
    }
    // The current state plays on while the new one takes the next slot, replacing the target of a
    // fade under way; its weight begins at 0.
    enter(l, target.next, index, double(normalizedTime) * lengthOf(l, index));
    target.fade = 0;
    target.fadeDuration = seconds;
}

void Animator::frame() {
    const FrameClock& clock = world().clock();
    advance(m_UnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

void Animator::advance(float seconds) {
    if (!controller() || m_layers.empty()) return;
    // Negative for a negative speed: clip time then runs backwards, while waits and fades go by
    // its size.
    double dt = double(seconds) * double(m_Speed);
    for (size_t i = 0; i < m_layers.size(); ++i) {
        if (!step(int(i), dt)) return;  // An event ended this animator's play.
        Layer& layer = m_layers[i];
        const Playing& current = layer.current;
        const AnimatorState* s = stateAt(int(i), current.state);
        // The two weights add up to 1: a quarter of the way through a fade the current clip counts
        // 0.75 and the next 0.25. A state without a clip adds no sample.
        float weight = layer.next.state >= 0 ? transitionProgress(int(i)) : 0.0f;
        if (s && current.bound.clip)
            m_pose.sample(current.bound, clipTime(*current.bound.clip, s->loops(), current.time), 1.0f - weight);
        if (const AnimatorState* n = stateAt(int(i), layer.next.state); n && layer.next.bound.clip)
            m_pose.sample(layer.next.bound, clipTime(*layer.next.bound.clip, n->loops(), layer.next.time), weight);
        // Applied once per layer in layer order, so a later layer has the last word on a property
        // that both drive.
        m_pose.apply();
    }
}

/// Moves one layer on by `dt` seconds: events, cross-fade, transitions. False when this animator stopped playing.
bool Animator::step(int index, double dt) {
    Layer& layer = m_layers[size_t(index)];
    // True still lets advance sample the pose, so the start of a state is shown before time moves.
    // Calling Play with a time every frame sets this again each time, which is what makes
    // scrubbing work.
    if (layer.hold) {
        layer.hold = false;
        return true;
    }
    if (layer.wait > 0) {
        layer.wait -= std::abs(dt);
        if (layer.wait > 0) return true;
        // With a wait of 0.1 and a dt of 0.25, wait drops to −0.15 and dt becomes 0.15; with a dt
        // of −0.25 it becomes −0.15.
        dt = dt < 0 ? layer.wait : -layer.wait;  // What is left of the frame after the wait.
        layer.wait = 0;
    }
    if (layer.current.state < 0) return true;
    // findTransition needs both ends of the span this step covers.
    double before = layer.current.time;
    if (!advancePlaying(index, layer.current, dt)) return false;
    Layer& again = m_layers[size_t(index)];  // Events may have replaced the layers.
    // During a fade both states advance and fire events, and no transition is looked for until it
    // is over.
    if (again.next.state >= 0) {
        if (!advancePlaying(index, again.next, dt)) return false;
        Layer& l = m_layers[size_t(index)];
        // dt already contains m_Speed, so at speed 2 a fade of 0.4 takes 0.2 seconds, and at speed
        // 0 it stands still.
        l.fade += std::abs(dt);
        if (l.fade >= l.fadeDuration && l.next.state >= 0) {
            // The state moves over with its time and binding, so it plays on without a restart.
            l.current = std::move(l.next);
            l.next = Playing{};
        }
        return true;
    }
    if (const AnimatorTransition* t = findTransition(index, before, again.current.time)) {
        consumeTriggers(*t);
        // findTransition has checked that the target exists, so this is not −1.
        int target = controller()->layers[size_t(index)].stateIndex(t->to);
        // The offset is a fraction of the target's clip: 0.25 of 2 seconds starts it at 0.5.
        double start = double(t->offset) * lengthOf(index, target);
        if (t->duration > 0) {
            enter(index, again.next, target, start);
            again.fade = 0;
            again.fadeDuration = t->duration;
        } else {
            // The old state is replaced within this step, so advance already samples the new one
            // at its start.
            enter(index, again.current, target, start);
        }
    }
    return true;
}

bool Animator::advancePlaying(int layer, Playing& slot, double dt) {
    const AnimatorState* s = stateAt(layer, slot.state);
    if (!s) return true;
    double from = slot.time;
    // Left unwrapped, because exit times and event spans are worked out from the total time
    // played.
    slot.time += dt * double(s->speed);
    // Events fire only as time moves forward, not while it stands still or runs back.
    if (!s->clip || slot.time <= from) return true;
    Ref<Animator> self(this);
    uint64_t serial = m_serial;
    // Three things can end the play during an event: the animator is destroyed, it is switched
    // off, or a state is entered. The captures are copies, so the test works even when the
    // animator is gone. After a false result slot may refer to a layer that no longer exists, so
    // callers return at once.
    auto stillPlaying = [self, serial] { return self && self->alive() && self->m_serial == serial; };
    std::shared_ptr<const AnimationClip> clip = s->clip.shared();  // An event may change the controller.
    fireClipEvents(*clip, s->loops(), from, slot.time, object(), stillPlaying);
    return stillPlaying();
}

const AnimatorTransition* Animator::findTransition(int index, double before, double after) {
    const AnimatorLayer& layer = controller()->layers[size_t(index)];
    int current = m_layers[size_t(index)].current.state;
    const AnimatorState* state = stateAt(index, current);
    if (!state) return nullptr;
    double length = lengthOf(index, current);
    // Times in clip lengths. A state of length 0 counts as having run from 0 to 1, so an exit time
    // up to 1 is met at once.
    double n0 = length > 0 ? before / length : 0, n1 = length > 0 ? after / length : 1;
    auto exitReached = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return true;
        double e = t.exitTime;
        // An exit time below 1 comes round once in each pass of a loop. For 0.75, a step from 1.7
        // to 1.8 gives floor(1.05) = 1 over floor(0.95) = 0, so it is reached; from 1.8 to 1.9
        // both are 1, so it is not. The last part lets an exit time of 0 count in the first step.
        if (state->loops() && e < 1) return std::floor(n1 - e) > std::floor(n0 - e) || (n0 == 0 && e <= 0);
        // Without a loop, or from 1 upwards, an exit time once reached stays reached, so
        // conditions may come true later.
        return n1 >= e;
    };
    auto usable = [&](const AnimatorTransition& t) {
        // With neither a condition nor an exit time it would hold at every step, so it is never
        // taken.
        if (t.conditions.empty() && !t.hasExitTime) return false;
        if (layer.stateIndex(t.to) < 0) return false;
        return exitReached(t) && conditionsHold(t);
    };
    // Transitions from any state come before the state's own, and within each group the list order
    // decides. One that leads to the current state is passed over, or it would restart that state
    // for as long as its conditions held.
    for (const AnimatorTransition& t : layer.transitions)
        if (t.from == kAnyState && t.to != state->name && usable(t)) return &t;
    for (const AnimatorTransition& t : layer.transitions)
        if (t.from == state->name && usable(t)) return &t;
    return nullptr;
}

// All conditions have to hold, and an empty list does. A condition on an unknown parameter fails,
// which blocks the transition.
bool Animator::conditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const Parameter* p = parameter(c.parameter);
        if (!p) return false;
        bool holds = false;
        // If and IfNot ignore the threshold and take any value other than 0 as true; the rest
        // compare the stored floats.
        switch (c.mode) {
            case ConditionMode::If:
                holds = p->value != 0;
                break;
            case ConditionMode::IfNot:
                holds = p->value == 0;
                break;
            case ConditionMode::Greater:
                holds = p->value > c.threshold;
                break;
            case ConditionMode::Less:
                holds = p->value < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = p->value == c.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = p->value != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Parameters belong to the whole animator, so a trigger used by layer 0 is already cleared when
// layer 1 is stepped in the same frame. Other parameter types keep their value.
void Animator::consumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions)
        for (Parameter& p : m_parameters)
            if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) p.value = 0;
}

}  // namespace engine

/*
 * Ties an animation clip to live objects under a root, then mixes the values of the clips playing
 * in a frame and writes them to those objects. The path is bind once, sample for each clip with
 * its time and weight, then apply, which writes and empties the buffer. Buffer entries point into
 * the tracks of the bound clips, so those must stay alive and in place until apply. Object and
 * component references are checked again at each stage, since a target may be destroyed in
 * between. Clip events take a separate route.
 */
#include "engine/anim/ClipPose.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

/// The object a binding names below `root` (null when it is not there) and, when it names a type, that component
/// (null when the object lacks it).
Object* locate(const ClipBinding& b, Object& root, Component*& component) {
    Object* target = b.path.empty() ? &root : root.findChild(b.path);
    component = nullptr;
    if (target && !b.type.empty()) component = target->getComponent(b.type);
    return target;
}

/// What a float track drives on `target`: the named component's property, or without a type the object's own
/// property, else the first component that has it.
const AnimatedProperty* resolve(const FloatTrack& t, Object& target, Component*& component) {
    // A track that names a type never falls back to another component, even when the named one is
    // missing.
    if (!t.binding.type.empty()) return component ? AnimatedProperties::find(component, t.binding.property) : nullptr;
    const AnimatedProperty* property = AnimatedProperties::find(nullptr, t.binding.property);
    for (size_t i = 0; !property && i < target.components().size(); ++i) {
        component = target.components()[i].get();
        property = AnimatedProperties::find(component, t.binding.property);
    }
    // The loop leaves the last component it tried here, so a miss must clear it.
    if (!property) component = nullptr;
    return property;
}

}  // namespace

// The bound tracks point into the clip's own track lists, which the shared pointer kept in the
// result holds alive. A null clip gives an empty binding.
BoundClip BoundClip::bind(std::shared_ptr<const AnimationClip> clip, Object& root) {
    BoundClip out;
    out.clip = std::move(clip);
    if (!out.clip) return out;
    for (const FloatTrack& t : out.clip->tracks) {
        Component* component;
        Object* target = locate(t.binding, root, component);
        if (!target) continue;
        const AnimatedProperty* property = resolve(t, *target, component);
        if (!property) continue;
        // The flag tells a component destroyed later from a property of the object itself, as both
        // read as a null component.
        out.tracks.push_back({&t, Ref<Object>(target), Ref<Component>(component), property, component != nullptr});
    }
    for (const SpriteTrack& t : out.clip->spriteTracks) {
        Component* component;
        Object* target = locate(t.binding, root, component);
        if (!target || (!t.binding.type.empty() && !component)) continue;
        for (size_t i = 0; !component && i < target->components().size(); ++i) {
            Component* c = target->components()[i].get();
            if (AnimatedProperties::findSprite(c, t.binding.property)) component = c;
        }
        if (!component) continue;
        const SpriteSetter* setter = AnimatedProperties::findSprite(component, t.binding.property);
        if (setter) out.sprites.push_back({&t, Ref<Component>(component), setter});
    }
    return out;
}

// Tracks whose object is missing are not reported. The returned pointers lead into the clip and
// last only as long as it does.
std::vector<const FloatTrack*> BoundClip::deadTracks(const AnimationClip& clip, Object& root) {
    std::vector<const FloatTrack*> out;
    for (const FloatTrack& t : clip.tracks) {
        Component* component;
        Object* target = locate(t.binding, root, component);
        if (target && !resolve(t, *target, component)) out.push_back(&t);
    }
    return out;
}

float clipTime(const AnimationClip& clip, bool loop, double seconds) {
    double length = clip.length;
    if (length <= 0) return 0;
    if (!loop) return float(std::clamp(seconds, 0.0, length));
    double r = std::fmod(seconds, length);
    return float(r < 0 ? r + length : r);
}

void PoseBuffer::sample(const BoundClip& bound, float time, float weight) {
    for (const auto& track : bound.tracks) {
        if (!track.object || (track.needsComponent && !track.component)) continue;
        float value = track.track->curve.evaluate(time);
        // Channels are matched by what they drive, not by track, so that tracks of different clips
        // meet in one entry.
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
            return e.track->property == track.property && e.track->object == track.object &&
                   e.track->component == track.component;
        });
        if (it == m_entries.end()) {
            m_entries.push_back({&track});
            it = m_entries.end() - 1;
        }
        it->sum += value * weight;
        it->weight += weight;
        // The best weight starts at -1, so even a first sample of weight 0 is recorded. On a tie
        // the earlier sample stays.
        if (weight > it->bestWeight) {
            it->best = value;
            it->bestWeight = weight;
        }
    }
    for (const auto& s : bound.sprites) {
        const auto& keys = s.track->keys;
        if (keys.empty() || !s.component) continue;
        // The last key at or before the time holds; a time before the first key takes the first.
        // The search relies on keys in time order.
        auto next =
            std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.first; });
        const auto& key = next == keys.begin() ? keys.front() : *(next - 1);
        auto it = std::find_if(m_sprites.begin(), m_sprites.end(), [&](const SpriteEntry& e) {
            return e.track->component == s.component && e.track->track->binding.property == s.track->binding.property;
        });
        if (it == m_sprites.end()) {
            m_sprites.push_back({&s, key.second, weight});
        } else if (weight > it->weight) {
            it->sprite = key.second;
            it->weight = weight;
        }
    }
}

void PoseBuffer::apply() {
    for (const Entry& e : m_entries) {
        Object* object = e.track->object.get();
        Component* component = e.track->component.get();
        if (!object || (e.track->needsComponent && !component)) continue;
        // Values 2 at weight 0.75 and 6 at weight 0.25 sum to 3 over a weight of 1, giving 3; a
        // discrete property takes 2. The weight test also avoids a division by zero.
        float value = e.track->property->discrete || e.weight <= 0 ? e.best : e.sum / e.weight;
        // One setter that throws is logged and the remaining channels are still written.
        try {
            e.track->property->set(*object, component, value);
        } catch (const std::exception& ex) {
            base::log::exception(ex, "animated property " + e.track->track->binding.property);
        }
    }
    for (const SpriteEntry& s : m_sprites) {
        if (Component* component = s.track->component.get()) (*s.track->setter)(*component, s.sprite);
    }
    m_entries.clear();
    m_sprites.clear();
}

bool sendClipEvent(Object& object, const ClipEvent& event) {
    std::vector<IClipEventReceiver*> receivers = object.getComponents<IClipEventReceiver>();
    Ref<Object> alive(object);
    bool taken = false;
    for (IClipEventReceiver* receiver : receivers) {
        try {
            // The call stands before the `||` so that each receiver gets the event even after
            // another has taken it.
            taken = receiver->onClipEvent(event) || taken;
        } catch (const std::exception& e) {
            base::log::exception(e, "clip event " + event.method);
        }
        // A receiver may destroy the object, after which it must not be touched; the event then
        // counts as taken.
        if (!alive) return true;
    }
    if (taken) return true;
    // Only the numeric argument goes with a message, so an event with text is left to receivers
    // alone.
    if (event.text.empty() && object.sendMessage(event.method, event.argument) > 0) return true;
    base::log::error("clip event '{}' on {} has no receiver", event.method, object.path());
    return false;
}

}  // namespace engine

#pragma once
// Binding clips to an object tree, blending their samples and firing their events: shared by the animator and the
// clip player.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;

/// A clip with its tracks resolved below one object. Tracks whose object, component or property is missing are
/// left out.
struct BoundClip {
    struct Track {
        const FloatTrack* track;
        Ref<Object> object;
        Ref<Component> component;  // None for the object's own properties.
        const AnimatedProperty* property;
        bool needsComponent;
    };
    struct Sprites {
        const SpriteTrack* track;
        Ref<Component> component;
        const SpriteSetter* setter;
    };
    std::shared_ptr<const AnimationClip> clip;
    std::vector<Track> tracks;
    std::vector<Sprites> sprites;

    static BoundClip bind(std::shared_ptr<const AnimationClip> clip, Object& root);
    /// The tracks of `clip` whose object stands below `root` but that drive nothing there: the component they name
    /// is not on it, or none of its components has their property (a fade of a field the object lacks).
    static std::vector<const FloatTrack*> deadTracks(const AnimationClip& clip, Object& root);
};

/// The time inside a clip after `seconds` of play: wrapped when it loops, held at the end otherwise.
float clipTime(const AnimationClip& clip, bool loop, double seconds);

/// Values of one frame, blended by weight: a channel sampled by several clips takes their weighted mean (a discrete
/// one the heaviest value), a channel of one clip its value.
class PoseBuffer {
public:
    void sample(const BoundClip& bound, float time, float weight);
    /// Writes every channel and empties the buffer.
    void apply();

private:
    struct Entry {
        const BoundClip::Track* track;
        float sum = 0, weight = 0, best = 0, bestWeight = -1;
    };
    struct SpriteEntry {
        const BoundClip::Sprites* track;
        std::shared_ptr<gfx::Sprite> sprite;
        float weight = -1;
    };
    std::vector<Entry> m_entries;
    std::vector<SpriteEntry> m_sprites;
};

/// Fires the events that play passed from `from` to `to` (seconds since the clip began, passes unrolled), every
/// pass of a looping clip, in time order. An event fires at its time and not again until the time passes it anew;
/// one at the very end of a clip that does not loop fires when the end is reached. Stops and returns false as soon
/// as `alive` reads false (the caller was destroyed or deactivated by an event).
template <class Alive>
bool fireClipEvents(const AnimationClip& clip, bool loop, double from, double to, Object& object, Alive&& alive);

/// A component that takes clip events itself, text arguments included (a sound player's "Play" of a clip name).
class IClipEventReceiver {
public:
    virtual ~IClipEventReceiver() = default;
    /// True when it handled the event.
    virtual bool onClipEvent(const ClipEvent& event) = 0;
};

/// Hands the event to the object's receivers, else calls the described method by name on its components; logs an
/// error when nothing took it.
bool sendClipEvent(Object& object, const ClipEvent& event);

// ---- templates ----

template <class Alive>
bool fireClipEvents(const AnimationClip& clip, bool loop, double from, double to, Object& object, Alive&& alive) {
    constexpr int kMaxPasses = 100000;  // A clip of 1 ms stepped by a long frame still ends.
    if (clip.events.empty() || to <= from) return true;
    double length = clip.length;
    if (!loop || length <= 0) {
        double end = std::max(0.0, length);
        double a = std::min(from, end), b = std::min(to, end);
        bool reachesEnd = to >= end && from < end;
        for (const ClipEvent& e : clip.events) {
            bool due = (e.time >= a && e.time < b) || (reachesEnd && e.time >= end);
            if (!due) continue;
            sendClipEvent(object, e);
            if (!alive()) return false;
        }
        return true;
    }
    long long first = (long long)(from / length), last = (long long)(to / length);
    if (last - first > kMaxPasses) first = last - kMaxPasses;
    for (long long pass = first; pass <= last; ++pass) {
        double offset = double(pass) * length;
        for (const ClipEvent& e : clip.events) {
            double at = offset + std::min(double(e.time), length);
            if (at < from || at >= to) continue;
            sendClipEvent(object, e);
            if (!alive()) return false;
        }
    }
    return true;
}

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "base/Lifetime.h"
#include "engine/anim/Curve.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Component;
class Object;
class World;

namespace detail {
struct TweenCore;
}

enum class LoopType {
    Restart,      // Each pass runs from the start value again.
    Yoyo,         // Every second pass runs backwards.
    Incremental,  // Each pass goes on from where the last ended, by the same change.
};

/// Which time moves a tween.
enum class TweenClock {
    Game,      // Scaled game time: stops with a time scale of 0.
    Unscaled,  // Frame time whatever the time scale.
};

/// Who a tween belongs to. It dies, without callbacks, when its owner is destroyed; it is not tied to the active
/// tree, so it runs on while the owner's object is inactive. A plain object owns tweens through its lifetime.
class TweenOwner {
public:
    TweenOwner(Object& object);                                          // NOLINT: implicit, every shortcut takes one.
    TweenOwner(Component& owner);                                        // NOLINT
    TweenOwner(const base::Lifetime& lifetime, World* world = nullptr);  // NOLINT: null is the current world.

    World& world() const { return *m_world; }
    bool alive() const;

private:
    Ref<Handled> m_handle;
    std::weak_ptr<const void> m_life;
    bool m_byHandle = false;
    World* m_world = nullptr;
};

/// A handle to a tween or a sequence. Copies name the same tween; the handle keeps nothing alive and every call on a
/// killed tween (or on none) does nothing. Setters return the handle, so that they chain:
///
///     tween::moveAnchored(*m_panel, {0, 40}, 0.3f).setEase(Ease::OutBack).setDelay(0.1f).onComplete(done);
///
/// A new tween starts moving in the next tweens phase of the frame (phase 5), by that frame's time. When it ends it
/// is killed unless `setAutoKill(false)` keeps it for `restart` and `rewind`. A tween added to a sequence is played
/// by the sequence: its own controls do nothing then.
class Tween {
public:
    Tween() = default;

    /// Not killed (a kept, completed tween is still active).
    bool active() const;
    bool isPlaying() const;
    bool isComplete() const;
    /// Seconds of the one pass, and of all passes (−1 for ever), without the delay.
    float duration(bool includeLoops = false) const;
    /// Seconds played, without the delay; within the current pass unless `includeLoops`.
    float elapsed(bool includeLoops = false) const;
    int completedLoops() const;

    Tween& setEase(Ease ease);
    /// The curve over 0..1 gives the eased value.
    Tween& setEase(Curve curve);
    Tween& setDelay(float seconds);
    /// `loops` passes, −1 for ever.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    /// The end value is an offset from the start value.
    Tween& setRelative(bool relative = true);
    /// The duration given is a speed (units, or degrees, per second).
    Tween& setSpeedBased(bool speedBased = true);
    Tween& setUpdate(TweenClock clock);
    Tween& setAutoKill(bool autoKill);
    Tween& setId(std::string id);
    /// Runs from the given end value to the current one; the start is shown at once.
    Tween& from();

    Tween& onStart(std::function<void()> fn);
    Tween& onUpdate(std::function<void()> fn);
    /// At the end of each pass.
    Tween& onStepComplete(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);
    Tween& onKill(std::function<void()> fn);

    void pause();
    void play();
    void togglePause();
    /// Back to the start and playing (the delay again unless `includeDelay` is false).
    void restart(bool includeDelay = true);
    /// Back to the start value, paused.
    void rewind();
    /// Jumps to the end (to the end of the current pass when it loops for ever), with the callbacks due.
    void complete();
    void kill(bool complete = false);

    friend bool operator==(const Tween& a, const Tween& b) {
        return !a.m_core.owner_before(b.m_core) && !b.m_core.owner_before(a.m_core);
    }

protected:
    friend class Sequence;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> core() const;          // Null once killed.
    std::shared_ptr<detail::TweenCore> controllable() const;  // Also null inside a sequence.
    std::weak_ptr<detail::TweenCore> m_core;

    friend Tween makeTween(std::shared_ptr<detail::TweenCore> core);
};

/// Tweens and callbacks on one timeline. Items go at the end (`append`), at the start of the last appended item
/// (`join`), at a time (`insert`), or before everything (`prepend`, which moves the rest later). A sequence plays
/// like a tween (delay, loops, ease over its timeline, callbacks); tweens and sequences inside it are its own and
/// may not be given to another.
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& append(const Tween& tween);
    Sequence& join(const Tween& tween);
    Sequence& insert(float at, const Tween& tween);
    Sequence& prepend(const Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& prependCallback(std::function<void()> fn);
    Sequence& insertCallback(float at, std::function<void()> fn);

private:
    friend Sequence makeSequence(std::shared_ptr<detail::TweenCore> core);
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    bool adopt(const Tween& tween, double at);
};

/// Handles of a tween state (inside the tween folder).
Tween makeTween(std::shared_ptr<detail::TweenCore> core);
Sequence makeSequence(std::shared_ptr<detail::TweenCore> core);

}  // namespace engine

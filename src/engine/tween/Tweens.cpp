/*
 * Moves values along eased timelines once per frame, for each world separately. The world's tweens
 * phase calls runWorld, which hands frame time to advance; that uses up the delay, starts the
 * tween and calls render, which splits the position into passes and writes through `apply` or, for
 * a sequence, drives the nested tweens back through render. The world's list owns top-level tweens
 * and a sequence's items own the nested ones, while handles hold weak pointers and look the state
 * up on every call. Sequences must be put together before they start. User callbacks may kill the
 * tween that calls them, so the code checks for that after calling them.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <unordered_map>

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace detail {
namespace {

constexpr double kTimeSlack = 1e-6;  // Frames of 1/30 s must end a 1 s tween on the 30th, not the 31st.
constexpr double kForever = std::numeric_limits<double>::infinity();

// Logs a std::exception from a callback and carries on, so the tween survives it. One thrown by
// `startup` or `apply` is not caught here: it reaches runWorld, which kills the tween without
// callbacks.
void guard(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        auto copy = fn;  // The callback may replace itself.
        copy();
    } catch (const std::exception& e) {
        base::log::exception(e, std::string("tween ") + what);
    }
}

/// The tweens of one world, run by its tweens phase.
struct WorldTweens {
    base::Lifetime lifetime;
    base::Callback<> hook;
    std::vector<std::shared_ptr<TweenCore>> tweens;
};

struct TweenSystem {
    std::unordered_map<World*, std::unique_ptr<WorldTweens>> worlds;
    // The fixed initial seed gives the same numbers on every run until setRandomSeed changes it.
    std::mt19937 random{0x5eed};
};

TweenSystem& tweenSystem() {
    static TweenSystem system;
    return system;
}

void runWorld(World* world);

WorldTweens& tweensOf(World& world) {
    auto& slot = tweenSystem().worlds[&world];
    if (!slot) {
        slot = std::make_unique<WorldTweens>();
        slot->hook = base::Callback<>(slot->lifetime, [w = &world] { runWorld(w); });
    }
    world.addPhaseHook(Phase::Tweens, slot->hook);  // Again for a new world at the same address: adding is idempotent.
    return *slot;
}

void render(TweenCore& t, double position);

void startUp(TweenCore& t) {
    // Set before any callback runs, so that a handle used inside onStart sees a started tween and
    // does not start it a second time.
    t.started = true;
    if (t.startup) t.startup();
    if (t.speedBased && t.distance) {
        double speed = t.duration;
        // The distance is known only after `startup`. A distance of 200 at speed 50 gives 4
        // seconds; a speed of zero or less gives 0, which ends the tween at once. Clearing the
        // flag marks `duration` as seconds from here on.
        t.duration = speed > 0 ? t.distance() / speed : 0;
        t.speedBased = false;
    }
    guard(t.onStart, "start");
}

float easedFraction(const TweenCore& t, double fraction) {
    // Only the input is clamped. The result is passed on as it comes, so a curve may overshoot
    // 0..1. A curve wins over the named ease while one is set.
    float f = float(std::clamp(fraction, 0.0, 1.0));
    return t.curve ? t.curve->evaluate(f) : easeValue(t.ease, f);
}

/// Brings a nested tween to `local` seconds of its span (its delay included).
void driveChild(TweenCore& child, double local) {
    if (!child.owner.alive()) return;
    double position = std::max(0.0, local - child.delay);
    if (!child.started) {
        // While the delay lasts, the child is left unstarted, so its start value is read when its
        // turn comes and includes what earlier items did to the target. With a delay of 0.5, a
        // local time of 0.8 gives position 0.3.
        if (local < child.delay) return;
        startUp(child);
        if (child.gone()) return;
    }
    // A child past its end gets the same clamped time each frame; skipping it avoids repeated
    // onUpdate calls and keeps it from writing over a later tween of the same value. `rendered` is
    // needed because a new child is already at position 0 but has not shown it yet.
    if (child.rendered && position == child.position) return;
    render(child, position);
}

void renderSequence(TweenCore& s, double local) {
    bool forward = local >= s.sequenceLocal;
    s.sequenceLocal = local;
    auto visit = [&](TweenCore::Item& item) {
        if (!item.tween) {
            // Callbacks fire only while time moves forward, and once until resetSequence clears
            // the mark.
            if (forward && !item.fired && local + kTimeSlack >= item.at) {
                item.fired = true;
                guard(item.callback, "sequence callback");
            }
            return;
        }
        // A tween whose time has not come stays untouched, but one already started is still driven
        // when time moves back before it: at 1.5 s an item placed at 2 s is clamped to 0 and shows
        // its start value.
        if (local < item.at && !item.tween->started) return;
        driveChild(*item.tween, std::clamp(local - item.at, 0.0, item.tween->delay + item.tween->span()));
    };
    if (forward) {
        for (size_t i = 0; i < s.items.size() && !s.gone(); ++i) visit(s.items[i]);
    } else {
        // Going back runs in reverse order, so that where two items change the same value, the
        // earlier one writes last and its value stands.
        for (size_t i = s.items.size(); i-- > 0 && !s.gone();) visit(s.items[i]);
    }
}

/// Back to the start of the timeline for another pass: children show their start values again.
void resetSequence(TweenCore& s) {
    for (size_t i = s.items.size(); i-- > 0 && !s.gone();) {
        auto& item = s.items[i];
        item.fired = false;
        if (item.tween && item.tween->started) {
            render(*item.tween, 0);
            item.tween->completedLoops = 0;
        }
        // Rendering at 0 moves a nested sequence's tweens back but leaves its callbacks marked as
        // fired, so those marks are cleared here.
        if (item.tween && item.tween->isSequence) resetSequence(*item.tween);
    }
    // Without this, a new pass at 0.1 s would compare with the old end, count as moving backwards
    // and fire no callbacks.
    s.sequenceLocal = 0;
}

void renderPass(TweenCore& t, int pass, double inPass) {
    double length = t.passDuration();
    bool backwards = t.loopType == LoopType::Yoyo && pass % 2 == 1;
    // A pass of no length shows its end. On a backward Yoyo pass the fraction is turned round
    // before easing, so it retraces the same curve: 0.5 s into a 2 s pass gives 0.25, then 0.75.
    double fraction = length > 0 ? inPass / length : 1.0;
    if (backwards) fraction = 1.0 - fraction;
    float eased = easedFraction(t, fraction);
    if (t.isSequence) {
        renderSequence(t, double(eased) * length);
    } else if (t.apply) {
        t.apply(eased, t.loopType == LoopType::Incremental ? pass : 0);
    }
}

// Brings a tween to an absolute position over all passes and runs the callbacks due. With 1 s
// passes and 3 loops, a long frame from 0.9 to 2.2 gives pass 2 and 0.2 s within it: passes 0 and
// 1 are each drawn at their end with onStepComplete, then pass 2 is drawn at 0.2.
void render(TweenCore& t, double position) {
    double length = t.passDuration();
    int loops = t.loops < 0 && length <= 0 ? 1 : t.loops;  // A zero-length pass cannot repeat for ever.
    double total = loops < 0 ? kForever : length * loops;
    if (position + kTimeSlack >= total) position = total;
    position = std::max(position, 0.0);
    bool forward = position >= t.position;
    t.position = position;
    t.rendered = true;
    bool ended = position >= total;
    int pass = ended ? loops : (length > 0 ? int(std::floor(position / length)) : 0);
    double inPass = ended ? length : position - pass * length;
    // Moving back lowers the count, so passes played again are counted and reported again.
    if (!forward) t.completedLoops = std::min(t.completedLoops, pass);
    // At the very end `pass` equals `loops`, so this loop also draws the last pass at its end, and
    // the drawing after it is skipped.
    while (forward && t.completedLoops < pass) {
        renderPass(t, t.completedLoops, length);
        if (t.gone()) return;
        ++t.completedLoops;
        guard(t.onStepComplete, "step complete");
        if (t.gone()) return;
        if (t.isSequence && t.loopType != LoopType::Yoyo && t.completedLoops < loops) resetSequence(t);
        if (t.gone()) return;
    }
    bool onBoundary = !ended && pass > 0 && inPass <= kTimeSlack;  // A pass that just ended shows its end.
    if (!ended && !onBoundary) renderPass(t, pass, inPass);
    if (t.gone()) return;
    guard(t.onUpdate, "update");
    if (t.gone()) return;
    // The flag keeps onComplete to one call per arrival at the end; leaving the end clears it. It
    // is set first, so that isComplete is already true inside the callback.
    if (ended && !t.complete) {
        t.complete = true;
        guard(t.onComplete, "complete");
    } else if (!ended) {
        t.complete = false;
    }
}

void killCore(TweenCore& t, bool withCallback = true) {
    if (t.killed) return;
    // Marked before onKill runs, so that a kill from inside that callback returns at once instead
    // of recursing. Nested tweens are killed after their sequence.
    t.killed = true;
    t.playing = false;
    if (withCallback) guard(t.onKill, "kill");
    for (auto& item : t.items)
        if (item.tween) killCore(*item.tween, withCallback);
}

void advance(TweenCore& t, double dt) {
    if (t.delayElapsed < t.delay) {
        t.delayElapsed += dt;
        if (t.delayElapsed + kTimeSlack < t.delay) return;
        // Time beyond the delay is played in the same frame: with a delay of 0.1, 0.09 already
        // waited and a step of 0.03, the tween starts 0.02 s in.
        dt = std::max(0.0, t.delayElapsed - t.delay);
        t.delayElapsed = t.delay;
    }
    if (!t.started) {
        startUp(t);
        if (t.killed) return;
    }
    render(t, t.position + dt);
    // A restart from onComplete clears `complete`, so such a tween plays on and is not auto-killed
    // here.
    if (t.complete && !t.killed) {
        t.playing = false;
        if (t.autoKill) killCore(t);
    }
}

void runWorld(World* world) {
    auto it = tweenSystem().worlds.find(world);
    if (it == tweenSystem().worlds.end()) return;
    WorldTweens& list = *it->second;
    const FrameClock& clock = world->clock();
    double game = clock.deltaTime(), unscaled = clock.unscaledDeltaTime();
    size_t count = list.tweens.size();  // Tweens made during the pass start in the next frame.
    for (size_t i = 0; i < count; ++i) {
        // Copying the pointer keeps the tween alive and reachable when a callback adds tweens and
        // the vector reallocates.
        std::shared_ptr<TweenCore> t = list.tweens[i];
        if (t->killed || t->parent) continue;
        if (!t->owner.alive()) {
            killCore(*t, false);  // Dropped with its owner: nothing of it may run again.
            continue;
        }
        if (!t->playing) continue;
        try {
            advance(*t, t->clock == TweenClock::Game ? game : unscaled);
        } catch (const std::exception& e) {
            base::log::exception(e, "tween");
            killCore(*t, false);
        }
    }
    // Tweens that joined a sequence leave the list too; from then on the sequence's item keeps
    // them alive. Removal waits until the loop is over, because erasing inside it would shift the
    // indexes.
    std::erase_if(list.tweens, [](const auto& t) { return t->killed || t->parent || !t->owner.alive(); });
}

template <class F>
void forEachTween(World* world, F&& fn) {
    auto& worlds = tweenSystem().worlds;
    for (auto& [w, list] : worlds) {
        if (world && w != world) continue;
        auto snapshot = list->tweens;  // Kill callbacks may add or kill tweens.
        for (auto& t : snapshot)
            if (!t->killed && !t->parent && t->owner.alive()) fn(t);
    }
}

}  // namespace

double TweenCore::span() const {
    double length = passDuration();
    return loops < 0 ? length : length * loops;
}

Tween startTween(std::shared_ptr<TweenCore> core) {
    tweensOf(core->owner.world()).tweens.push_back(core);
    return makeTween(core);
}

Sequence startSequence(std::shared_ptr<TweenCore> core) {
    core->isSequence = true;
    // A sequence's ease bends its whole timeline. Linear replaces the default OutQuad so that
    // items run at their own times.
    core->ease = Ease::Linear;
    tweensOf(core->owner.world()).tweens.push_back(core);
    return makeSequence(core);
}

uint32_t tweenRandom() {
    return tweenSystem().random();
}

}  // namespace detail

// ---- owners ----

TweenOwner::TweenOwner(Object& object) : m_handle(&object), m_byHandle(true), m_world(&object.world()) {}
TweenOwner::TweenOwner(Component& owner) : m_handle(&owner), m_byHandle(true), m_world(&owner.world()) {}
TweenOwner::TweenOwner(const base::Lifetime& lifetime, World* world)
    : m_life(lifetime.watch()), m_world(world ? world : World::current()) {
    if (!m_world) throw std::logic_error("a tween needs a world");
}

bool TweenOwner::alive() const {
    // The flag tells a lifetime owner, whose handle is empty from the start, from an object that
    // has been destroyed.
    return m_byHandle ? static_cast<bool>(m_handle) : !m_life.expired();
}

// ---- handles ----

Tween makeTween(std::shared_ptr<detail::TweenCore> core) {
    return Tween(core);
}
Sequence makeSequence(std::shared_ptr<detail::TweenCore> core) {
    return Sequence(core);
}

std::shared_ptr<detail::TweenCore> Tween::core() const {
    auto core = m_core.lock();
    // Checks the outermost sequence, since its death ends everything inside. A dead tween can stay
    // in memory until the list is next cleaned, so a successful lock alone does not prove it
    // active.
    if (!core || core->root().killed || !core->root().owner.alive()) return nullptr;
    return core;
}

std::shared_ptr<detail::TweenCore> Tween::controllable() const {
    auto c = core();
    return c && !c->parent ? c : nullptr;
}

bool Tween::active() const {
    return core() != nullptr;
}
bool Tween::isPlaying() const {
    auto c = core();
    // Only the root's `playing` counts, as nested tweens are driven by their sequence. True during
    // the delay as well.
    return c && c->root().playing && !c->complete;
}
bool Tween::isComplete() const {
    auto c = core();
    return c && c->complete;
}
float Tween::duration(bool includeLoops) const {
    auto c = core();
    if (!c) return 0;
    if (!includeLoops) return float(c->passDuration());
    return c->loops < 0 ? -1.0f : float(c->passDuration() * c->loops);
}
float Tween::elapsed(bool includeLoops) const {
    auto c = core();
    if (!c) return 0;
    if (includeLoops) return float(c->position);
    double length = c->passDuration();
    // The remainder would be 0 at the end: 6 s played in 2 s passes must read as 2, not 0.
    if (c->complete) return float(length);
    return length > 0 ? float(std::fmod(c->position, length)) : 0.0f;
}
int Tween::completedLoops() const {
    auto c = core();
    return c ? c->completedLoops : 0;
}

namespace {
template <class F>
Tween& set(Tween& self, const std::shared_ptr<detail::TweenCore>& core, F&& fn) {
    if (core) fn(*core);
    return self;
}
}  // namespace

Tween& Tween::setEase(Ease ease) {
    return set(*this, core(), [&](auto& c) {
        c.ease = ease;
        // easedFraction prefers a curve, so an old one would hide the new ease.
        c.curve.reset();
    });
}
Tween& Tween::setEase(Curve curve) {
    return set(*this, core(), [&](auto& c) { c.curve = std::move(curve); });
}
Tween& Tween::setDelay(float seconds) {
    return set(*this, core(), [&](auto& c) { c.delay = std::max(0.0f, seconds); });
}
Tween& Tween::setLoops(int loops, LoopType type) {
    return set(*this, core(), [&](auto& c) {
        // Any negative count becomes −1, and 0 becomes one pass.
        c.loops = loops < 0 ? -1 : std::max(loops, 1);
        c.loopType = type;
    });
}
Tween& Tween::setRelative(bool relative) {
    return set(*this, core(), [&](auto& c) { c.relative = relative; });
}
Tween& Tween::setSpeedBased(bool speedBased) {
    return set(*this, core(), [&](auto& c) {
        // After start-up `duration` already holds seconds and must not be read as a speed again.
        if (!c.started) c.speedBased = speedBased;
    });
}
Tween& Tween::setUpdate(TweenClock clock) {
    return set(*this, core(), [&](auto& c) { c.clock = clock; });
}
Tween& Tween::setAutoKill(bool autoKill) {
    return set(*this, core(), [&](auto& c) { c.autoKill = autoKill; });
}
Tween& Tween::setId(std::string id) {
    return set(*this, core(), [&](auto& c) { c.id = std::move(id); });
}
Tween& Tween::from() {
    return set(*this, core(), [&](auto& c) {
        if (c.makeFrom && !c.started) c.makeFrom();
    });
}
Tween& Tween::onStart(std::function<void()> fn) {
    return set(*this, core(), [&](auto& c) { c.onStart = std::move(fn); });
}
Tween& Tween::onUpdate(std::function<void()> fn) {
    return set(*this, core(), [&](auto& c) { c.onUpdate = std::move(fn); });
}
Tween& Tween::onStepComplete(std::function<void()> fn) {
    return set(*this, core(), [&](auto& c) { c.onStepComplete = std::move(fn); });
}
Tween& Tween::onComplete(std::function<void()> fn) {
    return set(*this, core(), [&](auto& c) { c.onComplete = std::move(fn); });
}
Tween& Tween::onKill(std::function<void()> fn) {
    return set(*this, core(), [&](auto& c) { c.onKill = std::move(fn); });
}

void Tween::pause() {
    if (auto c = controllable()) c->playing = false;
}
void Tween::play() {
    // A completed tween needs restart; play alone leaves it at its end.
    if (auto c = controllable(); c && !c->complete) c->playing = true;
}
void Tween::togglePause() {
    if (auto c = controllable()) {
        if (c->playing) {
            c->playing = false;
        } else {
            play();
        }
    }
}

void Tween::restart(bool includeDelay) {
    auto c = controllable();
    if (!c) return;
    // A tween that never started has shown nothing, so there is nothing to put back. Rendering at
    // 0 runs onUpdate, which may kill the tween.
    if (c->started) {
        detail::render(*c, 0);
        if (c->killed) return;
        if (c->isSequence) detail::resetSequence(*c);
    }
    c->completedLoops = 0;
    c->complete = false;
    if (includeDelay) c->delayElapsed = 0;
    c->playing = true;
}

void Tween::rewind() {
    auto c = controllable();
    if (!c) return;
    restart();
    // Looked up again because callbacks during restart may have killed it.
    if (auto again = controllable()) again->playing = false;
}

void Tween::complete() {
    auto c = controllable();
    if (!c || c->complete) return;
    // Counts the delay as served, so a kept tween does not wait for it later.
    c->delayElapsed = c->delay;
    if (!c->started) {
        detail::startUp(*c);
        if (c->killed) return;
    }
    double length = c->passDuration();
    // When looping for ever, the target is the end of the current pass: 2 finished passes of 1 s
    // give 3 s.
    double end = c->loops < 0 ? (c->completedLoops + 1) * length : length * c->loops;
    if (c->loops < 0) {
        detail::render(*c, end);
        if (c->killed) return;
        c->complete = true;
        detail::guard(c->onComplete, "complete");
    } else {
        detail::render(*c, end);
    }
    if (c->killed) return;
    c->playing = false;
    if (c->autoKill) detail::killCore(*c);
}

void Tween::kill(bool completeFirst) {
    auto c = controllable();
    if (!c) return;
    if (completeFirst) complete();
    // complete may have killed it already, in which case this returns at once. A completed tween
    // that was kept is killed here.
    detail::killCore(*c);
}

// ---- sequences ----

bool Sequence::adopt(const Tween& tween, double at) {
    auto self = controllable();
    auto child = tween.controllable();
    if (!self || !child) return false;
    // A start is final for the layout: item times and the end are fixed by then. A child that
    // already has a parent was turned away above, which also rules out two sequences containing
    // each other.
    if (self->started || child->started || child.get() == self.get()) {
        base::log::error("a tween can join a sequence only before either has started");
        return false;
    }
    if (child->loops < 0) child->loops = 1;  // A pass that never ends would hide the rest of the timeline.
    // From here runWorld passes the child over and its time comes from the parent alone; its own
    // clock and `playing` are not consulted.
    child->parent = self.get();
    detail::TweenCore::Item item{at, child, {}, false};
    // upper_bound places the item after those at the same time, which keeps the order in which
    // they were added.
    auto pos = std::upper_bound(self->items.begin(), self->items.end(), at,
                                [](double t, const detail::TweenCore::Item& i) { return t < i.at; });
    self->items.insert(pos, std::move(item));
    // An item at 1 s with a delay of 0.5 and a span of 2 ends at 3.5; a timeline already 5 s long
    // stays at 5.
    self->sequenceEnd = std::max(self->sequenceEnd, at + child->delay + child->span());
    return true;
}

Sequence& Sequence::append(const Tween& tween) {
    auto self = controllable();
    if (!self) return *this;
    // Read before adopt, which moves the end. After appending 2 s and then 1 s, lastAppendAt is 2,
    // so a join starts beside the second tween.
    double at = self->sequenceEnd;
    if (adopt(tween, at)) self->lastAppendAt = at;
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    // lastAppendAt stays as it is, so several joins in a row all start together.
    if (auto self = controllable()) adopt(tween, self->lastAppendAt);
    return *this;
}

Sequence& Sequence::insert(float at, const Tween& tween) {
    adopt(tween, std::max(0.0, double(at)));
    return *this;
}

namespace {
void shiftItems(detail::TweenCore& s, double by) {
    for (auto& item : s.items) item.at += by;
    s.sequenceEnd += by;
    // Moved along with the items, so that a later join still lines up with the last appended one.
    s.lastAppendAt += by;
}
}  // namespace

Sequence& Sequence::prepend(const Tween& tween) {
    auto self = controllable();
    auto child = tween.controllable();
    if (!self || !child || self->started || child->started) return *this;
    double length = child->delay + (child->loops < 0 ? child->passDuration() : child->span());
    // Must come before adopt, or the new tween would be shifted along with the rest.
    shiftItems(*self, length);
    adopt(tween, 0);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    // Only the end moves; a join after the interval still starts with the last appended tween, not
    // after the gap.
    if (auto self = controllable(); self && !self->started) self->sequenceEnd += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (auto self = controllable(); self && !self->started) shiftItems(*self, std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (auto self = controllable()) insertCallback(float(self->sequenceEnd), std::move(fn));
    return *this;
}

Sequence& Sequence::prependCallback(std::function<void()> fn) {
    auto self = controllable();
    if (!self || self->started) return *this;
    // Put at the front without shifting anything, so it fires ahead of other items at time 0,
    // including callbacks prepended earlier.
    self->items.insert(self->items.begin(), detail::TweenCore::Item{0, nullptr, std::move(fn), false});
    return *this;
}

Sequence& Sequence::insertCallback(float at, std::function<void()> fn) {
    auto self = controllable();
    if (!self || self->started) return *this;
    double time = std::max(0.0, double(at));
    auto pos = std::upper_bound(self->items.begin(), self->items.end(), time,
                                [](double t, const detail::TweenCore::Item& i) { return t < i.at; });
    self->items.insert(pos, detail::TweenCore::Item{time, nullptr, std::move(fn), false});
    // A callback can lengthen the timeline: one at 5 s in a 3 s sequence makes it 5 s long.
    self->sequenceEnd = std::max(self->sequenceEnd, time);
    return *this;
}

// ---- the system ----

namespace tween {

Sequence sequence(TweenOwner owner) {
    return detail::startSequence(std::make_shared<detail::TweenCore>(std::move(owner)));
}

int kill(std::string_view id, bool complete) {
    int count = 0;
    // Searches all worlds, but an id set on a tween inside a sequence is not found; the sequence's
    // own id is what counts.
    detail::forEachTween(nullptr, [&](const std::shared_ptr<detail::TweenCore>& t) {
        if (t->id != id || t->killed) return;
        makeTween(t).kill(complete);
        ++count;
    });
    return count;
}

int killTarget(const void* target, bool complete) {
    int count = 0;
    // Tweens without a target hold null, so a null argument would otherwise match all of those.
    if (!target) return 0;
    detail::forEachTween(nullptr, [&](const std::shared_ptr<detail::TweenCore>& t) {
        if (t->target != target || t->killed) return;
        makeTween(t).kill(complete);
        ++count;
    });
    return count;
}

int killAll(bool complete) {
    int count = 0;
    // Works on a snapshot of each world's list, so a tween that a callback adds to the world being
    // swept survives.
    detail::forEachTween(nullptr, [&](const std::shared_ptr<detail::TweenCore>& t) {
        if (t->killed) return;
        makeTween(t).kill(complete);
        ++count;
    });
    return count;
}

void pause(std::string_view id) {
    detail::forEachTween(nullptr, [&](const auto& t) {
        if (t->id == id) t->playing = false;
    });
}

void play(std::string_view id) {
    detail::forEachTween(nullptr, [&](const auto& t) {
        // Goes through the handle, whose play refuses completed tweens, so a kept one is not set
        // running again at its end.
        if (t->id == id) makeTween(t).play();
    });
}

bool isTweening(std::string_view id) {
    bool found = false;
    // Paused and completed tweens do not count; one still waiting out its delay does.
    detail::forEachTween(nullptr, [&](const auto& t) { found = found || (t->id == id && t->playing); });
    return found;
}

size_t activeCount() {
    size_t count = 0;
    // Unlike isTweening, this includes paused tweens and completed ones that were kept. A sequence
    // counts as one, whatever it contains.
    detail::forEachTween(nullptr, [&](const auto&) { ++count; });
    return count;
}

void setRandomSeed(uint32_t seed) {
    detail::tweenSystem().random.seed(seed);
}

}  // namespace tween
}  // namespace engine

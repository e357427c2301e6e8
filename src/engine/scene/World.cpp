/*
 * Runs a world of scenes, objects and components: its frame loop, activation and destruction, path
 * lookup, scene loading, tasks and timers. step() walks through fixed phases, and in each one
 * component callbacks, phase hooks, waiting tasks or timers run from lists kept in Impl. Changes
 * requested in mid-frame are mostly queued: destroy() fills pending lists that are worked off at
 * the end of the frame, and scene loads are activated after that. Destruction has two stages,
 * since retired objects first move to dead lists and flushDead() frees them once no engine pass or
 * guarded callback is on the stack. Code that runs user callbacks therefore loops by index, over a
 * copy or over a swapped-out buffer, because a callback can change the very list being run.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

#include "base/Log.h"
#include "engine/scene/TaskState.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

// Worlds form a stack through m_previous: the constructor makes the new world current, and the
// destructor restores the previous one if this world is still current.
World* g_current = nullptr;

constexpr double kTimeSlack = 1e-6;  // Stepped frames must not miss a wait of whole frames to rounding.
constexpr int kMaxCatchUp = 16;      // Repeating calls run at most this often in one frame.
constexpr int kMaxStartPasses = 8;   // Start passes per frame for components that Start itself enables.

// Indexes Impl::lists. The slots and wants arrays in listFrameCallbacks follow the same order, so
// a new entry has to be added there and in the switch of runUpdates too.
enum List { UpdateList, LateList, FixedList, ListCount };

// is_transparent, together with std::equal_to<>, lets the maps be searched with a string_view
// without building a std::string for each lookup.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

struct World::Impl {
    // Components that receive one kind of frame callback. Each component stores its index here in
    // a slot field, so an entry may move only if that slot is updated with it.
    struct CallbackList {
        std::vector<Component*> items;
        int iterating = 0;
        // Set when an entry was nulled; runUpdates closes the gaps after its pass.
        bool holes = false;
    };
    struct Hook {
        int order;
        uint64_t sequence;
        base::Callback<> callback;
    };
    struct Timer {
        uint64_t id;
        // Tells a timer that never had an owner from one whose owner was destroyed, as the owner
        // Ref is null in both cases.
        bool worldOwned;
        Ref<Component> owner;
        std::string method;
        // Shared, so that runTimers can hold the function during the call even if the timer list
        // reallocates.
        std::shared_ptr<std::function<void()>> fn;
        double due;
        double period;
        // Frame in which the timer was added; it cannot fire before a later one.
        int64_t frame;
        bool cancelled = false;
    };
    struct Waiting {
        std::shared_ptr<detail::TaskState> state;
        std::coroutine_handle<> step;
        // Game time or real time, depending on the wait kind; stays 0 for kinds that do not wait
        // for a time.
        double due;
        int64_t frame;
        std::function<bool()> condition;
    };

    std::array<CallbackList, ListCount> lists;
    // runStarts swaps the two, so components queued by a Start call land in the list that is not
    // being walked.
    std::vector<Ref<Component>> starts, startBuffer;
    std::array<std::vector<Hook>, kPhaseCount> hooks;
    std::vector<base::Callback<>> hookBuffer;
    uint64_t hookSequence = 0;
    std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>> names;
    std::vector<Timer> timers;
    uint64_t nextTimer = 1;
    // One list per wait kind, indexed by the WaitKind value.
    std::array<std::vector<Waiting>, 5> waits;
    std::vector<Waiting> waitBuffer;
    // Refs rather than pointers, because a queued object may already be gone when the queue is
    // worked off.
    std::vector<Ref<Object>> pendingObjects;
    std::vector<Ref<Component>> pendingComponents;
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::vector<std::shared_ptr<detail::TaskState>> tasks;
    // Scratch storage for search() and precedes(), kept to avoid allocating on each lookup. Its
    // contents last only until the next lookup.
    std::vector<std::string_view> pathParts;
    std::vector<Object*> chainA, chainB;
    // Finds by path are answered from here while the tree (names, order, parents, activity, scenes) is unchanged.
    std::unordered_map<std::string, Object*, NameHash, std::equal_to<>> found;
    uint64_t treeRevision = 1;
    // Starts different from treeRevision, so the first find() synchronises the two.
    uint64_t foundRevision = 0;
    base::Lifetime lifetime;
    int busy = 0;  // Engine passes on the stack: memory of destroyed things is kept until they end.
};

namespace {
/// Marks an engine pass, so that destroyed objects stay in memory until no pass can still reach them.
class Busy {
public:
    explicit Busy(int& counter) : m_counter(counter) { ++m_counter; }
    ~Busy() { --m_counter; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    int& m_counter;
};
}  // namespace

World::World(WorldOptions options)
    : m_clock(options.clock, std::move(options.source), options.framePeriod), m_impl(std::make_unique<Impl>()) {
    constexpr size_t kUsualDepth = 32;
    m_impl->chainA.reserve(kUsualDepth);
    m_impl->chainB.reserve(kUsualDepth);
    m_impl->pathParts.reserve(kUsualDepth);
    // The persistent scene is not entered in m_sceneOrder, so lookup by name skips it and
    // sceneRank places it after the others.
    m_sceneStore.push_back(std::unique_ptr<Scene>(new Scene(*this, "DontDestroyOnLoad", true)));
    m_persistent = m_sceneStore.back().get();
    m_active = &createScene("main");
    m_previous = g_current;
    g_current = this;
}

World::~World() {
    {
        Busy busy(m_impl->busy);
        // Works on a copy, because dropWorldTask erases from this list.
        for (auto& state : std::vector(m_impl->tasks)) state->stop();
        std::vector<Scene*> all(m_sceneOrder.begin(), m_sceneOrder.end());
        all.push_back(m_persistent);
        for (Scene* scene : all) {
            // Copied because destroyNow takes each root out of the scene's own list.
            std::vector<Object*> roots(scene->roots().begin(), scene->roots().end());
            for (Object* root : roots) destroyNow(*root);
        }
        while (!m_objects.empty()) destroyNow(*m_objects.back());  // Objects in the middle of instantiation.
        for (auto& list : m_impl->waits) list.clear();
    }
    // The Busy scope above has to end first: until then the dead lists hold everything the
    // callbacks could still reach.
    m_impl->deadComponents.clear();
    m_impl->deadObjects.clear();
    if (g_current == this) g_current = m_previous;
}

World* World::current() {
    return g_current;
}

// ---- phases ----

void World::addPhaseHook(Phase phase, base::Callback<> hook, int order) {
    auto& hooks = m_impl->hooks[size_t(phase)];
    if (!hook) return;
    for (auto& existing : hooks)
        if (existing.callback == hook) return;
    Impl::Hook entry{order, m_impl->hookSequence++, std::move(hook)};
    // upper_bound places a hook behind those of equal order, so ties run in order of registration:
    // with orders 0, 0, 10 present, another 0 goes to index 2.
    auto at = std::upper_bound(hooks.begin(), hooks.end(), entry,
                               [](const Impl::Hook& a, const Impl::Hook& b) { return a.order < b.order; });
    hooks.insert(at, std::move(entry));
}

// A hook removed while its phase is running is still in the copy made by runPhaseHooks and is
// called once more in that pass.
void World::removePhaseHook(Phase phase, const base::Callback<>& hook) {
    std::erase_if(m_impl->hooks[size_t(phase)], [&](const Impl::Hook& h) { return h.callback == hook; });
}

void World::runPhaseHooks(Phase phase) {
    auto& hooks = m_impl->hooks[size_t(phase)];
    if (hooks.empty()) return;
    // Drops hooks whose callback has expired, before the copy is taken.
    std::erase_if(hooks, [](const Impl::Hook& h) { return !h.callback.alive(); });
    auto& buffer = m_impl->hookBuffer;
    size_t base = buffer.size();  // Hooks may step nested phases; keep the outer snapshot.
    for (auto& h : hooks) buffer.push_back(h.callback);
    size_t end = buffer.size();
    for (size_t i = base; i < end; ++i) {
        try {
            // Copied out of the buffer, since a nested run may append to it and reallocate while
            // this hook is executing.
            base::Callback<> hook = buffer[i];
            hook();
        } catch (const std::exception& e) {
            base::log::exception(e, "frame hook");
        }
    }
    // Cuts off just this call's part. If an outer run holds entries 0 to 2, a nested one starts at
    // 3 and shrinks the buffer back to 3.
    buffer.resize(base);
}

// Runs one frame. m_phase is set for its whole length and so also serves as the guard against
// stepping from within a frame, which is logged and refused.
void World::step(bool shown) {
    if (m_phase) {
        base::log::error("a frame cannot step inside a frame");
        return;
    }
    {
        Busy busy(m_impl->busy);
        runFrame(shown);
    }
    m_phase.reset();
    // Has to come after the Busy scope, because flushDead returns without freeing anything while
    // the busy counter is above zero.
    flushDead();
}

// The order of phases is a contract for callbacks. Tasks resume after Update, LateUpdate sees the
// results of tweens and animators, and Layout follows LateUpdate. With shown false the Render
// phase is skipped while the rest runs as usual.
void World::runFrame(bool shown) {
    m_clock.beginFrame();
    auto enter = [this](Phase p) { m_phase = p; };

    enter(Phase::Input);
    runPhaseHooks(Phase::Input);

    enter(Phase::FixedUpdate);
    // Runs before the fixed steps because runUpdates passes over components that have not started.
    runStarts();
    m_clock.runFixedSteps([this] {
        runUpdates(FixedList);
        runPhaseHooks(Phase::FixedUpdate);
    });

    enter(Phase::Update);
    // Second round, for components enabled during the fixed steps, so that they get Start and
    // their first Update in this frame.
    runStarts();
    runUpdates(UpdateList);
    runPhaseHooks(Phase::Update);

    enter(Phase::Tasks);
    runWaits(WaitKind::NextFrame);
    runWaits(WaitKind::GameSeconds);
    runWaits(WaitKind::RealSeconds);
    runWaits(WaitKind::Until);
    runTimers();
    runPhaseHooks(Phase::Tasks);

    enter(Phase::Tweens);
    runPhaseHooks(Phase::Tweens);
    enter(Phase::Animators);
    runPhaseHooks(Phase::Animators);

    enter(Phase::LateUpdate);
    runUpdates(LateList);
    runPhaseHooks(Phase::LateUpdate);

    enter(Phase::Layout);
    runPhaseHooks(Phase::Layout);
    if (shown) {
        enter(Phase::Render);
        runPhaseHooks(Phase::Render);
    }

    enter(Phase::EndOfFrame);
    runWaits(WaitKind::EndOfFrame);
    runPhaseHooks(Phase::EndOfFrame);
    // After the last waits and hooks, so an object passed to destroy() during Update stays usable
    // for the rest of the frame. What scene activation below queues waits for the next frame's
    // end.
    runDestroys();
    runSceneLoads();
}

void World::flushDead() {
    // Called from inside a pass or a callback this does nothing; the dead lists then stay filled
    // until a later call finds both counters at zero.
    if (m_impl->busy > 0 || m_callDepth > 0) return;
    // Destructors may not call back into the world, but moving out first keeps the lists sound if they do.
    auto components = std::move(m_impl->deadComponents);
    auto objects = std::move(m_impl->deadObjects);
    m_impl->deadComponents.clear();
    m_impl->deadObjects.clear();
}

// ---- error boundaries ----

template <class F>
void World::guarded(Component& component, const char* callback, F&& fn) {
    ++m_callDepth;
    try {
        fn();
    } catch (const std::exception& e) {
        base::log::exception(e, component.typeName() + "." + callback + " on " + component.object().path());
    } catch (...) {
        base::log::write(base::LogType::Exception, component.typeName() + "." + callback + " on " +
                                                       component.object().path() + ": unknown exception");
    }
    --m_callDepth;
}

// ---- frame callbacks ----

void World::listFrameCallbacks(Component& c, bool listed) {
    int32_t* slots[ListCount] = {&c.m_updateSlot, &c.m_lateSlot, &c.m_fixedSlot};
    bool wants[ListCount] = {c.m_hasUpdate, c.m_hasLateUpdate, c.m_hasFixedUpdate};
    for (int i = 0; i < ListCount; ++i) {
        auto& list = m_impl->lists[size_t(i)];
        int32_t& slot = *slots[i];
        if (listed && wants[i] && slot < 0) {
            slot = int32_t(list.items.size());
            list.items.push_back(&c);
        } else if (!listed && slot >= 0) {
            // Nulled instead of erased: erasing would shift the entries behind it, spoiling their
            // slots and the index of a pass in progress.
            list.items[size_t(slot)] = nullptr;
            list.holes = true;
            slot = -1;
        }
    }
}

// Calls one kind of callback on the started components of a list, in the order in which they were
// listed. A component disabled and enabled again during the pass moves to the end, beyond count,
// and so waits for the next pass.
void World::runUpdates(int which) {
    auto& list = m_impl->lists[size_t(which)];
    ++list.iterating;
    size_t count = list.items.size();  // Components listed during the pass wait for the next frame.
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time, as a callback may add entries and reallocate the vector.
        Component* c = list.items[i];
        if (!c || !c->m_started) continue;
        switch (which) {
            case UpdateList:
                guarded(*c, "Update", [c] { c->Update(); });
                break;
            case LateList:
                guarded(*c, "LateUpdate", [c] { c->LateUpdate(); });
                break;
            default:
                guarded(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
                break;
        }
    }
    // Only the outermost pass may close gaps. The order is kept and slots are rewritten: [A, null,
    // C] becomes [A, C], and C's slot changes from 2 to 1.
    if (--list.iterating == 0 && list.holes) {
        size_t kept = 0;
        for (Component* c : list.items) {
            if (!c) continue;
            int32_t* slot = which == UpdateList ? &c->m_updateSlot
                            : which == LateList ? &c->m_lateSlot
                                                : &c->m_fixedSlot;
            *slot = int32_t(kept);
            list.items[kept++] = c;
        }
        list.items.resize(kept);
        list.holes = false;
    }
}

// Calls Start once per component, in the order of enabling. Components that a Start call enables
// are taken in the next pass; what is left after the last pass stays queued for the next call.
void World::runStarts() {
    for (int pass = 0; pass < kMaxStartPasses && !m_impl->starts.empty(); ++pass) {
        std::swap(m_impl->starts, m_impl->startBuffer);
        for (Ref<Component>& ref : m_impl->startBuffer) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared before the checks. A component that was disabled before its Start leaves the
            // queue here, and enable() can queue it again later.
            c->m_startSlot = -1;
            if (c->m_started || !c->isActiveAndEnabled()) continue;
            // Set before the call, so a Start that throws is not repeated.
            c->m_started = true;
            guarded(*c, "Start", [c] { c->Start(); });
        }
        m_impl->startBuffer.clear();
    }
}

// ---- lifecycle ----

void World::awaken(Component& c) {
    if (c.m_awoken || c.m_dying) return;
    c.m_awoken = true;
    guarded(c, "Awake", [&c] { c.Awake(); });
}

// m_enabledCalled pairs OnEnable with OnDisable: a second enable without a disable in between does
// nothing. The transform is left out and gets neither callback.
void World::enable(Component& c) {
    if (c.m_enabledCalled || c.m_dying || &c == c.m_object->m_transform) return;
    c.m_enabledCalled = true;
    listFrameCallbacks(c, true);
    if (!c.m_started && c.m_startSlot < 0) {
        // Just a mark for "queued", not an index; runStarts sets it back to -1.
        c.m_startSlot = 0;
        m_impl->starts.emplace_back(&c);
    }
    guarded(c, "OnEnable", [&c] { c.OnEnable(); });
}

// Leaves running tasks alone. refreshActive and destroyNow stop them separately, so merely
// disabling a component does not end its tasks.
void World::disable(Component& c) {
    if (!c.m_enabledCalled) return;
    c.m_enabledCalled = false;
    listFrameCallbacks(c, false);
    guarded(c, "OnDisable", [&c] { c.OnDisable(); });
}

namespace {
/// The objects below `top` (itself included) whose active-in-hierarchy flag turns to `active`, in pre-order; sets
/// the flags before any callback runs, so that every callback sees the final state of the subtree.
void collectFlagChanges(Object& top, bool active, std::vector<Object*>& out, auto&& setFlag) {
    setFlag(top, active);
    out.push_back(&top);
    for (Object* child : top.children()) {
        // Skips subtrees that do not change. On activation a child with activeSelf off stays off
        // along with everything below it; on deactivation a child that was already inactive is
        // passed over.
        if (child->activeInHierarchy() == (active && child->activeSelf())) continue;
        collectFlagChanges(*child, active, out, setFlag);
    }
}
}  // namespace

void World::refreshActive(Object& object, bool parentActive) {
    Object* one = &object;
    refreshActive(std::span<Object* const>(&one, 1), parentActive);
}

// Applies a change of activity in two steps: first the flags of all affected objects, then Awake,
// OnEnable or OnDisable on their components. Callbacks may change activity again, which nests
// another call, so the second step checks each object anew.
void World::refreshActive(std::span<Object* const> tops, bool parentActive) {
    Busy busy(m_impl->busy);
    std::vector<Object*> changed;
    std::vector<bool> turnedOn;
    // All flags first: a callback anywhere in the change sees every object of it in its final state.
    for (Object* top : tops) {
        // An object without parent or scene is not in the tree yet and counts as inactive.
        bool placed = top->m_parent || top->m_scene;
        bool active = placed && top->m_activeSelf && parentActive && !top->m_dying;
        if (active == top->m_activeInHierarchy) continue;
        collectFlagChanges(*top, active, changed, [](Object& o, bool a) { o.m_activeInHierarchy = a; });
        treeChanged();
        // Gives the entries just collected the state of this top. If the first top adds three
        // objects turned on and the second adds two turned off, the list reads 1, 1, 1, 0, 0.
        turnedOn.resize(changed.size(), active);
    }
    for (size_t k = 0; k < changed.size(); ++k) {
        Object* o = changed[k];
        bool active = turnedOn[k];
        if (!o->alive() || o->m_dying || o->m_activeInHierarchy != active) continue;  // A callback changed it.
        // The size is read again each round, because callbacks may add or remove components.
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component& c = *o->m_components[i];
            if (c.m_dying) continue;
            if (active) {
                awaken(c);
                // Awake switched the object off. The nested call has dealt with that, and the
                // remaining components awaken at the next activation.
                if (!o->m_activeInHierarchy) break;
                // Awake may have destroyed this very component; the Busy mark keeps it readable,
                // and m_destroying keeps it from being enabled.
                if (c.m_enabled && !c.m_destroying) enable(c);
            } else {
                disable(c);
                // Runs for disabled components as well, since their tasks may still be going when
                // the object is switched off.
                c.stopAllTasks();
            }
        }
    }
}

void World::childrenChanged(Object* parent) {
    if (!parent || parent->m_dying) return;
    for (size_t i = 0; i < parent->m_components.size(); ++i) parent->m_components[i]->childrenChanged();
}

void World::ancestryChanged(Object& object) {
    object.transform().markAncestryChanged();
}

// ---- objects ----

void World::registerObject(std::unique_ptr<Object> object) {
    object->m_slot = m_objects.size();
    indexName(*object, true);
    m_objects.push_back(std::move(object));
}

// Only creates and links, without activation or callbacks. createObject passes no parent here
// because attach() adds the child itself, and doing both would list it twice.
Object* World::makeObject(std::string name, Object* parent) {
    auto owned = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object* object = owned.get();
    registerObject(std::move(owned));
    if (parent) {
        object->m_parent = parent;
        parent->m_children.push_back(object);
    }
    return object;
}

// Activation comes after attaching, so Awake already finds the object at its place in the tree. A
// root counts as having an active parent.
void World::place(Object& root, Object* parent) {
    attach(root, parent);
    refreshActive(root, !parent || parent->m_activeInHierarchy);
}

// Without a parent the object becomes a root of the active scene.
void World::attach(Object& root, Object* parent) {
    if (parent) {
        root.m_parent = parent;
        parent->m_children.push_back(&root);
        childrenChanged(parent);
    } else {
        m_active->insertRoot(root, SIZE_MAX);
    }
    root.transform().m_worldDirty = false;
    root.transform().markPlacementDirty();
    if (root.transform().m_isRect) root.transform().markRectDirty();
}

// Throws if the parent belongs to another world. Under an inactive or dying parent the object is
// created but stays inactive, so its components do not awaken.
Object& World::createObject(std::string name, Object* parent) {
    if (parent && &parent->world() != this) throw std::invalid_argument("parent belongs to another world");
    Object* object = makeObject(std::move(name), nullptr);
    place(*object, parent);
    return *object;
}

// Removal looks the object up by its present name, so a rename has to take it out under the old
// name before m_name changes. Names without objects are erased from the map.
void World::indexName(Object& object, bool add) {
    treeChanged();
    auto& names = m_impl->names;
    if (add) {
        names[object.m_name].push_back(&object);
        return;
    }
    auto it = names.find(std::string_view(object.m_name));
    if (it == names.end()) return;
    std::erase(it->second, &object);
    if (it->second.empty()) names.erase(it);
}

// ---- destruction ----

void World::destroy(Object& object) {
    if (object.m_destroying || object.m_dying) return;
    object.m_destroying = true;
    m_impl->pendingObjects.emplace_back(&object);
}

void World::destroy(Component& component) {
    if (&component == component.m_object->m_transform) {
        base::log::error("a transform is destroyed with its object ({})", component.object().path());
        return;
    }
    if (component.m_destroying || component.m_dying) return;
    component.m_destroying = true;
    m_impl->pendingComponents.emplace_back(&component);
}

// Callbacks and detaching happen before this returns, but the memory is freed later if the call
// comes from inside a pass or callback.
void World::destroyImmediate(Object& object) {
    destroyNow(object);
    flushDead();
}

void World::destroyImmediate(Component& component) {
    if (&component == component.m_object->m_transform) {
        base::log::error("a transform is destroyed with its object ({})", component.object().path());
        return;
    }
    destroyNow(component);
    flushDead();
}

void World::runDestroys() {
    // Destroying may request more destruction (OnDestroy); run until none is left.
    while (!m_impl->pendingObjects.empty() || !m_impl->pendingComponents.empty()) {
        // The queue is moved out because OnDestroy may append to it; those additions are taken in
        // the next round.
        auto components = std::move(m_impl->pendingComponents);
        m_impl->pendingComponents.clear();
        for (auto& ref : components)
            if (Component* c = ref.get()) destroyNow(*c);
        auto objects = std::move(m_impl->pendingObjects);
        m_impl->pendingObjects.clear();
        for (auto& ref : objects)
            if (Object* o = ref.get()) destroyNow(*o);
    }
}

namespace {
// Parents come before their children, so walking the result backwards visits children first.
void collectSubtree(Object& top, std::vector<Object*>& out) {
    out.push_back(&top);
    for (Object* child : top.children()) collectSubtree(*child, out);
}
}  // namespace

// Destroys a whole subtree in steps: mark everything, send OnDisable from the top down, send
// OnDestroy from the bottom up, detach, then retire. The steps are separate so that callbacks find
// the entire subtree marked but still linked together.
void World::destroyNow(Object& object) {
    if (!object.alive() || object.m_dying) return;
    Busy busy(m_impl->busy);
    treeChanged();
    std::vector<Object*> subtree;
    collectSubtree(object, subtree);
    for (Object* o : subtree) {
        // Marked before any callback, so that destroy requests, refreshActive and find() pass over
        // these objects from now on.
        o->m_dying = o->m_destroying = true;
        for (auto& c : o->m_components) c->m_destroying = true;
    }
    for (Object* o : subtree) {
        // Remembered because the flag is cleared before OnDisable runs.
        bool wasActive = o->m_activeInHierarchy;
        o->m_activeInHierarchy = false;
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component& c = *o->m_components[i];
            if (wasActive) disable(c);
            c.stopAllTasks();
        }
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {  // Children before parents.
        Object* o = *it;
        for (size_t i = o->m_components.size(); i-- > 0;) {
            Component& c = *o->m_components[i];
            if (c.m_dying) continue;
            c.m_dying = true;
            // A component whose object was never active had no Awake and therefore gets no
            // OnDestroy.
            if (c.m_awoken) guarded(c, "OnDestroy", [&c] { c.OnDestroy(); });
            c.stopAllTasks();  // Tasks that OnDestroy started.
        }
    }
    // Detach from the tree; objects made under the subtree during its callbacks go with it.
    if (object.m_parent) {
        std::erase(object.m_parent->m_children, &object);
        childrenChanged(object.m_parent);
        object.m_parent = nullptr;
    } else if (object.m_scene) {
        object.m_scene->removeRoot(object);
    }
    // Collected afresh, as callbacks may have added objects or removed some of the first list.
    subtree.clear();
    collectSubtree(object, subtree);
    for (Object* o : subtree) retire(*o);
}

// Takes an object out of every structure that could lead to it: name index, frame lists, handles
// and m_objects. Ownership passes to deadObjects, because a pass higher up the stack may still
// hold a pointer.
void World::retire(Object& object) {
    object.m_dying = object.m_destroying = true;
    object.m_activeInHierarchy = false;
    indexName(object, false);
    for (auto& c : object.m_components) {
        c->m_dying = c->m_destroying = true;
        listFrameCallbacks(*c, false);
        c->m_tasks.clear();
        c->m_lifetime.renew();  // Callbacks it owns end now, not when its memory goes.
        c->retireHandle();
    }
    object.m_lifetime.renew();
    object.retireHandle();
    size_t slot = object.m_slot;
    if (slot < m_objects.size() && m_objects[slot].get() == &object) {
        std::unique_ptr<Object> owned = std::move(m_objects[slot]);
        // Fills the gap with the last object: retiring slot 1 of 5 moves the object from slot 4 to
        // 1 and updates its m_slot. The test avoids moving the last one onto itself.
        if (slot + 1 != m_objects.size()) {
            m_objects[slot] = std::move(m_objects.back());
            m_objects[slot]->m_slot = slot;
        }
        m_objects.pop_back();
        m_impl->deadObjects.push_back(std::move(owned));
    }
}

// Destroys one component while its object lives on. OnDisable comes before OnDestroy, and the
// component leaves its object's list last, so both callbacks still find it there.
void World::destroyNow(Component& c) {
    if (!c.alive() || c.m_dying) return;
    Busy busy(m_impl->busy);
    c.m_destroying = true;
    disable(c);
    c.stopAllTasks();
    c.m_dying = true;
    if (c.m_awoken) guarded(c, "OnDestroy", [&c] { c.OnDestroy(); });
    c.stopAllTasks();
    listFrameCallbacks(c, false);
    c.m_lifetime.renew();
    c.retireHandle();
    auto& list = c.m_object->m_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            m_impl->deadComponents.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

// These free functions accept null and pass the request to the world the object belongs to.
void destroy(Object* object) {
    if (object) object->world().destroy(*object);
}
void destroy(Component* component) {
    if (component) component->world().destroy(*component);
}
void destroyImmediate(Object* object) {
    if (object) object->world().destroyImmediate(*object);
}
void destroyImmediate(Component* component) {
    if (component) component->world().destroyImmediate(*component);
}

// ---- find ----

namespace {
// Empty parts are dropped, so "/a//b/" gives "a" and "b". The parts are views into path and must
// not outlive it.
void splitPath(std::string_view path, std::vector<std::string_view>& parts) {
    parts.clear();
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
}

void chainOf(Object* object, std::vector<Object*>& chain) {
    chain.clear();
    for (Object* at = object; at; at = at->parent()) chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
}
}  // namespace

size_t World::sceneRank(const Scene& scene) const {
    for (size_t i = 0; i < m_sceneOrder.size(); ++i)
        if (m_sceneOrder[i] == &scene) return i;
    return m_sceneOrder.size();  // The persistent scene comes last.
}

// Tells whether a comes before b in hierarchy order: by scene, then by sibling index at the first
// level where their chains from the root differ. Uses the shared chain buffers, so calls must not
// overlap.
bool World::precedes(Object* a, Object* b) const {
    auto& ca = m_impl->chainA;
    auto& cb = m_impl->chainB;
    chainOf(a, ca);
    chainOf(b, cb);
    if (ca.front() != cb.front()) {
        size_t ra = sceneRank(ca.front()->scene()), rb = sceneRank(cb.front()->scene());
        if (ra != rb) return ra < rb;
        return ca.front()->siblingIndex() < cb.front()->siblingIndex();
    }
    size_t n = std::min(ca.size(), cb.size());
    for (size_t i = 1; i < n; ++i) {
        if (ca[i] != cb[i]) return ca[i]->siblingIndex() < cb[i]->siblingIndex();
    }
    return ca.size() < cb.size();  // An ancestor comes before its descendants.
}

uint64_t World::treeRevision() const {
    return m_impl->treeRevision;
}

// Has to be called for every change that can alter the answer to a path; otherwise find() could
// return a remembered pointer to an object already freed.
void World::treeChanged() {
    ++m_impl->treeRevision;
}

// Remembers misses as well as hits, so repeated searches for an absent path are cheap too. Once
// the table is full, further paths are still answered but not stored.
Object* World::find(std::string_view path) const {
    constexpr size_t kMaxRemembered = 4096;
    auto& found = m_impl->found;
    if (m_impl->foundRevision != m_impl->treeRevision) {
        found.clear();
        m_impl->foundRevision = m_impl->treeRevision;
    }
    if (auto it = found.find(path); it != found.end()) return it->second;
    Object* result = search(path);
    if (found.size() < kMaxRemembered) found.emplace(std::string(path), result);
    return result;
}

// Starts from the objects bearing the last name of the path and checks their parents upwards. For
// "/UI/Menu/Play" it takes each Play, wants Menu as its parent and UI above that, and the leading
// slash demands that UI is a root. "Menu/Play" matches at any depth. Inactive objects are skipped.
Object* World::search(std::string_view path) const {
    bool absolute = !path.empty() && path.front() == '/';
    auto& parts = m_impl->pathParts;
    splitPath(path, parts);
    if (parts.empty()) return nullptr;
    auto it = m_impl->names.find(parts.back());
    if (it == m_impl->names.end()) return nullptr;
    Object* best = nullptr;
    for (Object* candidate : it->second) {
        if (!candidate->m_activeInHierarchy || candidate->m_dying) continue;
        Object* at = candidate;
        bool match = true;
        for (size_t k = parts.size() - 1; k-- > 0;) {
            at = at->m_parent;
            if (!at || at->m_name != parts[k]) {
                match = false;
                break;
            }
        }
        if (!match || (absolute && at->m_parent)) continue;
        // The name index is in order of registration, so among several matches the first in
        // hierarchy order is chosen here.
        if (!best || precedes(candidate, best)) best = candidate;
    }
    return best;
}

// ---- scenes ----

Scene* World::scene(std::string_view name) const {
    for (Scene* s : m_sceneOrder)
        if (s->name() == name) return s;
    return nullptr;
}

// The active scene receives new objects that have no parent. The persistent scene and scenes of
// other worlds are ignored.
void World::setActiveScene(Scene& scene) {
    if (&scene.world() == this && !scene.persistent()) m_active = &scene;
}

Scene& World::createScene(std::string name) {
    treeChanged();
    m_sceneStore.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name), false)));
    Scene* scene = m_sceneStore.back().get();
    m_sceneOrder.push_back(scene);
    return *scene;
}

// Scenes hold roots only, so the whole tree around the object moves, not just the object itself.
void World::keepAcrossLoads(Object& object) {
    Object& root = object.root();
    if (!root.m_scene || root.m_scene == m_persistent) return;
    root.m_scene->removeRoot(root);
    m_persistent->insertRoot(root, SIZE_MAX);
}

// Destroys the scene's objects and then the scene itself; the reference is invalid after this
// returns.
void World::unloadScene(Scene& scene) {
    if (scene.persistent() || &scene.world() != this) return;
    {
        Busy busy(m_impl->busy);
        std::vector<Object*> roots(scene.roots().begin(), scene.roots().end());
        for (Object* root : roots) destroyNow(*root);
        scene.m_loaded = false;
        treeChanged();
        std::erase(m_sceneOrder, &scene);
        if (m_active == &scene) m_active = nullptr;
        // Keeps m_active non-null: the first remaining scene takes over, or a new "main" if none
        // is left.
        if (!m_active) m_active = m_sceneOrder.empty() ? &createScene("main") : m_sceneOrder.front();
        // Searched only now, since createScene above may have grown m_sceneStore and invalidated
        // an earlier iterator.
        auto it = std::find_if(m_sceneStore.begin(), m_sceneStore.end(), [&](auto& s) { return s.get() == &scene; });
        if (it != m_sceneStore.end()) {
            (*it)->retireHandle();
            m_sceneStore.erase(it);
        }
    }
    flushDead();
}

// Queues the request and returns at once; the scene is activated at the end of a frame by
// runSceneLoads. Failures travel the same way, as an error in the arrived request.
std::shared_ptr<SceneLoad> World::loadScene(std::string name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->m_name = name;
    load->m_mode = mode;
    // Queued before the fetch, so requests keep their order whichever document arrives first.
    m_impl->loads.push_back(load);
    if (!m_sceneSource) {
        load->m_error = "no scene source for '" + name + "'";
        load->m_arrived = true;
        return load;
    }
    std::weak_ptr<SceneLoad> weak = load;
    m_sceneSource->fetch(
        name, SceneSource::Done(m_impl->lifetime, [weak](std::shared_ptr<const Document> document, std::string error) {
            auto load = weak.lock();
            // The request may be gone by now, and only the first answer counts.
            if (!load || load->m_arrived) return;
            load->m_arrived = true;
            load->m_document = std::move(document);
            load->m_error = std::move(error);
            if (!load->m_document && load->m_error.empty()) load->m_error = "no such scene";
        }));
    return load;
}

std::shared_ptr<SceneLoad> World::loadScene(std::shared_ptr<const Document> document, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->m_name = document ? document->name() : std::string();
    load->m_mode = mode;
    load->m_document = std::move(document);
    load->m_arrived = true;
    if (!load->m_document) load->m_error = "no document";
    m_impl->loads.push_back(load);
    return load;
}

// An arrived load waits for m_allowActivation unless it failed; errors are reported without that
// permission.
void World::runSceneLoads() {
    auto& loads = m_impl->loads;
    // In request order; a load held back holds back those behind it.
    while (!loads.empty()) {
        std::shared_ptr<SceneLoad> load = loads.front();
        if (!load->m_arrived) return;
        if (load->m_error.empty() && !load->m_allowActivation) return;
        // Removed before activation, so callbacks can append new requests without disturbing the
        // front of the list.
        loads.erase(loads.begin());
        if (load->m_error.empty()) activateScene(*load);
        // Tested again because activation itself can leave an error.
        if (!load->m_error.empty()) base::log::error("scene '{}' did not load: {}", load->m_name, load->m_error);
        // Set before the event, so listeners already see progress() at 1. Failed loads complete
        // too.
        load->m_done = true;
        load->completed.raise();
    }
}

float SceneLoad::progress() const {
    if (m_done) return 1.0f;
    constexpr float kHeldBack = 0.9f;
    return m_arrived ? kHeldBack : 0.0f;
}

// ---- tasks ----

TaskHandle World::startTask(Task task) {
    return startTask(std::move(task), nullptr);
}

// Starts the task and runs it up to its first wait before returning. Finished or invalid tasks
// give an empty handle. The owner's object has to be active, but the owner itself may be disabled.
TaskHandle World::startTask(Task task, Component* owner) {
    if (!task.valid() || task.done()) return {};
    if (owner && (!owner->alive() || !owner->object().activeInHierarchy())) {
        base::log::error("a task cannot start on inactive {} ({})", owner->object().path(), owner->typeName());
        return {};
    }
    auto state = std::make_shared<detail::TaskState>();
    state->world = this;
    state->owner = owner;
    state->ownedByWorld = owner == nullptr;
    state->root = std::move(task);
    state->rootHandle().promise().state = state;
    if (owner) {
        // Listed before the first resume, so code run by the task can already find and stop it
        // through its owner or the world.
        owner->m_tasks.push_back(state);
    } else {
        m_impl->tasks.push_back(state);
    }
    TaskHandle handle(state);
    {
        Busy busy(m_impl->busy);
        state->resume(state->rootHandle());
    }
    return handle;
}

// Dropping the pointer may free the state, so a caller that still needs it must hold a reference
// of its own.
void World::dropWorldTask(detail::TaskState& state) {
    std::erase_if(m_impl->tasks, [&](const auto& s) { return s.get() == &state; });
}

void World::scheduleWait(std::shared_ptr<detail::TaskState> state, std::coroutine_handle<> step, const Wait& wait,
                         bool ready) {
    if (!state || state->ended()) return;
    // A wait made in frame 10 can resume in frame 11 at the earliest. With ready set, -1 is stored
    // instead, so a pass still to come in frame 10 may resume it.
    Impl::Waiting entry{std::move(state), step, 0, ready ? -1 : m_clock.frameCount(), wait.condition};
    if (wait.kind == WaitKind::GameSeconds) entry.due = m_clock.timeAsDouble() + wait.seconds;
    if (wait.kind == WaitKind::RealSeconds) entry.due = m_clock.realtimeAsDouble() + wait.seconds;
    m_impl->waits[size_t(wait.kind)].push_back(std::move(entry));
}

// Resumes the due waits of one kind and puts the others back in the live list; waits of ended
// tasks are dropped. The buffer does not change during the loop, so references into it stay valid
// while tasks run.
void World::runWaits(WaitKind kind) {
    auto& list = m_impl->waits[size_t(kind)];
    if (list.empty()) return;
    auto& buffer = m_impl->waitBuffer;
    std::swap(list, buffer);  // Waits made while resuming go to the (now empty) live list.
    int64_t frame = m_clock.frameCount();
    for (Impl::Waiting& w : buffer) {
        if (w.state->ended()) continue;
        // End-of-frame waits ignore the frame number, so one made during Update resumes in the
        // same frame; one made during this pass is in the live list and waits for the next.
        bool due = kind == WaitKind::EndOfFrame || frame > w.frame;
        // With the slack, a wait due at 0.5 resumes when the clock reads 0.4999995.
        if (due && kind == WaitKind::GameSeconds) due = m_clock.timeAsDouble() + kTimeSlack >= w.due;
        if (due && kind == WaitKind::RealSeconds) due = m_clock.realtimeAsDouble() + kTimeSlack >= w.due;
        if (due && kind == WaitKind::Until) {
            try {
                // An empty condition counts as not met. One that throws stops its task, and the
                // other waits go on.
                due = w.condition && w.condition();
            } catch (const std::exception& e) {
                base::log::exception(e, "task condition");
                w.state->stop();
                continue;
            }
        }
        if (due) {
            w.state->resume(w.step);
        } else {
            list.push_back(std::move(w));
        }
    }
    buffer.clear();
}

// ---- timers ----

TimerHandle World::invoke(std::function<void()> fn, float delay, float period) {
    return addTimer(nullptr, {}, std::move(fn), delay, period);
}

// Negative delays and periods count as 0, and a period of 0 means a single call. An empty function
// gives an empty handle.
TimerHandle World::addTimer(Component* owner, std::string method, std::function<void()> fn, float delay, float period) {
    if (!fn) return {};
    uint64_t id = m_impl->nextTimer++;
    m_impl->timers.push_back({id, owner == nullptr, Ref<Component>(owner), std::move(method),
                              std::make_shared<std::function<void()>>(std::move(fn)),
                              m_clock.timeAsDouble() + double(std::max(delay, 0.0f)), double(std::max(period, 0.0f)),
                              m_clock.frameCount()});
    return TimerHandle(this, m_impl->lifetime.watch(), id);
}

// False already during a one-shot timer's own call, because runTimers marks it cancelled before
// calling.
bool World::pending(const TimerHandle& timer) const {
    for (const auto& t : m_impl->timers)
        if (t.id == timer.m_id) return !t.cancelled && (t.worldOwned || t.owner);
    return false;
}

// Only marks the timer. Erasing here would shift the list under runTimers, which removes marked
// entries after its loop.
void World::cancel(const TimerHandle& timer) {
    for (auto& t : m_impl->timers)
        if (t.id == timer.m_id) t.cancelled = true;
}

// An empty method name cancels all timers of the owner.
void World::cancelTimers(Component& owner, std::string_view method) {
    Ref<Component> ref(owner);
    for (auto& t : m_impl->timers)
        if (!t.worldOwned && t.owner == ref && (method.empty() || t.method == method)) t.cancelled = true;
}

bool World::hasTimers(const Component& owner) const {
    Ref<Component> ref(const_cast<Component&>(owner));
    for (const auto& t : m_impl->timers)
        if (!t.cancelled && !t.worldOwned && t.owner == ref) return true;
    return false;
}

// Calls what is due, repeating timers once for each period that has passed. With due 1.0, period
// 0.1 and time 1.35 there are four calls, for 1.0, 1.1, 1.2 and 1.3, and the next is due at 1.4.
// Calls beyond the limit stay overdue and follow in the next frame.
void World::runTimers() {
    auto& timers = m_impl->timers;
    size_t count = timers.size();  // Calls added by calls wait for a later frame.
    int64_t frame = m_clock.frameCount();
    double now = m_clock.timeAsDouble() + kTimeSlack;
    for (size_t i = 0; i < count; ++i) {
        for (int run = 0; run < kMaxCatchUp; ++run) {
            // Fetched again for every run, as the previous call may have reallocated the list.
            Impl::Timer& t = timers[i];
            if (t.cancelled) break;
            if (!t.worldOwned && !t.owner) {
                t.cancelled = true;  // Its owner was destroyed.
                break;
            }
            if (frame <= t.frame || now < t.due) break;
            if (t.period > 0) {
                // Advanced before the call, so a function that throws is not called again for the
                // same due time.
                t.due += t.period;
            } else {
                t.cancelled = true;
            }
            auto fn = t.fn;  // The call may add timers and move the list.
            Component* owner = t.owner.get();
            if (owner) {
                guarded(*owner, "delayed call", [&fn] { (*fn)(); });
            } else {
                try {
                    (*fn)();
                } catch (const std::exception& e) {
                    base::log::exception(e, "delayed call");
                }
            }
        }
    }
    std::erase_if(timers, [](const Impl::Timer& t) { return t.cancelled; });
}

bool TimerHandle::pending() const {
    World* world = live();
    return world && world->pending(*this);
}

void TimerHandle::cancel() {
    if (World* world = live()) world->cancel(*this);
}

}  // namespace engine

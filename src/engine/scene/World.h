#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Task.h"
#include "engine/scene/Timer.h"

namespace engine {

class AssetResolver;
class Document;
class Template;

/// The parts of one frame, in order. The scene core runs the work it owns in its phase; other folders (input,
/// tweens, animators, layout, drawing) add hooks. Hooks of a phase run after the core's own work of that phase.
enum class Phase {
    Input,        // Platform events, pointer input and pointer events (hooks only).
    FixedUpdate,  // Fixed-period callbacks, as many as the elapsed game time holds.
    Update,       // Start of components that have not started, then Update.
    Tasks,        // Tasks waiting for a frame, seconds or a condition; delayed and repeating calls.
    Tweens,       // (hooks only)
    Animators,    // Clip events fire here (hooks only).
    LateUpdate,   // LateUpdate.
    Layout,       // Layout rebuild (hooks only).
    Render,       // Drawing, only when the frame is shown (hooks only).
    EndOfFrame,   // Tasks waiting for the frame's end, deferred destruction, scene activation.
};
inline constexpr int kPhaseCount = 10;

struct WorldOptions {
    ClockMode clock = ClockMode::Stepped;
    double framePeriod = FrameClock::kFramePeriod;
    std::shared_ptr<ClockSource> source;  // Default: the system clock.
};

/// The scene tree and the frame loop: scenes and their objects, the per-frame callbacks, tasks and timers, find,
/// instantiation, cloning and destruction. One world runs on the engine thread; `current()` is the newest live one.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world the engine runs (the last one made that still lives), or null.
    static World* current();

    FrameClock& clock() { return m_clock; }
    const FrameClock& clock() const { return m_clock; }

    /// Runs one frame; `shown` false skips the Render phase.
    void step(bool shown = true);
    /// Adds a hook to a phase; lower `order` runs first, equal orders in the order added. A hook owned by an object
    /// dies with it.
    void addPhaseHook(Phase phase, base::Callback<> hook, int order = 0);
    void removePhaseHook(Phase phase, const base::Callback<>& hook);
    /// The phase being run, or none between frames.
    std::optional<Phase> phase() const { return m_phase; }

    // Objects.
    /// A new, active object under `parent`, or a root of the active scene.
    Object& createObject(std::string name, Object* parent = nullptr);
    /// A copy of `original` and its subtree (stored fields copied, references inside it pointing into the copy),
    /// named "<name>(Clone)", under `parent` (null: a root of the active scene). Awake and OnEnable run inside.
    Object& clone(const Object& original, Object* parent = nullptr, bool keepWorldPlacement = false);
    /// An instance of a template, named "<name>(Clone)"; throws LoadError listing every problem.
    Object& instantiate(const Template& source, Object* parent = nullptr);
    /// Reads a template once without keeping it: throws LoadError on any problem (the content check), else shows
    /// each object it built to `inspect` (when given) before they go.
    void check(const Template& source, const std::function<void(Object&)>& inspect = {});

    /// Destroys at the end of the frame: OnDisable, then OnDestroy, children first then the object.
    void destroy(Object& object);
    void destroy(Component& component);
    /// Destroys now. Handles read as none at once; memory is reclaimed at the frame's end (at once between frames).
    void destroyImmediate(Object& object);
    void destroyImmediate(Component& component);

    /// The first active object named by `path`: "Name", or "A/B/C" matched at any depth (leading "/": from a root).
    /// Deterministic: scenes in load order, roots in order, depth first.
    Object* find(std::string_view path) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    size_t objectCount() const { return m_objects.size(); }
    /// Grows whenever names, sibling order, parents, activity or scenes change: for caches over the whole tree.
    uint64_t treeRevision() const;

    // Scenes.
    /// Scenes in load order; the persistent scene is not listed.
    std::span<Scene* const> scenes() const { return m_sceneOrder; }
    Scene* scene(std::string_view name) const;
    Scene& activeScene() const { return *m_active; }
    void setActiveScene(Scene& scene);
    /// An empty scene added to the loaded ones.
    Scene& createScene(std::string name);
    /// Keeps the object's root alive across scene loads.
    void keepAcrossLoads(Object& object);
    Scene& persistentScene() const { return *m_persistent; }

    void setSceneSource(std::shared_ptr<SceneSource> source) { m_sceneSource = std::move(source); }
    /// Resolves assets that scene documents name.
    void setAssetResolver(std::shared_ptr<AssetResolver> resolver) { m_resolver = std::move(resolver); }
    /// Starts loading a scene by name from the scene source.
    std::shared_ptr<SceneLoad> loadScene(std::string name, LoadMode mode = LoadMode::Single);
    /// Starts loading a scene from a document at hand.
    std::shared_ptr<SceneLoad> loadScene(std::shared_ptr<const Document> document, LoadMode mode = LoadMode::Single);
    /// Destroys the scene's objects at once and removes it.
    void unloadScene(Scene& scene);

    // Tasks and timers owned by the world (for code that is no component).
    TaskHandle startTask(Task task);
    TimerHandle invoke(std::function<void()> fn, float delay, float period = 0);
    bool pending(const TimerHandle& timer) const;
    void cancel(const TimerHandle& timer);

private:
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class TimerHandle;
    friend struct detail::TaskState;
    friend struct Wait;
    friend class TaskHandle;
    friend class Instantiator;
    struct Impl;

    // Lifecycle.
    void activate(Object& object);    // Wakes and enables the subtree's components that became active.
    void deactivate(Object& object);  // Disables those that stopped being, and ends their tasks.
    void refreshActive(Object& object, bool parentActive);
    void refreshActive(std::span<Object* const> tops, bool parentActive);
    void awaken(Component& component);
    void enable(Component& component);
    void disable(Component& component);
    void listFrameCallbacks(Component& component, bool listed);
    void destroyNow(Object& object);
    void destroyNow(Component& component);
    void retire(Object& object);
    void graveyardFlush();
    template <class F>
    void guarded(Component& component, const char* callback, F&& fn);

    // Tree and names.
    void registerObject(std::unique_ptr<Object> object);
    void indexName(Object& object, bool add);
    void ancestryChanged(Object& object);
    void childrenChanged(Object* parent);

    // Tasks and timers.
    TaskHandle startTask(Task task, Component* owner);
    TimerHandle addTimer(Component* owner, std::string method, std::function<void()> fn, float delay, float period);
    void cancelTimers(Component& owner, std::string_view method);
    bool hasTimers(const Component& owner) const;
    void runTimers();
    void runWaits(WaitKind kind);
    void scheduleWait(std::shared_ptr<detail::TaskState> state, std::coroutine_handle<> step, const Wait& wait,
                      bool ready = false);
    void dropWorldTask(detail::TaskState& state);

    // Scenes.
    void runSceneLoads();
    void activateScene(SceneLoad& load);

    void runPhaseHooks(Phase phase);
    void runFrame(bool shown);
    void runUpdates(int which);
    void runStarts();
    void runDestroys();
    void flushDead();
    size_t sceneRank(const Scene& scene) const;
    Object* search(std::string_view path) const;
    /// Names, order, parents, activity or scenes changed: remembered finds are void.
    void treeChanged();
    bool precedes(Object* a, Object* b) const;
    /// A new object outside the tree (no callbacks) or under `parent` without activation: for building subtrees.
    Object* makeObject(std::string name, Object* parent);
    /// Puts a built subtree under `parent` (null: a root of the active scene) and activates it.
    void place(Object& root, Object* parent);
    void attach(Object& root, Object* parent);

    FrameClock m_clock;
    std::unique_ptr<Impl> m_impl;
    std::optional<Phase> m_phase;
    std::vector<std::unique_ptr<Object>> m_objects;
    std::vector<std::unique_ptr<Scene>> m_sceneStore;
    std::vector<Scene*> m_sceneOrder;
    Scene* m_active = nullptr;
    Scene* m_persistent = nullptr;
    std::shared_ptr<SceneSource> m_sceneSource;
    std::shared_ptr<AssetResolver> m_resolver;
    int m_callDepth = 0;
    World* m_previous = nullptr;
};

/// Destroys at the frame's end, or now; a handle that reads as none is ignored.
void destroy(Object* object);
void destroy(Component* component);
void destroyImmediate(Object* object);
void destroyImmediate(Component* component);

/// Registers the scene core's types and asset kinds ("templates", "data"). Each folder has one such function.
void registerSceneTypes();

// ---- templates ----

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
    for (Scene* scene : m_sceneOrder) {
        for (Object* root : scene->roots()) {
            if (T* found = root->getComponentInChildren<T>(includeInactive)) return found;
        }
    }
    for (Object* root : m_persistent->roots()) {
        if (T* found = root->getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    auto gather = [&](Scene& scene) {
        for (Object* root : scene.roots()) {
            auto found = root->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    };
    for (Scene* scene : m_sceneOrder) gather(*scene);
    gather(*m_persistent);
    return out;
}

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Lifetime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/Timer.h"

namespace engine {

class Object;
class Transform;
class TypeInfo;
class World;

namespace detail {
template <class T>
struct Overrides;
}

/// A behaviour attached to an object. The object owns it; others hold `Ref<T>`.
///
/// Callbacks, each an error boundary (an exception is logged and ends that call alone):
/// - `Awake` once, when the object is first active (inside instantiation, after stored fields are set, parents before
///   children); then `OnEnable` if enabled.
/// - `Start` once, before the first `Update`: code that instantiates can act in between.
/// - `Update`, `LateUpdate` each frame and `FixedUpdate` each fixed period, while active and enabled.
/// - `OnEnable`/`OnDisable` whenever "active and enabled" changes, also when it goes off and on in one frame.
/// - `OnDestroy` when destroyed (if it woke), after `OnDisable`.
///
/// Tasks and delayed calls belong to the component: tasks end when its object is deactivated or it is destroyed;
/// delayed calls keep running while inactive and end when it is destroyed. Callbacks made with `lifetime()`
/// (`base::Callback::member`) die with it.
class Component : public Handled {
public:
    Component();
    ~Component() override;

    Object& object() const { return *m_object; }
    Transform& transform() const;
    World& world() const;
    /// The object's name.
    const std::string& name() const;
    /// The registered description, or null for a type that was never registered.
    const TypeInfo* type() const { return m_type; }
    /// The registered name, or the C++ name of an unregistered type.
    std::string typeName() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    const base::Lifetime& lifetime() const { return m_lifetime; }

    /// Runs the task's first step now and the rest as it waits. Refused (logged, none returned) on an inactive object.
    TaskHandle startTask(Task task);
    void stopTask(TaskHandle& task);
    void stopAllTasks();

    /// Calls `fn` after `delay` seconds of game time; repeats every `period` seconds when given (> 0).
    TimerHandle invoke(std::function<void()> fn, float delay);
    TimerHandle invokeRepeating(std::function<void()> fn, float delay, float period);
    /// Calls a described method by name; fails loudly (std::invalid_argument) on an unknown name.
    TimerHandle invoke(std::string_view method, float delay);
    TimerHandle invokeRepeating(std::string_view method, float delay, float period);
    /// Cancels the delayed calls of a method given by name, or all of them.
    void cancelInvoke(std::string_view method);
    void cancelInvokes();
    bool isInvoking() const;

    /// Calls a described method by name with an optional integer; false when the type has no such method.
    bool call(std::string_view method, std::optional<int> arg = std::nullopt);

    template <class T>
    T* getComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The object, or one of its ancestors, moved to another parent. For caches of what the ancestry decides (canvas,
    /// clipping, group alpha); not a game callback, it runs between active parents too. Must not throw.
    virtual void ancestryChanged() {}
    /// A child of the object was added, removed or moved among its siblings (layout groups rebuild). Not a game
    /// callback; must not throw.
    virtual void childrenChanged() {}
    /// The object's resolved rectangle changed size or pivot (also because an ancestor's did). Must not throw.
    virtual void rectChanged() {}

private:
    friend class World;
    friend class Object;
    friend class Transform;
    friend class Instantiator;
    friend struct detail::TaskState;
    template <class T>
    friend struct detail::Overrides;

    Object* m_object = nullptr;
    const TypeInfo* m_type = nullptr;
    base::Lifetime m_lifetime;
    std::vector<std::shared_ptr<detail::TaskState>> m_tasks;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false;  // OnEnable ran and OnDisable has not.
    bool m_destroying = false;     // Requested; handles still read until it happens.
    bool m_dying = false;          // Happening.
    bool m_hasUpdate = true, m_hasLateUpdate = true, m_hasFixedUpdate = true;
    int32_t m_updateSlot = -1, m_lateSlot = -1, m_fixedSlot = -1, m_startSlot = -1;
};

namespace detail {

/// Which per-frame callbacks `T` overrides, so that the frame loop visits only those. A callback it declares but
/// hides from the engine (private) counts as overridden.
template <class T>
struct Overrides {
    using Plain = void (Component::*)();
    template <class U>
    static constexpr bool differs(U) {
        return !std::is_same_v<U, Plain>;
    }
    static constexpr bool update = [] {
        if constexpr (requires { &T::Update; }) return differs(&T::Update);
        return true;
    }();
    static constexpr bool lateUpdate = [] {
        if constexpr (requires { &T::LateUpdate; }) return differs(&T::LateUpdate);
        return true;
    }();
    static constexpr bool fixedUpdate = [] {
        if constexpr (requires { &T::FixedUpdate; }) return differs(&T::FixedUpdate);
        return true;
    }();
};

}  // namespace detail

}  // namespace engine

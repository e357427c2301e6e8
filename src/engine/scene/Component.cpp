/*
 * Implements the parts of a component that reach beyond its own fields, mostly by forwarding to
 * its object and its world. Tasks and timers go to the world with this component as their owner,
 * and described methods are looked up by name in the registered type. Such calls need an attached
 * object, since world() dereferences m_object.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return m_object->transform();
}

World& Component::world() const {
    return m_object->world();
}

const std::string& Component::name() const {
    return m_object->name();
}

std::string Component::typeName() const {
    return m_type ? m_type->name() : detail::typeNameOf(typeid(*this));
}

void Component::setEnabled(bool enabled) {
    if (enabled == m_enabled || m_destroying) return;
    if (dynamic_cast<Transform*>(this)) return;  // A transform is always on.
    m_enabled = enabled;
    // On an inactive object, or before the component has awoken, the new flag is just remembered;
    // the world is told of a change when the component is awake on an active object.
    if (!m_object || !m_object->activeInHierarchy() || !m_awoken) return;
    if (enabled) {
        world().enable(*this);
    } else {
        world().disable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && !m_destroying && m_object && m_object->activeInHierarchy();
}

TaskHandle Component::startTask(Task task) {
    return world().startTask(std::move(task), this);
}

void Component::stopTask(TaskHandle& task) {
    task.stop();
}

void Component::stopAllTasks() {
    // The list is moved out first, so that the loop stays valid even if stopping a task changes
    // m_tasks.
    auto tasks = std::move(m_tasks);
    m_tasks.clear();
    for (auto& state : tasks) TaskHandle(state).stop();
}

TimerHandle Component::invoke(std::function<void()> fn, float delay) {
    return world().addTimer(this, {}, std::move(fn), delay, 0);
}

TimerHandle Component::invokeRepeating(std::function<void()> fn, float delay, float period) {
    return world().addTimer(this, {}, std::move(fn), delay, period);
}

namespace {
std::function<void()> methodCall(Component& component, std::string_view method) {
    const MethodInfo* info = component.type() ? component.type()->method(method) : nullptr;
    if (!info) throw std::invalid_argument(component.typeName() + " has no method " + std::string(method));
    // The lambda keeps a handle, so a call that comes due after the component is gone does
    // nothing. The name is looked up before that, so an unknown method throws when scheduled, not
    // when due.
    Ref<Component> self(component);
    return [self, info] {
        if (Component* target = self.get()) info->call(target->type()->self(*target), std::nullopt);
    };
}
}  // namespace

TimerHandle Component::invoke(std::string_view method, float delay) {
    return world().addTimer(this, std::string(method), methodCall(*this, method), delay, 0);
}

TimerHandle Component::invokeRepeating(std::string_view method, float delay, float period) {
    return world().addTimer(this, std::string(method), methodCall(*this, method), delay, period);
}

void Component::cancelInvoke(std::string_view method) {
    world().cancelTimers(*this, method);
}

void Component::cancelInvokes() {
    world().cancelTimers(*this, {});
}

bool Component::isInvoking() const {
    return world().hasTimers(*this);
}

bool Component::call(std::string_view method, std::optional<int> arg) {
    const MethodInfo* info = m_type ? m_type->method(method) : nullptr;
    if (!info) return false;
    info->call(m_type->self(*this), arg);
    return true;
}

namespace detail {
void startTaskOn(Component* component, Task task) {
    component->startTask(std::move(task));
}
}  // namespace detail

}  // namespace engine

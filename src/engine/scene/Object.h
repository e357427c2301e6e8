#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class World;
struct MethodInfo;

/// What a method reference names on an object: "WinCounter.Skip" (the type by its registered name or the last part
/// of it, base classes included) or a bare "Skip" (the first component that has it).
struct MethodTarget {
    Component* component = nullptr;
    const MethodInfo* method = nullptr;
    explicit operator bool() const { return method != nullptr; }
    /// Calls it (nothing when empty); an integer goes to a method that takes one.
    void call(std::optional<int> arg = std::nullopt) const;
};

namespace detail {
const TypeInfo* registeredType(const std::type_info& type);
}

/// A node of the scene tree: a name, an active flag, a layer, a place among its siblings, a transform and
/// components. The world owns objects (`World::createObject`, instantiation, cloning); others hold `Ref<Object>`.
class Object final : public Handled {
public:
    ~Object() override;

    World& world() const { return *m_world; }
    /// The scene of its root; objects kept across loads belong to the world's persistent scene.
    Scene& scene() const;

    const std::string& name() const { return m_name; }
    void setName(std::string name);
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    /// Active, and every ancestor active.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Wakes (first time) and enables the components below that become active, or disables those that stop being.
    void setActive(bool active);
    /// Destruction is requested (it happens at the frame's end).
    bool destroying() const { return m_destroying; }

    Transform& transform() const { return *m_transform; }

    // The tree.
    Object* parent() const { return m_parent; }
    std::span<Object* const> children() const { return m_children; }
    size_t childCount() const { return m_children.size(); }
    /// The child at `index`, or null when out of range.
    Object* child(size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    Object& root();
    size_t siblingIndex() const;
    /// Moves among its siblings (roots: among the scene's roots); an index past the end means last.
    void setSiblingIndex(size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(SIZE_MAX); }
    /// Moves under `parent` (null: a root of the same scene), keeping the world placement when asked. It fires no
    /// callback unless the object becomes active or inactive in the hierarchy; tasks, timers and tweens go on.
    void setParent(Object* parent, bool keepWorldPlacement = true);
    bool isChildOf(const Object& ancestor) const;  // Also true for itself.
    /// The descendant at `path` ("A/B/C", by name, first match at each step), inactive ones included; null if none.
    Object* findChild(std::string_view path) const;
    /// Names from the root down, "/"-separated.
    std::string path() const;

    // Components.
    std::span<const std::unique_ptr<Component>> components() const { return m_components; }
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    /// Adds a component of a registered type by name; throws std::invalid_argument for an unknown name.
    Component& addComponent(std::string_view typeName);
    Component& addComponent(const TypeInfo& type);
    /// First component that is a `T` (class, base class or interface), enabled or not.
    template <class T>
    T* getComponent() const;
    template <class T>
    void getComponents(std::vector<T*>& out) const;
    template <class T>
    std::vector<T*> getComponents() const;
    /// Self first, then descendants depth-first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    /// Self first, then ancestors.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;
    /// The component of a registered type name (or one derived from it), or null.
    Component* getComponent(std::string_view typeName) const;

    MethodTarget findMethod(std::string_view reference) const;
    /// Calls a described method by name on every component of the object that has it; returns how many ran.
    int sendMessage(std::string_view method, std::optional<int> arg = std::nullopt);

    /// Ends callbacks made with this lifetime when the object is destroyed.
    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    friend class Instantiator;
    Object(World& world, std::string name);
    Component& attach(std::unique_ptr<Component> component, const TypeInfo* type);
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const;

    World* m_world;
    Scene* m_scene = nullptr;  // Of roots only; children ask their root.
    std::string m_name;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroying = false;
    bool m_dying = false;  // Destruction has begun.
    Object* m_parent = nullptr;
    std::vector<Object*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    base::Lifetime m_lifetime;
    size_t m_slot = 0;  // In the world's object list.
};

// ---- templates ----

template <class T, class... Args>
T& Object::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_same_v<T, Transform>, "every object has its transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    component->m_hasUpdate = detail::Overrides<T>::update;
    component->m_hasLateUpdate = detail::Overrides<T>::lateUpdate;
    component->m_hasFixedUpdate = detail::Overrides<T>::fixedUpdate;
    attach(std::move(component), detail::registeredType(typeid(T)));
    return added;
}

template <class T>
T* Object::getComponent() const {
    for (const auto& component : m_components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
void Object::getComponents(std::vector<T*>& out) const {
    for (const auto& component : m_components) {
        if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
}

template <class T>
std::vector<T*> Object::getComponents() const {
    std::vector<T*> out;
    getComponents(out);
    return out;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (Object* child : m_children) {
        if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void Object::collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    getComponents(out);
    for (Object* child : m_children) child->collect(out, includeInactive);
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collect(out, includeInactive);
    return out;
}

template <class T>
T* Object::getComponentInParent(bool includeInactive) const {
    for (const Object* at = this; at; at = at->m_parent) {
        if (!includeInactive && !at->m_activeInHierarchy) continue;
        if (T* found = at->getComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return m_object->getComponent<T>();
}

}  // namespace engine

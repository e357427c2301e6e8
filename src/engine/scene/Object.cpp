/*
 * Keeps the scene tree consistent: each object is linked into exactly one sibling list, its
 * parent's or its scene's roots, and owns its components. Edits to the tree, name or active flag
 * change the object's own fields and lists, then tell the World, which refreshes active state and
 * caches. Components reach an object through attach, which wakes and enables them only when the
 * object is active in the hierarchy. Methods can also be reached by text, through the type
 * registry, with findMethod and sendMessage.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine {

namespace detail {
const TypeInfo* registeredType(const std::type_info& type) {
    return Types::instance().find(std::type_index(type));
}
}  // namespace detail

// The transform is built in place instead of going through attach, so it is always the first
// component and is not awakened here. m_transform is a plain pointer into m_components, taken
// before ownership moves there.
Object::Object(World& world, std::string name) : m_world(&world), m_name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->m_hasUpdate = transform->m_hasLateUpdate = transform->m_hasFixedUpdate = false;
    transform->m_object = this;
    transform->m_type = detail::registeredType(typeid(Transform));
    m_transform = transform.get();
    m_components.push_back(std::move(transform));
}

Object::~Object() = default;

// Only roots carry m_scene, so the walk ends at the root; a root without one counts as part of the
// world's active scene.
Scene& Object::scene() const {
    const Object* at = this;
    while (at->m_parent) at = at->m_parent;
    return at->m_scene ? *at->m_scene : m_world->activeScene();
}

void Object::setName(std::string name) {
    if (name == m_name) return;
    // The entry is taken out while m_name still holds the old name, and added back once the new
    // one is in place.
    m_world->indexName(*this, false);
    m_name = std::move(name);
    m_world->indexName(*this, true);
}

void Object::setActive(bool active) {
    if (active == m_activeSelf || m_destroying) return;
    m_activeSelf = active;
    // A root has no parent to hold it back, so it counts as having active ancestors.
    m_world->refreshActive(*this, !m_parent || m_parent->m_activeInHierarchy);
}

Object& Object::root() {
    Object* at = this;
    while (at->m_parent) at = at->m_parent;
    return *at;
}

// Returns 0 both for a first sibling and for an object that is in no list.
size_t Object::siblingIndex() const {
    const std::vector<Object*>* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->m_roots : nullptr);
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : size_t(it - list->begin());
}

void Object::setSiblingIndex(size_t index) {
    std::vector<Object*>* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->m_roots : nullptr);
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end()) return;
    list->erase(it);
    m_world->treeChanged();
    // Clamped after the erase, so the index counts the other siblings: in [A, B, C], moving A to 1
    // gives [B, A, C], and SIZE_MAX becomes 2, the end.
    index = std::min(index, list->size());
    list->insert(list->begin() + std::ptrdiff_t(index), this);
    m_world->childrenChanged(m_parent);
    // Order decides drawing and hit-testing, which caches of the ancestry follow.
    m_transform->markAncestryChanged();
}

bool Object::isChildOf(const Object& ancestor) const {
    for (const Object* at = this; at; at = at->m_parent)
        if (at == &ancestor) return true;
    return false;
}

void Object::setParent(Object* parent, bool keepWorldPlacement) {
    if (parent == m_parent) return;
    // isChildOf is also true for the object itself, so this rejects self-parenting as well as
    // cycles, which would make the upward walks endless. Both throws come before any change to the
    // tree.
    if (parent && parent->isChildOf(*this)) throw std::invalid_argument("cannot move " + path() + " under itself");
    if (parent && &parent->world() != m_world) throw std::invalid_argument("cannot move an object to another world");
    // An object being destroyed may become a root or join another one being destroyed, but a move
    // under a live parent is silently ignored.
    if (m_destroying && parent && !parent->m_destroying) return;
    glm::vec3 worldPosition{}, worldScale{};
    glm::quat worldRotation{};
    // World values depend on the ancestors, so they are read before the links change.
    if (keepWorldPlacement) {
        worldPosition = m_transform->position();
        worldRotation = m_transform->rotation();
        worldScale = m_transform->lossyScale();
    }
    // Must be found before unlinking: a child learns its scene from its root, and insertRoot needs
    // it when the object becomes a root.
    Scene& home = scene();
    Object* oldParent = m_parent;
    m_world->treeChanged();
    if (m_parent) {
        std::erase(m_parent->m_children, this);
    } else if (m_scene) {
        m_scene->removeRoot(*this);
    }
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
    } else {
        home.insertRoot(*this, SIZE_MAX);
    }
    Transform& t = *m_transform;
    t.m_worldDirty = false;  // Force the walk: the subtree's world placement now follows another parent.
    t.markPlacementDirty();
    if (keepWorldPlacement) {
        Transform* newParent = t.parentTransform();
        glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1);
        // World scale 6 under a parent scale of 2 gives local 3. A zero parent scale cannot be
        // divided out, so the world value is used as the local one.
        auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        t.setLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                         divide(worldScale.z, parentScale.z)});
        t.setRotation(worldRotation);
        t.setPosition(worldPosition);
    }
    if (t.m_isRect) t.markRectDirty();
    m_world->ancestryChanged(*this);
    // Both the old and the new parent are reported, and either may be null when the object was or
    // becomes a root.
    m_world->childrenChanged(oldParent);
    m_world->childrenChanged(parent);
    m_world->refreshActive(*this, !parent || parent->m_activeInHierarchy);
}

// Empty parts are skipped, so "A//B" equals "A/B" and an empty path returns this object. There is
// no backtracking: if the first "A" has no "B", the result is null even when a later sibling "A"
// has one.
Object* Object::findChild(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Object* next = nullptr;
        for (Object* child : at->m_children) {
            if (child->m_name == part && !child->m_destroying) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Object*>(at);
}

std::string Object::path() const {
    std::string out = m_name;
    for (const Object* at = m_parent; at; at = at->m_parent) out = at->m_name + "/" + out;
    return out;
}

Component& Object::addComponent(std::string_view typeName) {
    const TypeInfo* type = Types::instance().find(typeName);
    if (!type || type->category() != TypeCategory::Component)
        throw std::invalid_argument("unknown component type '" + std::string(typeName) + "'");
    return addComponent(*type);
}

Component& Object::addComponent(const TypeInfo& type) {
    std::unique_ptr<Component> component = type.createComponent();
    if (!component) throw std::invalid_argument("component type " + type.name() + " cannot be made by name");
    // The flags are set before attach, which may wake and enable the component at once.
    component->m_hasUpdate = type.hasUpdate();
    component->m_hasLateUpdate = type.hasLateUpdate();
    component->m_hasFixedUpdate = type.hasFixedUpdate();
    return attach(std::move(component), &type);
}

// Takes ownership; the returned reference stays valid as m_components grows, because the vector
// holds pointers. A null type is accepted, but lookups by type name then pass over the component.
Component& Object::attach(std::unique_ptr<Component> component, const TypeInfo* type) {
    Component& added = *component;
    added.m_object = this;
    added.m_type = type;
    m_components.push_back(std::move(component));
    if (m_activeInHierarchy) {
        m_world->awaken(added);
        // The active flag is tested again because code run by awaken may have deactivated the
        // object, or disabled or destroyed the component.
        if (added.m_enabled && m_activeInHierarchy && !added.m_destroying) m_world->enable(added);
    }
    return added;
}

Component* Object::getComponent(std::string_view typeName) const {
    const TypeInfo* wanted = Types::instance().find(typeName);
    if (!wanted) return nullptr;
    for (const auto& component : m_components) {
        if (!component->m_type) continue;
        if (component->m_type->isA(*wanted)) return component.get();
    }
    return nullptr;
}

namespace {
/// "Slot::WinCounter" answers to "Slot::WinCounter" and to "WinCounter".
bool answersTo(const TypeInfo& type, std::string_view name) {
    for (const TypeInfo* at = &type; at; at = at->base()) {
        std::string_view full = at->name();
        if (full == name) return true;
        // The name must follow a "::" that itself has something before it. For "Slot::WinCounter"
        // (16 characters) and "WinCounter" (10), the two characters at 16 - 10 - 2 = 4 are "::",
        // so it matches; "Counter" finds "in" there and does not.
        if (full.size() > name.size() + 2 && full.ends_with(name) &&
            full.substr(full.size() - name.size() - 2, 2) == "::")
            return true;
    }
    return false;
}
}  // namespace

MethodTarget Object::findMethod(std::string_view reference) const {
    // Splits at the last dot, so everything before it is the type name; without a dot any
    // component type will do.
    size_t dot = reference.rfind('.');
    std::string_view typeName = dot == std::string_view::npos ? std::string_view() : reference.substr(0, dot);
    std::string_view method = dot == std::string_view::npos ? reference : reference.substr(dot + 1);
    for (const auto& component : m_components) {
        const TypeInfo* type = component->m_type;
        if (!type || component->m_dying) continue;
        if (!typeName.empty() && !answersTo(*type, typeName)) continue;
        // A matching type that lacks the method does not end the search; later components still
        // get a chance.
        if (const MethodInfo* info = type->method(method)) return {component.get(), info};
    }
    return {};
}

void MethodTarget::call(std::optional<int> arg) const {
    // A target can outlive its component's active life, so this is checked at each call, not only
    // when the target is found.
    if (!component || !method || !component->alive()) return;
    method->call(component->type()->self(*component), arg);
}

int Object::sendMessage(std::string_view method, std::optional<int> arg) {
    int calls = 0;
    // Loops by index and rereads the size each round, because a called method may add components
    // and reallocate the vector; those added are then called too.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component& component = *m_components[i];
        if (component.m_destroying) continue;
        if (component.call(method, arg)) ++calls;
    }
    return calls;
}

}  // namespace engine

/*
 * Resolves a component and a property name to float accessors that clips read and write through.
 * Lookup tries the fixed flags, the registered entries and the channels made earlier, then builds
 * a channel from the component's material or a described field and keeps it. All tables sit in one
 * registry without locking, so registration and lookup belong on one thread. Accessors receive the
 * component on each call and cast it unchecked, so a channel must be used only with components of
 * the type it was found for.
 */
#include "engine/anim/AnimatedProperty.h"

#include <cmath>
#include <map>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

// Order counts: find takes the first entry whose name and predicate both match.
struct Entry {
    std::string property;
    bool (*matches)(Component*);
    AnimatedProperty access;
};
struct SpriteEntry {
    std::string property;
    bool (*matches)(Component*);
    SpriteSetter setter;
};
// Carries no property name, since the part after "material." is looked up in the material itself
// when the channel is used.
struct MaterialEntry {
    bool (*matches)(Component*);
    std::function<gfx::Material*(Component&)> material;
};

struct Registry {
    std::vector<Entry> entries;
    std::vector<SpriteEntry> sprites;
    std::vector<MaterialEntry> materials;
    // Channels made on demand (described fields, materials), kept for the run like the type registry.
    std::map<std::pair<const void*, std::string>, std::unique_ptr<AnimatedProperty>, std::less<>> made;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Makes one channel per vector component: localPosition becomes "localPosition.x", ".y" and ".z",
// while a vec2 stops at y.
template <class V>
void addVector(const std::string& name, V (Transform::*get)() const, void (Transform::*set)(V)) {
    for (int i = 0; i < V::length(); ++i) {
        AnimatedProperties::add(name + "." + "xyz" [i], &AnimatedProperties::isA<Transform>, {
            [get, i](Object&, Component* c) { return (static_cast<Transform*>(c)->*get)()[i]; },
                [get, set, i](Object&, Component* c, float v) {
                    auto* t = static_cast<Transform*>(c);
                    // The setter takes the whole vector, so the other components are read first
                    // and written back unchanged.
                    V value = (t->*get)();
                    value[i] = v;
                    (t->*set)(value);
                }
        });
    }
}

// Called at the start of each find; after the first time the flag spares add from replacing the
// same entries again.
void registerBuiltIns() {
    static bool done = false;
    if (done) return;
    done = true;
    addVector<glm::vec3>("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    addVector<glm::vec3>("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles);
    addVector<glm::vec3>("localScale", &Transform::localScale, &Transform::setLocalScale);
    addVector<glm::vec2>("anchoredPosition", &Transform::anchoredPosition, &Transform::setAnchoredPosition);
    addVector<glm::vec2>("sizeDelta", &Transform::sizeDelta, &Transform::setSizeDelta);
    // One number for a uniform scale: writing 2 sets (2, 2, 2), while reading reports x alone.
    AnimatedProperties::add(
        "scale", &AnimatedProperties::isA<Transform>,
        {[](Object&, Component* c) { return static_cast<Transform*>(c)->localScale().x; },
         [](Object&, Component* c, float v) { static_cast<Transform*>(c)->setLocalScale(glm::vec3(v)); }});
    AnimatedProperties::add("rotation", &AnimatedProperties::isA<Transform>,
                            {[](Object&, Component* c) { return static_cast<Transform*>(c)->localEulerAngles().z; },
                             [](Object&, Component* c, float v) {
                                 auto* t = static_cast<Transform*>(c);
                                 glm::vec3 e = t->localEulerAngles();
                                 t->setLocalEulerAngles({e.x, e.y, v});
                             }});
}

// Position and colour letters share indices, so "m_v3Pos.g" reaches the same value as "m_v3Pos.y";
// -1 marks a letter that names no channel.
int channelIndex(char c) {
    switch (c) {
        case 'x':
        case 'r':
            return 0;
        case 'y':
        case 'g':
            return 1;
        case 'z':
        case 'b':
            return 2;
        case 'w':
        case 'a':
            return 3;
        default:
            return -1;
    }
}

/// A channel on a described field: "m_fAlpha", "m_bOn", "m_iFrame", "m_v3Pos.y".
std::unique_ptr<AnimatedProperty> fieldChannel(Component& component, std::string_view property) {
    const TypeInfo* type = component.type();
    if (!type) return nullptr;
    std::string_view fieldName = property;
    int index = -1;
    // Only a dot followed by exactly one character is a suffix: "m_v3Pos.y" splits into m_v3Pos
    // and index 1, and any other name is looked up whole.
    if (size_t dot = property.rfind('.'); dot != std::string_view::npos && dot + 2 == property.size()) {
        fieldName = property.substr(0, dot);
        index = channelIndex(property.back());
        if (index < 0) return nullptr;
    }
    const FieldInfo* field = type->field(fieldName);
    if (!field) return nullptr;
    std::type_index t = field->codec->type;
    // The address is worked out per call from the component passed in, so one channel serves all
    // components of the class; the type and field descriptions are held by pointer and must
    // outlive it.
    auto access = [type, field](Component* c) { return field->address(type->self(*c)); };
    auto out = std::make_unique<AnimatedProperty>();
    auto scalar = [&]<class S>(S*, bool discrete) {
        out->get = [access](Object&, Component* c) { return float(*static_cast<S*>(access(c))); };
        out->set = [access](Object&, Component* c, float v) {
            // The float has to become the field's type: above 0.5 is true, and whole numbers
            // round, so 2.6 stores 3. The value goes straight into the field and no setter runs.
            if constexpr (std::is_same_v<S, bool>) {
                *static_cast<S*>(access(c)) = v > 0.5f;
            } else if constexpr (std::is_integral_v<S>) {
                *static_cast<S*>(access(c)) = S(std::lround(v));
            } else {
                *static_cast<S*>(access(c)) = v;
            }
        };
        out->discrete = discrete;
    };
    auto vector = [&]<class V>(V*) -> bool {
        // Refuses a vector named without a letter and a letter past its length: "w" gives 3, which
        // a vec3 does not have.
        if (index < 0 || index >= V::length()) return false;
        out->get = [access, index](Object&, Component* c) { return (*static_cast<V*>(access(c)))[index]; };
        out->set = [access, index](Object&, Component* c, float v) { (*static_cast<V*>(access(c)))[index] = v; };
        return true;
    };
    // Scalars take no suffix; "m_fAlpha.x" on a float fits none of the branches and ends with
    // null.
    if (index < 0 && t == typeid(float)) {
        scalar((float*)nullptr, false);
    } else if (index < 0 && t == typeid(bool)) {
        scalar((bool*)nullptr, true);
    } else if (index < 0 && t == typeid(int)) {
        scalar((int*)nullptr, true);
    } else if (index < 0 && t == typeid(int64_t)) {
        scalar((int64_t*)nullptr, true);
    } else if (t == typeid(glm::vec2)) {
        if (!vector((glm::vec2*)nullptr)) return nullptr;
    } else if (t == typeid(glm::vec3)) {
        if (!vector((glm::vec3*)nullptr)) return nullptr;
    } else if (t == typeid(glm::vec4)) {
        if (!vector((glm::vec4*)nullptr)) return nullptr;
    } else {
        return nullptr;
    }
    return out;
}

/// "material.NAME" (a float) or "material.NAME.r" (a colour channel) through the component's material.
std::unique_ptr<AnimatedProperty> materialChannel(Component& component, std::string_view property) {
    constexpr std::string_view kPrefix = "material.";
    if (!property.starts_with(kPrefix)) return nullptr;
    // The loop does not stop at a match, so a source registered later overrides an earlier one.
    const MaterialEntry* source = nullptr;
    for (const auto& m : registry().materials)
        if (m.matches(&component)) source = &m;
    if (!source) return nullptr;
    std::string name(property.substr(kPrefix.size()));
    int index = -1;
    // For "material._Color.a" the name here is "_Color.a", giving index 3 and the name "_Color".
    // For "_Glow" the index stays -1, which means a float property.
    if (name.size() > 2 && name[name.size() - 2] == '.') {
        index = channelIndex(name.back());
        if (index < 0) return nullptr;
        name.resize(name.size() - 2);
    }
    // Copied, because the channel outlives this call and the vector of sources may move its
    // elements as it grows.
    auto material = source->material;
    auto out = std::make_unique<AnimatedProperty>();
    out->get = [material, name, index](Object&, Component* c) {
        // Asked for on each access, so the channel follows a component whose material is replaced;
        // without one it reads 0 and writes nothing.
        gfx::Material* m = material(*c);
        if (!m) return 0.0f;
        return index < 0 ? m->getFloat(name) : m->getColor(name)[index];
    };
    out->set = [material, name, index](Object&, Component* c, float v) {
        gfx::Material* m = material(*c);
        if (!m) return;
        if (index < 0) {
            m->setFloat(name, v);
            return;
        }
        // Colours are set whole, so the other three channels are read first and kept.
        glm::vec4 colour = m->getColor(name);
        colour[index] = v;
        m->setColor(name, colour);
    };
    return out;
}

const AnimatedProperty& activeFlag() {
    static const AnimatedProperty flag{[](Object& o, Component*) { return o.activeSelf() ? 1.0f : 0.0f; },
                                       [](Object& o, Component*, float v) { o.setActive(v > 0.5f); }, true};
    return flag;
}

/// A component's own switch ("enabled"): a clip shows or hides a picture without turning its object off.
const AnimatedProperty& enabledFlag() {
    static const AnimatedProperty flag{[](Object&, Component* c) { return c->enabled() ? 1.0f : 0.0f; },
                                       [](Object&, Component* c, float v) { c->setEnabled(v > 0.5f); }, true};
    return flag;
}

}  // namespace

void AnimatedProperties::add(std::string property, bool (*matches)(Component*), AnimatedProperty access) {
    auto& entries = registry().entries;
    // The same name and predicate again replace the accessors in place; a second entry would never
    // be reached by find.
    for (auto& e : entries) {
        if (e.property == property && e.matches == matches) {
            e.access = std::move(access);
            return;
        }
    }
    // Growth may move the entries, and find returns addresses inside them, so register before any
    // lookup whose result is kept.
    entries.push_back({std::move(property), matches, std::move(access)});
}

void AnimatedProperties::addSprite(std::string property, bool (*matches)(Component*), SpriteSetter setter) {
    registry().sprites.push_back({std::move(property), matches, std::move(setter)});
}

void AnimatedProperties::addMaterialSource(bool (*matches)(Component*),
                                           std::function<gfx::Material*(Component&)> material) {
    registry().materials.push_back({matches, std::move(material)});
}

const AnimatedProperty* AnimatedProperties::find(Component* component, std::string_view property) {
    registerBuiltIns();
    // With no component to read from, the object's own flag is the one channel there is.
    if (!component) return property == "active" ? &activeFlag() : nullptr;
    // A transform has no switch of its own: an untyped "enabled" goes on to the object's other components.
    if (property == "enabled") return dynamic_cast<Transform*>(component) ? nullptr : &enabledFlag();
    for (const auto& e : registry().entries)
        if (e.property == property && e.matches(component)) return &e.access;
    // Made channels depend on the component's class alone.
    auto key = std::make_pair(static_cast<const void*>(&typeid(*component)), std::string(property));
    auto& made = registry().made;
    if (auto it = made.find(key); it != made.end()) return it->second.get();
    std::unique_ptr<AnimatedProperty> channel = materialChannel(*component, property);
    if (!channel) channel = fieldChannel(*component, property);
    // A miss is not stored, so a property or material source registered later can still be found.
    if (!channel) return nullptr;
    // Taken before the channel is moved into the map; the map owns it by pointer, so this address
    // stays valid.
    const AnimatedProperty* found = channel.get();
    made.emplace(std::move(key), std::move(channel));
    return found;
}

const SpriteSetter* AnimatedProperties::findSprite(Component* component, std::string_view property) {
    if (!component) return nullptr;
    // The first match wins here, and there are no built-in sprite setters to register beforehand.
    for (const auto& s : registry().sprites)
        if (s.property == property && s.matches(component)) return &s.setter;
    return nullptr;
}

}  // namespace engine

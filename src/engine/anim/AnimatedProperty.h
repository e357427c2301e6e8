#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

class Component;
class Object;
namespace gfx {
struct Sprite;
class Material;
}  // namespace gfx

/// One float channel that clips can drive: read and written on a component (or, for the object's own properties,
/// with no component). Discrete channels (flags, whole numbers, sprite frames) are not blended: during a cross-fade
/// they take the value of the heavier side.
struct AnimatedProperty {
    std::function<float(Object&, Component*)> get;
    std::function<void(Object&, Component*, float)> set;
    bool discrete = false;
};

/// Sets the frame of a sprite track.
using SpriteSetter = std::function<void(Component&, const std::shared_ptr<gfx::Sprite>&)>;

/// The properties that clips can drive, by name on a component type. Registered by the folder that owns the type
/// (`engine::Transform` and the object's `active` flag are built in); a float, int or bool field (or a component of a
/// vector field, "m_v2Pos.x") that the type describes needs no registration. Materials are reached through a
/// component that gives its material: "material._Color.a", "material._Glow".
class AnimatedProperties {
public:
    /// `matches` says whether a component is of the type (derived types included).
    static void add(std::string property, bool (*matches)(Component*), AnimatedProperty access);
    static void addSprite(std::string property, bool (*matches)(Component*), SpriteSetter setter);
    static void addMaterialSource(bool (*matches)(Component*), std::function<gfx::Material*(Component&)> material);

    template <class T>
    static void addFloat(std::string property, float (T::*get)() const, void (T::*set)(float)) {
        add(std::move(property), &isA<T>,
            {[get](Object&, Component* c) { return (static_cast<T*>(c)->*get)(); },
             [set](Object&, Component* c, float v) { (static_cast<T*>(c)->*set)(v); }});
    }
    /// Four channels "NAME.r", "NAME.g", "NAME.b", "NAME.a" of a colour.
    template <class T>
    static void addColor(std::string property, glm::vec4 (T::*get)() const, void (T::*set)(glm::vec4)) {
        for (int i = 0; i < 4; ++i) {
            add(property + "." + "rgba" [i], &isA<T>, {
                [get, i](Object&, Component* c) { return (static_cast<T*>(c)->*get)()[i]; },
                    [get, set, i](Object&, Component* c, float v) {
                        T* self = static_cast<T*>(c);
                        glm::vec4 colour = (self->*get)();
                        colour[i] = v;
                        (self->*set)(colour);
                    }
            });
        }
    }
    template <class T>
    static void addSprite(std::string property, void (T::*set)(std::shared_ptr<gfx::Sprite>)) {
        addSprite(std::move(property), &isA<T>,
                  [set](Component& c, const std::shared_ptr<gfx::Sprite>& s) { (static_cast<T&>(c).*set)(s); });
    }
    template <class T>
    static void addMaterialSource(gfx::Material* (T::*material)()) {
        addMaterialSource(&isA<T>, [material](Component& c) { return (static_cast<T&>(c).*material)(); });
    }

    /// The channel `property` of `component` (null: the object itself), or null when there is none.
    static const AnimatedProperty* find(Component* component, std::string_view property);
    static const SpriteSetter* findSprite(Component* component, std::string_view property);

    template <class T>
    static bool isA(Component* c) {
        return dynamic_cast<T*>(c) != nullptr;
    }
};

}  // namespace engine

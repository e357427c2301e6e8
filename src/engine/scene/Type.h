#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/OrderedMap.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/scene/Value.h"

namespace engine {

class Object;
class Component;
class AssetResolver;
class DataAsset;
class Task;

/// What reading stored values needs: where the value is (for messages), how references resolve, where problems go.
/// The instantiator and the data-asset loader implement it.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// Records a problem at the current place; loading goes on so that every problem is listed.
    void problem(std::string_view message) {
        ++m_problems;
        report(message);
    }
    size_t problemCount() const { return m_problems; }
    /// The object at `path` from the root being loaded ("" is the root), or null.
    virtual Object* object(std::string_view path) = 0;
    /// The asset of `kind` at `name`, or null when it cannot be resolved.
    virtual std::shared_ptr<void> asset(const AssetKind& kind, const AssetName& name) = 0;
    /// The bundle being loaded: bare asset names are in it.
    virtual std::string_view bundle() const = 0;
    /// The resolver behind `asset`, for assets read later from raw data; may be null.
    virtual AssetResolver* resolver() const { return nullptr; }

    /// Nested places ("m_list[2].m_x") for messages.
    void enter(std::string part) { m_places.push_back(std::move(part)); }
    void leave() { m_places.pop_back(); }
    std::string place() const;

protected:
    virtual void report(std::string_view message) = 0;

private:
    std::vector<std::string> m_places;
    size_t m_problems = 0;
};

/// Where references point when fields are copied: into the copy for targets inside the copied tree, unchanged
/// otherwise.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Handled* remap(Handled* target) = 0;
};

/// Writing fields back as values: references become paths from `root`.
struct WriteContext {
    const Object* root = nullptr;
};

struct Codec {
    FieldKind kind;
    std::type_index type;
    std::string name;  // For messages: "float", "list of int", "Ref<Slot::Reel>".
    void (*read)(void* dst, const Value& value, LoadContext& context);
    Value (*write)(const void* src, const WriteContext& context);
    void (*copy)(void* dst, const void* src, CopyContext& context);
    bool (*empty)(const void* src);                   // For required references; null for other kinds.
    const Codec* element = nullptr;                   // Lists, maps (the values) and optionals.
    size_t (*size)(const void* list) = nullptr;       // Lists and maps.
    void* (*at)(void* list, size_t index) = nullptr;  // Lists and maps (the index-th value in key order).
    const TypeInfo* (*record)() = nullptr;            // Nested records.
    const AssetKind* (*assetKind)() = nullptr;        // Asset references.
};

template <class T>
const Codec& codecOf();

/// One stored field: its name, its codec and where it lives in its owner.
struct FieldInfo {
    std::string name;
    const Codec* codec = nullptr;
    bool required = false;
    bool messageNumber = false;                // Holds system-message numbers: the content check knows them.
    std::function<void*(void* owner)> locate;  // `owner` points at the described class.

    void* address(void* owner) const { return locate(owner); }
    const void* address(const void* owner) const { return locate(const_cast<void*>(owner)); }
};

/// A method callable by name (buttons, pointer triggers, clip events), with an optional integer.
struct MethodInfo {
    std::string name;
    bool takesInt = false;
    std::function<void(void* owner, std::optional<int> arg)> call;
};

enum class TypeCategory { Component, DataAsset, Record };

/// The description of one class: fields in declaration order (base class first) and methods.
class TypeInfo {
public:
    const std::string& name() const { return m_name; }
    std::type_index type() const { return m_type; }
    TypeCategory category() const { return m_category; }
    std::span<const FieldInfo> fields() const { return m_fields; }
    const FieldInfo* field(std::string_view name) const;
    std::span<const MethodInfo> methods() const { return m_methods; }
    const MethodInfo* method(std::string_view name) const;
    /// A described base class, for `Slot::Base` style lookups by name; null when none.
    const TypeInfo* base() const { return m_base; }
    bool isA(const TypeInfo& other) const;

    /// A new default instance (components and data assets of registered types), or null.
    std::unique_ptr<Component> createComponent() const;
    std::shared_ptr<DataAsset> createAsset() const;
    /// The described class inside a component or data asset of this type.
    void* self(Component& component) const { return m_fromComponent(&component); }
    void* self(DataAsset& asset) const { return m_fromAsset(&asset); }
    const void* self(const Component& component) const { return m_fromComponent(const_cast<Component*>(&component)); }

    /// Which per-frame callbacks the class overrides, so that the frame loop visits only those.
    bool hasUpdate() const { return m_hasUpdate; }
    bool hasLateUpdate() const { return m_hasLateUpdate; }
    bool hasFixedUpdate() const { return m_hasFixedUpdate; }

private:
    template <class T>
    friend class Type;
    friend class Types;

    std::string m_name;
    std::type_index m_type = typeid(void);
    TypeCategory m_category = TypeCategory::Record;
    std::vector<FieldInfo> m_fields;
    std::vector<MethodInfo> m_methods;
    const TypeInfo* m_base = nullptr;
    std::unique_ptr<Component> (*m_createComponent)() = nullptr;
    std::shared_ptr<DataAsset> (*m_createAsset)() = nullptr;
    void* (*m_fromComponent)(Component*) = nullptr;
    void* (*m_fromAsset)(DataAsset*) = nullptr;
    bool m_hasUpdate = false;
    bool m_hasLateUpdate = false;
    bool m_hasFixedUpdate = false;
};

template <class T>
concept Described = requires(Type<T>& type) { T::describe(type); };

namespace detail {
void startTaskOn(Component* component, Task task);  // Component::startTask, for methods that return a Task.
template <class T>
struct Overrides;  // Which per-frame callbacks T overrides (Component.h).
template <class T>
void describeInto(TypeInfo& info);
}  // namespace detail

/// The builder that a class's `static void describe(engine::Type<T>&)` fills. Field and method order is the order of
/// the calls; `base<B>()` first puts the fields and methods of a described base class in front.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : m_info(info) {}

    template <class B>
    Type& base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo& baseInfo = describedType<B>();
        for (const FieldInfo& field : baseInfo.fields()) {
            FieldInfo copy = field;
            copy.locate = [inner = field.locate](void* owner) {
                return inner(static_cast<B*>(static_cast<T*>(owner)));
            };
            m_info.m_fields.push_back(std::move(copy));
        }
        for (const MethodInfo& method : baseInfo.methods()) {
            MethodInfo copy = method;
            copy.call = [inner = method.call](void* owner, std::optional<int> arg) {
                inner(static_cast<B*>(static_cast<T*>(owner)), arg);
            };
            m_info.m_methods.push_back(std::move(copy));
        }
        m_info.m_base = &baseInfo;
        return *this;
    }

    template <class M>
    Type& field(std::string name, M T::* member) {
        return add(std::move(name), member, false);
    }
    /// A reference that must be set: loading fails when it is empty.
    template <class M>
    Type& required(std::string name, M T::* member) {
        return add(std::move(name), member, true);
    }

    /// A whole number, or a list of them, naming system messages; the content check refuses numbers it does not know.
    template <class M>
    Type& messageNumber(std::string name, M T::* member) {
        add(std::move(name), member, false);
        m_info.m_fields.back().messageNumber = true;
        return *this;
    }

    Type& method(std::string name, void (T::*fn)()) {
        return addMethod(std::move(name), false, [fn](T* self, std::optional<int>) { (self->*fn)(); });
    }
    Type& method(std::string name, void (T::*fn)(int)) {
        return addMethod(std::move(name), true,
                         [fn](T* self, std::optional<int> arg) { (self->*fn)(arg.value_or(0)); });
    }
    Type& method(std::string name, void (T::*fn)() const) {
        return addMethod(std::move(name), false, [fn](T* self, std::optional<int>) { (self->*fn)(); });
    }
    Type& method(std::string name, void (T::*fn)(int) const) {
        return addMethod(std::move(name), true,
                         [fn](T* self, std::optional<int> arg) { (self->*fn)(arg.value_or(0)); });
    }
    /// A method that returns a task is started on the component.
    template <class R>
        requires std::is_same_v<R, Task>
    Type& method(std::string name, R (T::*fn)()) {
        return addMethod(std::move(name), false,
                         [fn](T* self, std::optional<int>) { detail::startTaskOn(self, (self->*fn)()); });
    }
    template <class R>
        requires std::is_same_v<R, Task>
    Type& method(std::string name, R (T::*fn)(int)) {
        return addMethod(std::move(name), true, [fn](T* self, std::optional<int> arg) {
            detail::startTaskOn(self, (self->*fn)(arg.value_or(0)));
        });
    }

    /// The description of a class, built once on first use (records need no registration).
    template <class U>
    static const TypeInfo& describedType();

private:
    template <class M>
    Type& add(std::string name, M T::* member, bool required) {
        FieldInfo field;
        field.name = std::move(name);
        field.codec = &codecOf<M>();
        field.required = required;
        field.locate = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
        m_info.m_fields.push_back(std::move(field));
        return *this;
    }
    template <class F>
    Type& addMethod(std::string name, bool takesInt, F call) {
        MethodInfo method;
        method.name = std::move(name);
        method.takesInt = takesInt;
        method.call = [call](void* owner, std::optional<int> arg) { call(static_cast<T*>(owner), arg); };
        m_info.m_methods.push_back(std::move(method));
        return *this;
    }

    TypeInfo& m_info;
};

/// The registry of named types: components and data assets by qualified name ("Slot::WinCounter"), enumerations by
/// name with their value names. Each folder registers its own from one `registerTypes()`; registering the same type
/// again under the same name does nothing.
class Types {
public:
    static Types& instance();

    template <class T>
    const TypeInfo& add(std::string name);
    template <class E>
        requires std::is_enum_v<E>
    void addEnum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    /// Every registered type, in the order registered.
    std::vector<const TypeInfo*> all() const;

    struct EnumInfo {
        std::string name;
        std::vector<std::pair<std::string, int64_t>> values;
        std::optional<int64_t> value(std::string_view name) const;
        std::string_view nameOf(int64_t value) const;
    };
    const EnumInfo* findEnum(std::type_index type) const;

private:
    Types();
    const TypeInfo& insert(std::unique_ptr<TypeInfo> info);
    void insertEnum(std::type_index type, EnumInfo info);
    // The tables, kept in Type.cpp so that a file that describes a class does not instantiate them.
    struct Tables;
    Tables* m_tables;  // Lives for the run, like the registry.
};

/// Registers a component or data-asset class under its qualified name.
template <class T>
const TypeInfo& registerType(std::string name) {
    return Types::instance().add<T>(std::move(name));
}
/// Registers the names of an enumeration's values, for reading them by name.
template <class E>
    requires std::is_enum_v<E>
void registerEnum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values) {
    Types::instance().addEnum<E>(std::move(name), values);
}
/// The registered description of `T`, or null.
template <class T>
const TypeInfo* typeOf() {
    return Types::instance().find(std::type_index(typeid(T)));
}

/// The stored field `name` of a component as a value (references as paths from the object's root). Throws
/// std::invalid_argument for an unknown field or an unregistered type.
Value getField(const Component& component, std::string_view name);
/// Sets a stored field from a value as loading does: references are paths from the object's root, bare asset names
/// are in `bundle`. Throws LoadError naming what does not fit, std::invalid_argument for an unknown field.
void setField(Component& component, std::string_view name, const Value& value, AssetResolver* resolver = nullptr,
              std::string_view bundle = {});

// ---- implementation of the templates above ----

namespace detail {

template <class T>
void describeInto(TypeInfo& info) {
    Type<T> type(info);
    T::describe(type);
}

}  // namespace detail

template <class T>
template <class U>
const TypeInfo& Type<T>::describedType() {
    if (const TypeInfo* registered = typeOf<U>()) return *registered;
    static const TypeInfo* info = [] {
        auto* built = new TypeInfo;  // Lives for the run, like the registry.
        Type<U> type(*built);
        built->m_type = typeid(U);
        if constexpr (Described<U>) U::describe(type);
        return built;
    }();
    return *info;
}

template <class E>
    requires std::is_enum_v<E>
void Types::addEnum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values) {
    EnumInfo info{std::move(name), {}};
    for (auto& [valueName, value] : values) info.values.emplace_back(std::string(valueName), int64_t(value));
    insertEnum(std::type_index(typeid(E)), std::move(info));
}

}  // namespace engine

#include "engine/scene/TypeImpl.h"

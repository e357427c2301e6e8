/*
 * Reads, writes and copies the stored fields of C++ objects, and registers the classes that hold
 * them. A FieldTraits specialisation matches each supported type, and codecOf<T>() wraps its
 * functions into one type-erased Codec. Lists, maps and optionals work through the codec of their
 * element, so nested types such as a list of optional references need no code of their own, while
 * nested records go through their TypeInfo. Readers report bad input to the LoadContext, and
 * references rely on the contexts to turn paths or originals into targets. Types::add fills the
 * TypeInfo of a class and runs its describe before inserting it.
 */
#pragma once
// Field traits of the stored kinds and the templates of the registry. Included at the end of Type.h; a file that
// includes it alone gets Type.h first, and this after it.
#include "engine/scene/Type.h"

#include <cmath>
#include <limits>
#include <typeinfo>

namespace engine {

namespace detail {

/// The component of `object` that `match` accepts, first in component order; null when none.
Component* findComponentOn(Object* object, bool (*match)(Component*));
/// The path of `target` (an object or a component's object) from `root`; "" is the root itself.
std::string pathFrom(const Object* root, const Handled* target);
std::string typeNameOf(const std::type_info& type);
const AssetKind* dataAssetKind();
/// The data asset as the registered class `type`: itself, or a view read once from its raw JSON. Null (with the
/// problem reported) when it is neither.
std::shared_ptr<DataAsset> dataAs(std::shared_ptr<DataAsset> data, const std::type_info& type, std::string_view name,
                                  LoadContext& context);

// These three take untyped pointers, so `self`, `dst` and `src` must point to an object of exactly
// the class that `type` describes; nothing in the signature checks it. The record traits below
// keep to this by passing the TypeInfo of the same T.
void readFields(const TypeInfo& type, void* self, const Value& record, LoadContext& context);
Value writeFields(const TypeInfo& type, const void* self, const WriteContext& context);
void copyFields(const TypeInfo& type, void* dst, const void* src, CopyContext& context);
/// Reports every required field of `self` that is empty, except those whose reading already failed.
void checkRequired(const TypeInfo& type, const void* self, LoadContext& context,
                   std::span<const FieldInfo* const> alreadyReported);
void expectKind(const Value& value, Value::Kind kind, LoadContext& context, bool& ok);

// Detects the optional `copy` of a traits class. codecOf falls back to plain assignment without
// it, so a type that can contain references must have one, or its copy would keep pointing at the
// targets of the original.
template <class T>
concept HasCopy = requires(T& d, const T& s, CopyContext& c) { FieldTraits<T>::copy(d, s, c); };
// Detects the optional `empty`; for types without it the codec's `empty` stays null, so test it
// before a call.
template <class T>
concept HasEmpty = requires(const T& s) { FieldTraits<T>::empty(s); };

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

// Matches maps with std::string keys only, because the keys become member names of a record. A map
// with another key type finds no traits here and does not compile as a stored field.
template <class T>
struct IsTextMap : std::false_type {};
template <class V>
struct IsTextMap<std::map<std::string, V>> : std::true_type {};
template <class V>
struct IsTextMap<base::OrderedMap<std::string, V>> : std::true_type {};

}  // namespace detail

template <>
struct FieldTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static std::string name() { return "bool"; }
    // Accepts the integers 0 and 1 besides real bools. The integer 2 is reported, and so is 1.0,
    // which has the kind Number; in both cases `dst` keeps its value.
    static void read(bool& dst, const Value& v, LoadContext& c) {
        if (v.kind() == Value::Kind::Bool) {
            dst = v.asBool();
        } else if (v.kind() == Value::Kind::Int && (v.asInt() == 0 || v.asInt() == 1)) {
            dst = v.asInt() == 1;
        } else {
            c.problem("expected a bool, found " + std::string(Value::kindName(v.kind())));
        }
    }
    static Value write(const bool& src, const WriteContext&) { return src; }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldTraits<T> {
    static constexpr FieldKind kind = FieldKind::Int;
    static std::string name() { return detail::typeNameOf(typeid(T)); }
    // Takes whole numbers in either numeric kind, so 3 and 3.0 both give 3 while 3.5 is reported.
    // `dst` is written only after the last check, so a refused value leaves the field as it was.
    static void read(T& dst, const Value& v, LoadContext& c) {
        // NaN is caught here too, since it never equals its own floor.
        if (!v.isNumber() || (v.kind() == Value::Kind::Number && v.asNumber() != std::floor(v.asNumber()))) {
            c.problem("expected an integer, found " + std::string(Value::kindName(v.kind())));
            return;
        }
        // Value::asInt() throws for a double from 9.2e18 up; the lower limit here reports such a
        // number, or an infinity, before that call.
        if (v.kind() == Value::Kind::Number && std::abs(v.asNumber()) > 9.0e18) {
            c.problem("integer out of range");
            return;
        }
        int64_t i = v.asInt();
        // The upper limit is skipped for 8-byte types: the maximum of an unsigned one would turn
        // into -1 as int64_t and refuse every value. For uint8_t, 300 passes i >= 0 but fails 300
        // <= 255, and -1 already fails the first test.
        bool fits = std::is_signed_v<T> ? (i >= int64_t(std::numeric_limits<T>::min()) &&
                                           (sizeof(T) >= 8 || i <= int64_t(std::numeric_limits<T>::max())))
                                        : (i >= 0 && (sizeof(T) >= 8 || i <= int64_t(std::numeric_limits<T>::max())));
        if (!fits) {
            c.problem("integer " + std::to_string(i) + " out of range of " + name());
            return;
        }
        dst = static_cast<T>(i);
    }
    // Widening first selects one Value constructor for all integer types. Where int64_t is long, a
    // long long matches none of them exactly and the conversion would be ambiguous.
    static Value write(const T& src, const WriteContext&) { return int64_t(src); }
};

template <class T>
    requires std::is_floating_point_v<T>
struct FieldTraits<T> {
    static constexpr FieldKind kind = FieldKind::Float;
    static std::string name() { return sizeof(T) == 4 ? "float" : "double"; }
    // Integers are accepted as well, so a field written as 3 reads as 3.0.
    static void read(T& dst, const Value& v, LoadContext& c) {
        if (!v.isNumber()) {
            c.problem("expected a number, found " + std::string(Value::kindName(v.kind())));
            return;
        }
        dst = static_cast<T>(v.asNumber());
    }
    // Every float is exact as a double, so reading the written value back gives the same float,
    // though 0.1f shows up as about 0.100000001.
    static Value write(const T& src, const WriteContext&) { return double(src); }
};

template <>
struct FieldTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::Text;
    static std::string name() { return "text"; }
    static void read(std::string& dst, const Value& v, LoadContext& c) {
        if (!v.isText()) {
            c.problem("expected a text, found " + std::string(Value::kindName(v.kind())));
            return;
        }
        dst = v.asText();
    }
    static Value write(const std::string& src, const WriteContext&) { return src; }
};

template <class E>
    requires std::is_enum_v<E>
struct FieldTraits<E> {
    static constexpr FieldKind kind = FieldKind::Enum;
    // Falls back to the C++ type's name while the enumeration is not registered, so messages can
    // still name it.
    static std::string name() {
        auto* info = Types::instance().findEnum(typeid(E));
        return info ? info->name : detail::typeNameOf(typeid(E));
    }
    // Names need a registered enumeration: without one, every text is reported as unknown.
    // Integers are taken without a look at the named values, which lets a value that `write` had
    // to store as a number come back.
    static void read(E& dst, const Value& v, LoadContext& c) {
        auto* info = Types::instance().findEnum(typeid(E));
        if (v.isText()) {
            auto value = info ? info->value(v.asText()) : std::nullopt;
            if (!value) {
                c.problem("no value '" + v.asText() + "' in enumeration " + name());
                return;
            }
            dst = static_cast<E>(*value);
        } else if (v.kind() == Value::Kind::Int) {
            dst = static_cast<E>(v.asInt());
        } else {
            c.problem("expected a name of " + name() + ", found " + std::string(Value::kindName(v.kind())));
        }
    }
    static Value write(const E& src, const WriteContext&) {
        auto* info = Types::instance().findEnum(typeid(E));
        std::string_view valueName = info ? info->nameOf(int64_t(src)) : std::string_view();
        // A value without a name, or of an unregistered enumeration, is kept as its number so that
        // it is not lost.
        if (valueName.empty()) return int64_t(src);
        return std::string(valueName);
    }
};

template <glm::length_t N, class S, glm::qualifier Q>
struct FieldTraits<glm::vec<N, S, Q>> {
    using V = glm::vec<N, S, Q>;
    static constexpr FieldKind kind = FieldKind::Vector;
    static std::string name() { return (std::is_integral_v<S> ? "ivec" : "vec") + std::to_string(N); }
    static void read(V& dst, const Value& v, LoadContext& c) {
        if (!v.isList() || v.asList().size() != size_t(N)) {
            c.problem("expected a list of " + std::to_string(N) + " numbers");
            return;
        }
        // Filled apart from `dst` so that a bad component leaves the whole vector untouched: with
        // [1, 2, "x"] for a vec3, the first two numbers are dropped too.
        V out{};
        for (glm::length_t i = 0; i < N; ++i) {
            const Value& item = v.asList()[size_t(i)];
            if (!item.isNumber()) {
                c.problem("expected a list of " + std::to_string(N) + " numbers");
                return;
            }
            out[i] = static_cast<S>(item.asNumber());
        }
        dst = out;
    }
    static Value write(const V& src, const WriteContext&) {
        Value::List list;
        for (glm::length_t i = 0; i < N; ++i) {
            if constexpr (std::is_integral_v<S>) {
                list.emplace_back(int64_t(src[i]));
            } else {
                list.emplace_back(double(src[i]));
            }
        }
        return list;
    }
};

// A list hands each element to codecOf<E>(), both for its name and its content. The element type
// must be default constructible, since reading and copying first size the vector and then fill it
// in place.
template <class E>
struct FieldTraits<std::vector<E>> {
    static constexpr FieldKind kind = FieldKind::List;
    static std::string name() { return "list of " + codecOf<E>().name; }
    static void read(std::vector<E>& dst, const Value& v, LoadContext& c) {
        if (!v.isList()) {
            c.problem("expected a list, found " + std::string(Value::kindName(v.kind())));
            return;
        }
        const auto& list = v.asList();
        // Clearing before the resize makes every element new, so an item whose read fails holds
        // its default and not what stood at that index before. The size still equals the list's,
        // which keeps the later indexes right.
        dst.clear();
        dst.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            // enter and leave bracket the read of one item, telling the context which index is
            // being read; an early exit added between them would leave the context one level too
            // deep.
            c.enter("[" + std::to_string(i) + "]");
            codecOf<E>().read(&dst[i], list[i], c);
            c.leave();
        }
    }
    static Value write(const std::vector<E>& src, const WriteContext& w) {
        Value::List list;
        for (const E& item : src) list.push_back(codecOf<E>().write(&item, w));
        return list;
    }
    // Copies element by element so that references inside reach CopyContext::remap. `dst` and
    // `src` must be different vectors, as the clear would otherwise empty the source.
    static void copy(std::vector<E>& dst, const std::vector<E>& src, CopyContext& c) {
        dst.clear();
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) codecOf<E>().copy(&dst[i], &src[i], c);
    }
};

/// Maps from texts: a JSON object. `base::OrderedMap` keeps the written order, `std::map` sorts by key.
template <class M>
    requires detail::IsTextMap<M>::value
struct FieldTraits<M> {
    using V = typename M::value_type::second_type;
    static constexpr FieldKind kind = FieldKind::Map;
    static std::string name() { return "map of " + codecOf<V>().name; }
    static void read(M& dst, const Value& v, LoadContext& c) {
        if (!v.isRecord()) {
            c.problem("expected a record, found " + std::string(Value::kindName(v.kind())));
            return;
        }
        // Entries missing from the record must not survive from earlier content, so the map starts
        // empty. Each key is then created by operator[] before its item is read, and stays with a
        // default value if that read fails.
        dst.clear();
        for (const Member& member : v.asRecord()) {
            c.enter("[" + member.key + "]");
            codecOf<V>().read(&dst[member.key], member.value, c);
            c.leave();
        }
    }
    static Value write(const M& src, const WriteContext& w) {
        // Starts as a record and not as null, so an empty map is written as {} and `read` accepts
        // it again; a null would be reported there.
        Value out = Value::Record{};
        for (const auto& [key, item] : src) out.set(key, codecOf<V>().write(&item, w));
        return out;
    }
    // As with lists, `dst` must not be `src`, because it is cleared before the first entry is
    // read.
    static void copy(M& dst, const M& src, CopyContext& c) {
        dst.clear();
        for (const auto& [key, item] : src) codecOf<V>().copy(&dst[key], &item, c);
    }
};

template <class E>
struct FieldTraits<std::optional<E>> {
    static constexpr FieldKind kind = FieldKind::Optional;
    static std::string name() { return "optional " + codecOf<E>().name; }
    static void read(std::optional<E>& dst, const Value& v, LoadContext& c) {
        if (v.isNull()) {
            dst.reset();
            return;
        }
        // The value is created before it is read, so after a failed read the optional holds a
        // default E instead of being empty or keeping its old content.
        dst.emplace();
        codecOf<E>().read(&*dst, v, c);
    }
    static Value write(const std::optional<E>& src, const WriteContext& w) {
        return src ? codecOf<E>().write(&*src, w) : Value();
    }
    // Builds a new E and copies through its codec instead of assigning the optional, so that a
    // reference inside is remapped.
    static void copy(std::optional<E>& dst, const std::optional<E>& src, CopyContext& c) {
        if (!src) {
            dst.reset();
            return;
        }
        dst.emplace();
        codecOf<E>().copy(&*dst, &*src, c);
    }
};

/// References to objects and components are paths from the root being loaded.
template <class T>
struct FieldTraits<Ref<T>> {
    // Only Object itself makes an object reference. Any other T is searched among the components
    // of the object at the path, and may be an interface that does not derive from Component.
    static constexpr bool isObject = std::is_same_v<T, Object>;
    static constexpr FieldKind kind = isObject ? FieldKind::ObjectRef : FieldKind::ComponentRef;
    static std::string name() { return "Ref<" + detail::typeNameOf(typeid(T)) + ">"; }
    // Passed as a plain function pointer, which lets findComponentOn search for any T without
    // being a template.
    static bool matches(Component* component) { return dynamic_cast<T*>(component) != nullptr; }
    // Null empties the reference, whereas a path that leads to no object, or to one without a T,
    // is reported and leaves `dst` unchanged. The object must be reachable through the context at
    // the time of this call.
    static void read(Ref<T>& dst, const Value& v, LoadContext& c) {
        if (v.isNull()) {
            dst.reset();
            return;
        }
        if (!v.isText()) {
            c.problem("expected a path, found " + std::string(Value::kindName(v.kind())));
            return;
        }
        Object* object = c.object(v.asText());
        if (!object) {
            c.problem("no object at path '" + v.asText() + "'");
            return;
        }
        if constexpr (isObject) {
            dst = object;
        } else {
            Component* component = detail::findComponentOn(object, &matches);
            if (!component) {
                c.problem("object '" + v.asText() + "' has no " + detail::typeNameOf(typeid(T)));
                return;
            }
            // Cast from Component again because the search returns that base; only a dynamic_cast
            // can reach a T that is an unrelated interface.
            dst = dynamic_cast<T*>(component);
        }
    }
    // Stores the path of the object alone, even for a component. Reading finds the component again
    // by its type, taking the first match in component order.
    static Value write(const Ref<T>& src, const WriteContext& w) {
        T* target = src.get();
        if (!target) return Value();
        // A T derived from Handled converts directly. An interface has to be cast across to the
        // Handled part of the same object, which needs T to be polymorphic.
        if constexpr (std::is_base_of_v<Handled, T>) {
            return detail::pathFrom(w.root, target);
        } else {
            return detail::pathFrom(w.root, dynamic_cast<const Handled*>(target));
        }
    }
    static void copy(Ref<T>& dst, const Ref<T>& src, CopyContext& c) {
        T* target = src.get();
        if (!target) {
            dst.reset();
            return;
        }
        Handled* handled;
        if constexpr (std::is_base_of_v<Handled, T>) {
            handled = target;
        } else {
            handled = dynamic_cast<Handled*>(target);
        }
        // The context decides which object stands for the target in the copy, so it works on the
        // common base Handled and the result is cast back to T.
        Handled* mapped = c.remap(handled);
        if constexpr (std::is_base_of_v<Handled, T>) {
            // This cast is unchecked: remap must answer null or an object that really is a T.
            dst = static_cast<T*>(mapped);
        } else {
            dst = dynamic_cast<T*>(mapped);
        }
    }
    static bool empty(const Ref<T>& src) { return !src; }
};

template <class T>
struct FieldTraits<AssetRef<T>> {
    static constexpr FieldKind kind = FieldKind::Asset;
    /// Data assets of any described class share the kind "data".
    static const AssetKind* assetKind() {
        // A kind registered for T itself wins; the shared data kind is only the fallback for
        // classes derived from DataAsset.
        const AssetKind* k = findAssetKind(typeid(T));
        if (!k && std::is_base_of_v<DataAsset, T>) k = detail::dataAssetKind();
        return k;
    }
    static std::string name() {
        const AssetKind* k = assetKind();
        return "asset " + (k ? k->name : detail::typeNameOf(typeid(T)));
    }
    // Null and an empty text both clear the reference. Every other failure, from a wrong kind to
    // an asset that is not found, leaves the previous reference in place, since `dst` is set in
    // the last step.
    static void read(AssetRef<T>& dst, const Value& v, LoadContext& c) {
        if (v.isNull() || (v.isText() && v.asText().empty())) {
            dst.reset();
            return;
        }
        if (!v.isText()) {
            c.problem("expected an asset name, found " + std::string(Value::kindName(v.kind())));
            return;
        }
        const AssetKind* k = assetKind();
        if (!k) {
            c.problem("no asset kind is registered for " + detail::typeNameOf(typeid(T)));
            return;
        }
        // A kind that names a bundle uses the whole text as the first part of the address. For
        // other kinds the text is parsed, with the bundle being loaded passed along.
        AssetName address = k->namesBundle ? AssetName{v.asText(), ""} : AssetName::parse(v.asText(), c.bundle());
        std::shared_ptr<void> asset = c.asset(*k, address);
        if (!asset) {
            c.problem("no " + k->name + " asset '" + v.asText() + "'");
            return;
        }
        std::shared_ptr<T> typed;
        // A class derived from DataAsset may arrive as another data type or as raw JSON, so dataAs
        // converts it first. A reference to DataAsset itself takes whatever data asset was loaded.
        if constexpr (std::is_base_of_v<DataAsset, T> && !std::is_same_v<DataAsset, T>) {
            typed = std::dynamic_pointer_cast<T>(
                detail::dataAs(std::static_pointer_cast<DataAsset>(asset), typeid(T), v.asText(), c));
            // No message here, because dataAs has already reported why it returned null.
            if (!typed) return;
        } else {
            // The context returns a pointer to void, so nothing checks this cast: the asset kind
            // found for T must deliver objects stored as T.
            typed = std::static_pointer_cast<T>(asset);
        }
        dst.set(std::move(address), std::move(typed));
    }
    static Value write(const AssetRef<T>& src, const WriteContext&) {
        return src.name().empty() ? Value() : Value(src.name().text());
    }
    static bool empty(const AssetRef<T>& src) { return !src; }
};

/// A nested record: a class with `describe` that is neither component nor data asset.
template <class T>
    requires(Described<T> && !std::is_base_of_v<Component, T> && !std::is_base_of_v<DataAsset, T>)
struct FieldTraits<T> {
    static constexpr FieldKind kind = FieldKind::Record;
    static const TypeInfo& info() { return Type<T>::template describedType<T>(); }
    static std::string name() { return detail::typeNameOf(typeid(T)); }
    static void read(T& dst, const Value& v, LoadContext& c) { detail::readFields(info(), &dst, v, c); }
    static Value write(const T& src, const WriteContext& w) { return detail::writeFields(info(), &src, w); }
    static void copy(T& dst, const T& src, CopyContext& c) {
        // The assignment carries over members that are not described, but it also copies
        // references as they are. copyFields has to come second so that the described fields are
        // copied with the context. A class that cannot be assigned gets its described fields only.
        if constexpr (std::is_copy_assignable_v<T>) dst = src;
        detail::copyFields(info(), &dst, &src, c);
    }
};

// The codec is built on the first call for T and lives until the program ends, so pointers such as
// `element` stay valid. Its name is fixed at that moment: an enumeration registered later keeps
// its C++ type name in the codec.
template <class T>
const Codec& codecOf() {
    using Traits = FieldTraits<T>;
    static const Codec codec = [] {
        Codec c{Traits::kind,
                typeid(T),
                Traits::name(),
                [](void* dst, const Value& v, LoadContext& ctx) { Traits::read(*static_cast<T*>(dst), v, ctx); },
                [](const void* src, const WriteContext& w) { return Traits::write(*static_cast<const T*>(src), w); },
                nullptr,
                nullptr};
        if constexpr (detail::HasCopy<T>) {
            c.copy = [](void* dst, const void* src, CopyContext& ctx) {
                Traits::copy(*static_cast<T*>(dst), *static_cast<const T*>(src), ctx);
            };
        } else {
            c.copy = [](void* dst, const void* src, CopyContext&) {
                *static_cast<T*>(dst) = *static_cast<const T*>(src);
            };
        }
        if constexpr (detail::HasEmpty<T>) {
            c.empty = [](const void* src) { return Traits::empty(*static_cast<const T*>(src)); };
        }
        // `element`, `size` and `at` let code that knows only the Codec walk a container. `at`
        // does no bounds check, so the index must be below `size`.
        if constexpr (detail::IsVector<T>::value) {
            c.element = &codecOf<typename T::value_type>();
            c.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
            c.at = [](void* list, size_t i) -> void* { return &(*static_cast<T*>(list))[i]; };
        }
        if constexpr (detail::IsOptional<T>::value) c.element = &codecOf<typename T::value_type>();
        if constexpr (detail::IsTextMap<T>::value) {
            c.element = &codecOf<typename T::value_type::second_type>();
            c.size = [](const void* map) { return static_cast<const T*>(map)->size(); };
            // Entries are numbered in iteration order. A std::map has to step from its beginning
            // each time, so reaching entry 100 takes 100 steps.
            c.at = [](void* map, size_t i) -> void* {
                return &std::next(static_cast<T*>(map)->begin(), std::ptrdiff_t(i))->second;
            };
        }
        // Stores a function and not the TypeInfo, so the description is not asked for while this
        // static is still being built; a record that holds a list of itself could otherwise come
        // back into its own initialisation.
        if constexpr (Traits::kind == FieldKind::Record) c.record = [] { return &Traits::info(); };
        if constexpr (Traits::kind == FieldKind::Asset) c.assetKind = &Traits::assetKind;
        return c;
    }();
    return codec;
}

// Registering T again under the same name returns the existing entry, so repeated calls do no
// harm; another name for the same class throws std::logic_error.
template <class T>
const TypeInfo& Types::add(std::string name) {
    if (const TypeInfo* existing = find(std::type_index(typeid(T)))) {
        if (existing->name() != name)
            throw std::logic_error("type registered twice: " + existing->name() + " and " + name);
        return *existing;
    }
    auto info = std::make_unique<TypeInfo>();
    info->m_name = std::move(name);
    info->m_type = typeid(T);
    if constexpr (std::is_base_of_v<Component, T>) {
        info->m_category = TypeCategory::Component;
        // Without a default constructor the factory stays unset, so the class is registered but
        // cannot be created through its TypeInfo. The same holds for data assets below.
        if constexpr (std::is_default_constructible_v<T>) {
            info->m_createComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
        // Goes through T* because the Component part of an object with several bases may lie at
        // another address than the T. The cast is unchecked: the component must be a T.
        info->m_fromComponent = [](Component* c) -> void* { return static_cast<T*>(c); };
        info->m_hasUpdate = detail::Overrides<T>::update;
        info->m_hasLateUpdate = detail::Overrides<T>::lateUpdate;
        info->m_hasFixedUpdate = detail::Overrides<T>::fixedUpdate;
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
        info->m_category = TypeCategory::DataAsset;
        if constexpr (std::is_default_constructible_v<T>) {
            info->m_createAsset = [] { return std::shared_ptr<DataAsset>(std::make_shared<T>()); };
        }
        info->m_fromAsset = [](DataAsset* a) -> void* { return static_cast<T*>(a); };
    }
    // Runs before insert, so the registry receives a filled TypeInfo, and a describe that throws
    // leaves nothing registered. While it runs, find() does not yet know T.
    if constexpr (Described<T>) {
        Type<T> builder(*info);
        T::describe(builder);
    }
    return insert(std::move(info));
}

}  // namespace engine

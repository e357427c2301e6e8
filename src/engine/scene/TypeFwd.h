#pragma once
// The names a header needs to declare how its classes are described (`static void describe(engine::Type<T>&)`) and
// to specialise `FieldTraits` for a value type of its own. The definitions, which every file that describes a class
// or registers one needs, are in engine/scene/Type.h.

namespace engine {

class Value;
class TypeInfo;
class LoadContext;
class CopyContext;
struct WriteContext;

/// The builder that a class's `static void describe(engine::Type<T>&)` fills.
template <class T>
class Type;

/// How a stored field is kept, as the loader, the cloner and field walkers see it.
enum class FieldKind {
    Bool,
    Int,
    Float,
    Text,
    Enum,
    Vector,
    List,
    Record,
    Optional,
    ObjectRef,
    ComponentRef,
    Asset,
    Map
};

/// The reader, writer and copier of one C++ type of stored field. Specialise `FieldTraits<T>` to store a type of
/// another folder (a colour, a sprite reference): it needs `kind`, `name()`, `read`, `write` and optionally `copy`
/// and `empty`.
template <class T, class = void>
struct FieldTraits;

}  // namespace engine

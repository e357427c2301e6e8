/*
 * Keeps the run-long registries of described classes, enumerations and asset kinds, and uses the
 * descriptions to move field data between objects and stored values. Registration fills the
 * tables, and lookups then hand out pointers into them, with null meaning not found. Reading walks
 * the members of a stored record, finds each field by name and lets that field's codec fill the
 * object, while writing and copying walk the described fields instead. Problems met while reading
 * go to the load context, which tracks the nested place, so one bad value does not stop the rest.
 */
#include "engine/scene/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Object.h"

namespace engine {

std::string LoadContext::place() const {
    std::string out;
    for (const std::string& part : m_places) {
        // An index part attaches without a dot: "m_list", "[2]", "m_x" join to "m_list[2].m_x".
        if (!out.empty() && part.front() != '[') out += '.';
        out += part;
    }
    return out;
}

std::unique_ptr<Component> TypeInfo::createComponent() const {
    return m_createComponent ? m_createComponent() : nullptr;
}

std::shared_ptr<DataAsset> TypeInfo::createAsset() const {
    return m_createAsset ? m_createAsset() : nullptr;
}

// The first match wins, so if a base's fields were added first, a later field of the same name is
// not reachable here.
const FieldInfo* TypeInfo::field(std::string_view name) const {
    for (const FieldInfo& f : m_fields)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view name) const {
    for (const MethodInfo& m : m_methods)
        if (m.name == name) return &m;
    return nullptr;
}

// Counts the type itself as a match. Descriptions are compared by address, so `other` must be the
// very instance that the base chain points to.
bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* at = this; at; at = at->m_base)
        if (at == &other) return true;
    return false;
}

struct Types::Tables {
    // Owns the descriptions. The maps below hold plain pointers to them, which stay valid when
    // this vector grows because each description has its own allocation.
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::unordered_map<std::type_index, EnumInfo> enums;
};

Types::Types() : m_tables(new Tables) {}

Types& Types::instance() {
    static Types* types = new Types;  // Lives for the run: descriptions are read until exit.
    return *types;
}

// Refuses a repeated name before touching any table. The reference taken from `info` survives the
// move into `types`, since only the owning pointer moves.
const TypeInfo& Types::insert(std::unique_ptr<TypeInfo> info) {
    if (m_tables->byName.contains(info->name())) throw std::logic_error("two types named " + info->name());
    const TypeInfo& added = *info;
    m_tables->byName.emplace(info->name(), &added);
    m_tables->byType.emplace(info->type(), &added);
    m_tables->types.push_back(std::move(info));
    return added;
}

void Types::insertEnum(std::type_index type, EnumInfo info) {
    // Registering an enumeration again replaces its earlier names.
    m_tables->enums[type] = std::move(info);
}

const TypeInfo* Types::find(std::string_view name) const {
    auto it = m_tables->byName.find(std::string(name));
    return it == m_tables->byName.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Types::all() const {
    std::vector<const TypeInfo*> out;
    for (const auto& info : m_tables->types) out.push_back(info.get());
    return out;
}

const TypeInfo* Types::find(std::type_index type) const {
    auto it = m_tables->byType.find(type);
    return it == m_tables->byType.end() ? nullptr : it->second;
}

const Types::EnumInfo* Types::findEnum(std::type_index type) const {
    auto it = m_tables->enums.find(type);
    return it == m_tables->enums.end() ? nullptr : &it->second;
}

std::optional<int64_t> Types::EnumInfo::value(std::string_view valueName) const {
    for (auto& [n, v] : values)
        if (n == valueName) return v;
    return std::nullopt;
}

// When two names share a value the first listed is returned; an unknown value gives an empty view.
// The view points into this entry's own strings.
std::string_view Types::EnumInfo::nameOf(int64_t value) const {
    for (auto& [n, v] : values)
        if (v == value) return n;
    return {};
}

// Splits at the first colon only: "a:b:c" gives bundle "a" and name "b:c". Text without a colon
// falls in `ownBundle`, while ":x" gives an empty bundle, not `ownBundle`.
AssetName AssetName::parse(std::string_view text, std::string_view ownBundle) {
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {std::string(ownBundle), std::string(text)};
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

namespace {
struct AssetKinds {
    std::vector<std::unique_ptr<AssetKind>> kinds;
};
AssetKinds& assetKinds() {
    static AssetKinds* kinds = new AssetKinds;
    return *kinds;
}
}  // namespace

// Repeating a kind with the same type returns the existing entry: a non-empty loader replaces the
// stored one, an empty loader leaves it, and `namesBundle` is ignored. Entries are allocated
// singly, so returned references outlive growth of the list.
const AssetKind& registerAssetKind(std::string kind, std::type_index type, AssetLoader loader, bool namesBundle) {
    for (auto& existing : assetKinds().kinds) {
        if (existing->name == kind) {
            if (existing->type != type) throw std::logic_error("asset kind " + kind + " registered for two types");
            if (loader) existing->loader = std::move(loader);
            return *existing;
        }
    }
    auto added = std::make_unique<AssetKind>(AssetKind{std::move(kind), type, std::move(loader), namesBundle});
    assetKinds().kinds.push_back(std::move(added));
    return *assetKinds().kinds.back();
}

const AssetKind* findAssetKind(std::string_view kind) {
    for (auto& existing : assetKinds().kinds)
        if (existing->name == kind) return existing.get();
    return nullptr;
}

// Only kind names are kept unique, so if several kinds share a type the earliest registered is
// found.
const AssetKind* findAssetKind(std::type_index type) {
    for (auto& existing : assetKinds().kinds)
        if (existing->type == type) return existing.get();
    return nullptr;
}

namespace detail {

const AssetKind* dataAssetKind() {
    return findAssetKind(std::type_index(typeid(DataAsset)));
}

Component* findComponentOn(Object* object, bool (*match)(Component*)) {
    if (!object) return nullptr;
    for (const auto& component : object->components())
        if (match(component.get())) return component.get();
    return nullptr;
}

// A component is addressed by the path of its object. The walk goes up from the target and the
// names are joined in reverse: for B under A under the root, the chain is B, A and the result
// "A/B". The root itself gives "", as does a null target; an object outside `root` gets a path
// starting at its topmost ancestor.
std::string pathFrom(const Object* root, const Handled* target) {
    const Object* object = dynamic_cast<const Object*>(target);
    if (!object) {
        if (auto* component = dynamic_cast<const Component*>(target)) object = &component->object();
    }
    if (!object) return {};
    std::vector<const Object*> chain;
    for (const Object* at = object; at && at != root; at = at->parent()) chain.push_back(at);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name();
    }
    return out;
}

std::string typeNameOf(const std::type_info& type) {
    if (const TypeInfo* info = Types::instance().find(std::type_index(type))) return info->name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc, so it must be freed here, after the copy
    // into `out`; freeing null is harmless.
    std::free(demangled);
    return out;
}

// Fields that the record does not mention keep the value they already have, so `self` should
// arrive holding its defaults. A null record therefore changes nothing, but required references
// are still checked.
void readFields(const TypeInfo& type, void* self, const Value& record, LoadContext& context) {
    if (record.isNull()) {
        checkRequired(type, self, context, {});
        return;
    }
    if (!record.isRecord()) {
        context.problem("expected a record, found " + std::string(Value::kindName(record.kind())));
        return;
    }
    std::vector<const FieldInfo*> failed;
    for (const Member& member : record.asRecord()) {
        const FieldInfo* field = type.field(member.key);
        if (!field) {
            context.problem("no field '" + member.key + "' in " + type.name());
            continue;
        }
        context.enter(member.key);
        // Codecs return no status, so a rise in the problem count is how a failed read, nested
        // ones included, is noticed.
        size_t before = context.problemCount();
        field->codec->read(field->address(self), member.value, context);
        if (context.problemCount() != before) failed.push_back(field);
        context.leave();
    }
    // Runs after all members are read, because a required reference may be missing from the record
    // altogether. Passing `failed` avoids a second message for a field whose read already reported
    // one.
    checkRequired(type, self, context, failed);
}

void checkRequired(const TypeInfo& type, const void* self, LoadContext& context,
                   std::span<const FieldInfo* const> alreadyReported) {
    for (const FieldInfo& field : type.fields()) {
        if (!field.required || !field.codec->empty) continue;
        // Comparing addresses works because both sides point into the field list of the same
        // `type`.
        if (std::find(alreadyReported.begin(), alreadyReported.end(), &field) != alreadyReported.end()) continue;
        if (field.codec->empty(field.address(self))) {
            context.enter(field.name);
            context.problem("required reference is empty");
            context.leave();
        }
    }
}

// Writes every described field, defaults included, in description order.
Value writeFields(const TypeInfo& type, const void* self, const WriteContext& context) {
    Value::Record record;
    for (const FieldInfo& field : type.fields())
        record.push_back({field.name, field.codec->write(field.address(self), context)});
    return record;
}

// Both pointers must be to the class that `type` describes, since the field locators cast them
// unchecked. `context` decides where copied references point.
void copyFields(const TypeInfo& type, void* dst, const void* src, CopyContext& context) {
    for (const FieldInfo& field : type.fields()) field.codec->copy(field.address(dst), field.address(src), context);
}

}  // namespace detail
}  // namespace engine

/*
 * Records, clears and restores the language assets in a script's fields through one recursive walk
 * with three visitors. The walk turns type descriptions into slot addresses; Saver appends entries
 * to a record, Clearer empties the slots, and Loader takes entries back by position through the
 * index of Script_Load. Entries are matched by order, not by variable name, so the field layout
 * and the list lengths must be the same when a record is loaded as when it was saved.
 */
#include "assets/relink/ScriptFields.h"

#include "assets/relink/ComponentAsset.h"
#include "assets/relink/ExtensionMethods.h"
#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace assets {
namespace {

using engine::AssetRef;

// The four kinds of language asset, typed: every asset slot of a walk is one of these.
template <class F>
bool withRef(const engine::Codec& codec, void* address, F&& action) {
    // The codec's type must match exactly before the untyped address is cast, since the cast
    // itself checks nothing. Any other type leaves the action uncalled and gives false.
    if (codec.type == typeid(AssetRef<engine::gfx::Sprite>)) {
        action(*static_cast<AssetRef<engine::gfx::Sprite>*>(address));
    } else if (codec.type == typeid(AssetRef<engine::AudioClip>)) {
        action(*static_cast<AssetRef<engine::AudioClip>*>(address));
    } else if (codec.type == typeid(AssetRef<engine::gfx::Material>)) {
        action(*static_cast<AssetRef<engine::gfx::Material>*>(address));
    } else if (codec.type == typeid(AssetRef<engine::Template>)) {
        action(*static_cast<AssetRef<engine::Template>*>(address));
    } else {
        return false;
    }
    return true;
}

void addUnique(std::vector<PoolAsset>* list, const PoolAsset& asset) {
    if (list) ExtensionMethods::AddUnique(*list, asset);
}

class Loader final : public ScriptFieldWalk::Visitor {
public:
    Loader(const AssetMappingData& record, int& index) : m_record(record), m_index(index) {}

    void single(const engine::Codec& codec, void* address, const std::string& variable) override {
        if (!remaining()) return;
        // The entry is consumed before it is tested: one that yields no asset leaves the slot as
        // it is but still moves the index, which keeps later slots in step.
        PoolAsset asset = next();
        if (asset && !ScriptFieldWalk::write(codec, address, asset))
            base::log::error("Loading error :{},{}", variable, asset.name);
    }
    void list(const engine::Codec& codec, void* address, int, const std::string&) override {
        const size_t count = codec.size(address);
        // The list keeps its present size and only its elements are filled. With 3 elements and 2
        // entries left, elements 0 and 1 take one each and the third is untouched.
        for (size_t i = 0; i < count && remaining(); ++i) {
            PoolAsset asset = next();
            if (asset) ScriptFieldWalk::write(*codec.element, codec.at(address, i), asset);
        }
    }

private:
    bool remaining() const { return size_t(m_index) < m_record.oListAsset.size(); }
    PoolAsset next() {
        return ComponentAsset::GetObjectFromAssetResource(m_record.oListAsset[size_t(m_index++)].sName);
    }

    const AssetMappingData& m_record;
    int& m_index;
};

class Saver final : public ScriptFieldWalk::Visitor {
public:
    Saver(AssetMappingData& record, std::vector<PoolAsset>* list) : m_record(record), m_list(list) {}

    void single(const engine::Codec& codec, void* address, const std::string& variable) override {
        PoolAsset asset = ScriptFieldWalk::read(codec, address);
        // The slot is passed on even when it is empty, since the loader takes one entry for each
        // slot. The two zeros are index and kind: a single field.
        ComponentAsset::AddAsset(asset, m_record, variable, 0, 0);
        addUnique(m_list, asset);
    }
    void list(const engine::Codec& codec, void* address, int, const std::string& variable) override {
        const size_t count = codec.size(address);
        for (size_t i = 0; i < count; ++i) {
            PoolAsset asset = ScriptFieldWalk::read(*codec.element, codec.at(address, i));
            // The index counts within the list and kind 2 marks a list slot: a list of two gives
            // indices 0 and 1 under the same variable.
            ComponentAsset::AddAsset(asset, m_record, variable, int(i), 2);
            addUnique(m_list, asset);
        }
    }

private:
    AssetMappingData& m_record;
    std::vector<PoolAsset>* m_list;
};

class Clearer final : public ScriptFieldWalk::Visitor {
public:
    void single(const engine::Codec& codec, void* address, const std::string&) override {
        ScriptFieldWalk::clear(codec, address);
    }
    void list(const engine::Codec& codec, void* address, int, const std::string&) override {
        // Elements are emptied in place and the list keeps its length, so the loader later finds
        // as many slots as were recorded.
        const size_t count = codec.size(address);
        for (size_t i = 0; i < count; ++i) ScriptFieldWalk::clear(*codec.element, codec.at(address, i));
    }
};

}  // namespace

bool ScriptFieldWalk::walk(const engine::TypeInfo& type, void* self, const std::string& prefix, Visitor& visitor) {
    bool reported = false;
    for (const engine::FieldInfo& field : type.fields()) {
        const engine::Codec& codec = *field.codec;
        void* address = field.address(self);
        const std::string variable = prefix + field.name;
        std::string typeName;
        switch (ComponentAsset::CheckDataType(codec, &typeName)) {
            case eFieldProcessType::SINGLE_FIELD_DATA:
                visitor.single(codec, address, variable);
                reported = true;
                break;
            case eFieldProcessType::LIST_DATA:
                reported = true;
                // A list of unknown kind is not visited, yet it counts as reported, so a script
                // with nothing else still gives a record, one without entries.
                if (int kind = ComponentAsset::TypeStringToInt(typeName); kind >= 0)
                    visitor.list(codec, address, kind, variable);
                break;
            case eFieldProcessType::NESTED_STRUCTURE_DATA:
                reported = true;
                // Every element of a record list gets the same prefix: a list "rows" of two
                // records with an asset field "icon" gives "rows+icon" twice, told apart only by
                // order.
                if (codec.kind == engine::FieldKind::List) {
                    const size_t count = codec.size(address);
                    for (size_t i = 0; i < count; ++i)
                        walk(*codec.element->record(), codec.at(address, i), variable + "+", visitor);
                } else {
                    walk(*codec.record(), address, variable + "+", visitor);
                }
                break;
            default:
                break;
        }
    }
    return reported;
}

PoolAsset ScriptFieldWalk::read(const engine::Codec& codec, const void* address) {
    PoolAsset out;
    withRef(codec, const_cast<void*>(address), [&](auto& ref) {
        if (!ref) return;
        using T = typename std::remove_reference_t<decltype(ref.shared())>::element_type;
        const engine::AssetName& name = ref.name();
        out = {name.name.empty() ? name.bundle : name.name, name, engine::findAssetKind(typeid(T)), ref.shared()};
    });
    return out;
}

bool ScriptFieldWalk::write(const engine::Codec& codec, void* address, const PoolAsset& asset) {
    bool written = false;
    withRef(codec, address, [&](auto& ref) {
        using T = typename std::remove_reference_t<decltype(ref.shared())>::element_type;
        if (auto typed = asset.as<T>()) {
            ref.set(asset.address, std::move(typed));
            written = true;
        }
    });
    return written;
}

void ScriptFieldWalk::clear(const engine::Codec& codec, void* address) {
    withRef(codec, address, [](auto& ref) { ref.reset(); });
}

void Script_Load::Load(engine::Component& component, const AssetMappingData& record) {
    if (const engine::TypeInfo* type = component.type()) Load_ReCycle(*type, type->self(component), record);
}

void Script_Load::Load_ReCycle(const engine::TypeInfo& type, void* self, const AssetMappingData& record) {
    // The index is not set back here, so each record needs a Script_Load whose index is 0; further
    // calls on the same one go on where the last stopped.
    Loader loader(record, index);
    ScriptFieldWalk::walk(type, self, "", loader);
}

std::optional<AssetMappingData> Script_Save::Save(engine::Component& component, std::vector<PoolAsset>* list) {
    const engine::TypeInfo* type = component.type();
    if (!type) return std::nullopt;
    AssetMappingData record;
    record.eType = eMappingDataType::SCRIPT;
    record.sComponentName = component.object().name();
    record.sSceneObjectPath = ExtensionMethods::GetPath(component.object());
    record.sTypeName = type->name();
    Saver saver(record, list);
    // False means that the walk met no slot, list or nested record, so nothing was added to the
    // caller's list either. A script whose slots are all empty still gives a record.
    if (!ScriptFieldWalk::walk(*type, type->self(component), "", saver)) return std::nullopt;
    return record;
}

void Script_Clear::Clear(engine::Component& component) {
    const engine::TypeInfo* type = component.type();
    if (!type) return;
    Clearer clearer;
    ScriptFieldWalk::walk(*type, type->self(component), "", clearer);
}

}  // namespace assets

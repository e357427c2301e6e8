#pragma once
#include <optional>
#include <string>
#include <vector>

#include "assets/relink/AssetsPool.h"
#include "assets/relink/MappingData.h"

namespace engine {
class Component;
class TypeInfo;
struct FieldInfo;
struct Codec;
}  // namespace engine

namespace assets {

/// The one walk over a script's stored fields that the recording, clearing and relinking passes share, so that the
/// entries one writes are the entries another reads, slot for slot. Fields are visited in declaration order; single
/// language assets, lists of them and nested records (one by one for lists of records) take part; a list of a kind
/// that `ComponentAsset::TypeStringToInt` does not know is passed over.
class ScriptFieldWalk {
public:
    class Visitor {
    public:
        virtual ~Visitor() = default;
        /// A single asset field; `variable` is its prefixed name.
        virtual void single(const engine::Codec& codec, void* address, const std::string& variable) = 0;
        /// A list of assets of kind `kind` (0 to 3).
        virtual void list(const engine::Codec& codec, void* address, int kind, const std::string& variable) = 0;
    };

    /// Walks the described value at `self`; true when it holds a list, a nested record or a single asset field.
    static bool walk(const engine::TypeInfo& type, void* self, const std::string& prefix, Visitor& visitor);

    /// The slot as a pool asset (empty when it holds none); `codec` must be an asset reference of the four kinds.
    static PoolAsset read(const engine::Codec& codec, const void* address);
    /// Puts the asset in the slot; false when the slot holds another kind.
    static bool write(const engine::Codec& codec, void* address, const PoolAsset& asset);
    static void clear(const engine::Codec& codec, void* address);
};

/// The relinking walk: puts the record's entries back into a script's fields, in walk order.
class Script_Load {
public:
    void Load(engine::Component& component, const AssetMappingData& record);
    void Load_ReCycle(const engine::TypeInfo& type, void* self, const AssetMappingData& record);

    int index = 0;  // the next entry of the record
};

/// The recording walk: one entry per slot, the assets to `list`. None when the script holds nothing to record.
class Script_Save {
public:
    static std::optional<AssetMappingData> Save(engine::Component& component, std::vector<PoolAsset>* list);
};

/// The clearing walk: every language asset of the script's fields set to none.
class Script_Clear {
public:
    static void Clear(engine::Component& component);
};

}  // namespace assets

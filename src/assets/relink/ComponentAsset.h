#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "assets/relink/AssetsPool.h"
#include "assets/relink/MappingData.h"
#include "engine/scene/Type.h"

namespace engine {
class Component;
}

namespace assets {

/// What the relinking handlers share: the asset dictionary of the pool being applied, and the rules that tell which
/// stored fields hold language assets.
class ComponentAsset {
public:
    /// The kinds of language asset, by the short names that list fields carry. The third is spelled as the content
    /// tools have always spelled it, so a list of materials matches no kind and is never relinked.
    static constexpr std::array<std::string_view, 4> TypeStringName = {"Sprite", "AudioClip", "Materail", "Object"};

    static std::map<std::string, PoolAsset>& _dictionaryResources() { return m_dictionaryResources; }
    static void setDictionaryResources(std::map<std::string, PoolAsset> dictionary) {
        m_dictionaryResources = std::move(dictionary);
    }

    /// The asset of that name in the dictionary; empty for an absent or empty name.
    static PoolAsset GetObjectFromAssetResource(const std::string& name);
    /// "Button (Instance)" gives "Button", "Glow(Clone)" gives "Glow"; other names are kept.
    static std::string getRealName(const std::string& name);
    /// The kind index of a short type name (0 to 3), -1 for anything else.
    static int TypeStringToInt(std::string_view typeName);
    /// The short type name of an asset kind ("sprites" is "Sprite"); other kinds give their own name.
    static std::string shortTypeName(const engine::AssetKind& kind);
    /// Whether assets of this kind are language assets: sprites, sounds, materials and templates.
    static bool IsRegluarDataType(const engine::AssetKind* kind);
    /// How a field of this codec is walked, and the short type name of what it holds.
    static eFieldProcessType CheckDataType(const engine::Codec& codec, std::string* typeName = nullptr);
    /// The component type that a record's kind applies to; null for NONE, MESHFILTER and TEMPLATE.
    static const std::type_info* ConverseDataType(eMappingDataType type);
    /// Components of the game's own code: scripts, walked field by field.
    static bool IsScript(const engine::Component& component);
    static bool IsRegularComponent(const engine::Component& component);
    /// Every asset of the template kind is an object template.
    static bool IsTemplate(const PoolAsset& asset);
    /// The component on `object` that a record applies to: by kind, and by type name for scripts.
    static engine::Component* componentFor(const engine::Object& object, const AssetMappingData& record);

    /// Appends an entry for `asset` (an empty entry when there is none) to the record.
    static void AddAsset(const PoolAsset& asset, AssetMappingData& record, const std::string& variableName, int index,
                         int kind);

    /// Components that the recording pass made a record for.
    static inline std::vector<engine::Ref<engine::Component>> m_listMappingObjects;

private:
    static inline std::map<std::string, PoolAsset> m_dictionaryResources;
};

}  // namespace assets

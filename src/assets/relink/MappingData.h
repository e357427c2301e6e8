#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace assets {

/// Which handler puts a record's assets back.
enum class eMappingDataType {
    NONE = 0,
    IMAGE = 1,
    BUTTON = 2,
    SCRIPT = 3,
    AUDIOSOURCE = 4,
    MESHRENDERER = 5,
    MESHFILTER = 6,
    TEMPLATE = 7,
    SPRITE_RENDERER = 8
};

/// How a script field is walked.
enum class eFieldProcessType {
    SINGLE_FIELD_DATA = 0,
    ARRAY_DATA = 1,
    LIST_DATA = 2,
    NESTED_STRUCTURE_DATA = 3,
    UNKNOWN = 4
};

/// One asset slot of a record: the slot's name (a nested field is prefixed by its enclosing fields, each followed by
/// "+"), its place in a list, how it is held (0 a single field, 1 an array slot, 2 a list slot) and the asset's name.
/// An empty entry (a slot that held nothing) has empty names and -1 for index and kind.
struct MComponent {
    std::string sVariableName;
    int iIndex = -1;
    int iType = -1;
    std::string sName;

    static void describe(engine::Type<MComponent>& type);
    friend bool operator==(const MComponent&, const MComponent&) = default;
};

/// The language assets of one component of a screen, in the order the relinking pass consumes them.
struct AssetMappingData {
    std::string sComponentName;    // the name of the component's object
    std::string sSceneObjectPath;  // "/Root/Child/Object"
    std::string sTypeName;         // scripts: the component's registered type name
    eMappingDataType eType = eMappingDataType::NONE;
    std::vector<MComponent> oListAsset;

    static void describe(engine::Type<AssetMappingData>& type);
};

/// A component and the name of an asset meant for it, as content tools pair them.
struct MappingComponent {
    engine::Ref<engine::Component> m_oComponet;
    std::string m_sAssetName;
};

/// The mapping records of one screen (data asset `assets::MappingDB`).
class MappingDB : public engine::DataAsset {
public:
    static void describe(engine::Type<MappingDB>& type);
    std::vector<AssetMappingData> m_List;
};

}  // namespace assets

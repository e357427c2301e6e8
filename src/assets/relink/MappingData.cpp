/*
 * Binds the members of the mapping types to the engine's type descriptions by name, from the slot
 * entries through the records to the screen's list. A member without a field line here is not
 * described, so a new one needs its own.
 */
#include "assets/relink/MappingData.h"

#include "engine/scene/Type.h"

namespace assets {

void MComponent::describe(engine::Type<MComponent>& type) {
    type.field("sVariableName", &MComponent::sVariableName)
        .field("iIndex", &MComponent::iIndex)
        .field("iType", &MComponent::iType)
        .field("sName", &MComponent::sName);
}

void AssetMappingData::describe(engine::Type<AssetMappingData>& type) {
    type.field("sComponentName", &AssetMappingData::sComponentName)
        .field("sSceneObjectPath", &AssetMappingData::sSceneObjectPath)
        .field("sTypeName", &AssetMappingData::sTypeName)
        .field("eType", &AssetMappingData::eType)
        .field("oListAsset", &AssetMappingData::oListAsset);
}

void MappingDB::describe(engine::Type<MappingDB>& type) {
    type.field("m_List", &MappingDB::m_List);
}

}  // namespace assets

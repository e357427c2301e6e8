/*
 * Registers a landmark's sprites and layer offsets as fields under their own names.
 */
#include "lobbymap/buildings/BuildingData.h"

#include "engine/scene/Type.h"

namespace LobbyMap {

void BuildingLogoGroup::describe(engine::Type<BuildingLogoGroup>& type) {
    type.field("m_sprite", &BuildingLogoGroup::m_sprite).field("m_v2Offset", &BuildingLogoGroup::m_v2Offset);
}

}  // namespace LobbyMap

/*
 * Builds atlas cells and gives bounds-checked access to a cell list that the manager points to but
 * doesn't own.
 */
#include "lobbymap/wheel/MapMassData.h"

namespace LobbyMap {

// Flips the origin: y 0.25 with height 0.25 is stored as 1 - 0.25 - 0.25 = 0.5. Texture 4 gets
// material 4 % 3 = 1.
MapMassData::MapMassData(int32_t map, int32_t texture, int32_t block, int32_t all, glm::vec4 topLeft)
    : m_rectTexture(topLeft.x, 1.0f - topLeft.y - topLeft.w, topLeft.z, topLeft.w),
      m_iMapStage(map),
      m_iBlockIndex(block),
      m_iAllIndex(all),
      m_iTextureIndex(texture),
      m_iMaterialIndex(texture % kSizeOfMapMaterials) {}

// The pointer goes into the vector itself, so resizing the list can invalidate it.
MapMassData* MapMassDataMgr::GetMapDataByIndex(int32_t index) const {
    if (!m_arrMapData || index < 0 || index >= GetTotalNumOfBlocks()) return nullptr;
    return &(*m_arrMapData)[static_cast<size_t>(index)];
}

// An index out of range counts as closed, although a new cell starts open.
bool MapMassDataMgr::IsMapBlockOpen(int32_t index) const {
    const MapMassData* cell = GetMapDataByIndex(index);
    return cell && cell->m_bOpen;
}

void MapMassDataMgr::SetMapOpenStatus(int32_t index, bool open) {
    if (MapMassData* cell = GetMapDataByIndex(index)) cell->m_bOpen = open;
}

int32_t MapMassDataMgr::GetTextureIndex(int32_t index) const {
    const MapMassData* cell = GetMapDataByIndex(index);
    return cell ? cell->m_iTextureIndex : -1;
}

int32_t MapMassDataMgr::GetMapIndex(int32_t index) const {
    const MapMassData* cell = GetMapDataByIndex(index);
    return cell ? cell->m_iMapStage : -1;
}

}  // namespace LobbyMap

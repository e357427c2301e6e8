#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace LobbyMap {

/// One cell of the map atlas: the part of a map page that one block shows.
struct MapMassData {
    static constexpr int32_t kSizeOfMapMaterials = 3;

    MapMassData() = default;
    /// `topLeft` is x, y, width, height with its origin at the texture's top-left; it is stored from the bottom-left.
    MapMassData(int32_t map, int32_t texture, int32_t block, int32_t all, glm::vec4 topLeft);

    glm::vec4 m_rectTexture{0.0f, 0.0f, 0.125f, 0.25f};  // x, y, width, height from the bottom-left
    int32_t m_iMapStage = 0;
    int32_t m_iBlockIndex = 0;
    bool m_bOpen = true;
    int32_t m_iAllIndex = 0;
    int32_t m_iTextureIndex = 0;
    int32_t m_iMaterialIndex = 0;
    int32_t m_iSizeOfMapMaterials = kSizeOfMapMaterials;

    int32_t iMapIndex() const { return m_iMapStage; }
    const glm::vec4& TextureRect() const { return m_rectTexture; }
};

/// The atlas cells in global order.
class MapMassDataMgr {
public:
    explicit MapMassDataMgr(std::vector<MapMassData>* cells) : m_arrMapData(cells) {}

    MapMassData* GetMapDataByIndex(int32_t index) const;
    bool IsMapBlockOpen(int32_t index) const;
    int32_t GetTotalNumOfBlocks() const { return m_arrMapData ? static_cast<int32_t>(m_arrMapData->size()) : 0; }
    void SetMapOpenStatus(int32_t index, bool open);
    int32_t GetTextureIndex(int32_t index) const;
    int32_t GetMapIndex(int32_t index) const;

private:
    std::vector<MapMassData>* m_arrMapData;
};

}  // namespace LobbyMap

#pragma once
#include <string>
#include <vector>

#include "lobbymap/levels/MapObjectsData.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace LobbyMap {

class SectorMap;

/// Builds the wheel under the map root: the atlas table, the mask table, the eight blocks "P01".."P08" with their
/// sectors and the anchors "BtnInfo1".."BtnInfo8", placed on the arc. The lobby map runs it when its root wakes.
class SectorMapCreator {
public:
    static SectorMapCreator& _Instance();

    void Create(engine::Object& root);
    void Init(SectorMap& wheel);
    /// The atlas and mask tables of the wheel from its constants.
    static void GenerateMapData(SectorMap& wheel);
    /// The authoring preview of a page: its eight blocks skinned from the cache, a texture that is not resident
    /// taken from the map data's textures in editor mode, or asked from its bundle otherwise.
    void MovePage(SectorMap& wheel, int32_t page);
    /// Opens or closes entries 6 x page + 1 to 6 x page + 6.
    static void SetMaskData(SectorMap& wheel, int32_t page, bool open);
    /// Which block the object stands nearest and where it stands on it, into the record.
    static void SetSceneViewObjectBasedData(SectorMap& wheel, engine::Transform& object, MapObjectsData& record);

    std::string m_sRootName;
    int32_t m_MapStartIndex = 0;
};

}  // namespace LobbyMap

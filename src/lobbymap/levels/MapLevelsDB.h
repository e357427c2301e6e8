#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/levels/MapObjectsData.h"

namespace LobbyMap {

class PlayerCurrentLevelDataMgr;

/// One map page of the levels database: its levels in local order and its decorations.
struct MapLevelsData {
    std::vector<MapObjectsData> m_arrLevels;
    std::vector<MapObjectsData> m_arrObjets;
    bool m_bUpdateStarNumbers = false;  // the stars of the map's levels were received or asked for

    static void describe(engine::Type<MapLevelsData>& type);
};

/// The world map's content: for every map page its levels and decorations. Maps global level numbers (from 1) to
/// map and local index, numbers the levels, changes their states under the map's rules and hands out free
/// decoration places for activity buttons. The map progression keeps its own copy, so run-time states and gift
/// places never outlive one login.
class MapLevelsDB : public engine::DataAsset {
public:
    static void describe(engine::Type<MapLevelsDB>& type);

    std::vector<MapLevelsData> m_arrMapLevels;
    std::vector<int32_t> m_NumLevelsPerMap;  // levels before each map; one entry more than maps
    int32_t m_iMapIndex = -1;
    int32_t m_iLevelIndex = -1;

    void CreateMappingTable();
    void ClearAllStars();
    /// Map of the zero-based level `g` and its local index; -1 and -1 past the last map.
    int32_t GetLocalMapIndexAndLevelIndex(int32_t g, int32_t& local) const;
    int32_t GetStartStageIndex(int32_t map) const;
    MapObjectsData* GetLevelData(int32_t level);
    MapObjectsData* GetLevelData(int32_t map, int32_t local);
    int32_t GetNumOfAllMaps() const { return static_cast<int32_t>(m_arrMapLevels.size()); }
    /// Levels of a map; 0 for a map that does not exist.
    int32_t GetNumOfLevels(int32_t map) const;
    int32_t GetLevelCount(int32_t map) const { return GetNumOfLevels(map); }
    int32_t GetNumOfDescorations(int32_t map) const;
    MapObjectsData* GetDescoration(int32_t map, int32_t index);
    MapLevelsData* GetMapData(int32_t map);
    void HadBeenUpdatedStars(int32_t map, bool flag);
    bool DoesUpdatedStars(int32_t map) const;
    /// -1 outside the opened map pages (`openedPages`) or without a record.
    int32_t GetGameNo(int32_t map, int32_t local, int32_t openedPages);
    void ResetAllLevelState();
    void ChangeStatus(int32_t level, ELevelState state);
    bool ChangeStatus_UnderNotClose(int32_t map, int32_t local, ELevelState state);
    bool ChangeStatus_UnderNotClose(int32_t level, ELevelState state, int32_t& map, int32_t& local);
    /// The same change, followed on the level's progress record.
    bool ChangeState_UnderNotClose(int32_t level, ELevelState state, int32_t& map, int32_t& local,
                                   PlayerCurrentLevelDataMgr& records);
    void ClearAllLevelsStatus_UnderNotClose(int32_t maxLevel, PlayerCurrentLevelDataMgr& records);
    /// Opens levels 1 to `maxLevel` (at most `stageCount`); `currentLevel` becomes SELECTED.
    void OpenedAllLevelsToMaxLevel(int32_t maxLevel, int32_t stageCount, int32_t currentLevel,
                                   PlayerCurrentLevelDataMgr& records);
    /// A free decoration place of the map from `index` on, taken for `callback`; none when all are taken.
    MapObjectsData* GetEmptyGiftRectTransform(int32_t map, int32_t& index, MapObjectsData::delegateShowGift callback);
};

}  // namespace LobbyMap

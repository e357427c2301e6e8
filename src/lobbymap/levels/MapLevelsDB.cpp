/*
 * Turns level numbers that count from 1 across the whole world map into a map page and a local
 * index, and reads or changes the level found there. CreateMappingTable must run after the maps
 * are filled and again when their level counts change, because the lookups by level number and
 * GetStartStageIndex read its table. Lookups that take a map index go straight to the arrays and
 * need no table. State changes pass through the rules of MapObjectsData, and some are repeated on
 * the player's progress records.
 */
#include "lobbymap/levels/MapLevelsDB.h"

#include "engine/scene/Type.h"
#include "lobbymap/levels/PlayerCurrentLevelDataMgr.h"

namespace LobbyMap {

void MapLevelsData::describe(engine::Type<MapLevelsData>& type) {
    type.field("m_arrLevels", &MapLevelsData::m_arrLevels)
        .field("m_arrObjets", &MapLevelsData::m_arrObjets)
        .field("m_bUpdateStarNumbers", &MapLevelsData::m_bUpdateStarNumbers);
}

void MapLevelsDB::describe(engine::Type<MapLevelsDB>& type) {
    type.field("m_arrMapLevels", &MapLevelsDB::m_arrMapLevels);
}

// Stores running totals: maps with 6, 6 and 4 levels give 0, 6, 12, 16. The last entry is the end
// of the last map, so a lookup can compare with the next entry without a special case. With no
// maps the table is just 0.
void MapLevelsDB::CreateMappingTable() {
    m_NumLevelsPerMap.clear();
    int32_t s = 0;
    for (const MapLevelsData& map : m_arrMapLevels) {
        m_NumLevelsPerMap.push_back(s);
        s += static_cast<int32_t>(map.m_arrLevels.size());
    }
    m_NumLevelsPerMap.push_back(s);
}

// Lowers the star flag of each map and renumbers the levels from 1 straight through the maps, in
// array order. ClearAllLevelsStatus_UnderNotClose compares these stored numbers, so they have to
// be assigned before it runs.
void MapLevelsDB::ClearAllStars() {
    int32_t n = 1;
    for (MapLevelsData& map : m_arrMapLevels) {
        map.m_bUpdateStarNumbers = false;
        for (MapObjectsData& level : map.m_arrLevels) level.set_iLevelIndex(n++);
    }
}

int32_t MapLevelsDB::GetLocalMapIndexAndLevelIndex(int32_t g, int32_t& local) const {
    // With the table 0, 6, 12, 16, g = 7 fails against 6 and passes against 12, giving map 1 and
    // local 1. A map without levels starts where the next one does and is passed over. Writing m +
    // 1 < size keeps an empty table from wrapping the unsigned size. Callers rule out a negative g
    // beforehand.
    for (size_t m = 0; m + 1 < m_NumLevelsPerMap.size(); ++m) {
        if (g < m_NumLevelsPerMap[m + 1]) {
            local = g - m_NumLevelsPerMap[m];
            return static_cast<int32_t>(m);
        }
    }
    local = -1;
    return -1;
}

int32_t MapLevelsDB::GetStartStageIndex(int32_t map) const {
    if (map < 0 || map >= static_cast<int32_t>(m_NumLevelsPerMap.size())) return -1;
    // The table counts from 0 and level numbers from 1, hence the + 1: a map whose entry is 6
    // starts at level 7.
    return m_NumLevelsPerMap[static_cast<size_t>(map)] + 1;
}

MapObjectsData* MapLevelsDB::GetLevelData(int32_t level) {
    if (level - 1 < 0) return nullptr;
    int32_t local = -1;
    const int32_t map = GetLocalMapIndexAndLevelIndex(level - 1, local);
    if (map < 0) return nullptr;
    return GetLevelData(map, local);
}

MapObjectsData* MapLevelsDB::GetLevelData(int32_t map, int32_t local) {
    // Both indices are remembered before they are checked, so a failed lookup also leaves its
    // arguments here. The result points into the map's vector and is valid only until that vector
    // is resized.
    m_iMapIndex = map;
    m_iLevelIndex = local;
    MapLevelsData* data = GetMapData(map);
    if (!data || local < 0 || local >= static_cast<int32_t>(data->m_arrLevels.size())) return nullptr;
    return &data->m_arrLevels[static_cast<size_t>(local)];
}

int32_t MapLevelsDB::GetNumOfLevels(int32_t map) const {
    if (map < 0 || map >= GetNumOfAllMaps()) return 0;
    return static_cast<int32_t>(m_arrMapLevels[static_cast<size_t>(map)].m_arrLevels.size());
}

int32_t MapLevelsDB::GetNumOfDescorations(int32_t map) const {
    if (map < 0 || map >= GetNumOfAllMaps()) return 0;
    return static_cast<int32_t>(m_arrMapLevels[static_cast<size_t>(map)].m_arrObjets.size());
}

MapObjectsData* MapLevelsDB::GetDescoration(int32_t map, int32_t index) {
    MapLevelsData* data = GetMapData(map);
    if (!data || index < 0 || index >= static_cast<int32_t>(data->m_arrObjets.size())) return nullptr;
    return &data->m_arrObjets[static_cast<size_t>(index)];
}

MapLevelsData* MapLevelsDB::GetMapData(int32_t map) {
    if (map < 0 || map >= GetNumOfAllMaps()) return nullptr;
    return &m_arrMapLevels[static_cast<size_t>(map)];
}

void MapLevelsDB::HadBeenUpdatedStars(int32_t map, bool flag) {
    if (MapLevelsData* data = GetMapData(map)) data->m_bUpdateStarNumbers = flag;
}

bool MapLevelsDB::DoesUpdatedStars(int32_t map) const {
    if (map < 0 || map >= GetNumOfAllMaps()) return false;
    return m_arrMapLevels[static_cast<size_t>(map)].m_bUpdateStarNumbers;
}

int32_t MapLevelsDB::GetGameNo(int32_t map, int32_t local, int32_t openedPages) {
    // Pages not opened yet are turned away before the lookup, so they leave m_iMapIndex and
    // m_iLevelIndex as they were.
    if (map < 0 || map >= openedPages) return -1;
    const MapObjectsData* data = GetLevelData(map, local);
    return data ? data->iGameUnitIndex() : -1;
}

void MapLevelsDB::ResetAllLevelState() {
    // SetStatus skips the transition rules. Afterwards both ChangeStatus and
    // ChangeStatus_UnderNotClose refuse these levels, and only SetStatus, StronglyChangeStatus or
    // SetData brings one out of CLOSE.
    for (MapLevelsData& map : m_arrMapLevels)
        for (MapObjectsData& level : map.m_arrLevels) level.SetStatus(ELevelState::CLOSE);
}

void MapLevelsDB::ChangeStatus(int32_t level, ELevelState state) {
    if (MapObjectsData* data = GetLevelData(level)) data->ChangeStatus(state);
}

bool MapLevelsDB::ChangeStatus_UnderNotClose(int32_t map, int32_t local, ELevelState state) {
    MapObjectsData* data = GetLevelData(map, local);
    return data && data->ChangeStatus_UnderNotClose(state);
}

bool MapLevelsDB::ChangeStatus_UnderNotClose(int32_t level, ELevelState state, int32_t& map, int32_t& local) {
    map = -1;
    local = -1;
    if (level - 1 < 0) return false;
    // The position is handed back even when the level then refuses the state; it stays -1 and -1
    // only when the level number lies on no map.
    map = GetLocalMapIndexAndLevelIndex(level - 1, local);
    if (map < 0) return false;
    return ChangeStatus_UnderNotClose(map, local, state);
}

bool MapLevelsDB::ChangeState_UnderNotClose(int32_t level, ELevelState state, int32_t& map, int32_t& local,
                                            PlayerCurrentLevelDataMgr& records) {
    const bool changed = ChangeStatus_UnderNotClose(level, state, map, local);
    // The record is told the state whatever the map level answered, and is created if the level
    // had none. The returned value speaks for the map level alone.
    records.SetGameStageStatus(level, state);
    return changed;
}

void MapLevelsDB::ClearAllLevelsStatus_UnderNotClose(int32_t maxLevel, PlayerCurrentLevelDataMgr& records) {
    for (MapLevelsData& map : m_arrMapLevels) {
        for (MapObjectsData& level : map.m_arrLevels) {
            const int32_t n = level._iLevelIndex();
            // Compares the number stored in the level, not its place in the array, so the loop
            // goes on instead of stopping at the first larger one.
            if (n > maxLevel) continue;
            level.ChangeStatus_UnderNotClose(ELevelState::OPEN);
            records.SetGameStageStatus(n, ELevelState::OPEN);
        }
    }
}

void MapLevelsDB::OpenedAllLevelsToMaxLevel(int32_t maxLevel, int32_t stageCount, int32_t currentLevel,
                                            PlayerCurrentLevelDataMgr& records) {
    for (int32_t n = 1; n <= stageCount && n <= maxLevel; ++n) {
        int32_t map = -1;
        int32_t local = -1;
        // With maxLevel 8 and stageCount 6, levels 1 to 6 are opened; a currentLevel of 8 would
        // then leave none SELECTED. The position outputs are not needed here.
        ChangeState_UnderNotClose(n, n == currentLevel ? ELevelState::SELECTED : ELevelState::OPEN, map, local,
                                  records);
    }
}

MapObjectsData* MapLevelsDB::GetEmptyGiftRectTransform(int32_t map, int32_t& index,
                                                       MapObjectsData::delegateShowGift callback) {
    MapLevelsData* data = GetMapData(map);
    if (!data || data->m_arrObjets.empty()) return nullptr;
    const int32_t count = static_cast<int32_t>(data->m_arrObjets.size());
    // Wraps any index into range, negative ones included: with 4 places, -1 becomes 3 and 6
    // becomes 2.
    if (index < 0 || index >= count) index = ((index % count) + count) % count;
    // A set delegate marks a place as taken. After count steps the search is back where it began,
    // so the test below it tells a full map from a free place. The index found goes back to the
    // caller through the reference.
    for (int32_t steps = 0; data->m_arrObjets[static_cast<size_t>(index)].m_delegateShowGift && steps < count; ++steps)
        index = (index + 1) % count;
    MapObjectsData& place = data->m_arrObjets[static_cast<size_t>(index)];
    if (place.m_delegateShowGift) return nullptr;
    place.m_delegateShowGift = std::move(callback);
    return &place;
}

}  // namespace LobbyMap

#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/board/CBlackBoardMode.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/levels/MapLevelsDB.h"
#include "lobbymap/levels/PlayerCurrentLevelDataMgr.h"

namespace engine {
class Transform;
}

namespace LobbyMap {

/// The player's progression on the world map: the highest open level, the current level with its map, place,
/// stars and game, the star tier chosen, the running level mission's progress, the level to come back to after a
/// game and whether the game was entered outside the missions. It owns its copy of the levels database and reaches
/// the progress records; every change of levels, stars and level states goes through it. A component of the
/// map-info object, which lives as long as the lobby root.
class MapInfoMgr : public engine::Component {
public:
    static void describe(engine::Type<MapInfoMgr>& type);

    static constexpr int32_t kStarDigits = 6;  // one decimal digit per level of a map in a star number

    /// The registered component; else the first in the scenes; else the lobby map bridge's (through the hook).
    static MapInfoMgr* Instance();
    void Init();

    // Class-level values.
    static int32_t iCurrentLevel() { return m_iCurrentLevel; }
    /// Also sets the current map, local index, star count and game number (needs the registered component).
    static void set_iCurrentLevel(int32_t level);
    static int32_t iCurrentNumStar() { return m_iCurrentNumStars; }
    static void set_iCurrentNumStar(int32_t stars) { m_iCurrentNumStars = stars; }
    static int32_t iCurrentEnterStar() { return m_iCurrentEnterStar; }
    static void set_iCurrentEnterStar(int32_t tier) { m_iCurrentEnterStar = tier; }
    static int32_t iCurrentGameNo() { return m_iCurrentGameNo; }
    static void set_iCurrentGameNo(int32_t gameNo) { m_iCurrentGameNo = gameNo; }
    static int32_t iComeBackLevel() { return m_iComeBackLevel; }
    static void set_iComeBackLevel(int32_t level) { m_iComeBackLevel = level; }
    static int32_t iTargetWork() { return m_iTargetWork; }
    static void set_iTargetWork(int32_t value) { m_iTargetWork = value; }
    static int32_t iCurrentWork() { return m_iCurrentWork; }
    static void set_iCurrentWork(int32_t value) { m_iCurrentWork = value; }
    static bool bStandAlonePlay() { return m_bStandAlonePlay; }
    static void set_bStandAlonePlay(bool on) { m_bStandAlonePlay = on; }
    static void SetWorkProgress(int32_t current, int32_t target) {
        m_iCurrentWork = current;
        m_iTargetWork = target;
    }

    // Instance values.
    int32_t iMaxLevel() const { return m_iMaxLevel; }
    int32_t iMaxMap() const { return m_iMaxMap; }
    int32_t iCurrentMap() const { return m_iCurrentMap; }
    void set_iCurrentMap(int32_t map) { m_iCurrentMap = map; }
    int32_t iCurrentMapLevel() const { return m_iCurrentMapLevelIndex; }
    void set_iCurrentMapLevel(int32_t local) { m_iCurrentMapLevelIndex = local; }
    bool m_bOpenNewMapAnimation = false;
    engine::Transform* rtfGiftBuffer() const;
    MapLevelsDB* MapLevelsDBData() { return m_DB.get(); }
    /// The record as a handle that reads as none once this object's database is gone (the gifts keep theirs).
    std::weak_ptr<MapObjectsData> shareRecord(MapObjectsData* record) const {
        return record && m_DB ? std::shared_ptr<MapObjectsData>(m_DB, record) : nullptr;
    }

    // Derived values.
    int32_t GetCurrentMapIndex(int32_t level, int32_t& local) const;
    int32_t GetFirstStageIndexInOneMap(int32_t map) const;
    int32_t GetStars(int32_t level);

    // Progression.
    void SetMaxLevelIndex(int32_t maxLevel, int32_t mapStarNumber);
    bool UpdateMaxStage(int32_t max);
    void SetStars(int32_t firstLevelIndex, std::span<const uint8_t> digits);
    void UpdateStars(int32_t level, int32_t stars);
    void MissionComplete(int32_t level, int32_t stars);
    void UpdateMissionProgress(int32_t level, int32_t current, int32_t target);
    void UpdateMissionFailure(int32_t level);
    void UpdateLevelDataTable(int32_t level, int32_t stars, int32_t target, int32_t current, int32_t currentCountdown,
                              int32_t totalCountdown);
    void SetGameStagesStatusWidthTheSameServiceID(const std::vector<GameUnitPtr>& units);
    void SetOneGameStageStatusByServiceID(int32_t level, const GameUnitPtr& unit);
    eGameLevelStatus GetLevelStatus(int32_t level, ELevelType& type);
    void ClearAllLevelsStatus_UnderNotClose(int32_t level, int32_t maxStage = 0);
    void ChangeStatus(int32_t level, ELevelState state);
    void StronglyChangeState(int32_t level, ELevelState state);
    void ClearAllState();

    // Reading.
    CurrentLevelData& GetMission(int32_t level) { return records().GetMission(level); }
    bool DoesHaveMissionData(int32_t level) { return records().DoesHaveMission(level); }
    void OpenMissionDialogFromTable(int32_t level) { records().OpenMissionDialogFromTable(level); }
    void GetCountdownInfo(int32_t& total, int32_t& current, int64_t& startTime);
    GameUnitPtr GetGameUnit(int32_t map, int32_t local);
    MapObjectsData* GetObjectData(int32_t map, int32_t index, EMapObjectType type);
    int32_t GetNumOfAllMaps() const { return m_DB ? m_DB->GetNumOfAllMaps() : 0; }
    int32_t GetNumOfLevels(int32_t map) const { return m_DB ? m_DB->GetNumOfLevels(map) : 0; }
    MapObjectsData* GetLevelData(int32_t map, int32_t local) { return m_DB ? m_DB->GetLevelData(map, local) : nullptr; }
    MapObjectsData* GetLevelData(int32_t level) { return m_DB ? m_DB->GetLevelData(level) : nullptr; }
    int32_t GetNumOfDescorations(int32_t map) const { return m_DB ? m_DB->GetNumOfDescorations(map) : 0; }
    MapObjectsData* GetDescoration(int32_t map, int32_t index) {
        return m_DB ? m_DB->GetDescoration(map, index) : nullptr;
    }
    MapObjectsData* GetEmptyGiftRectTransform(int32_t map, int32_t& index, MapObjectsData::delegateShowGift callback);
    void HadBeenUpdatedStars(int32_t map, bool flag) {
        if (m_DB) m_DB->HadBeenUpdatedStars(map, flag);
    }
    bool DoesUpdatedStars(int32_t map) const { return m_DB && m_DB->DoesUpdatedStars(map); }
    bool IsNewestLevel(int32_t level) const { return level == m_iMaxLevel; }
    std::shared_ptr<engine::gfx::Sprite> GetGameLogoSprite(int32_t level);
    static std::shared_ptr<engine::gfx::Sprite> GetGameLogoSpriteByRoomIndex(int32_t gameNo);
    void LoadMissionIcon(int32_t level, int32_t star);
    /// Not carried by the map content; answers false.
    bool GetTicketEnough(int32_t /*level*/) const { return false; }
    bool ReachedTargetStars(int32_t /*level*/) const { return false; }

    /// For tests: a database given in code instead of the template's.
    void setLevelsDB(std::shared_ptr<MapLevelsDB> db) { m_MapLevelsDB.set({}, std::move(db)); }
    /// Back to the values of a new process (the map-info object's destruction does this).
    static void resetClassValues();

protected:
    void OnDestroy() override;

private:
    PlayerCurrentLevelDataMgr& records();
    int32_t mapOf(int32_t level) const;
    int32_t openedPages() const;
    int32_t stageCount() const;
    void onBoard(core::BoardKey key);

    static inline int32_t m_iCurrentLevel = 0;
    static inline int32_t m_iCurrentNumStars = 0;
    static inline int32_t m_iCurrentEnterStar = 0;
    static inline int32_t m_iCurrentGameNo = 0;
    static inline int32_t m_iComeBackLevel = 0;
    static inline int32_t m_iTargetWork = 0;
    static inline int32_t m_iCurrentWork = 0;
    static inline bool m_bStandAlonePlay = false;
    static inline engine::Ref<MapInfoMgr> m_Instance;

    int32_t m_iMaxLevel = -1;
    int32_t m_iMaxMap = -1;
    int32_t m_iCurrentMapLevelIndex = -1;
    int32_t m_iCurrentMap = -1;
    engine::AssetRef<MapLevelsDB> m_MapLevelsDB;  // the template's database
    std::shared_ptr<MapLevelsDB> m_DB;            // this object's own copy of it
    engine::Ref<engine::Transform> m_rtfGiftBuffer;
    bool m_bWaitTaskCountdown = false;
};

}  // namespace LobbyMap

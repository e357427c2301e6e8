#pragma once
#include <cstdint>
#include <map>
#include <span>

#include "lobbymap/levels/CurrentLevelData.h"
#include "lobbymap/levels/GameUnit.h"

namespace LobbyMap {

/// One progress record per map level touched since the map-info object was made. Asking for a level without one
/// makes an empty record, so every lookup gives a record. Dropped with the map-info object.
class PlayerCurrentLevelDataMgr {
public:
    static PlayerCurrentLevelDataMgr& _Instance();
    static void reset();

    CurrentLevelData& GetCurrentLevelData(int32_t level);
    CurrentLevelData& GetMission(int32_t level) { return GetCurrentLevelData(level); }
    void UpdateLevelData(int32_t level, int32_t stars, int32_t totalCountdown, int32_t currentCountdown,
                         int64_t limitedTime, int32_t targetWorks, int32_t currentWorks, bool haveMission);
    void UpdateNumOfStars(int32_t level, int32_t stars) { GetCurrentLevelData(level).UpdateNumOfStars(stars); }
    void UpdateCurrentWorks(int32_t level, int32_t current, int32_t target) {
        GetCurrentLevelData(level).UpdateCurrentWorks(current, target);
    }
    void SetHaveMissionData(int32_t level, bool have) { GetCurrentLevelData(level).SetHaveMissionData(have); }
    void UpdateMissionFailure(int32_t level) { SetHaveMissionData(level, false); }
    void StronglyChangeStatus(int32_t level, ELevelState state, int32_t stars) {
        GetCurrentLevelData(level).StronglyChangeStatus(state, stars);
    }
    void SetGameStageStatus(int32_t level, ELevelState state) {
        GetCurrentLevelData(level).ChangeStatus_UnderNotClose(state);
    }
    void SetCurrentLevelData(int32_t level, const GameUnit& unit);
    bool DoesHaveMission(int32_t level) { return GetCurrentLevelData(level)._bHaveMission(); }
    void OpenMissionDialogFromTable(int32_t level) { GetCurrentLevelData(level).OpenMissionDialog(); }
    /// Gives levels firstLevel .. firstLevel + count - 1 the digits as stars (as far as there are digits); the
    /// current level's star count follows. Returns the sum of the digits applied.
    int32_t UpdateStarsInOnMap(std::span<const uint8_t> digits, int32_t count, int32_t firstLevel);

    size_t size() const { return m_GameLevels.size(); }

private:
    std::map<int32_t, CurrentLevelData> m_GameLevels;
};

}  // namespace LobbyMap

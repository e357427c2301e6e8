/*
 * Keeps the player's progress records by level number behind a single shared instance. Most
 * updates go through GetCurrentLevelData, which creates the record when it is first asked for, so
 * callers need not register a level beforehand. Calling reset drops the instance with its records,
 * and the next _Instance starts with none.
 */
#include "lobbymap/levels/PlayerCurrentLevelDataMgr.h"

#include <memory>

#include "lobbymap/levels/MapInfoMgr.h"

namespace LobbyMap {

namespace {

// The static inside the function is built on first use, so it is ready however early another
// static object asks for it.
std::unique_ptr<PlayerCurrentLevelDataMgr>& slot() {
    static std::unique_ptr<PlayerCurrentLevelDataMgr> instance;
    return instance;
}

}  // namespace

PlayerCurrentLevelDataMgr& PlayerCurrentLevelDataMgr::_Instance() {
    if (!slot()) slot() = std::make_unique<PlayerCurrentLevelDataMgr>();
    return *slot();
}

void PlayerCurrentLevelDataMgr::reset() {
    // References obtained from _Instance or GetCurrentLevelData before this call must not be used
    // after it.
    slot().reset();
}

CurrentLevelData& PlayerCurrentLevelDataMgr::GetCurrentLevelData(int32_t level) {
    auto found = m_GameLevels.find(level);
    // Map nodes stay in place when others are added, so the returned reference survives later
    // lookups of new levels.
    if (found == m_GameLevels.end()) found = m_GameLevels.emplace(level, CurrentLevelData(level)).first;
    return found->second;
}

void PlayerCurrentLevelDataMgr::UpdateLevelData(int32_t level, int32_t stars, int32_t totalCountdown,
                                                int32_t currentCountdown, int64_t limitedTime, int32_t targetWorks,
                                                int32_t currentWorks, bool haveMission) {
    auto found = m_GameLevels.find(level);
    // A known record is updated in place, which keeps references to it valid; only an unknown
    // level gets a newly built one.
    if (found != m_GameLevels.end()) {
        found->second.SetLevelData(stars, totalCountdown, currentCountdown, limitedTime, targetWorks, currentWorks,
                                   haveMission);
        return;
    }
    m_GameLevels.emplace(level, CurrentLevelData(level, stars, totalCountdown, currentCountdown, limitedTime,
                                                 targetWorks, currentWorks, haveMission));
}

void PlayerCurrentLevelDataMgr::SetCurrentLevelData(int32_t level, const GameUnit& unit) {
    // Only the state and the replay flag are written here; this function does not touch the stars
    // or mission values.
    CurrentLevelData& record = GetCurrentLevelData(level);
    record.set_eLevelState(unit._eState());
    record.set_bCanReplay(unit.GameData()._bReplay());
}

int32_t PlayerCurrentLevelDataMgr::UpdateStarsInOnMap(std::span<const uint8_t> digits, int32_t count,
                                                      int32_t firstLevel) {
    int32_t sum = 0;
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(digits.size()); ++i) {
        const int32_t level = firstLevel + i;
        // The digits are plain numbers, not characters. Digits 3, 1, 2 with count 6 and firstLevel
        // 7 set levels 7, 8 and 9 and return 6; the three levels without a digit are left alone.
        const int32_t stars = digits[static_cast<size_t>(i)];
        UpdateNumOfStars(level, stars);
        if (level == MapInfoMgr::iCurrentLevel()) MapInfoMgr::set_iCurrentNumStar(stars);
        sum += stars;
    }
    return sum;
}

}  // namespace LobbyMap

/*
 * Keeps the progress record of one level and answers what the mission table says about it. Server
 * values enter through take, which skips arguments marked as not given, while the star and state
 * updates write their fields directly and then run finishWhenDone. That shared last step can turn
 * the state to FINISH and drops the mission flag. The mission getters store nothing and look their
 * table row up again on each call.
 */
#include "lobbymap/levels/CurrentLevelData.h"

#include "core/tables/CGameDataMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"

namespace LobbyMap {

namespace {

// Tabs count from 0 and star levels from 1, so tab 0 reads star level 1 and tab 2 reads star level
// 3. The result can be null, which the getters below test for.
const ReadFile::CMapMissionData* row(int32_t level, int32_t stars) {
    return core::CGameDataMgr::getMapMission(level, stars + 1);
}

}  // namespace

CurrentLevelData::CurrentLevelData(int32_t level, int32_t stars, int32_t totalCountdown, int32_t currentCountdown,
                                   int64_t limitedTime, int32_t targetWorks, int32_t currentWorks, bool haveMission)
    : m_iLevelIndex(level) {
    // Runs over the member defaults, so a record built from the level alone keeps 0 stars,
    // count-downs of -1 and the state CLOSE.
    take(stars, totalCountdown, currentCountdown, limitedTime, targetWorks, currentWorks);
    m_bHaveMission = haveMission;
    m_bCanReplay = true;
}

void CurrentLevelData::take(int32_t stars, int32_t totalCountdown, int32_t currentCountdown, int64_t limitedTime,
                            int32_t targetWorks, int32_t currentWorks) {
    if (stars >= 0) m_iNumStars = stars;
    if (targetWorks >= 0) m_iTargetWorks = targetWorks;
    if (currentWorks >= 0) m_iCurrentWorks = currentWorks;
    // Count-downs have a lower bound than the other values because -1 is itself stored as "not
    // timed"; only -2 and below leave the field as it was.
    if (totalCountdown >= -1) m_iTotalCountdown = totalCountdown;
    if (currentCountdown >= -1) m_iCurrentCountdown = currentCountdown;
    if (limitedTime >= 0) m_lLimitedTime = limitedTime;
}

void CurrentLevelData::SetLevelData(int32_t stars, int32_t totalCountdown, int32_t currentCountdown,
                                    int64_t limitedTime, int32_t targetWorks, int32_t currentWorks, bool haveMission) {
    take(stars, totalCountdown, currentCountdown, limitedTime, targetWorks, currentWorks);
    m_bHaveMission = haveMission;
}

// FINISH needs both a star and replay switched off, so with the default m_bCanReplay a level with
// 3 stars keeps its state. The mission flag is cleared in either case.
void CurrentLevelData::finishWhenDone() {
    if (m_iNumStars > 0 && !m_bCanReplay) m_eLevelState = ELevelState::FINISH;
    m_bHaveMission = false;
}

// Skips the bounds of take: whatever number comes in is stored, even a negative one.
void CurrentLevelData::UpdateNumOfStars(int32_t stars) {
    m_iNumStars = stars;
    finishWhenDone();
}

void CurrentLevelData::StronglyChangeStatus(ELevelState state, int32_t stars) {
    // Set before finishWhenDone, which may override it: OPEN with 2 stars and replay off ends as
    // FINISH.
    m_eLevelState = state;
    m_iNumStars = stars;
    finishWhenDone();
}

bool CurrentLevelData::ChangeStatus_UnderNotClose(ELevelState state) {
    // CLOSE and FINISH hold against ordinary changes; leaving them takes StronglyChangeStatus or
    // set_eLevelState. False tells the caller that nothing was written.
    if (m_eLevelState == ELevelState::CLOSE || m_eLevelState == ELevelState::FINISH) return false;
    m_eLevelState = state;
    return true;
}

void CurrentLevelData::OpenMissionDialog() const {
    LobbyMapMessageCenter::_Instance().DoLobbyAction(ELobbyMessageType::QUERY_SUCCESS);
}

std::vector<uint32_t> CurrentLevelData::GetMissionMsgIdx(int32_t stars) const {
    const auto* r = row(m_iLevelIndex, stars);
    // The list is returned by value, so callers may keep or edit it without touching the table. A
    // level or tab with no row gives an empty list.
    return r ? r->m_listMissionMsgIdx : std::vector<uint32_t>{};
}

std::vector<std::string> CurrentLevelData::GetMissionMsgArg(int32_t stars) const {
    const auto* r = row(m_iLevelIndex, stars);
    return r ? r->m_listMissionArg : std::vector<std::string>{};
}

std::vector<std::string> CurrentLevelData::GetMissionReward(int32_t stars) const {
    const auto* r = row(m_iLevelIndex, stars);
    return r ? r->m_listMissionBonus : std::vector<std::string>{};
}

std::vector<std::string> CurrentLevelData::GetMissionLimit(int32_t stars) const {
    const auto* r = row(m_iLevelIndex, stars);
    return r ? r->m_listMissionLimit : std::vector<std::string>{};
}

}  // namespace LobbyMap

/*
 * Holds the current game, level and star tier together with the goals and limits stored per level
 * and tier. enterLevelInfo chooses the current key, and the getters without arguments and both
 * update methods work on the lists under that key. Everything lives in one object that is made on
 * first use and dropped by doDestroy.
 */
#include "lobbymap/levels/CGameMissionInfo.h"

#include <memory>

#include "lobbymap/levels/MapInfoMgr.h"
#include "ui/Hooks.h"

namespace LobbyMap {

namespace {

std::unique_ptr<CGameMissionInfo>& slot() {
    static std::unique_ptr<CGameMissionInfo> instance;
    return instance;
}

// Returns the stored list itself, so callers can edit it in place, or null for an unknown key.
// Adding other keys leaves the pointer valid; doDestroy ends it.
template <class T>
std::vector<T>* find(std::map<std::string, std::vector<T>>& map, int32_t level, int32_t star) {
    auto found = map.find(CGameMissionInfo::getStringByLevelStar(level, star));
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

CGameMissionInfo& CGameMissionInfo::_instance() {
    if (!slot()) slot() = std::make_unique<CGameMissionInfo>();
    return *slot();
}

// References taken from _instance end here; the next call to it makes a fresh, empty object.
void CGameMissionInfo::doDestroy() {
    slot().reset();
}

// Only the key changes: lists stored for other levels and tiers stay and can be reached again.
void CGameMissionInfo::enterLevelInfo(int32_t gameNo, int32_t level, int32_t star) {
    m_iCurrentGameNo = gameNo;
    m_iCurrentLevel = level;
    m_iCurrentStar = star;
}

void CGameMissionInfo::missionmCompleted(int32_t passLevel, int32_t passStar) {
    m_iPassLevel = passLevel;
    m_iPassStar = passStar;
}

bool CGameMissionInfo::_getMission() const {
    if (_isMahcineMode() || _isGemMahcineMode() || ui::hooks().testMode()) return false;
    MapInfoMgr* progress = MapInfoMgr::Instance();
    // Without map info the count is -1, which is below every tier, so the mission counts as open.
    // Playing tier 1 aims at star 2: a level with 1 star gives true, one with 2 gives false.
    const int32_t stars = progress ? progress->GetMission(m_iCurrentLevel)._iNumStars() : -1;
    return stars < _iNextStar();
}

void CGameMissionInfo::setLevelMissionInfo(int32_t level, int32_t star, std::vector<CMissionData> goals) {
    m_dictionaryMissionData[getStringByLevelStar(level, star)] = std::move(goals);
}

std::vector<CGameMissionInfo::CMissionData>* CGameMissionInfo::getLevelMissionInfo() {
    return find(m_dictionaryMissionData, m_iCurrentLevel, m_iCurrentStar);
}

std::vector<CGameMissionInfo::CMissionData>* CGameMissionInfo::getLevelMissionInfo(int32_t level, int32_t star) {
    return find(m_dictionaryMissionData, level, star);
}

void CGameMissionInfo::updateMissionValue(int32_t value, int32_t index) {
    std::vector<CMissionData>* goals = getLevelMissionInfo();
    if (!goals || index < 0 || index >= static_cast<int32_t>(goals->size())) return;
    (*goals)[static_cast<size_t>(index)].m_iMissionValue = value;
}

void CGameMissionInfo::setLevelMissionLimitInfo(int32_t level, int32_t star, std::vector<CMissionLimitData> limits) {
    m_dictionaryLimitData[getStringByLevelStar(level, star)] = std::move(limits);
}

std::vector<CGameMissionInfo::CMissionLimitData>* CGameMissionInfo::getMissionLimitData() {
    return find(m_dictionaryLimitData, m_iCurrentLevel, m_iCurrentStar);
}

std::vector<CGameMissionInfo::CMissionLimitData>* CGameMissionInfo::getMissionLimitData(int32_t level, int32_t star) {
    return find(m_dictionaryLimitData, level, star);
}

void CGameMissionInfo::updateLimitInfoData(int32_t type, int32_t value) {
    std::vector<CMissionLimitData>* limits = getMissionLimitData();
    if (!limits) return;
    for (CMissionLimitData& limit : *limits)
        if (limit.m_iLimitType == type) limit._iLimitVaule = value;
}

// The separator keeps keys apart: level 1, star 21 is 1_21 and level 12, star 1 is 12_1, where
// bare digits would both read 121.
std::string CGameMissionInfo::getStringByLevelStar(int32_t level, int32_t star) {
    return std::to_string(level) + "_" + std::to_string(star);
}

}  // namespace LobbyMap

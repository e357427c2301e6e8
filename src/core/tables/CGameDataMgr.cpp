#include "core/tables/CGameDataMgr.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "core/CConfiguration.h"
#include "core/Hooks.h"
#include "core/registry/CGameMgr.h"
#include "core/tables/CPatchQuestionList.h"
#include "core/tables/CPlayerIconList.h"
#include "core/tables/CReadGameSetting.h"
#include "core/tables/CSocialGiftList.h"
#include "core/tables/CVipLv.h"

namespace core {

namespace {

template <class Map>
const Map& emptyMap() {
    static const Map empty;
    return empty;
}

}  // namespace

CGameDataMgr& CGameDataMgr::instance() {
    return CGameMgr::_instacne()._gameDataMgr();
}

bool CGameDataMgr::storeTable(std::string_view fileName, std::string_view text) {
    using C = CConfiguration;
    const auto read = [&]<class T>(std::shared_ptr<const T>& slot) {
        slot = std::make_shared<const T>(text);
        return true;
    };
    if (fileName == C::READ_GAME_MACHINE) return read(m_gameMachine);
    if (fileName == C::READ_LOBBYS) return read(m_machineModeList);
    if (fileName == C::READ_GEM_LOBBY) return read(m_vipMachineModeList);
    if (fileName == C::READ_MAP_MISSION) return read(m_mapMission);
    if (fileName == C::READ_ACHIEVEMENT) return read(m_achievement);
    if (fileName == C::READ_MAP_LEVEL) return read(m_mapStageSet);
    if (fileName == C::READ_DAILY_CHALLENGE) return read(m_dailCallenge);
    if (fileName == C::READ_SOCIAL_GIFT) return read(m_SocialGiftList);
    if (fileName == C::READ_QUESTION_BANK) return read(m_PatchQuestionList);
    if (fileName == C::READ_PLAYER_ICON) return read(m_playIconList);
    if (fileName == C::READ_VIP) return read(m_vipLv);
    if (fileName == C::READ_GAME_SETTING) return read(m_gameSetting);
    return false;
}

int32_t CGameDataMgr::getGameNoToServiceNo(int32_t iGameNO) {
    const auto& table = instance().m_gameMachine;
    if (!table) return -1;
    return table->_getGameNoToServceNo(iGameNO);
}

int32_t CGameDataMgr::getGameNoToServiceNo() {
    return getGameNoToServiceNo(hooks().currentGameNo());
}

std::string CGameDataMgr::getGameNoToStringGameServiceNo(int32_t iGameNo) {
    const int32_t offset = getGameNoToServiceNo(iGameNo) - CConfiguration::SERVICE_MAIN;
    // The pattern "000": at least three digits, a minus sign in front of them.
    return fmt::format("{}{}{:03}", CConfiguration::BUNDLE_GAME_SERVICE, offset < 0 ? "-" : "",
                       offset < 0 ? -int64_t{offset} : int64_t{offset});
}

const base::OrderedMap<int32_t, ReadFile::GameMachineData>& CGameDataMgr::getGameMachine() {
    const auto& table = instance().m_gameMachine;
    return table ? table->_getGameMachine() : emptyMap<base::OrderedMap<int32_t, ReadFile::GameMachineData>>();
}

const base::OrderedMap<int32_t, ReadFile::LobbyMachineData>& CGameDataMgr::getLobbyMachine() {
    const auto& table = instance().m_machineModeList;
    return table ? table->_getGameMachine() : emptyMap<base::OrderedMap<int32_t, ReadFile::LobbyMachineData>>();
}

const base::OrderedMap<int32_t, ReadFile::LobbyVipMachineData>& CGameDataMgr::getVipMachine() {
    const auto& table = instance().m_vipMachineModeList;
    return table ? table->_getGameMachine() : emptyMap<base::OrderedMap<int32_t, ReadFile::LobbyVipMachineData>>();
}

const ReadFile::CMapStageData* CGameDataMgr::getStageData(int32_t iLevel) {
    const auto& table = instance().m_mapStageSet;
    return table ? table->getMapStageData(iLevel) : nullptr;
}

int32_t CGameDataMgr::getMapAreaIndex(int32_t iMapIndex) {
    const auto& table = instance().m_mapStageSet;
    return table ? table->getMapAreaIndex(iMapIndex) : 0;
}

int32_t CGameDataMgr::getMaxMapLevelCount() {
    const auto& table = instance().m_mapStageSet;
    return table ? table->getMaxMapLevelCount() : 0;
}

int32_t CGameDataMgr::getMaxMapCount() {
    const auto& table = instance().m_mapStageSet;
    return table ? table->getMaxMapCount() : 0;
}

const ReadFile::CMapMissionData* CGameDataMgr::getMapMission(int32_t iStage, int32_t iStarLevel) {
    const auto& table = instance().m_mapMission;
    return table ? table->getMapMission(iStage, iStarLevel) : nullptr;
}

const ReadFile::CMapMissionData* CGameDataMgr::getMapMission() {
    const int32_t level = hooks().currentLevel();
    const int32_t stars = hooks().currentNumStar();
    base::log::info("getMapMission:關卡{} 星級:{} ", level, stars);
    return getMapMission(level, stars + 1);
}

const ReadFile::CDailyChallengeData* CGameDataMgr::getDailyChallenge(int32_t index) {
    const auto& table = instance().m_dailCallenge;
    return table ? table->getDailyChallengeData(index) : nullptr;
}

const ReadFile::CAchievementData* CGameDataMgr::getAchievement(int32_t index) {
    const auto& table = instance().m_achievement;
    return table ? table->getAchievement(index) : nullptr;
}

}  // namespace core

namespace ReadFile {

const CMapMission* CMapMission::_instance() {
    return core::CGameDataMgr::instance().m_mapMission.get();
}

}  // namespace ReadFile

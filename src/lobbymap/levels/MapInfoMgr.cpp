/*
 * Carries the player's progression across three stores: class-level values for the current level,
 * the object's own levels database and the per-level progress records. Init has to run first,
 * since it registers the component and makes the database copy that level and map lookups go
 * through. Server results come in through SetMaxLevelIndex, UpdateMaxStage and the mission
 * updates, and service changes through SetGameStagesStatusWidthTheSameServiceID. Levels count from
 * 1 here, while maps and places within a map count from 0.
 */
#include "lobbymap/levels/MapInfoMgr.h"

#include <chrono>

#include "base/Log.h"
#include "core/resources/CSpriteDownloadMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/wheel/CMapData.h"

namespace LobbyMap {

namespace {

// Local wall-clock time in ticks of 100 ns, the unit of the count-down records.
int64_t ticksNow() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
}

}  // namespace

void MapInfoMgr::describe(engine::Type<MapInfoMgr>& type) {
    type.field("m_MapLevelsDB", &MapInfoMgr::m_MapLevelsDB).field("m_rtfGiftBuffer", &MapInfoMgr::m_rtfGiftBuffer);
}

MapInfoMgr* MapInfoMgr::Instance() {
    if (m_Instance) return m_Instance.get();
    if (engine::World* world = engine::World::current()) {
        if (MapInfoMgr* found = world->findObjectOfType<MapInfoMgr>()) {
            // Remembered here because set_iCurrentLevel reads m_Instance directly and does no
            // search of its own.
            m_Instance = found;
            return found;
        }
    }
    if (MapInfoMgr* bridged = hooks().bridgeMapInfo()) {
        m_Instance = bridged;
        return bridged;
    }
    return nullptr;
}

void MapInfoMgr::Init() {
    m_Instance = this;
    // Copied so that changes of stars and states stay out of the template's database. A second
    // Init keeps the copy already made, and without a template an empty database stands in.
    if (!m_DB && m_MapLevelsDB) m_DB = std::make_shared<MapLevelsDB>(*m_MapLevelsDB);
    if (!m_DB) m_DB = std::make_shared<MapLevelsDB>();
    m_DB->CreateMappingTable();
    m_DB->ClearAllStars();
}

void MapInfoMgr::OnDestroy() {
    // The board's callback is bound to this object, so a wait still open must be unsubscribed
    // before the object goes.
    if (m_bWaitTaskCountdown)
        core::CBlackBoardMode::removeDelegate(base::Callback<core::BoardKey>::member(this, &MapInfoMgr::onBoard));
    if (m_Instance.get() == this) m_Instance = {};
    // Handles from shareRecord share ownership with m_DB, so they expire here unless something
    // else still holds the database.
    m_DB.reset();
    m_MapLevelsDB.reset();
    resetClassValues();
}

void MapInfoMgr::resetClassValues() {
    m_iTargetWork = 0;
    m_iCurrentWork = 0;
    m_iCurrentLevel = 0;
    m_iCurrentNumStars = 0;
    m_iCurrentGameNo = 0;
    m_iComeBackLevel = 0;
    m_bStandAlonePlay = false;
    m_Instance = {};
    PlayerCurrentLevelDataMgr::reset();
}

engine::Transform* MapInfoMgr::rtfGiftBuffer() const {
    return m_rtfGiftBuffer.get();
}

PlayerCurrentLevelDataMgr& MapInfoMgr::records() {
    return PlayerCurrentLevelDataMgr::_Instance();
}

int32_t MapInfoMgr::openedPages() const {
    // The wheel's data may not exist yet; its default page count then stands in, as the default
    // stage count does in stageCount.
    CMapData* data = CMapData::_Instance();
    return data ? data->m_iNumOfOpenedMapPages : CMapData::kDefaultPages;
}

int32_t MapInfoMgr::stageCount() const {
    CMapData* data = CMapData::_Instance();
    return data ? data->iMaxStages : CMapData::kDefaultStages;
}

int32_t MapInfoMgr::GetCurrentMapIndex(int32_t level, int32_t& local) const {
    local = 0;
    if (level <= 0 || !m_DB) return -1;
    // The database counts levels from 0, so level 1 is looked up as 0. Level 0 and below never get
    // here and give map -1 with local 0.
    return m_DB->GetLocalMapIndexAndLevelIndex(level - 1, local);
}

int32_t MapInfoMgr::mapOf(int32_t level) const {
    int32_t local = 0;
    return GetCurrentMapIndex(level, local);
}

int32_t MapInfoMgr::GetFirstStageIndexInOneMap(int32_t map) const {
    return m_DB ? m_DB->GetStartStageIndex(map) : -1;
}

int32_t MapInfoMgr::GetStars(int32_t level) {
    return records().GetCurrentLevelData(level)._iNumStars();
}

void MapInfoMgr::set_iCurrentLevel(int32_t level) {
    MapInfoMgr* self = m_Instance.get();
    // With no registered component only the level number changes; the star count and game number
    // keep their former values.
    if (!self) {
        m_iCurrentLevel = level;
        return;
    }
    int32_t local = 0;
    const int32_t map = self->GetCurrentMapIndex(level, local);
    self->m_iCurrentMap = map;
    self->m_iCurrentMapLevelIndex = local;
    m_iCurrentNumStars = self->GetStars(level);
    // A game number is looked up only for a map within the opened pages; elsewhere -1 says that
    // the level has no game to enter.
    m_iCurrentGameNo = (map < 0 || map >= self->openedPages() || local < 0 || !self->m_DB)
                           ? -1
                           : self->m_DB->GetGameNo(map, local, self->openedPages());
    m_iCurrentLevel = level;
}

void MapInfoMgr::SetMaxLevelIndex(int32_t maxLevel, int32_t mapStarNumber) {
    m_iMaxLevel = maxLevel;
    // A stage beyond the last level (or 0) lies on no map: the last map (map 0 for stage 0) stands for it, so the
    // lobby's gates still pass.
    int32_t maxMap = mapOf(maxLevel);
    if (maxMap < 0) maxMap = maxLevel <= 0 ? 0 : std::max(GetNumOfAllMaps() - 1, 0);
    m_iMaxMap = maxMap;
    set_iCurrentLevel(maxLevel);
    m_iComeBackLevel = maxLevel;
    std::array<uint8_t, kStarDigits> digits{};
    // The lowest decimal digit goes to the first place: 321 gives 1, 2, 3, 0, 0, 0. Digits past
    // the sixth are dropped.
    for (int32_t i = 0, n = mapStarNumber; i < kStarDigits; ++i, n /= 10) digits[static_cast<size_t>(i)] = n % 10;
    SetStars(maxLevel - 1, digits);
    HadBeenUpdatedStars(m_iMaxMap, true);
}

bool MapInfoMgr::UpdateMaxStage(int32_t max) {
    m_iMaxMap = mapOf(max);
    if (max != m_iMaxLevel && m_iMaxLevel <= stageCount()) {
        // Must be worked out before set_iCurrentLevel, which overwrites m_iCurrentMap. Going from
        // map 0 to a new highest level on map 1 gives true; compared afterwards, the two maps
        // would be equal.
        m_bOpenNewMapAnimation = m_iMaxMap != m_iCurrentMap;
        set_iCurrentLevel(max);
        m_iComeBackLevel = max;
        m_iMaxLevel = max;
        m_iMaxMap = mapOf(max);
        // m_iCurrentLevel already equals max at this point, so the opening runs up to the new
        // highest level.
        if (m_DB) m_DB->OpenedAllLevelsToMaxLevel(m_iCurrentLevel, stageCount(), m_iCurrentLevel, records());
    }
    // True is also the answer when the highest level did not change.
    return true;
}

void MapInfoMgr::SetStars(int32_t firstLevelIndex, std::span<const uint8_t> digits) {
    int32_t map = mapOf(firstLevelIndex);
    // Index 0, which SetMaxLevelIndex passes for level 1, lies on no map, so map 0 takes the
    // digits.
    if (map < 0) map = 0;
    const int32_t n = GetNumOfLevels(map);
    const int32_t first = GetFirstStageIndexInOneMap(map);
    records().UpdateStarsInOnMap(digits, n, first);
    HadBeenUpdatedStars(map, true);
}

void MapInfoMgr::UpdateStars(int32_t level, int32_t stars) {
    records().UpdateNumOfStars(level, stars);
    // The class-level star count mirrors the current level only, so updates for other levels must
    // leave it alone.
    if (level == m_iCurrentLevel) m_iCurrentNumStars = stars;
}

void MapInfoMgr::MissionComplete(int32_t level, int32_t stars) {
    UpdateStars(level, stars);
    SetWorkProgress(0, 0);
    m_iCurrentNumStars = stars;
}

void MapInfoMgr::UpdateMissionProgress(int32_t level, int32_t current, int32_t target) {
    // Progress is kept twice: the class-level pair for the running mission, and the level's own
    // record.
    SetWorkProgress(current, target);
    records().UpdateCurrentWorks(level, current, target);
}

void MapInfoMgr::UpdateMissionFailure(int32_t level) {
    records().UpdateMissionFailure(level);
}

void MapInfoMgr::UpdateLevelDataTable(int32_t level, int32_t stars, int32_t target, int32_t current,
                                      int32_t currentCountdown, int32_t totalCountdown) {
    // The arrival time lets a reader work out how much of the count-down has passed since; a
    // current count-down of -1 is not timed and gets no start.
    const int64_t start = currentCountdown != -1 ? ticksNow() : -1;
    records().UpdateLevelData(level, stars, totalCountdown, currentCountdown, start, target, current, true);
    // A mission without a time limit has nothing to wait for and keeps the mission flag just given
    // as true.
    if (totalCountdown <= 0) return;
    if (currentCountdown > 0) {
        records().SetHaveMissionData(m_iCurrentLevel, false);
        return;
    }
    // The count-down has not started: the mission stays stored until the slot game's task count-down starts.
    m_bWaitTaskCountdown = true;
    core::CBlackBoardMode::addDelegate(base::Callback<core::BoardKey>::member(this, &MapInfoMgr::onBoard));
    // A COMPLETED left from an earlier game would end the new wait at the next board event, so the
    // status is put back to NONE.
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::GAME_CONTROL_TASK_COUNTDOWN, core::ERecordStatus::NONE);
}

void MapInfoMgr::onBoard(core::BoardKey) {
    // The key is ignored, so a call for another board entry also lands here and is turned away by
    // this status test.
    if (core::CBlackBoardMode::getObjectStatus(core::ERecordObject::GAME_CONTROL_TASK_COUNTDOWN) !=
        core::ERecordStatus::COMPLETED)
        return;
    records().SetHaveMissionData(m_iCurrentLevel, false);
    m_bWaitTaskCountdown = false;
    // Ends the subscription after one completion; a later timed mission subscribes again in
    // UpdateLevelDataTable.
    core::CBlackBoardMode::removeDelegate(base::Callback<core::BoardKey>::member(this, &MapInfoMgr::onBoard));
}

void MapInfoMgr::SetGameStagesStatusWidthTheSameServiceID(const std::vector<GameUnitPtr>& units) {
    for (const GameUnitPtr& unit : units) {
        const int32_t level = unit->_iLevelIndex();
        if (mapOf(level) < 0) continue;
        SetOneGameStageStatusByServiceID(level, unit);
        // Levels not yet reached receive the unit but no new state. With highest and current level
        // 10, an open service makes level 4 OPEN and level 10 SELECTED, and leaves the state of
        // level 12 alone.
        if (level > m_iMaxLevel) continue;
        // A closed service outranks the selection, so even the current level becomes CLOSE. Any
        // other unit state counts as playable.
        const ELevelState state = unit->_eState() == ELevelState::CLOSE ? ELevelState::CLOSE
                                  : level == m_iCurrentLevel            ? ELevelState::SELECTED
                                                                        : ELevelState::OPEN;
        StronglyChangeState(level, state);
    }
}

void MapInfoMgr::SetOneGameStageStatusByServiceID(int32_t level, const GameUnitPtr& unit) {
    if (MapObjectsData* data = GetLevelData(level)) data->SetData(unit);
    // The unit is dereferenced here, so it must not be null.
    records().SetCurrentLevelData(level, *unit);
}

eGameLevelStatus MapInfoMgr::GetLevelStatus(int32_t level, ELevelType& type) {
    MapObjectsData* data = mapOf(level) < 0 ? nullptr : GetLevelData(level);
    if (!data) {
        // type is written on this path too, so callers can read it whatever the answer.
        type = ELevelType::GENERAL;
        return eGameLevelStatus::CLOSE;
    }
    type = data->_LevelType();
    switch (data->_eState()) {
        case ELevelState::OPEN:
        case ELevelState::SELECTED:
            // This is more than a query: asking about a playable level also moves the selection to
            // it.
            ClearAllLevelsStatus_UnderNotClose(level);
            return eGameLevelStatus::OPEN;
        case ELevelState::CLOSE:
            return eGameLevelStatus::CLOSE;
        // FINISH, MAINTAIN, NEWEST and FIRST are reported as LOCK too, so a press does not open
        // them.
        default:
            return eGameLevelStatus::LOCK;
    }
}

void MapInfoMgr::ClearAllLevelsStatus_UnderNotClose(int32_t level, int32_t /*maxStage*/) {
    if (!m_DB) return;
    m_DB->ClearAllLevelsStatus_UnderNotClose(m_iMaxLevel, records());
    // Selecting follows the clearing pass so that the pass cannot undo it. A level outside 1 to
    // m_iMaxLevel clears the others and selects none.
    if (level > 0 && level <= m_iMaxLevel) ChangeStatus(level, ELevelState::SELECTED);
}

void MapInfoMgr::ChangeStatus(int32_t level, ELevelState state) {
    // Changes the database only; StronglyChangeState is the one that also writes the progress
    // record.
    if (m_DB) m_DB->ChangeStatus(level, state);
}

void MapInfoMgr::StronglyChangeState(int32_t level, ELevelState state) {
    if (MapObjectsData* data = GetLevelData(level)) data->SetStatus(state);
    // The record's forced change takes a star count as well, so the present count is handed back
    // to keep it.
    records().StronglyChangeStatus(level, state, GetStars(level));
}

void MapInfoMgr::ClearAllState() {
    if (m_DB) m_DB->ResetAllLevelState();
}

void MapInfoMgr::GetCountdownInfo(int32_t& total, int32_t& current, int64_t& startTime) {
    // Answers for the current level only, so set_iCurrentLevel decides whose count-down is read.
    const CurrentLevelData& record = records().GetCurrentLevelData(m_iCurrentLevel);
    total = record._iTotalCountdown();
    current = record._iCurrentCountdown();
    startTime = record._lLimitedTime();
}

GameUnitPtr MapInfoMgr::GetGameUnit(int32_t map, int32_t local) {
    MapObjectsData* data = GetLevelData(map, local);
    return data ? data->m_GameUnit : nullptr;
}

MapObjectsData* MapInfoMgr::GetObjectData(int32_t map, int32_t index, EMapObjectType type) {
    return type == EMapObjectType::LEVEL_BTN ? GetLevelData(map, index) : GetDescoration(map, index);
}

MapObjectsData* MapInfoMgr::GetEmptyGiftRectTransform(int32_t map, int32_t& index,
                                                      MapObjectsData::delegateShowGift callback) {
    return m_DB ? m_DB->GetEmptyGiftRectTransform(map, index, std::move(callback)) : nullptr;
}

std::shared_ptr<engine::gfx::Sprite> MapInfoMgr::GetGameLogoSprite(int32_t level) {
    MapObjectsData* data = mapOf(level) < 0 ? nullptr : GetLevelData(level);
    if (!data) return nullptr;
    return GetGameLogoSpriteByRoomIndex(data->iGameUnitIndex());
}

std::shared_ptr<engine::gfx::Sprite> MapInfoMgr::GetGameLogoSpriteByRoomIndex(int32_t gameNo) {
    GM* root = GM::_Instance();
    return root ? root->GetGameLogoSpriteByRoomIndex(gameNo) : nullptr;
}

void MapInfoMgr::LoadMissionIcon(int32_t level, int32_t star) {
    // star is a tab from 0, so tab 0 loads the icons of star level 1.
    const ReadFile::CMapMissionData* row = core::CGameDataMgr::getMapMission(level, star + 1);
    if (!row) {
        base::log::info("LoadMissionIcon but mission null levle:{} star:{}:", level, star);
        return;
    }
    for (const std::string& icon : row->m_listIcon) {
        // The folder is the part before the first underscore: "abc_01" is fetched as "abc_01.png"
        // from "missionIcon/abc". With no underscore, find gives npos and the whole name becomes
        // the folder.
        const std::string folder = icon.substr(0, icon.find('_'));
        core::CSpriteDownloadMgr::getInstance().getSpriteDownload(icon + ".png", "missionIcon/" + folder);
    }
}

}  // namespace LobbyMap

/*
 * Joins the stage table with the machine table into one shared unit per stage row and serves those
 * units by game, level, position or service. The join runs once, in the constructor, so later
 * table changes do not reach an existing instance. Service announcements then only change the
 * units' states.
 */
#include "lobbymap/levels/GameUnitManager.h"

#include "core/tables/CGameDataMgr.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/GM.h"

namespace LobbyMap {

namespace {

std::unique_ptr<GameUnitManager>& slot() {
    static std::unique_ptr<GameUnitManager> instance;
    return instance;
}

}  // namespace

GameUnitManager& GameUnitManager::_Instance() {
    // After doDestroy the next call builds a new manager from the tables, so a reference held
    // across doDestroy dangles.
    if (!slot()) slot().reset(new GameUnitManager());
    return *slot();
}

void GameUnitManager::doDestroy() {
    slot().reset();
}

GameUnitManager::GameUnitManager() {
    const auto& stages = core::CGameDataMgr::instance().m_mapStageSet;
    if (stages) {
        for (const auto& [level, row] : stages->getMapStageData())
            m_listGameUnit.push_back(std::make_shared<GameUnit>(level, row));
    }
    // Service numbers sit in the machine table under the game number, so this needs the units
    // built first. Levels that share a game each get its service.
    for (const auto& [gameNo, machine] : core::CGameDataMgr::getGameMachine()) {
        for (const GameUnitPtr& unit : m_listGameUnit)
            if (unit->EqualGameID(gameNo)) unit->set_iServiceID(machine._iServiceNo());
    }
}

GameUnitPtr GameUnitManager::_CurrentGameUnit() {
    if (m_CurrentGameUnit) return m_CurrentGameUnit;
    GM* root = GM::_Instance();
    // Nothing is stored without a map root, so a later call tries again. Once a unit is stored, a
    // change of level does not replace it; set_CurrentGameUnit does.
    if (!root) return nullptr;
    m_CurrentGameUnit = root->GetCurrentGameUnit(MapInfoMgr::iCurrentLevel());
    return m_CurrentGameUnit;
}

std::vector<GameUnitPtr> GameUnitManager::AddService(int32_t serviceId, ELevelState state) {
    std::vector<GameUnitPtr> changed;
    for (const GameUnitPtr& unit : m_listGameUnit) {
        if (!unit->SameServiceID(serviceId)) continue;
        unit->set_eState(state);
        changed.push_back(unit);
    }
    return changed;
}

void GameUnitManager::ClearAllServices() {
    // Service ids stay in place, so a later AddService can still find these units and give them a
    // new state.
    for (const GameUnitPtr& unit : m_listGameUnit) unit->set_eState(ELevelState::CLOSE);
}

GameUnitPtr GameUnitManager::GetGameUnitData(int32_t gameNo) const {
    for (const GameUnitPtr& unit : m_listGameUnit)
        if (unit->EqualGameID(gameNo)) return unit;
    return nullptr;
}

GameUnitPtr GameUnitManager::GetLevelDataFromTable(int32_t level) const {
    GameUnitPtr found;
    // Runs through the whole list, so the last match would win, unlike GetGameUnitData, which
    // stops at the first.
    for (const GameUnitPtr& unit : m_listGameUnit)
        if (unit->_Equal(level)) found = unit;
    return found;
}

GameUnitPtr GameUnitManager::GetDataByOrder(int32_t position) const {
    if (position < 0 || position >= GetDataSize()) return nullptr;
    return m_listGameUnit[static_cast<size_t>(position)];
}

}  // namespace LobbyMap

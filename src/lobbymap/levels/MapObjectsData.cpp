/*
 * Holds the state rules of one map level and the field list through which the engine knows the
 * type. ChangeStatus is the stricter of the two guarded changes, ChangeStatus_UnderNotClose also
 * moves a locked level, and SetData takes over a game unit's state without any check.
 */
#include "lobbymap/levels/MapObjectsData.h"

#include "engine/scene/Type.h"

namespace LobbyMap {

void MapObjectsData::describe(engine::Type<MapObjectsData>& type) {
    // The game unit and the gift delegate are left out of this list because they exist only at run
    // time.
    type.field("m_iDataIndex", &MapObjectsData::m_iDataIndex)
        .field("m_vPosition", &MapObjectsData::m_vPosition)
        .field("m_vRelativePos", &MapObjectsData::m_vRelativePos)
        .field("m_vRelativeScale", &MapObjectsData::m_vRelativeScale)
        .field("m_vRotation", &MapObjectsData::m_vRotation)
        .field("m_iMapStage", &MapObjectsData::m_iMapStage)
        .field("m_iBlockIndex", &MapObjectsData::m_iBlockIndex)
        .field("m_eLevelState", &MapObjectsData::m_eLevelState)
        .field("m_strMappedLevelName", &MapObjectsData::m_strMappedLevelName)
        .field("m_bSelected", &MapObjectsData::m_bSelected)
        .field("m_bNewest", &MapObjectsData::m_bNewest)
        .field("m_bHaveToOpen", &MapObjectsData::m_bHaveToOpen)
        .field("m_bRelativeRotation", &MapObjectsData::m_bRelativeRotation)
        .field("m_LevelType", &MapObjectsData::m_LevelType)
        .field("m_sGameUnitName", &MapObjectsData::m_sGameUnitName)
        .field("m_iGameUnitIndex", &MapObjectsData::m_iGameUnitIndex)
        .field("m_iLevelIndex", &MapObjectsData::m_iLevelIndex)
        .field("m_bOverlapLevelBtn", &MapObjectsData::m_bOverlapLevelBtn);
}

void MapObjectsData::SetData(const GameUnitPtr& unit) {
    // A null unit leaves the state, the game number and the earlier unit as they were.
    if (!unit) return;
    m_eLevelState = unit->_eState();
    m_iGameUnitIndex = unit->GameData()._iGameNo();
    m_GameUnit = unit;
}

void MapObjectsData::ChangeStatus(ELevelState state) {
    // A LOCK, CLOSE or FINISH level silently keeps its state. An OPEN level may be set to CLOSE,
    // but the next call can't bring it back.
    if (m_eLevelState == ELevelState::OPEN || m_eLevelState == ELevelState::SELECTED) m_eLevelState = state;
}

bool MapObjectsData::ChangeStatus_UnderNotClose(ELevelState state) {
    // LOCK passes here, so this is the way to open a locked level under the rules. True means the
    // state was accepted, even if it equals the old one.
    if (m_eLevelState == ELevelState::CLOSE || m_eLevelState == ELevelState::FINISH) return false;
    m_eLevelState = state;
    return true;
}

}  // namespace LobbyMap

#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/CMapStageSet.h"
#include "lobbymap/levels/LevelEnums.h"

namespace LobbyMap {

/// One level of the map tied to the slot game played there and to that game's service.
class GameUnit {
public:
    GameUnit(int32_t level, ReadFile::CMapStageData row) : m_iIndex(level), m_Data(std::move(row)) {}

    int32_t _iLevelIndex() const { return m_iIndex; }
    const ReadFile::CMapStageData& GameData() const { return m_Data; }
    ELevelState _eState() const { return m_eState; }
    void set_eState(ELevelState state) { m_eState = state; }
    int32_t _iServiceID() const { return m_iServiceID; }
    void set_iServiceID(int32_t service) { m_iServiceID = service; }
    /// "Game" and the game number in three digits ("Game012"), built on first read.
    const std::string& _sGameName();

    bool _Equal(int32_t level) const { return m_iIndex == level; }
    bool EqualGameID(int32_t gameNo) const { return m_Data._iGameNo() == gameNo; }
    bool SameServiceID(int32_t serviceId) const { return m_iServiceID == serviceId; }

private:
    int32_t m_iIndex;
    ReadFile::CMapStageData m_Data;
    ELevelState m_eState = ELevelState::LOCK;
    int32_t m_iServiceID = -1;  // -1: the machine table has no row for the game
    std::string m_sGameName;
};

using GameUnitPtr = std::shared_ptr<GameUnit>;

}  // namespace LobbyMap

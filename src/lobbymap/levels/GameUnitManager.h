#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "lobbymap/levels/GameUnit.h"

namespace LobbyMap {

/// Every level's game unit, built once per run from the stage and machine tables, and the unit of the level being
/// entered. Not reset at logout: the next login keeps the units' states until the next service announcements.
class GameUnitManager {
public:
    static GameUnitManager& _Instance();
    static void doDestroy();

    /// The stored unit; with none stored, the unit of the current level from the map root (stored then).
    GameUnitPtr _CurrentGameUnit();
    void set_CurrentGameUnit(GameUnitPtr unit) { m_CurrentGameUnit = std::move(unit); }

    /// Gives every unit of the service the state; the units changed, in list order, or an empty list.
    std::vector<GameUnitPtr> AddService(int32_t serviceId, ELevelState state);
    void ClearAllServices();
    GameUnitPtr GetGameUnitData(int32_t gameNo) const;
    GameUnitPtr GetLevelDataFromTable(int32_t level) const;
    GameUnitPtr GetDataByOrder(int32_t position) const;
    int32_t GetDataSize() const { return static_cast<int32_t>(m_listGameUnit.size()); }

private:
    GameUnitManager();

    std::vector<GameUnitPtr> m_listGameUnit;
    GameUnitPtr m_CurrentGameUnit;
};

}  // namespace LobbyMap

#pragma once
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "core/tables/CMachineModeList.h"

namespace ReadFile {

/// A gem machine: a machine-mode machine for VIP players.
struct LobbyVipMachineData : LobbyMachineBase {
    int32_t m_iMinVipLV = 0;
    int32_t m_iLimit = 0;
    std::string m_sMachineText;

    int32_t _iMinVipLV() const { return m_iMinVipLV; }
    int32_t _iLimit() const { return m_iLimit; }
    const std::string& _sMachineNo() const { return m_sMachineText; }
};

/// "readGemLobby.ver": machine number, game number (key), service, on, lowest VIP level, limit, bets, event on,
/// machine text.
class CVipMachineList {
public:
    explicit CVipMachineList(std::string_view sReadString);
    const base::OrderedMap<int32_t, LobbyVipMachineData>& _getGameMachine() const { return m_rows; }

private:
    base::OrderedMap<int32_t, LobbyVipMachineData> m_rows;
};

}  // namespace ReadFile

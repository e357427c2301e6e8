#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "core/tables/CGameMachine.h"

namespace ReadFile {

class Fields;

/// What the two lobby machine lists share: a machine of the machine-mode lobby with its full service number and
/// four bet slots.
struct LobbyMachineBase {
    int32_t m_iMachineNo = 0;
    int32_t m_iGameNo = 0;
    int32_t m_iServiceNo = 0;  // the full service number, as written
    bool m_bMachineON = false;
    std::array<int32_t, 4> m_aryBet{};
    bool m_bEventON = false;

    int32_t _iMachineNo() const { return m_iMachineNo; }
    int32_t _iGameNo() const { return m_iGameNo; }
    int32_t _iServiceNo() const { return m_iServiceNo; }
    int32_t _iDefaultBet() const { return m_aryBet[static_cast<size_t>(E_BetType::DefaultBet)]; }
    int32_t _iMinBet() const { return m_aryBet[static_cast<size_t>(E_BetType::MinBet)]; }
    int32_t _iMaxBet() const { return m_aryBet[static_cast<size_t>(E_BetType::MaxBet)]; }
    int32_t _iLvBet() const { return m_aryBet[static_cast<size_t>(E_BetType::ChangeBet)]; }
    bool _bMachineOn() const { return m_bMachineON; }
    bool _bEventOn() const { return m_bEventON; }

    /// Reads what both lists hold: machine, game, service and on in their first four columns, the bets and the event
    /// flag in the columns the list gives.
    void readShared(const Fields& fields, size_t betColumn, size_t eventColumn);
};

struct LobbyMachineData : LobbyMachineBase {
    int32_t m_iUnLockDiamond = 0;
    std::string m_sUnLockLv;

    int32_t _iUnLockDiamond() const { return m_iUnLockDiamond; }
    const std::string& _sUnLockLv() const { return m_sUnLockLv; }
};

/// "readLobbys.ver": machine number, game number (key), service, on, diamonds to unlock, bets, event on, title (not
/// read), unlock level.
class CMachineModeList {
public:
    explicit CMachineModeList(std::string_view sReadString);
    const base::OrderedMap<int32_t, LobbyMachineData>& _getGameMachine() const { return m_rows; }

private:
    base::OrderedMap<int32_t, LobbyMachineData> m_rows;
};

}  // namespace ReadFile

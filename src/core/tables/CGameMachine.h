#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"

namespace ReadFile {

/// The order of the four bets of a machine.
enum class E_BetType { DefaultBet = 0, MinBet = 1, MaxBet = 2, ChangeBet = 3 };

/// One slot game: its service and bets.
struct GameMachineData {
    int32_t m_iGameNo = 0;
    int32_t m_iServiceNo = 0;  // offset from the main service
    std::vector<int32_t> m_listBet;
    std::string m_sMachineName;

    int32_t _iGameNo() const { return m_iGameNo; }
    /// The game's service number.
    int32_t _iServiceNo() const;
    /// A bet the list does not hold reads 0.
    int32_t bet(E_BetType type) const;
    int32_t _iDefaultBet() const { return bet(E_BetType::DefaultBet); }
    int32_t _iMinBet() const { return bet(E_BetType::MinBet); }
    int32_t _iMaxBet() const { return bet(E_BetType::MaxBet); }
    int32_t _iLvBet() const { return bet(E_BetType::ChangeBet); }
    const std::string& _sMachineName() const { return m_sMachineName; }
};

/// "readGameMachine.ver": game number, service offset, the bet list "default,min,max,step", name.
class CGameMachine {
public:
    explicit CGameMachine(std::string_view sReadString);

    const base::OrderedMap<int32_t, GameMachineData>& _getGameMachine() const { return m_rows; }
    /// The game's service number, or -1 (logged) when the game is not listed.
    int32_t _getGameNoToServceNo(int32_t iGameNo) const;

private:
    base::OrderedMap<int32_t, GameMachineData> m_rows;
};

}  // namespace ReadFile

#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace slot {

/// The bet of the machine being played and its limits: default, smallest, largest and step, from the machine table
/// of the game mode (stand-alone and trial play, machine mode, gem-machine mode) or from the stage row of the level
/// and star tier of a map mission. Held by the control core, which shows the bet when it changes.
class CControlBet {
public:
    int32_t _ileastBet() const { return m_ileastBet; }
    int32_t _iMaxBet() const { return m_iMaxBet; }
    int32_t _iMinBet() const { return m_iMinBet; }
    int32_t _iBetMoney() const { return m_ibetMoney; }
    void _iBetMoney(int32_t bet) { m_ibetMoney = bet; }
    const std::optional<std::vector<int32_t>>& _iArrBetMoney() const { return m_iArrBetMoney; }
    void _iArrBetMoney(std::optional<std::vector<int32_t>> parts) { m_iArrBetMoney = std::move(parts); }

    /// Reads the limits of the machine or level being played; the bet becomes their default. Without a row the
    /// previous values stay (a warning names the game). A bet of 0 becomes the smallest bet.
    void readLimits();

private:
    int32_t m_ileastBet = 100;
    int32_t m_iMaxBet = 2000;
    int32_t m_iMinBet = 100;
    int32_t m_ibetMoney = 0;
    std::optional<std::vector<int32_t>> m_iArrBetMoney;
};

}  // namespace slot

/*
 * Works out which table row sets the bet for the current play and copies its four numbers into the
 * bet object. betLimits picks the table and returns an empty optional when there is no usable row.
 * readLimits stores the result or keeps the old values, then replaces a bet of zero or less with
 * the smallest bet.
 */
#include "slot/core/CControlBet.h"

#include <array>
#include <string>

#include "base/Log.h"
#include "core/tables/CGameDataMgr.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"

namespace slot {

namespace {

/// Default, smallest, largest and step of the machine or level being played, or none when its table lacks it.
std::optional<std::array<int32_t, 4>> betLimits() {
    const auto& context = LobbyMap::CGameMissionInfo::_instance();
    const int32_t game = context._iCurrentGameNo();
    const auto fromRow = [](const auto* row) -> std::optional<std::array<int32_t, 4>> {
        if (!row) return std::nullopt;
        return std::array<int32_t, 4>{row->_iDefaultBet(), row->_iMinBet(), row->_iMaxBet(), row->_iLvBet()};
    };
    // Tested in this order, so stand-alone play goes before the mode flags; what matches none of
    // them is treated as a map level.
    if (LobbyMap::MapInfoMgr::bStandAlonePlay()) return fromRow(core::CGameDataMgr::getGameMachine().get(game));
    if (context._isMahcineMode()) return fromRow(core::CGameDataMgr::getLobbyMachine().get(game));
    if (context._isGemMahcineMode()) return fromRow(core::CGameDataMgr::getVipMachine().get(game));
    const auto* stage = core::CGameDataMgr::getStageData(context._iCurrentLevel());
    const int32_t star = context._iCurrentStar();
    if (!stage || star < 0 || star > 2) return std::nullopt;
    const auto& bets = stage->getBetLv(static_cast<ReadFile::E_BetLv>(star));
    if (bets.size() < 4) return std::nullopt;
    return std::array<int32_t, 4>{bets[0], bets[1], bets[2], bets[3]};
}

}  // namespace

// On a fresh object without a row the bet is 0 and the smallest is 100, so the bet ends at 100.
void CControlBet::readLimits() {
    if (const auto limits = betLimits()) {
        m_ibetMoney = (*limits)[0];
        m_iMinBet = (*limits)[1];
        m_iMaxBet = (*limits)[2];
        m_ileastBet = (*limits)[3];
    } else {
        base::log::write(
            base::LogType::Warning,
            "get maplevelData null:" + std::to_string(LobbyMap::CGameMissionInfo::_instance()._iCurrentGameNo()));
    }
    // A bet of 0 (no table read yet) would spin for nothing.
    if (m_ibetMoney <= 0) m_ibetMoney = m_iMinBet;
}

}  // namespace slot

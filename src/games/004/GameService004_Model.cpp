/*
 * Turns the server's packets into the data the view plays. A result goes through unpackSpinData
 * into m_GameData, the checker then fills fresh spin and reward data from it, and the getters hand
 * those out as pointers to const. The login board is kept because it stands in for a result whose
 * values are out of range, so initSlotModel has to run before the first result.
 */
#include "games/004/GameService004_Model.h"

#include <span>
#include <string>

#include "games/004/rules/Messages.h"
#include "slot/game/GameReports.h"

namespace GameService004 {

void GameService004_Model::initSlotModel(const base::ByteArray& _btAryInitData) {
    m_iAryInitData = readLoginBoard(_btAryInitData.bytes());
    // A short or foreign login board still lays out (empty cells stand for what is missing), and it is reported.
    if (_btAryInitData.length() < kLoginLength || !boardInRange(m_iAryInitData))
        slot::reportBadPacket(kGameNo, _btAryInitData.bytes());
    m_InitData.m_iArySlotInitData.assign(m_iAryInitData.begin(), m_iAryInitData.end());
}

void GameService004_Model::unpackSpinData(const base::ByteArray& data) {
    const auto head = takeResultHead();
    const auto result = head ? readResult(*head, data.bytes()) : std::nullopt;
    if (!result) {
        // The entry has refused it already (any status but 1, or a result cut short): no head came with it.
        m_GameData.reset();
        return;
    }
    m_GameData = std::make_shared<CGameService004GameData>();
    m_iPlayerMoney_Server = result->money;
    m_iPlayerWin_Server = result->win;
    if (valuesInRange(*result)) {
        m_GameData->m_iArySpinData = result->board;
        m_GameData->m_iAryLineRewardState = result->codes;
        return;
    }
    // The server's money and win are already stored, so just the board and codes are replaced.
    // With every code 0 no line pays, but the login board can still win by its sevens or a
    // whole-board prize.
    slot::reportBadPacket(kGameNo, data.bytes());
    m_GameData->m_iArySpinData = m_iAryInitData;
    m_GameData->m_iAryLineRewardState = {};
}

void GameService004_Model::setSpinData(const base::ByteArray& _btArySpinData, int32_t _iBet) {
    unpackSpinData(_btArySpinData);
    if (!m_GameData) {
        // Dropping both pointers keeps the previous result from being played again.
        m_SpinData.reset();
        m_RewardData.reset();
        return;
    }
    // A bet of 250 is evaluated as 240, which makes the line bet 30.
    m_GameData->setBet(CGameService004GameData::rulesBet(_iBet));
    auto spin = std::make_shared<CGameService004SpinData>();
    auto reward = std::make_shared<CGameService004RewardData>();
    m_slotChecker.checkSlotData(*m_GameData, *spin, *reward);
    if (reward->m_iPlayerWin != m_iPlayerWin_Server)
        slot::reportWinMismatch(kGameNo, reward->m_iPlayerWin, m_GameData->m_iBet, m_iPlayerWin_Server,
                                _btArySpinData.bytes(), slot::ReportForm::Spaced);
    spin->m_btArySpinData = _btArySpinData.bytes();
    spin->m_iPlayerWin_Server = m_iPlayerWin_Server;
    spin->m_iPlayerMoney_Server = m_iPlayerMoney_Server;
    m_SpinData = std::move(spin);
    m_RewardData = std::move(reward);
}

}  // namespace GameService004

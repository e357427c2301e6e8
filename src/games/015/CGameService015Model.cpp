/*
 * Reads server messages into the records the view plays. initSlotModel leaves a login board that
 * is in range, and setSpinData falls back on it when a result holds foreign symbols. A readable
 * result is replayed by the checker, its win is compared with the server's, and the new records
 * then replace the old ones together.
 */
#include "games/015/CGameService015Model.h"

#include "games/015/rules/Messages.h"
#include "slot/game/GameReports.h"

namespace GameService015 {

void CGameService015Model::initSlotModel(const base::ByteArray& data) {
    m_iAryInitData = readLoginBoard(data.bytes());
    // A short or foreign login board still lays out (0 stands for what is missing), and it is reported.
    if (data.length() < kLoginLength || !boardInRange(m_iAryInitData)) {
        slot::reportBadPacket(kGameNo, data.bytes());
        for (auto& s : m_iAryInitData)
            if (s < MIN_ICON || s > MAX_ICON) s = MIN_ICON;
    }
    m_sushiInitData.m_iArySushiInitData.assign(m_iAryInitData.begin(), m_iAryInitData.end());
}

void CGameService015Model::setSpinData(const base::ByteArray& data, int32_t bet) {
    const auto head = takeResultHead();
    auto result = head ? readResult(*head, data.bytes()) : std::nullopt;
    // Without a head the entry has refused it; with one, its values are cut short. Either way nothing is played.
    m_bStalled = head && !result;
    // Without the reset the getters would still hand out the last spin's records, and the view
    // would take them for new ones.
    if (!result) {
        m_sushiSpinData.reset();
        m_sushiRewardData.reset();
        return;
    }
    if (!valuesInRange(*result)) {
        slot::reportBadPacket(kGameNo, data.bytes());
        result->board = m_iAryInitData;
        result->fillers.clear();
    }
    m_sushiData.setSushiData(std::vector<int32_t>(result->board.begin(), result->board.end()));
    m_sushiData.setSushiFiller(result->fillers);
    auto checked = m_sushiChecker.checkSlotData(m_sushiData);
    auto spin = std::make_shared<CGameService015SpinData>(std::move(checked.spin));
    auto reward = std::make_shared<CGameService015RewardData>(checked.reward);
    spin->m_iBet = bet;
    spin->m_iPlayerWin_Server = result->win;
    spin->m_iPlayerMoney_Server = result->money;
    spin->m_btArySpinData = data.bytes();
    reward->m_iBet = bet;
    // A bonus win belongs to one spin, so the last one is dropped before this spin's can arrive.
    m_iBonusReward = 0;
    const int64_t win = reward->getTotalWinMoney(false);
    // A mismatch is reported, and the spin is still played from the local records.
    if (win != int64_t(result->win))
        slot::reportWinMismatch(kGameNo, win, bet, result->win, data.bytes(), slot::ReportForm::Packed);
    m_sushiSpinData = std::move(spin);
    m_sushiRewardData = std::move(reward);
}

// The reward record is shared with whoever fetched it through getRewardData, so they see the bonus
// too.
void CGameService015Model::setBonusReward(int32_t win) {
    m_iBonusReward = win;
    if (m_sushiRewardData) m_sushiRewardData->m_iBonusMoney = win;
}

}  // namespace GameService015

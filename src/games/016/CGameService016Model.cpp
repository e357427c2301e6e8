/*
 * Turns a result packet into the records that the view plays and the reward is paid from. A spin's
 * records are published together after its plates have been decoded, checked and played out, so a
 * null record means there is nothing to show.
 */
#include "games/016/CGameService016Model.h"

#include <algorithm>
#include <span>

namespace GameService016 {

void CGameService016Model::initSlotModel(const base::ByteArray&) {
    // The login carries nothing the plate reads.
    for (int i = 0; i < MAX_UNIT; ++i) m_initData.plate[size_t(i)] = i % MAX_PERUNIT_COLOR + 1;
}

void CGameService016Model::setSpinData(const base::ByteArray& data, int32_t bet) {
    // The old records go first, so that any early return leaves none from the spin before.
    m_spinData.reset();
    m_rewardData.reset();
    m_iBonusReward = 0;
    m_bStalled = false;
    if (!takeResultHead()) return;
    const auto& bytes = data.bytes();
    auto boards = bytes.size() > size_t(kBoardsAt)
                      ? decodeBoards(std::span<const uint8_t>(bytes).subspan(size_t(kBoardsAt)))
                      : std::nullopt;
    const bool inTable =
        boards && std::ranges::all_of(*boards, [](const Board& board) {
            return std::ranges::all_of(board, [](int32_t c) { return c >= BONUS_COLOR && c <= MAX_PERUNIT_COLOR; });
        });
    const SpinPlay play = inTable ? playSpin(*boards, bet) : SpinPlay{};
    // Each step needs the plate that follows it: three steps take four plates. The size is read
    // only when the plates were decoded.
    if (!inTable || size_t(play.steps) + 1 > boards->size()) {
        m_bStalled = true;
        return;
    }
    auto spin = std::make_shared<CGameService016SpinData>();
    spin->boards = std::move(*boards);
    spin->bet = bet;
    spin->win = play.win;
    auto reward = std::make_shared<CGameService016RewardData>();
    reward->m_iWinMoney = play.win;
    reward->m_iBet = bet;
    m_spinData = std::move(spin);
    m_rewardData = std::move(reward);
}

// After bonus wins of 100 and 50, m_iBonusReward holds 50 while the reward record holds 150.
void CGameService016Model::setBonusReward(int32_t win) {
    // Every closing bonus doll plays a bonus game of its own: their wins add up.
    m_iBonusReward = win;
    if (m_rewardData) m_rewardData->m_iBonusMoney += win;
}

}  // namespace GameService016

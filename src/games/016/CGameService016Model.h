#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "base/ByteArray.h"
#include "games/016/rules/Plate.h"
#include "slot/frame/CSlotGame.h"

namespace GameService016 {

/// Before the first result the plate shows colour (cell mod 5) + 1 in every cell.
struct CGameService016InitData {
    Board plate{};
};

/// A spin's plates as the plate plays them: the first, then one after each cascade step.
struct CGameService016SpinData {
    std::vector<Board> boards;
    int32_t bet = 0;
    int64_t win = 0;  // the line wins of every step, as the plate counts them
};

struct CGameService016RewardData {
    int64_t m_iWinMoney = 0;
    int32_t m_iBonusMoney = 0;
    int32_t m_iBet = 0;
    int64_t getTotalWinMoney(bool withBonus) const { return m_iWinMoney + (withBonus ? m_iBonusMoney : 0); }
};

using SpinDataPtr = std::shared_ptr<CGameService016SpinData>;
using RewardDataPtr = std::shared_ptr<CGameService016RewardData>;
using SlotModel = ISlot::ISlotModel<CGameService016InitData, SpinDataPtr, RewardDataPtr>;
using SlotView = ISlot::ISlotView<CGameService016InitData, SpinDataPtr, RewardDataPtr>;
using SlotGame = ISlot::CSlotGame<CGameService016InitData, SpinDataPtr, RewardDataPtr>;

/// The result's first byte of the board area and the shortest whole result (its head and one plate).
inline constexpr int kBoardsAt = 10;
inline constexpr int kResultLength = kBoardsAt + kBoardBytes;

/// Reads each result's plates and plays them out with the plate's rules: the plate shows its own win, and the money
/// check at the spin's end puts the wallet on the server's figure. A result whose plates cannot be played to the end
/// (too few of them for its cascade, a colour outside the pay table, a board area of no whole number of plates) is
/// stalled: it brings no records. Plain object.
class CGameService016Model final : public SlotModel {
public:
    static constexpr int32_t kGameNo = 16;

    void initSlotModel(const base::ByteArray& data) override;
    void setSpinData(const base::ByteArray& data, int32_t bet) override;
    void setBonusReward(int32_t win) override;
    int32_t getBonusReward() const override { return m_iBonusReward; }
    CGameService016InitData getInitViewData() const override { return m_initData; }
    SpinDataPtr getSpinViewData() const override { return m_spinData; }
    RewardDataPtr getRewardData() const override { return m_rewardData; }

    /// The last result could not be played out.
    bool stalled() const { return m_bStalled; }

private:
    CGameService016InitData m_initData;
    SpinDataPtr m_spinData;
    RewardDataPtr m_rewardData;
    int32_t m_iBonusReward = 0;
    bool m_bStalled = false;
};

}  // namespace GameService016

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "base/ByteArray.h"
#include "games/015/rules/Cluster.h"
#include "slot/frame/CSlotGame.h"

namespace GameService015 {

/// A result's records: none for a refused spin, which is not played.
using SpinDataPtr = std::shared_ptr<CGameService015SpinData>;
using RewardDataPtr = std::shared_ptr<CGameService015RewardData>;
using SlotModel = ISlot::ISlotModel<CGameService015InitData, SpinDataPtr, RewardDataPtr>;
using SlotView = ISlot::ISlotView<CGameService015InitData, SpinDataPtr, RewardDataPtr>;
using SlotGame = ISlot::CSlotGame<CGameService015InitData, SpinDataPtr, RewardDataPtr>;

/// Reads the login board and each result with its drop-ins, replays the cascade with the game's checker and compares
/// the win without the bonus with the server's. A symbol outside 0 to 7 is reported and the spin is played on the
/// login board without drop-ins. A result of status 1 whose values are cut short (fewer than a board, or fewer bytes
/// than its count) cannot be played: it is stalled and brings no records. Plain object.
class CGameService015Model final : public SlotModel {
public:
    static constexpr int32_t kGameNo = 15;

    void initSlotModel(const base::ByteArray& data) override;
    void setSpinData(const base::ByteArray& data, int32_t bet) override;
    void setBonusReward(int32_t win) override;
    int32_t getBonusReward() const override { return m_iBonusReward; }
    CGameService015InitData getInitViewData() const override { return m_sushiInitData; }
    SpinDataPtr getSpinViewData() const override { return m_sushiSpinData; }
    RewardDataPtr getRewardData() const override { return m_sushiRewardData; }

    const Board& initialBoard() const { return m_iAryInitData; }
    bool stalled() const { return m_bStalled; }

private:
    CGameService015Data m_sushiData;
    CGameService015Checker m_sushiChecker;
    CGameService015InitData m_sushiInitData;
    SpinDataPtr m_sushiSpinData;
    RewardDataPtr m_sushiRewardData;
    Board m_iAryInitData{};
    int32_t m_iBonusReward = 0;
    bool m_bStalled = false;
};

}  // namespace GameService015

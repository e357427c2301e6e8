#pragma once
#include <cstdint>
#include <memory>

#include "base/ByteArray.h"
#include "games/004/rules/CGameService004Checker.h"
#include "games/004/rules/CGameService004GameData.h"
#include "games/004/rules/CGameService004InitData.h"
#include "games/004/rules/CGameService004RewardData.h"
#include "games/004/rules/CGameService004SpinData.h"
#include "slot/frame/CSlotGame.h"

namespace GameService004 {

/// A result's spin and reward data: none on the error path, when the spin is not played out.
using SpinDataPtr = std::shared_ptr<const CGameService004SpinData>;
using RewardDataPtr = std::shared_ptr<const CGameService004RewardData>;
using SlotModel = ISlot::ISlotModel<CGameService004InitData, SpinDataPtr, RewardDataPtr>;
using SlotView = ISlot::ISlotView<CGameService004InitData, SpinDataPtr, RewardDataPtr>;
using SlotGame = ISlot::CSlotGame<CGameService004InitData, SpinDataPtr, RewardDataPtr>;

/// Reads the fruit machine's login board and results and evaluates each result with the game's checker. A result
/// whose symbols or codes lie outside the rules is reported and evaluated as the login board without line codes;
/// a win that differs from the server's is reported, and the client's figure is the one shown. Plain object.
class GameService004_Model final : public SlotModel {
public:
    static constexpr int SLOT_ROW = kRows;
    static constexpr int SLOT_COLUM = kColumns;
    static constexpr int TOTAL_SLOT_NUM = kCells;
    static constexpr int TOTAL_LINE_NUM = kLines;
    static constexpr int BET_UNIT = CGameService004GameData::BET_UNIT;
    static constexpr int32_t kGameNo = 4;

    void initSlotModel(const base::ByteArray& _btAryInitData) override;
    void setSpinData(const base::ByteArray& _btArySpinData, int32_t _iBet) override;
    void setBonusReward(int32_t _iBonusReward) override { m_iBonusReward = _iBonusReward; }
    int32_t getBonusReward() const override { return m_iBonusReward; }
    CGameService004InitData getInitViewData() const override { return m_InitData; }
    SpinDataPtr getSpinViewData() const override { return m_SpinData; }
    RewardDataPtr getRewardData() const override { return m_RewardData; }

    const Board& initialBoard() const { return m_iAryInitData; }

private:
    void unpackSpinData(const base::ByteArray& data);

    CGameService004InitData m_InitData;
    SpinDataPtr m_SpinData;
    RewardDataPtr m_RewardData;
    std::shared_ptr<CGameService004GameData> m_GameData;
    CGameService004Checker m_slotChecker;
    int32_t m_iBonusReward = 0;
    Board m_iAryInitData{};
    uint32_t m_iPlayerWin_Server = 0;
    uint32_t m_iPlayerMoney_Server = 0;
};

}  // namespace GameService004

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "base/ByteArray.h"
#include "games/029/rules/CGameService029Checker.h"
#include "games/029/rules/Messages.h"
#include "games/029/rules/Records.h"
#include "slot/frame/CSlotGame.h"

namespace GameService029 {

/// A result's records: none before the first spin.
using SpinDataPtr = std::shared_ptr<CGameService029SpinData>;
using RewardDataPtr = std::shared_ptr<const CGameService029RewardData>;
using SlotModel = ISlot::ISlotModel<CGameService029InitData, SpinDataPtr, RewardDataPtr>;
using SlotView = ISlot::ISlotView<CGameService029InitData, SpinDataPtr, RewardDataPtr>;
using SlotGame = ISlot::CSlotGame<CGameService029InitData, SpinDataPtr, RewardDataPtr>;

/// Reads the hunt's login board and results and evaluates each result at both bets. A cell outside the symbols is
/// reported and the spin is evaluated on the login board; a win that differs from the server's is reported, and the
/// client's figure is the one shown. Plain object.
class GameService029_Model final : public SlotModel {
public:
    static constexpr int32_t kGameNo = 29;
    static constexpr int32_t UNIT_BET = GameService029::UNIT_BET;
    static constexpr int SLOT_ROW = kRows;
    static constexpr int SLOT_COLUM = kColumns;
    static constexpr int TOTAL_SOLT_NUM = kCells;

    void initSlotModel(const base::ByteArray& _btAryInitData) override;
    /// `_iBet` is both bets packed (`packBets`).
    void setSpinData(const base::ByteArray& _btArySpinData, int32_t _iBet) override;
    void setBonusReward(int32_t _iBonusReward) override;
    int32_t getBonusReward() const override { return m_iBonusReward; }
    CGameService029InitData getInitViewData() const override { return m_InitData; }
    SpinDataPtr getSpinViewData() const override { return m_SpinData; }
    RewardDataPtr getRewardData() const override { return m_RewardData; }
    void unpackBetData(int32_t packed);

    int32_t betLeft() const { return m_iBet_L; }
    int32_t betRight() const { return m_iBet_R; }

    /// The report of a win that differs from the server's, in this game's layout.
    static std::string winMismatchText(int32_t clientWin, int32_t betLeft, int32_t betRight, uint32_t serverWin,
                                       std::span<const uint8_t> packet);

private:
    bool tryUnpackSpinData(const base::ByteArray& packet);

    CGameService029GameData m_GameData;
    CGameService029Checker m_SlotChecker;
    CGameService029InitData m_InitData;
    SpinDataPtr m_SpinData;
    RewardDataPtr m_RewardData;
    std::vector<int32_t> m_iAryInitData = std::vector<int32_t>(kCells, 0);
    std::vector<int32_t> m_iArySpinData;
    int32_t m_iBet_L = 0, m_iBet_R = 0;
    uint32_t m_iPlayerMoney_Server = 0, m_iPlayerWin_Server = 0;
    int32_t m_iBonusReward = 0;
};

}  // namespace GameService029

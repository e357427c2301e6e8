#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "engine/scene/Ref.h"

namespace activities {

class CSpecialBonusRoulette;

/// What one place of a wheel gives.
enum class EWheelItemType { GLOD_COIN = 1, DIAMOND = 2 };

struct CWheelItemData {
    EWheelItemType m_eItemType = EWheelItemType::GLOD_COIN;
    int m_iVaule = 0;
};

/// The wheel of one turn: its 18 places in wheel order (place 0 is the free prize), the diamond spin's cost and the
/// diamond wheel's multiplier.
struct CNomelWheelData {
    std::vector<CWheelItemData> m_listDataItem;
    int m_iDiamondWheelCost = 3;
    int m_iDiamoneWheelOdds = 1;
    std::string m_sSpecalCostFormServer;
    std::string m_sBanerNameFormServer;

    /// The diamond wheel's amount of a place: the normal amount times the odds (0 for a place that does not exist).
    int getDiamondWheelMoney(int index) const;
};

/// The bonus wheel's data and messages for the whole run: the free turn's wheel from [251, 1], the diamond spin
/// [251, 21] and its check, the leave [251, 20], and the dialog it drives. Engine thread.
class CWheelGameMgr {
public:
    static constexpr int ITEM_COUNT = 18;
    static constexpr int kMainNumber = 251;
    static constexpr int kDiamondSpin = 21;
    static constexpr int kLeave = 20;
    static constexpr int kSilentRefusal = 30;  // too few diamonds: the server says so without a box
    static constexpr int kLeaveQuestion = 1224;

    static CWheelGameMgr& Instance();
    /// Back to the state of the run's start (tests).
    static void resetForTests();

    /// The wheel reply with result 1, whole ([251, 1, 1, items..., cost, odds, text]).
    void initWheelData(const base::ByteArray& message);
    /// Opens the wheel dialog; `closeEvent` (the bonus entrance's, when one is open) runs when it closes.
    void openWheel(std::function<void()> closeEvent = nullptr);
    void registerView(CSpecialBonusRoulette* view);
    void unRegisterView();
    void onDiamondSpin();
    void send251();
    void onDiamondExit();
    void enableDiamondWheel();
    void sendExitMsg();
    /// Every [251, 21] reply, whole.
    void setDiamondSpinData(const base::ByteArray& message);
    void unpackDiamondResultData();
    /// Draws one value of the pool and takes it out.
    int getRadomValue(std::vector<int>& pool);

    const std::shared_ptr<CNomelWheelData>& m_nomalWheelData() const { return m_wheel; }
    void forgetWheel() { m_wheel.reset(); }
    int m_iDiamondResultIndex() const { return m_resultIndex; }
    CSpecialBonusRoulette* view() const;
    /// What the fallback pool holds now.
    const std::vector<int>& fallbackPool() const { return m_iListMoneyReward; }

private:
    CWheelGameMgr();
    static std::vector<int> fullPool();

    static inline std::unique_ptr<CWheelGameMgr> s_instance;
    std::vector<int> m_iListMoneyReward;
    base::ByteArray m_btAryWheelData;
    base::ByteArray m_btAryDiamondWheelData;
    engine::Ref<CSpecialBonusRoulette> m_SpecialBonusRoulette;
    void readWheelData(const base::ByteArray& message);
    std::shared_ptr<CNomelWheelData> m_wheel;
    int m_resultIndex = -1;
    std::mt19937 m_random{20231};
};

}  // namespace activities

#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "games/004/CSlotColumn.h"
#include "games/004/CSlotIcon.h"
#include "games/004/SoundMgr.h"

namespace GameService004 {

/// The three-column reel machine: all columns start together on the spin button and keep turning until the result
/// is in and the minimum time has passed; they stop together, and the frame hears of it a moment after the stop
/// sound. It also plays the winning-cell and bonus-cell effects column by column.
class CSlotMachine : public engine::Component {
public:
    static void describe(engine::Type<CSlotMachine>& type);

    using Callback = std::function<void()>;
    /// Flags or symbols by column, then row.
    using Columns = std::vector<std::vector<int>>;
    using Flags = std::vector<std::vector<bool>>;

    void init(int rows, int columns, Callback readyToStop, Callback runToStop);
    void initSlot(const Columns& board);
    void spinSlot();
    void setSpinResult(const Columns& board, Callback stopped);
    void stopSpin();
    void showRewardIconFX(const Flags& flags, Callback done);
    void showBonusFX(const Flags& flags, Callback done);
    void resetBonusFX();
    void reStartBGM();

    const std::vector<engine::Ref<CSlotColumn>>& columns() const { return m_arySlotColumn; }
    bool gotServerData() const { return m_bGotServerData; }
    int runningColumns() const { return m_iRunningColumn; }
    SoundMgr* sound() const { return m_soundMgr.get(); }

private:
    void onColumnStop();
    /// Starts each column's effect on its flags, reward or bonus, and counts them with one more for the caller's own
    /// end; a column that is missing or whose flags do not fit it is not counted.
    void startColumnFX(const Flags& flags, bool bonus);
    void onColumnFXEnd(bool bonus);
    int& fxCount(bool bonus) { return bonus ? m_iBonusFxRunningCount : m_iFxRunningCount; }

    engine::Ref<CSlotIcon> m_slotIcon;
    engine::Ref<engine::Object> m_templateSlotRoot;  // an inactive prototype in the scene
    glm::vec2 m_v2UnitRect{160, 150};
    engine::Curve m_aniCuvStoptoSpin, m_aniCuvSpinToStop, m_aniCurveIconFade, m_aniCurveBonusFade;
    float m_fSpeedUpTime = 0.4f;
    float m_fRowSpinMinTime = 1.0f;
    float m_fSpinToStopTime = 0.4f;
    float m_fSpinStopCallbackDelay = 0.5f;
    engine::Ref<SoundMgr> m_soundMgr;

    std::vector<engine::Ref<CSlotColumn>> m_arySlotColumn;
    engine::Ref<engine::Object> m_tfIconFx;
    int m_iSlotColumnLength = 0;
    int m_iSlotRow = 0;
    int m_iRunningColumn = 0;
    bool m_bGotServerData = false;
    int m_iFxRunningCount = 0;       // columns whose winning-cell effects run
    int m_iBonusFxRunningCount = 0;  // columns whose bonus-cell effects run
    Callback m_readyToStopCallBack, m_spinRunToStopCallBack, m_slotStopCallback, m_bonusFXEndCallBack,
        m_rewardFXEndCallBack;
    engine::TaskHandle m_spinTimer, m_stopTimer;
};

}  // namespace GameService004

#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "games/029/CRewardLine.h"
#include "games/029/CSlotRow.h"
#include "games/029/rules/Records.h"
#include "games/common/SequenceSpriteAni.h"

namespace GameService029 {

class CSlotIcon;
class SoundMgr;

/// The hunt's five reels: they start one after another, spin for a minimum time each, stop on the server's symbols
/// in the order 0 and 4, 1 and 3, 2, and hold the middle reel back 0.8 s while the forecast overlay plays when the
/// spin carries a forecast. It then plays the cells' forecast, win and bonus effects and the pay lines.
class CSlotMachine final : public engine::Component {
public:
    static void describe(engine::Type<CSlotMachine>& type);
    using SpinStopCallBack = std::function<void()>;
    using BonusFXEndCallBack = std::function<void()>;

    void initSlot(const ColumnRows<int32_t>& start, const std::vector<std::vector<int>>& lines, SoundMgr* sound);
    void spinSlot();
    /// The stop callback runs once every reel has stopped and its forecast effects ended, 0.5 s later.
    void setSpinResult(const ColumnRows<int32_t>& result, const ColumnRows<bool>& forecast, bool middleExtend,
                       SpinStopCallBack callback);
    void showRewardIconFX(const ColumnRows<bool>& flags, std::function<void()> end);
    void showBonusFX(const ColumnRows<bool>& flags, BonusFXEndCallBack end);
    void showLine(const std::vector<SRewardLine>& lines);

    CSlotRow* reel(int index) const;
    int reels() const { return m_iSLotRow; }
    CRewardLine* lines() const { return m_LineMgr.get(); }
    GameCommon::SequenceSpriteAni* forecast() const { return m_ForecastFX.get(); }
    bool middleExtend() const { return m_bMiddleExtend; }
    const std::vector<glm::vec3>& cellPositions() const { return m_cellPositions; }

protected:
    void Update() override;

private:
    void startRow(int reel);
    void setSlotRowResult(int reel);
    void onSpinStop(int reel);
    void showForecastOf(int reel);
    void onForecastIconFXend();
    void playSound(const char* name, bool held, bool loop, float music);
    void stopSound(const char* name);

    engine::Ref<engine::Object> m_templateSlotRowMgr;
    engine::Ref<CSlotIcon> m_slotIcon;
    engine::Ref<engine::Object> m_tfIconFX, m_tfIconFXShader;
    engine::Curve m_aniCuvSpin, m_aniCuvSpinToStop;
    engine::Ref<engine::Object> m_templateLineMgr, m_tfLines, m_templateForecast, m_tfForecast;
    int m_iSlotColumn = 3;
    glm::vec2 m_v2UnitRect{160, 150};
    float m_fSpeedUpTime = 0.4f;
    std::vector<float> m_fAryRowSpinMinTime{1.5f, 1.8f, 2.1f, 1.8f, 1.5f};
    std::vector<float> m_fAryRowDelay{0, 0.25f, 0.5f, 0.25f, 0};
    float m_fMiddleExtendMoveTime = 0.8f;
    float m_fSpinToStopTime = 0.4f;
    float m_fSpinStopCallbackDelay = 0.5f;

    engine::Ref<CSlotRowMgr> m_SlotRowMgr;
    int m_iSLotRow = 0;
    std::vector<std::unique_ptr<CRowDelayTimer>> m_acDelaySpinTimer, m_acDelayStopTimer;
    engine::Ref<CRewardLine> m_LineMgr;
    engine::Ref<GameCommon::SequenceSpriteAni> m_ForecastFX;
    engine::Ref<SoundMgr> m_soundMgr;
    SpinStopCallBack m_slotStopCallback;
    BonusFXEndCallBack m_bonusFXEndCallBack;
    int m_iFxRunningCount = 0;
    bool m_bMiddleExtend = false;
    ColumnRows<int32_t> m_iArySpinData;
    ColumnRows<bool> m_bAryIconForecastFX;
    std::vector<glm::vec3> m_cellPositions;
    engine::TaskHandle m_stopDelay;
};

}  // namespace GameService029

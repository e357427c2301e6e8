#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/tween/CAcTweenCore.h"
#include "ui/tween/CVirtualTween.h"

namespace GameService029 {

class CSlotIcon;
class CSlotUnit;
class IIconFX;

/// A delay that calls back with a reel's index (at once for no delay).
class CRowDelayTimer final : public AcTween::CAcTweenCore {
public:
    using RowDelayCallBack = std::function<void(int)>;
    CRowDelayTimer() : CAcTweenCore(1, 0, 1) {}
    void delayToCallback(float delay, RowDelayCallBack callback, int row);

private:
    RowDelayCallBack m_rowDelayCallback;
    int m_iRow = 0;
};

/// One reel: three visible cells and a spare above them, turning downwards. A spin speeds up along its curve over
/// one wheel height, keeps the speed of the curve's last step, and stops once its minimum time is up and its result
/// is in (plus its extension when the middle reel is held back): the stop runs the wheel to the next whole cell and
/// one turn more, the first three cells to wrap taking the bottom, middle and top result. Each visible row has its
/// cell effect.
class CSlotRow final : public engine::Component {
public:
    static void describe(engine::Type<CSlotRow>& type);
    using SlotRowStopCallBack = std::function<void(int)>;
    using SlotRowFxStopCallBack = std::function<void()>;

    void init(int cellsPerReel, glm::vec2 cellSize, CSlotIcon* icons, const engine::Curve& spinCurve,
              const engine::Curve& stopCurve, engine::Object* fxParent, engine::Object* shaderParent);
    /// The three visible symbols, top first; any other count is ignored.
    void setRowIcon(const std::vector<int>& symbols);
    void setRowIndex(int index) { m_iSlotRowIndex = index; }
    /// The three visible cells' places in the reel set.
    std::vector<glm::vec3> getSlotPositions() const;
    void spinSlotRow(float speedUpTime, float minSpinTime);
    /// The result, top first (the stop time given is not used: the reel's own is). Another count reports the reel
    /// stopped at once.
    void setSlotResult(const std::vector<int>& symbols, float stopTime, SlotRowStopCallBack callback,
                       float extensionTime);
    void showForecastIconFX(const std::vector<bool>& flags, SlotRowFxStopCallBack done);
    void showIconFX(const std::vector<bool>& flags, SlotRowFxStopCallBack done);
    void resetSpinFlag();

    /// The travel of a stop that begins with the cells at these heights: to the next whole cell and one wheel
    /// more, whatever cell stands lowest (also one resting on the bottom line).
    static float stopTravel(const std::vector<float>& heights, float cellHeight, int cells);

    int index() const { return m_iSlotRowIndex; }
    bool constantSpeed() const { return m_bConstantSpeedSpin; }
    bool stopping() const { return m_bStopping; }
    float lastDelta() const { return m_fLastDeltaMove; }
    float stopDuration() const { return m_fStopDuration; }
    const std::vector<engine::Ref<CSlotUnit>>& cells() const { return m_slotUnit; }
    /// The cell showing a row after a stop (0 the top), none before the first.
    CSlotUnit* stopCell(int row) const;
    IIconFX* effect(int row) const;
    float homeHeight(int cell) const { return m_fArySlotInitPositionY[size_t(cell)]; }

protected:
    void Update() override;

private:
    void moveSpin(float value);
    void onSpeedUpEnd();
    void onSpinTimeUp();
    void onSpinReadyToStop();
    void moveSpinToStop(float value);
    void onSpinStop();
    void showEffects(const std::vector<bool>& flags, bool forecast, SlotRowFxStopCallBack done);
    void onIconFXStop(int row);
    bool wildsSpin() const;

    engine::Ref<engine::Object> m_templateUnit, m_templateUnitFX;
    float m_fSpinToStopTime = 0.4f;
    glm::vec2 m_v2UnitRect{160, 150};
    int m_iSlotColum = 3;
    int m_iUintNum = 4;

    std::vector<engine::Ref<CSlotUnit>> m_slotUnit;
    std::vector<engine::Ref<IIconFX>> m_slotUnitFX;
    std::vector<engine::Ref<CSlotUnit>> m_stopUnits;
    engine::Ref<CSlotIcon> m_slotIcon;
    AcTween::CAcTweenCore m_tweener{1, 0, 1};
    AcTween::CVirtualTween m_timer;
    float m_fWheelHeight = 600;
    std::vector<float> m_fArySlotInitPositionY;
    float m_fSpinBotton = -300;
    engine::Curve m_aniCurveSpin, m_aniCurveSpinToStop;
    int m_iSlotRowIndex = 0;
    int m_iSpinMoveUnit = 4;
    int m_iMoveCount = 0;
    std::vector<int> m_iAryEndIcon;
    float m_fSpinMoveEnd = 0;
    float m_fLastSpinMove = 0;
    float m_fLastDeltaMove = 0;
    float m_fMinSpinTime = 1;
    float m_fMiddleExtendMoveTime = 0;
    float m_fStopDuration = 0;
    int m_iShowFxCount = 0;
    bool m_bConstantSpeedSpin = false;
    bool m_bSpinTimeUp = false;
    bool m_bGotServerData = false;
    bool m_bStopping = false;
    SlotRowStopCallBack m_stopCallBack;
    SlotRowFxStopCallBack m_fxStopCallBack;
};

/// The reels of a reel set, from reel 0.
class CSlotRowMgr final : public engine::Component {
public:
    static void describe(engine::Type<CSlotRowMgr>& type);
    std::vector<engine::Ref<CSlotRow>> m_arySlotRow;
};

}  // namespace GameService029

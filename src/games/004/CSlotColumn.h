#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/tween/CAcTweenCore.h"
#include "ui/tween/CVirtualTween.h"

namespace GameService004 {

class CSlotIcon;
class CSlotUnit;
class IIconFX;

/// One reel: rows + 1 cells turning downwards, the top one hidden above the window. A spin speeds up over one wheel
/// height, runs at the speed it reached, and stops once its minimum time is up (or the player stopped it) and its
/// result is in, whichever comes last: the stop runs the wheel on to the next whole cell plus one turn, the first
/// three cells to wrap taking the result bottom row first. The stop curve should overshoot a little, so that the
/// fourth cell surely wraps. Each column keeps one cell effect per row for wins and bonus cells.
class CSlotColumn : public engine::Component {
public:
    static void describe(engine::Type<CSlotColumn>& type);

    using StopCallback = std::function<void()>;

    void init(int rows, float pitch, CSlotIcon* icons, const engine::Curve& stopToSpin, const engine::Curve& spinToStop,
              const engine::Curve& blink, engine::Object* fxParent);
    /// The login symbols, top row first.
    void setInitColumnIcon(const std::vector<int>& symbols);
    void spinSlotRow(float speedUpTime, float minTime);
    /// The result, top row first; another count calls back at once and changes nothing.
    void setSlotResult(const std::vector<int>& symbols, float stopTime, StopCallback stop);
    /// The player's stop: acts while the minimum time runs.
    void stopSpin();
    void showRewardFX(const std::vector<bool>& rows, StopCallback done);
    void showBonusFX(const std::vector<bool>& rows, StopCallback done);
    void resetIconFX();

    /// The cell showing a row after a stop (row 0 the top).
    CSlotUnit* rowCell(int row) const;
    int rows() const { return m_iSlotRow; }
    bool spinning() const { return m_bSpinning; }
    bool constantSpeed() const { return m_bConstantSpeedSpin; }
    float lastDeltaMove() const { return m_fLastDeltaMove; }
    const std::vector<engine::Ref<CSlotUnit>>& cells() const { return m_slotUnit; }
    int freeEffects() const { return static_cast<int>(m_IconFXs.size()); }

protected:
    void Update() override;

private:
    void moveBy(float delta, bool stopping);
    void onSpeedUpEnd();
    void tryStop();
    void onSpinReadyToStop();
    void onSpinStop();
    void showFX(const std::vector<bool>& rows, bool bonus, StopCallback done);
    void onFXEnd(IIconFX* fx, bool bonus);

    engine::Ref<engine::Object> m_templateUnit, m_templateIconFX;

    AcTween::CAcTweenCore m_tweener;
    AcTween::CVirtualTween m_timer;
    float m_fUnitHeight = 150;
    engine::Ref<CSlotIcon> m_slotIcon;
    int m_iUintNum = 4;
    int m_iSlotRow = 3;
    float m_fWheelHeight = 600;
    float m_fSpinToStopTime = 0.4f;
    std::vector<engine::Ref<CSlotUnit>> m_slotUnit;
    std::vector<float> m_fArySlotInitPositionY;
    engine::Curve m_aniCurveStopToSpin, m_aniCurveSpinToStop;
    std::vector<int> m_iAryEndIcon;
    float m_fSpinMoveEnd = 0;
    float m_fLastSpinMove = 0;
    float m_fLastDeltaMove = 0;
    float m_fSpinBotton = 0;
    int m_iMoveCount = 0;
    StopCallback m_stopCallBack;
    // The winning cells' round and the bonus cells' round: effects still running and the end callback of each.
    StopCallback m_fxStopCallBack, m_bonusFxStopCallBack;
    int m_iShowFxCount = 0, m_iIconFxShowCount = 0;
    bool m_bConstantSpeedSpin = false;
    bool m_bSpinTimeUp = false;
    bool m_bGotServerData = false;
    bool m_bStopping = false;
    bool m_bSpinning = false;
    float m_fMinSpinTime = 1;
    std::vector<IIconFX*> m_IconFXs;                // the free effects
    std::vector<engine::Ref<engine::Object>> m_fx;  // all of this column's effects, to reset
    int m_iLastTop = 0;
    bool m_bInit = false;
};

}  // namespace GameService004

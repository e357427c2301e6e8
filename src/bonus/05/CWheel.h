#pragma once
#include <vector>

#include "base/Callback.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/anim/Curve.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Bonus {
class BonusSoundMgr;
}

namespace BonusGame05 {

class CBtnShine;
class CSpark;
class CWheelStep;

/// The step wheel: a ring of N segments, 0 the end of the walk and i the step count i. It opens each turn, and its
/// spin turns the pointer clockwise one full turn onto the result's segment while the gear turns the other way; the
/// segment under the gear's angle lights up as they go, and the resting segment plays its reward.
class CWheel : public Bonus::TweenAnimator {
public:
    static void describe(engine::Type<CWheel>& type);

    void initWheel();
    void setSpinClickCallback(base::Callback<> callback) { m_uaSpinCallback = std::move(callback); }
    void showWheelOpen(base::Callback<> callback);
    /// Spins to segment `result`; false, starting nothing, for a result the wheel has no segment for.
    bool showWheelSpin(int result, base::Callback<> callback);
    void showWheelClose();
    void setButtonON(bool on);
    /// Builds the segments from the value pictures (the screen stores the wheel built this way).
    void createStep();
    void destroyStep();
    float getTargetAngle(int result) const;
    int stepCount() const { return m_iStepNum; }
    /// The segment lit for a gear angle in degrees.
    int litSegment(float gearAngle) const;

protected:
    std::vector<engine::Tween*> tweens() override { return {&m_twOpenAni, &m_seqSpinAni}; }
    void OnDestroy() override;

private:
    void onSpinClick();
    void takeTouches(bool on);
    void trackShine();
    void onSpinStop();

    engine::Ref<engine::Object> m_templateStep_Y, m_templateStep_R;
    engine::Ref<engine::Transform> m_rtfContent;
    engine::Ref<engine::Image> m_imgBlackBG;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryStepValue;
    engine::AssetRef<engine::gfx::Sprite> m_sprNormalBG, m_sprGameOverBG;
    int m_iStepNum = 0;
    std::vector<engine::Ref<CWheelStep>> m_aryWheelStep;
    float m_fIntervalAngle = 0;
    float m_fGameOverAngle = 0;
    engine::Ref<engine::Button> m_btnSpin;
    engine::Ref<CBtnShine> m_cbtnShine;
    base::Callback<> m_uaSpinCallback;
    engine::Ref<engine::Transform> m_rtfWheel;
    float m_fOpenTime = 0.2f;
    engine::Tween m_twOpenAni;
    int m_iResultStepIndex = 0;
    engine::Ref<engine::Transform> m_rtfSnap, m_rtfGear;
    engine::Ref<CSpark> m_snapSpark;
    float m_fSpinTime = 1.0f;
    float m_fBaseSpinAngle = 360.0f;
    engine::Curve m_aniCurveSpin = engine::Curve::easeInOut(0, 0, 1, 1);
    engine::Sequence m_seqSpinAni;
    base::Callback<> m_uaSpinEndCallback, m_uaOpenCallback;
    engine::Ref<engine::Transform> m_tfFx, m_tfShineFX, m_tfGlowFX;
    engine::Ref<Bonus::BonusSoundMgr> m_SoundMgr;
};

}  // namespace BonusGame05

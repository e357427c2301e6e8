/*
 * Builds a ring of segments, pops the wheel open, turns a pointer and a gear to a given segment
 * and lets that segment play its reward. initWheel comes first, then showWheelOpen, showWheelSpin
 * and showWheelClose for a turn. The button starts no spin itself: it runs the spin callback, and
 * the caller hands the result to showWheelSpin. The segment count and interval feed the target
 * angle, the shine and the range check alike, so they must match the built ring.
 */
#include "bonus/05/CWheel.h"

#include <cmath>
#include <utility>

#include "bonus/05/CBtnShine.h"
#include "bonus/05/CSpark.h"
#include "bonus/05/CWheelStep.h"
#include "bonus/BonusSoundMgr.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace BonusGame05 {

namespace {
constexpr float kFullTurn = 360.0f;
// The shine runs this far ahead of the gear's angle.
constexpr float kShineLead = 30.0f;
constexpr glm::vec4 kGameOverShine{1, 0, 0, 1};
constexpr glm::vec4 kStepShine{1, 1, 1, 1};
}  // namespace

void CWheel::describe(engine::Type<CWheel>& type) {
    type.field("m_templateStep_Y", &CWheel::m_templateStep_Y)
        .field("m_templateStep_R", &CWheel::m_templateStep_R)
        .field("m_rtfContent", &CWheel::m_rtfContent)
        .required("m_imgBlackBG", &CWheel::m_imgBlackBG)
        .field("m_sprAryStepValue", &CWheel::m_sprAryStepValue)
        .field("m_sprNormalBG", &CWheel::m_sprNormalBG)
        .field("m_sprGameOverBG", &CWheel::m_sprGameOverBG)
        .field("m_iStepNum", &CWheel::m_iStepNum)
        .field("m_aryWheelStep", &CWheel::m_aryWheelStep)
        .field("m_fIntervalAngle", &CWheel::m_fIntervalAngle)
        .field("m_fGameOverAngle", &CWheel::m_fGameOverAngle)
        .required("m_btnSpin", &CWheel::m_btnSpin)
        .field("m_cbtnShine", &CWheel::m_cbtnShine)
        .required("m_rtfWheel", &CWheel::m_rtfWheel)
        .field("m_fOpenTime", &CWheel::m_fOpenTime)
        .required("m_rtfSnap", &CWheel::m_rtfSnap)
        .required("m_rtfGear", &CWheel::m_rtfGear)
        .field("m_snapSpark", &CWheel::m_snapSpark)
        .field("m_fSpinTime", &CWheel::m_fSpinTime)
        .field("m_fBaseSpinAngle", &CWheel::m_fBaseSpinAngle)
        .field("m_aniCurveSpin", &CWheel::m_aniCurveSpin)
        .field("m_tfFx", &CWheel::m_tfFx)
        .field("m_tfShineFX", &CWheel::m_tfShineFX)
        .field("m_tfGlowFX", &CWheel::m_tfGlowFX)
        .field("m_SoundMgr", &CWheel::m_SoundMgr);
}

void CWheel::destroyStep() {
    m_iStepNum = 0;
    m_fIntervalAngle = 0;
}

void CWheel::createStep() {
    if (!m_aryWheelStep.empty()) destroyStep();
    if (m_sprAryStepValue.empty()) return;
    m_aryWheelStep.clear();
    m_iStepNum = static_cast<int>(m_sprAryStepValue.size());
    m_fIntervalAngle = kFullTurn / m_iStepNum;
    engine::Object* parent = m_rtfContent ? &m_rtfContent->object() : &object();
    for (int i = 0; i < m_iStepNum; ++i) {
        // Angles start one interval back: with 7 segments the interval is about 51.43, so segment
        // 0 gets -51.43, segment 1 gets 0 and segment 2 gets 51.43.
        const float angle = m_fIntervalAngle * i - m_fIntervalAngle;
        engine::Object* prototype = (i == 0 ? m_templateStep_R : m_templateStep_Y).get();
        CWheelStep* step = prototype ? world().clone(*prototype, parent).getComponent<CWheelStep>() : nullptr;
        if (!step) continue;
        if (i == 0) {
            step->initStep(angle, m_sprGameOverBG.shared(), m_sprAryStepValue[i].shared(), "StepAni", kGameOverShine);
            m_fGameOverAngle = angle;
        } else {
            step->initStep(angle, m_sprNormalBG.shared(), m_sprAryStepValue[i].shared(), "StepAni", kStepShine);
        }
        if (m_tfFx) step->setFXParent(*m_tfFx);
        if (m_tfShineFX) step->setShineFXParent(*m_tfShineFX);
        if (m_tfGlowFX) step->setGlowFXParent(*m_tfGlowFX);
        m_aryWheelStep.emplace_back(step);
    }
}

float CWheel::getTargetAngle(int result) const {
    return -m_fGameOverAngle - m_fIntervalAngle * result - m_fBaseSpinAngle;
}

void CWheel::takeTouches(bool on) {
    // A rectangle scaled to nothing still takes every touch (its inverse maps the whole screen onto it), so the
    // closed wheel lets them through.
    if (!m_rtfWheel) return;
    if (auto* group = m_rtfWheel->object().getComponent<engine::CanvasGroup>()) group->setBlocksRaycasts(on);
}

// Puts the wheel in its closed state. Call it once, because each call adds onSpinClick to the
// button again.
void CWheel::initWheel() {
    if (m_imgBlackBG) m_imgBlackBG->object().setActive(false);
    if (m_rtfWheel) m_rtfWheel->setLocalScale({0, 0, 1});
    takeTouches(false);
    setButtonON(false);
    if (m_cbtnShine) m_cbtnShine->stopShine();
    if (m_btnSpin) m_btnSpin->onClick().addListener(base::Callback<>::member(this, &CWheel::onSpinClick));
}

void CWheel::showWheelOpen(base::Callback<> callback) {
    m_uaOpenCallback = std::move(callback);
    if (m_imgBlackBG) m_imgBlackBG->object().setActive(true);
    // Spin targets are absolute angles, so both parts return to 0 for the next spin to cover its
    // full turn again.
    if (m_rtfSnap) m_rtfSnap->setLocalEulerAngles({0, 0, 0});
    if (m_rtfGear) m_rtfGear->setLocalEulerAngles({0, 0, 0});
    for (const auto& step : m_aryWheelStep)
        if (step) step->swichShineFX(false);
    setButtonON(false);
    if (!m_rtfWheel) {
        setButtonON(true);
        // The callback leaves the member before it runs, so it can reopen the wheel with a new
        // callback without that one being wiped.
        std::exchange(m_uaOpenCallback, {})();
        return;
    }
    m_rtfWheel->setLocalScale({0, 0, 1});
    takeTouches(true);
    m_twOpenAni.kill();
    m_twOpenAni = engine::tween::scale(*m_rtfWheel, glm::vec3(1, 1, 1), m_fOpenTime)
                      .setEase(engine::Ease::OutBack)
                      .onComplete([this] {
                          setButtonON(true);
                          std::exchange(m_uaOpenCallback, {})();
                      });
}

void CWheel::setButtonON(bool on) {
    if (m_btnSpin) m_btnSpin->setInteractable(on);
    if (on && m_cbtnShine) m_cbtnShine->startShine();
}

void CWheel::onSpinClick() {
    // The button goes off before the callback runs, so a callback that switches it on again has
    // the last word.
    setButtonON(false);
    m_uaSpinCallback();
}

bool CWheel::showWheelSpin(int result, base::Callback<> callback) {
    // onSpinStop indexes m_aryWheelStep with this result and checks no range, so it must fit both
    // the count and the list here. When false is returned, the callback is dropped uncalled.
    if (result < 0 || result >= m_iStepNum || result >= static_cast<int>(m_aryWheelStep.size())) return false;
    m_iResultStepIndex = result;
    m_uaSpinEndCallback = std::move(callback);
    const float z = getTargetAngle(result);
    m_seqSpinAni.kill();
    m_seqSpinAni = engine::tween::sequence(*this);
    if (m_rtfSnap)
        m_seqSpinAni.append(
            engine::tween::rotateLocal(*m_rtfSnap, {0, 0, z}, m_fSpinTime, engine::RotateMode::Beyond360)
                .setEase(m_aniCurveSpin));
    // Joined rather than appended, so the gear turns the opposite way over the same time and
    // curve. It ends at -z, the angle from which litSegment arrives at the result again.
    if (m_rtfGear)
        m_seqSpinAni.join(engine::tween::rotateLocal(*m_rtfGear, {0, 0, -z}, m_fSpinTime, engine::RotateMode::Beyond360)
                              .setEase(m_aniCurveSpin));
    m_seqSpinAni.onUpdate([this] { trackShine(); }).onComplete([this] { onSpinStop(); });
    if (m_snapSpark) m_snapSpark->showSpark();
    if (m_SoundMgr) {
        m_SoundMgr->playSound("ngSpin", false, false, 1);
        m_SoundMgr->playSound("ngRoll", true, false, 1);
    }
    return true;
}

int CWheel::litSegment(float gearAngle) const {
    if (m_iStepNum <= 0 || m_fIntervalAngle <= 0) return -1;
    // With 7 segments, a gear at 462.86 wraps to 102.86 and the lead makes it 132.86; that holds 2
    // whole intervals, so segment 3 is lit. For result 0 the gear rests at 308.57, which gives 6 +
    // 1 = 7, and the modulo turns that into 0.
    float a = std::fmod(gearAngle, kFullTurn);
    if (a < 0) a += kFullTurn;
    return (static_cast<int>(std::floor((a + kShineLead) / m_fIntervalAngle)) + 1) % m_iStepNum;
}

void CWheel::trackShine() {
    if (!m_rtfGear) return;
    const int lit = litSegment(m_rtfGear->localEulerAngles().z);
    // At most one segment stays lit; a value of -1 from litSegment puts them all out.
    for (size_t i = 0; i < m_aryWheelStep.size(); ++i)
        if (m_aryWheelStep[i]) m_aryWheelStep[i]->swichShineFX(static_cast<int>(i) == lit);
}

void CWheel::onSpinStop() {
    trackShine();
    if (m_SoundMgr) {
        m_SoundMgr->stopSound("ngRoll");
        m_SoundMgr->playSound("ngStop", false, false, 1);
    }
    CWheelStep* step = m_aryWheelStep[m_iResultStepIndex].get();
    if (!step) {
        std::exchange(m_uaSpinEndCallback, {})();
        return;
    }
    step->showReward(std::exchange(m_uaSpinEndCallback, {}));
}

void CWheel::showWheelClose() {
    if (m_imgBlackBG) m_imgBlackBG->object().setActive(false);
    if (m_rtfWheel) m_rtfWheel->setLocalScale({0, 0, 1});
    takeTouches(false);
}

void CWheel::OnDestroy() {
    TweenAnimator::OnDestroy();
    // The roll sound is otherwise stopped only in onSpinStop, which a wheel destroyed in mid-spin
    // does not reach.
    if (m_SoundMgr) m_SoundMgr->stopSound("ngRoll");
}

}  // namespace BonusGame05

/*
 * Drives one cup with two tweens, one for its height and one for its tilt, which Awake creates and
 * Update steps. Each move stops the height tween and starts it again from where the cup is now.
 * The moves share one member for their end callback, so a new move replaces the callback of an
 * unfinished one. A pause stops the stepping and sets the animators' speed to 0.
 */
#include "bonus/06/CupAni.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace Bonus06 {

void CupAni::describe(engine::Type<CupAni>& type) {
    type.field("m_aniCup", &CupAni::m_aniCup)
        .field("m_aniCupBtnTips", &CupAni::m_aniCupBtnTips)
        .field("m_fOtherShowHight", &CupAni::m_fOtherShowHight)
        .field("m_fSelectShowHight", &CupAni::m_fSelectShowHight)
        .field("m_fMoveTime", &CupAni::m_fMoveTime)
        .field("m_aniCurveMove", &CupAni::m_aniCurveMove);
}

void CupAni::Awake() {
    m_CupMoveY = std::make_shared<AcTween::CAcTweenCore>();
    m_CupRotationZ = std::make_shared<AcTween::CAcTweenCore>();
    // With an empty curve the tweens stay as they were built; otherwise both share one copy, so
    // drop and tilt follow the same course.
    if (!m_aniCurveMove.empty()) {
        const auto curve = std::make_shared<const engine::Curve>(m_aniCurveMove);
        m_CupMoveY->setAnimationCurve(curve);
        m_CupRotationZ->setAnimationCurve(curve);
    }
}

engine::Animator* CupAni::tips() const {
    return m_aniCupBtnTips.get();
}

// Common part of both rises; only the height differs. The cup's animator is off while the tween
// moves the cup and comes back at the end with the select loop.
void CupAni::rise(float height, base::Callback<> callback) {
    m_CupAniCallBack = std::move(callback);
    m_bCupInTop = false;
    if (m_aniCup) m_aniCup->setEnabled(false);
    const float from = transform().anchoredPosition().y;
    m_CupMoveY->stopTween();
    // The target comes first and the start second: with the default values a cup at 0 goes to 100,
    // or to 200 when picked, in 0.5 s.
    m_CupMoveY->setTargetValue(height, from)
        .setDurationTime(m_fMoveTime)
        .setUpdateCallBack([this](float y) { setCupPositionY(y); })
        .setAniEndCallBack([this] {
            m_bCupInTop = true;
            // Set by the first finished rise and not cleared again; from then on showCupDown is
            // open.
            m_bRisen = true;
            if (m_aniCup) {
                m_aniCup->setEnabled(true);
                m_aniCup->Play("Cup_Loop_Select", -1, 0.0f);
            }
            // Runs a copy, because the callback may start another move, which would overwrite the
            // member while it is being called.
            base::Callback<> done = m_CupAniCallBack;
            done();
        });
    m_CupMoveY->reStartPlayTween(true);
}

void CupAni::showCupUp(base::Callback<> callback) {
    rise(m_fOtherShowHight, std::move(callback));
}

void CupAni::showCupSelect(base::Callback<> callback) {
    rise(m_fSelectShowHight, std::move(callback));
}

void CupAni::showCupDown(base::Callback<> callback) {
    // The callback is dropped here without being run, so a caller that waits for it must have let
    // the cup rise first.
    if (!m_bRisen) return;
    m_CupAniCallBack = std::move(callback);
    if (m_aniCup) m_aniCup->setEnabled(false);
    m_CupMoveY->stopTween();
    m_CupMoveY->setTargetValue(0, transform().anchoredPosition().y)
        .setDurationTime(m_fMoveTime)
        .setUpdateCallBack([this](float y) { setCupPositionY(y); })
        .setAniEndCallBack([this] {
            base::Callback<> done = m_CupAniCallBack;
            done();
        });
    m_CupMoveY->reStartPlayTween(true);
    const glm::quat q = transform().localRotation();
    m_CupRotationZ->stopTween();
    // The tween runs on the quaternion's z component, not on an angle in degrees. It ends at 0,
    // where the cup stands upright.
    m_CupRotationZ->setTargetValue(0, q.z)
        .setDurationTime(m_fMoveTime)
        .setUpdateCallBack([this](float z) { setCupRotationZ(z); })
        .setAniEndCallBack({});
    m_CupRotationZ->reStartPlayTween(true);
}

void CupAni::setCupPositionY(float y) {
    // The cup is a rectangle: its place is its anchored position, which the layout keeps.
    const glm::vec2 p = transform().anchoredPosition();
    transform().setAnchoredPosition({p.x, y});
}

// GLM's constructor takes w first, so the 1 is the scalar part and z = 0 gives the identity
// rotation.
void CupAni::setCupRotationZ(float z) {
    // The rotation is written as the quaternion (0, 0, z, 1) and normalised, a small tilt about the cup's axis.
    transform().setLocalRotation(glm::normalize(glm::quat(1, 0, 0, z)));
}

float CupAni::height() const {
    return transform().anchoredPosition().y;
}

void CupAni::showCupBtnTips() {
    if (engine::Animator* tip = tips()) {
        tip->object().setActive(true);
        // Undoes the doubled speed of an earlier countdown; a tip shown during a pause stays
        // frozen until unPauseAnimation.
        tip->setSpeed(m_bPauseUpdate ? 0.0f : 1.0f);
    }
}

void CupAni::speedUpTips() {
    if (engine::Animator* tip = tips()) tip->setSpeed(2);
}

void CupAni::closeCupBtnTips() {
    if (engine::Animator* tip = tips()) tip->object().setActive(false);
}

void CupAni::Update() {
    if (m_bPauseUpdate) return;
    // The height tween goes first, and its end callback is the one that reports the move, so that
    // callback can run before the tilt's step of the same frame.
    m_CupMoveY->UpdateTween(true);
    m_CupRotationZ->UpdateTween(false);
}

void CupAni::pauseAnimation() {
    m_bPauseUpdate = true;
    if (m_aniCup) m_aniCup->setSpeed(0);
    if (engine::Animator* tip = tips()) tip->setSpeed(0);
}

void CupAni::unPauseAnimation() {
    m_bPauseUpdate = false;
    if (m_aniCup) m_aniCup->setSpeed(1);
    if (engine::Animator* tip = tips()) tip->setSpeed(1);
}

}  // namespace Bonus06

/*
 * Sets up one wheel segment, switches its shine and plays its reward animation. initStep gives it
 * its angle and pictures, and the set...Parent methods then move its effects to layers outside it.
 * showReward keeps the callback and starts the clip; onShowRewardEnd, registered by name as a
 * method, switches the effects off and runs the callback.
 */
#include "bonus/05/CWheelStep.h"

#include <utility>

#include "engine/scene/Type.h"

namespace BonusGame05 {

void CWheelStep::describe(engine::Type<CWheelStep>& type) {
    type.required("m_rtfWheelStep", &CWheelStep::m_rtfWheelStep)
        .required("m_imgStepBG", &CWheelStep::m_imgStepBG)
        .required("m_imgStepValue", &CWheelStep::m_imgStepValue)
        .field("m_imgShineFX", &CWheelStep::m_imgShineFX)
        .field("m_aniShineFX", &CWheelStep::m_aniShineFX)
        .field("m_imgGlowFX", &CWheelStep::m_imgGlowFX)
        .field("m_aniGlowFX", &CWheelStep::m_aniGlowFX)
        .required("m_aniWheelReward", &CWheelStep::m_aniWheelReward)
        .field("m_strRewardAni", &CWheelStep::m_strRewardAni)
        .field("m_stepFX", &CWheelStep::m_stepFX)
        .method("onShowRewardEnd", &CWheelStep::onShowRewardEnd);
}

void CWheelStep::initStep(float angle, std::shared_ptr<engine::gfx::Sprite> background,
                          std::shared_ptr<engine::gfx::Sprite> value, std::string rewardState, glm::vec4 shineColor) {
    // The holder and its backing turn by opposite amounts, so the two cancel out: for an angle of
    // 51.43 the holder gets -51.43 and the backing +51.43.
    if (m_rtfWheelStep) m_rtfWheelStep->setLocalEulerAngles({0, 0, -angle});
    if (m_imgStepBG) {
        m_imgStepBG->transform().setLocalEulerAngles({0, 0, angle});
        m_imgStepBG->setSprite(std::move(background));
    }
    if (m_imgStepValue) m_imgStepValue->setSprite(std::move(value));
    if (m_imgShineFX) {
        m_imgShineFX->object().setActive(false);
        m_imgShineFX->setColor(shineColor);
    }
    if (m_aniWheelReward) m_aniWheelReward->setEnabled(false);
    m_strRewardAni = std::move(rewardState);
}

namespace {
void moveUnder(engine::Object* part, engine::Transform& layer) {
    if (part) part->setParent(&layer.object(), true);
}
}  // namespace

void CWheelStep::setFXParent(engine::Transform& layer) {
    moveUnder(m_stepFX.get(), layer);
}

void CWheelStep::setShineFXParent(engine::Transform& layer) {
    if (m_imgShineFX) moveUnder(&m_imgShineFX->object(), layer);
}

void CWheelStep::setGlowFXParent(engine::Transform& layer) {
    if (m_imgGlowFX) moveUnder(&m_imgGlowFX->object(), layer);
}

void CWheelStep::swichShineFX(bool on) {
    // The wheel calls this for its segments on each update of a spin, so the active state is only
    // touched when it changes.
    if (m_imgShineFX && m_imgShineFX->object().activeSelf() != on) m_imgShineFX->object().setActive(on);
}

bool CWheelStep::shineOn() const {
    return m_imgShineFX && m_imgShineFX->object().activeSelf();
}

void CWheelStep::showReward(base::Callback<> callback) {
    m_uaCallback = std::move(callback);
    if (m_stepFX) m_stepFX->setActive(true);
    if (m_aniShineFX) {
        m_aniShineFX->setEnabled(true);
        m_aniShineFX->Play("ShineFX", -1, 0);
    }
    if (m_aniGlowFX) m_aniGlowFX->setEnabled(true);
    // Without a reward animator no clip can send the end event, so the end is run directly and the
    // waiting callback still fires.
    if (!m_aniWheelReward) {
        onShowRewardEnd();
        return;
    }
    m_aniWheelReward->setEnabled(true);
    // A pause may have left the speed at 0, and at that speed the clip would never reach its end
    // event.
    m_aniWheelReward->setSpeed(1);
    m_aniWheelReward->Play(m_strRewardAni, -1, 0);
}

void CWheelStep::onShowRewardEnd() {
    if (m_stepFX) m_stepFX->setActive(false);
    if (m_aniShineFX) m_aniShineFX->setEnabled(false);
    if (m_aniGlowFX) m_aniGlowFX->setEnabled(false);
    // A stopped animator leaves its last pose: the glow goes out with it.
    if (m_imgGlowFX) m_imgGlowFX->transform().setLocalScale({0, 0, 1});
    if (m_aniWheelReward) m_aniWheelReward->setEnabled(false);
    // Runs last, when the effects are already off, and with the member emptied first so the
    // callback may start another reward.
    std::exchange(m_uaCallback, {})();
}

// Freezing the reward clip also holds back its end event, and with it the callback, until
// unPauseAnimation.
void CWheelStep::pauseAnimation() {
    if (m_aniWheelReward) m_aniWheelReward->setSpeed(0);
}

void CWheelStep::unPauseAnimation() {
    if (m_aniWheelReward) m_aniWheelReward->setSpeed(1);
}

}  // namespace BonusGame05

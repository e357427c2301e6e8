/*
 * Plays the title screen's entry and exit. Awake and any replay go through rest, which puts the
 * mask and both groups at their starting values and starts the entry moves; setFlyOut starts the
 * exit. Both work on the same mask, so rest stops a running fade before it resets the alpha.
 */
#include "login/scene/CLoginAniControl.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Login {

void CLoginAniControl::describe(engine::Type<CLoginAniControl>& type) {
    type.field("m_plentAnimator", &CLoginAniControl::m_plentAnimator)
        .required("m_mask", &CLoginAniControl::m_mask)
        .required("m_upGroup", &CLoginAniControl::m_upGroup)
        .required("m_downGroup", &CLoginAniControl::m_downGroup)
        .method("rest", &CLoginAniControl::rest)
        .method("setFlyOut", &CLoginAniControl::setFlyOut);
}

void CLoginAniControl::Awake() {
    rest();
}

void CLoginAniControl::rest() {
    if (m_plentAnimator) m_plentAnimator->Play("FlyIn");
    m_tweenMaskFad.kill();
    m_mask->object().setActive(false);
    glm::vec4 color = m_mask->color();
    color.a = 0.0f;
    m_mask->setColor(color);
    // Over 1.5 seconds the upper group sinks from y 450 to 260, while the lower one climbs from
    // -150 to 0.
    engine::Transform& up = m_upGroup->transform();
    up.setLocalPosition({0.0f, kUpStartY, 0.0f});
    engine::tween::moveAnchoredAxis(up, 1, kUpEndY, kMoveSeconds).setEase(engine::Ease::OutCubic);
    engine::Transform& down = m_downGroup->transform();
    down.setLocalPosition({0.0f, kDownStartY, 0.0f});
    engine::tween::moveAnchoredAxis(down, 1, kDownEndY, kMoveSeconds).setEase(engine::Ease::OutCubic);
}

void CLoginAniControl::setFlyOut() {
    if (m_plentAnimator) m_plentAnimator->SetTrigger("New Trigger");
    m_mask->object().setActive(true);
    engine::Image* mask = m_mask.get();
    // The mask covers fully 3 seconds after the call: 1 of delay, then 2 of fading up from the
    // alpha of 0 that rest left.
    m_tweenMaskFad =
        engine::tween::fade(
            *this, [mask] { return mask->color(); }, [mask](glm::vec4 c) { mask->setColor(c); }, 1.0f, 2.0f)
            .setDelay(1.0f);
}

}  // namespace Login

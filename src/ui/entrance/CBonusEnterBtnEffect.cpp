/*
 * Polls whether the wheel game is enabled and shows the answer twice over, as an animator bool and
 * as the light's material. Start refreshes at once and then on a timer, so a change made elsewhere
 * shows within about a second; a press only fires a trigger and leaves the ready state alone.
 */
#include "ui/entrance/CBonusEnterBtnEffect.h"

#include "core/player/CPlayerMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace ui {

namespace {
constexpr float kReadinessPeriod = 1.0f;  // seconds between two looks at the free wheel
}

void CBonusEnterBtnEffect::describe(engine::Type<CBonusEnterBtnEffect>& type) {
    type.required("m_animator", &CBonusEnterBtnEffect::m_animator)
        .field("m_imgRewardLight", &CBonusEnterBtnEffect::m_imgRewardLight)
        .field("m_rewardShine", &CBonusEnterBtnEffect::m_rewardShine)
        .method("setClickBonusEnter", &CBonusEnterBtnEffect::setClickBonusEnter);
}

void CBonusEnterBtnEffect::Start() {
    refresh();
    invokeRepeating([this] { refresh(); }, kReadinessPeriod, kReadinessPeriod);
}

void CBonusEnterBtnEffect::refresh() {
    const bool ready = core::CPlayerMgr::instance()._bEnableWheelGame();
    if (engine::Animator* animator = m_animator.get()) animator->SetBool(kReadyBool, ready);
    // When not ready the light is given a null material, which takes the shine off again.
    if (engine::Image* light = m_imgRewardLight.get()) light->setMaterial(ready ? m_rewardShine.shared() : nullptr);
}

void CBonusEnterBtnEffect::setClickBonusEnter() {
    if (engine::Animator* animator = m_animator.get()) animator->SetTrigger(kPressTrigger);
}

}  // namespace ui

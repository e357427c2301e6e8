/*
 * Swaps two buttons by way of an overlay image. InitBtns chooses the button shown first, SwitchBtn
 * prepares the overlay and starts the tween, Update advances it, and swap puts the final state in
 * place. The incoming button stays inactive until then, with the overlay standing in for it.
 * m_eState is SWITCHING from the start of the tween until swap, and that is what turns away a
 * second request.
 */
#include "ui/buttons/CBtnSwitcher.h"

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace UITools {

using engine::Button;

void CBtnSwitcher::describe(engine::Type<CBtnSwitcher>& type) {
    type.field("m_buttonA", &CBtnSwitcher::m_buttonA)
        .field("m_buttonB", &CBtnSwitcher::m_buttonB)
        .field("m_imgSwitch", &CBtnSwitcher::m_imgSwitch)
        .field("m_AniScaleCurve", &CBtnSwitcher::m_AniScaleCurve)
        .field("m_eState", &CBtnSwitcher::m_eState);
}

CBtnSwitcher::CBtnSwitcher() : m_SwitchAni(std::make_shared<AcTween::CAcTweenCore>(1, 0, 1)) {}

void CBtnSwitcher::Update() {
    m_SwitchAni->UpdateTween(false);
}

Button* CBtnSwitcher::incoming() const {
    // Goes by the current state, so ask before it is set to SWITCHING; during a swap the answer
    // would be the same as for A.
    return m_eState == BtnState::B ? m_buttonA.get() : m_buttonB.get();
}

Button* CBtnSwitcher::outgoing() const {
    return m_eState == BtnState::B ? m_buttonB.get() : m_buttonA.get();
}

void CBtnSwitcher::enableButtons(bool on) {
    if (Button* a = m_buttonA.get()) a->setEnabled(on);
    if (Button* b = m_buttonB.get()) b->setEnabled(on);
}

void CBtnSwitcher::InitBtns(std::function<void()> onBtnClickA, std::function<void()> onBtnClickB, BtnState eInitState) {
    if (Button* a = m_buttonA.get(); a && onBtnClickA) a->onClick().addListener({lifetime(), std::move(onBtnClickA)});
    if (Button* b = m_buttonB.get(); b && onBtnClickB) b->onClick().addListener({lifetime(), std::move(onBtnClickB)});
    // SWITCHING is not accepted as a first state and becomes A; with no tween running, nothing
    // would ever end it.
    m_eState = eInitState == BtnState::B ? BtnState::B : BtnState::A;
    if (Button* a = m_buttonA.get()) a->object().setActive(m_eState == BtnState::A);
    if (Button* b = m_buttonB.get()) b->object().setActive(m_eState == BtnState::B);
}

void CBtnSwitcher::SwitchBtn(BtnState eInitState, float fDelay, float fSwitchTime) {
    if (eInitState == m_eState) return;
    if (m_eState == BtnState::SWITCHING) {
        base::log::error("Btn Switching......");
        return;
    }
    // The incoming button is always the one not shown now.
    const BtnState target = m_eState == BtnState::A ? BtnState::B : BtnState::A;
    // The delay is dropped as well: from A, SwitchBtn(B, 2, 0) swaps at once, not after two
    // seconds.
    if (fSwitchTime <= 0) return swap(target);

    Button* in = incoming();
    Button* out = outgoing();
    engine::Image* overlay = m_imgSwitch.get();
    // With a button or the overlay missing there is nothing to animate, but the switch still
    // reaches its target.
    if (!in || !out || !overlay) return swap(target);
    if (auto* picture = in->object().getComponent<engine::Image>()) overlay->setSprite(picture->sprite());
    // Neither button should take clicks during the animation; swap enables both again.
    enableButtons(false);
    auto* outImage = out->object().getComponent<engine::Image>();
    // Shrinks the button's picture if it has one on its own object, otherwise the whole button.
    m_rtfNowBtn = outImage ? &outImage->transform() : &out->transform();
    overlay->transform().setLocalScale(glm::vec3(0.0f));
    overlay->setEnabled(true);
    m_eState = BtnState::SWITCHING;

    // The tween is held by a shared pointer and may outlive the switcher, so its callbacks test
    // this reference first.
    engine::Ref<CBtnSwitcher> self(this);
    m_SwitchAni->setTargetValue(1, 0)
        .setDurationTime(fSwitchTime)
        .setDelay(fDelay)
        .setAnimationCurve(m_AniScaleCurve.empty() ? AcTween::CAcTweenCore::linearCurve()
                                                   : std::make_shared<const engine::Curve>(m_AniScaleCurve))
        .setUpdateCallBack([self](float v) {
            if (!self) return;
            if (engine::Image* o = self->m_imgSwitch.get()) o->transform().setLocalScale(glm::vec3(v));
            // The two scales add up to 1: at v = 0.25 the overlay is at a quarter of its size and
            // the outgoing button at three quarters.
            if (engine::Transform* t = self->m_rtfNowBtn.get()) t->setLocalScale(glm::vec3(1 - v));
        })
        .setAniEndCallBack([self, target] {
            if (self) self->swap(target);
        });
    m_SwitchAni->reStartPlayTween(true);
}

void CBtnSwitcher::swap(BtnState to) {
    // Both buttons are worked out from the target, because m_eState may be SWITCHING here and no
    // longer tells which one was shown.
    Button* out = to == BtnState::A ? m_buttonB.get() : m_buttonA.get();
    Button* in = to == BtnState::A ? m_buttonA.get() : m_buttonB.get();
    if (out) out->object().setActive(false);
    if (in) {
        // An earlier swap shrank this picture as its button went out, so its full size must be
        // restored before it shows again.
        if (auto* picture = in->object().getComponent<engine::Image>())
            picture->transform().setLocalScale(glm::vec3(1));
        in->object().setActive(true);
    }
    if (engine::Image* overlay = m_imgSwitch.get()) overlay->setEnabled(false);
    m_eState = to;
    enableButtons(true);
}

void CBtnSwitcher::SetInteractable(bool bInteractable) {
    // This is a different setting from the enabled one that a swap turns off and on, so it is kept
    // through a swap.
    if (Button* a = m_buttonA.get()) a->setInteractable(bInteractable);
    if (Button* b = m_buttonB.get()) b->setInteractable(bInteractable);
}

}  // namespace UITools

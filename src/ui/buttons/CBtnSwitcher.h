#pragma once
#include <functional>
#include <memory>

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/tween/CAcTweenCore.h"

namespace UITools {

/// Two buttons at one spot, one shown at a time, swapped with a grow-and-shrink: the outgoing button's picture
/// shrinks while an overlay with the incoming one's picture grows, on the switcher's own fixed-step tween.
class CBtnSwitcher : public engine::Component {
public:
    enum class BtnState { A, B, SWITCHING };
    static void describe(engine::Type<CBtnSwitcher>& type);

    CBtnSwitcher();
    /// What content sets with the scene.
    void configure(engine::Button& a, engine::Button& b, engine::Image& overlay) {
        m_buttonA = a;
        m_buttonB = b;
        m_imgSwitch = overlay;
    }
    void InitBtns(std::function<void()> onBtnClickA, std::function<void()> onBtnClickB, BtnState eInitState);
    /// Swaps to the state after `fDelay` seconds over `fSwitchTime`, or at once when that is not above 0. Refused
    /// (logged) while a swap plays.
    void SwitchBtn(BtnState eInitState, float fDelay, float fSwitchTime);
    void SetInteractable(bool bInteractable);
    BtnState state() const { return m_eState; }

protected:
    void Update() override;

private:
    engine::Button* incoming() const;
    engine::Button* outgoing() const;
    void swap(BtnState to);
    void enableButtons(bool on);

    engine::Ref<engine::Button> m_buttonA, m_buttonB;
    engine::Ref<engine::Image> m_imgSwitch;
    engine::Curve m_AniScaleCurve;
    BtnState m_eState = BtnState::A;
    std::shared_ptr<AcTween::CAcTweenCore> m_SwitchAni;
    engine::Ref<engine::Transform> m_rtfNowBtn;
};

}  // namespace UITools

/*
 * Turns presses on the panel's buttons into spins, stops and auto spin. Clicks, completed holds,
 * free mode and the panel's own end-of-spin step all meet in runSpin, which either refuses or
 * locks the panel through the core and starts the action. Auto spin is just a flag in the core:
 * the panel reads it when a spin ends and calls runSpin again. The core's setGameState comes back
 * to this block to grey or free the spin button. init must run before the other operations can
 * reach the core.
 */
#include "slot/panel/UIAllButton.h"

#include "core/board/CBlackBoardMode.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "slot/core/CGameControlResources.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/show/CButtonClick.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/AudioPlayer.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

namespace {

constexpr int32_t kNotEnoughCoins = 22;
constexpr int32_t kNotEnoughDiamonds = 30;  // a gem machine's wallet

// Tolerates a null clip, so a sound that was not found just stays silent.
void play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip) ui::SoundPlayer::PlaySound(clip);
}

}  // namespace

void UIAllButton::describe(engine::Type<UIAllButton>& type) {
    type.required("m_btnSpin", &UIAllButton::m_btnSpin)
        .required("m_btnAutoSpin", &UIAllButton::m_btnAutoSpin)
        .required("m_btnStop", &UIAllButton::m_btnStop)
        .required("m_btnCustomize", &UIAllButton::m_btnCustomize)
        .field("m_charCustomizeCount", &UIAllButton::m_charCustomizeCount)
        .method("clickSpinBtn", &UIAllButton::clickSpinBtn)
        .method("clickStopBtn", &UIAllButton::clickStopBtn)
        .method("ClickAutoSpinBtn", &UIAllButton::ClickAutoSpinBtn);
}

// Meant to run once per block, as each call adds another click component and clones the effects
// again.
void UIAllButton::init(CGameControlStructure& core) {
    m_gamecontrolstructure = &core;
    m_buttonclick = &object().addComponent<CButtonClick>();
    // The handlers hold a reference and test it before use, because a button may still fire after
    // this component has gone.
    engine::Ref<UIAllButton> self(this);
    CButtonClick::SetButtonOnClick(
        m_btnSpin.get(),
        [self] {
            if (self) self->clickSpinBtn();
        },
        true);
    // The spin button carries both a click and a hold. The acknowledgement at 1.5 seconds turns
    // auto spin on, while the start and end handlers only drive the hold's effect and sound.
    m_buttonclick->SetButtonOnButtonLongPress(
        m_btnSpin.get(),
        [self] {
            if (self) self->onLongPressAutoSpinAck();
        },
        {}, true, kAutoSpinHoldSeconds, {},
        [self] {
            if (self) self->doCohesionStart();
        },
        [self](float held) {
            if (self) self->doCohesionEnd(held);
        });
    CButtonClick::SetButtonOnClick(
        m_btnStop.get(),
        [self] {
            if (self) self->clickStopBtn();
        },
        true);
    CButtonClick::SetButtonOnClick(
        m_btnAutoSpin.get(),
        [self] {
            if (self) self->ClickAutoSpinBtn();
        },
        true);
    setButtonActive(m_btnStop.get(), false);
    setButtonActive(m_btnAutoSpin.get(), false);
    setButtonActive(m_btnCustomize.get(), false);
    // Made a child of the customize button, so it appears and disappears with that button although
    // it is set active here.
    if (auto* fx = core.effectTemplate(CGameControlResources::SCENEOBJECT_FREE_SPIN_BUTTON_FX)) {
        world().clone(*fx, &m_btnCustomize->object()).setActive(true);
    }
    // The hold effect comes after the block's authored children, which the novice guide counts on.
    if (auto* fx = core.effectTemplate(CGameControlResources::SCENEOBJECT_AUTO_SPIN_BUTTON_FX)) {
        engine::Object& made = world().clone(*fx, &object());
        made.setName(CGameControlResources::SCENEOBJECT_AUTO_SPIN_BUTTON_FX);
        made.setActive(false);
        m_goAutoSpinButtonFX = &made;
    }
    m_audioclipSpin = CGameControlResources::getSound(CGameControlResources::SOUND_DOWN);
    m_audioclipLongSpinStart = CGameControlResources::getSound(CGameControlResources::SOUND_AUTO_START);
    m_audioclipLongSpinEnd = CGameControlResources::getSound(CGameControlResources::SOUND_AUTO_END);
}

void UIAllButton::setButtonActive(engine::Button* button, bool active) {
    if (!button) return;
    button->object().setActive(active);
    // Hiding a neighbour resets the spin button's look.
    if (!active && button != m_btnSpin.get() && m_btnSpin) {
        m_btnSpin->object().setActive(false);
        m_btnSpin->object().setActive(true);
    }
}

// While the status board has the click request waiting, the press is swallowed whole: no spin, no
// sound and no trigger.
void UIAllButton::clickSpinBtn() {
    if (core::CBlackBoardMode::getObjectStatus(core::ERecordObject::ASK_GAME_CONTROL_SPIN_CLICK) ==
        core::ERecordStatus::WAITING) {
        return;
    }
    runSpin();
    play(m_audioclipSpin);
    // Published after runSpin whether or not a spin began, so it reports the press and not a
    // successful start.
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::GAME_CONTROL_SPIN_CLICK_TRIGGER,
                                           core::ERecordStatus::COMPLETED);
}

// The checks run in order: a spin already running or no core, then the service, then the money.
// The first two leave auto spin as it is; only the lack of money turns it off.
void UIAllButton::runSpin() {
    if (CGameControlStructure::isPlaying() || !m_gamecontrolstructure) return;
    auto& core = *m_gamecontrolstructure;
    // Until the machine's service has answered its login the request would go nowhere and the spin never end; the
    // panel can show before that when something else took the loading overlay down. The press shows that it was
    // refused, as one on a grey button does.
    if (!core.serviceAnswered()) {
        if (m_btnSpin) m_btnSpin->refusedFeedback();
        return;
    }
    // Offline play and free spins skip the balance check. Otherwise the balance must cover the
    // whole bet: 500 against a bet of 500 spins, 499 is refused.
    const bool allowed = core._bOffLine() || m_bFreeSpinMode || core._iUseMoeny() >= uint32_t(core._iBetMoney());
    if (!allowed) {
        // Unlocks the panel and ends auto spin before the message, since an automatic spin gets
        // here with the panel still locked from the one before.
        reset();
        ui::UIMsgBox::Show(
            core::CMessageLibrary::GetSystemMsg(core._isGemMachineMode() ? kNotEnoughDiamonds : kNotEnoughCoins));
        return;
    }
    // Locks the buttons before the action starts, so that no second press can come in between.
    core.setGameState(true);
    core.ActionStart();
}

void UIAllButton::reset() {
    if (m_gamecontrolstructure) m_gamecontrolstructure->setGameState(false);
    setAutoSpinOff();
}

// Does not stop a spin under way. It clears the flag the panel looks at when that spin ends, so
// the reels run out and no new spin follows.
void UIAllButton::setAutoSpinOff() {
    if (m_gamecontrolstructure) m_gamecontrolstructure->_bAutoSpin(false);
    setButtonActive(m_btnAutoSpin.get(), false);
}

// Also used by free mode and by the core, so the long-press trigger below is published without a
// real hold too.
void UIAllButton::setAutoSpinRun() {
    if (m_gamecontrolstructure) m_gamecontrolstructure->_bAutoSpin(true);
    setButtonActive(m_btnAutoSpin.get(), true);
    // If a spin is already running this returns at once, and the flag set above takes effect when
    // that spin ends. If money is short, the refusal clears the flag and hides the auto button
    // again.
    runSpin();
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::GAME_CONTROL_SPIN_LONG_PRESSURE_TRIGGER,
                                           core::ERecordStatus::COMPLETED);
}

void UIAllButton::onLongPressAutoSpinAck() {
    play(m_audioclipLongSpinEnd);
    setAutoSpinRun();
}

// A press on a greyed spin button gets neither effect nor sound.
void UIAllButton::doCohesionStart() {
    if (!m_btnSpin || !m_btnSpin->isInteractable()) return;
    if (m_goAutoSpinButtonFX) {
        // Switching off first makes the effect start afresh, even if it still lingers from an
        // earlier hold.
        m_goAutoSpinButtonFX->setActive(false);
        m_goAutoSpinButtonFX->setActive(true);
    }
    if (m_audioclipLongSpinStart) m_AudioPlayerLongSpinTemp = ui::SoundPlayer::PlaySound(m_audioclipLongSpinStart);
}

void UIAllButton::doCohesionEnd(float fTime) {
    if (fTime >= kAutoSpinHoldSeconds) {
        invoke([this] { hideHoldEffect(); }, kHoldEffectLinger);
    } else {
        hideHoldEffect();
    }
    // The start sound is cut off on release, and the player is dropped so that the next hold gets
    // its own.
    if (m_AudioPlayerLongSpinTemp && m_AudioPlayerLongSpinTemp->isPlaying()) m_AudioPlayerLongSpinTemp->Stop();
    m_AudioPlayerLongSpinTemp.reset();
}

void UIAllButton::hideHoldEffect() {
    if (m_goAutoSpinButtonFX) m_goAutoSpinButtonFX->setActive(false);
}

// Works only while the core can be stopped and auto spin is off. The state then moves to STOP, so
// a further press just plays the click sound.
void UIAllButton::clickStopBtn() {
    auto* core = m_gamecontrolstructure.get();
    if (core && core->_eStopState() == CGameControlStructure::EStopState::CAN_STOP && !core->_bAutoSpin()) {
        core->onPauseGame.raise();
        if (m_btnStop) m_btnStop->setInteractable(false);
        core->_eStopState(CGameControlStructure::EStopState::STOP);
    }
    play(m_audioclipSpin);
}

// During free spins the press only makes a sound, because those spins depend on auto spin to
// follow one another.
void UIAllButton::ClickAutoSpinBtn() {
    play(m_audioclipSpin);
    if (!m_bFreeSpinMode) setAutoSpinOff();
}

// Either flag puts the stop state back to CAN_STOP. Showing the button also frees it again, as
// clickStopBtn greys it after use.
void UIAllButton::switchStopBtn(bool flag) {
    if (m_gamecontrolstructure) m_gamecontrolstructure->_eStopState(CGameControlStructure::EStopState::CAN_STOP);
    setButtonActive(m_btnStop.get(), flag);
    if (flag && m_btnStop) m_btnStop->setInteractable(true);
}

void UIAllButton::runControlEnd() {
    if (m_gamecontrolstructure) m_gamecontrolstructure->setGameState(false);
    setButtonActive(m_btnStop.get(), false);
}

void UIAllButton::setBtnSpinRuning(bool bRunning) {
    if (m_btnSpin) m_btnSpin->setInteractable(!bRunning);
}

// The count is written even while the button is hidden, so it is up to date when shown.
void UIAllButton::showCustomize(bool _bShow, int iCount) {
    setButtonActive(m_btnCustomize.get(), _bShow);
    if (m_charCustomizeCount) m_charCustomizeCount->ShowWords(std::to_string(iCount));
}

void UIAllButton::setFreeMode(bool bOpen) {
    // Must be set before setAutoSpinRun, whose runSpin reads it to skip the balance check.
    m_bFreeSpinMode = bOpen;
    // The player cannot leave auto spin during free spins, so its button is greyed for that time.
    if (m_btnAutoSpin) m_btnAutoSpin->setInteractable(!bOpen);
    if (bOpen) {
        setAutoSpinRun();
    } else {
        setAutoSpinOff();
    }
}

}  // namespace slot

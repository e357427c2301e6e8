/*
 * Moves the core's bet up and down by _ileastBet() and keeps it between _iMinBet() and _iMaxBet().
 * The amount lives in the core, so init() must run before a step can do anything. Both buttons
 * share one CButtonClick and call runPlus() or runSubtract() on a click and repeatedly while held.
 * A step that reaches a limit goes through setBtnPlusEnabled() or setBtnSubtractEnabled(), and
 * refreshBtnStatus() then frees the buttons that can still move the bet.
 */
#include "slot/panel/UITotalBet.h"

#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "slot/Hooks.h"
#include "slot/core/CGameControlResources.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/show/CButtonClick.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

void showBetTitle(engine::Image* title, bool freeSpins) {
    if (!title) return;
    const char* name =
        freeSpins ? CGameControlResources::SPRITE_WORD_FREE_BET : CGameControlResources::SPRITE_WORD_TOTAL_BET;
    // If the sprite is not found, the old picture and its size stay.
    if (auto sprite = CGameControlResources::getSprite(name)) {
        title->setSprite(sprite);
        title->setNativeSize();
    }
}

void checkTaskLimit(CGameControlStructure& core, int32_t bet) {
    // With a required bet of 500, a bet of 400 passes true and a bet of 500 passes false. A
    // mission without a bet condition passes false for every bet.
    core.ShowTaskPrompt(LobbyMap::CGameMissionInfo::_instance()._bTaskIsSatisfyBet() &&
                        bet < LobbyMap::CGameMissionInfo::_instance()._iSatisfyBetVaule());
}

void UITotalBet::describe(engine::Type<UITotalBet>& type) {
    type.field("m_imageTotalBet", &UITotalBet::m_imageTotalBet)
        .field("m_imageTotalBetTitle", &UITotalBet::m_imageTotalBetTitle)
        .field("m_btnPlus", &UITotalBet::m_btnPlus)
        .field("m_btnSubtract", &UITotalBet::m_btnSubtract)
        .required("m_charBetMoney", &UITotalBet::m_charBetMoney)
        .method("runPlus", &UITotalBet::runPlus)
        .method("runSubtract", &UITotalBet::runSubtract);
}

// Meant to be called once, since each call adds another CButtonClick. The core is stored first
// because reset() at the end works through it.
void UITotalBet::init(CGameControlStructure& core) {
    m_gamecontrolstructure = &core;
    m_buttonclick = &object().addComponent<CButtonClick>();
    wireBetStep(*m_buttonclick, m_btnPlus.get(), *this, &UITotalBet::runPlus);
    wireBetStep(*m_buttonclick, m_btnSubtract.get(), *this, &UITotalBet::runSubtract);
    m_audioclipIncvrease = CGameControlResources::getSound(CGameControlResources::SOUND_ADD);
    m_audioclipIncvreaseEnd = CGameControlResources::getSound(CGameControlResources::SOUND_CANCEL);
    m_audioclipReduce = CGameControlResources::getSound(CGameControlResources::SOUND_LESS);
    reset();
}

void UITotalBet::reset() {
    // Both buttons go off first because refreshBtnStatus() can only switch a button on.
    if (m_btnPlus) m_btnPlus->setInteractable(false);
    if (m_btnSubtract) m_btnSubtract->setInteractable(false);
    if (m_gamecontrolstructure) m_gamecontrolstructure->_iBetMoney(m_gamecontrolstructure->_iBetMoney());
    refreshBtnStatus();
}

void UITotalBet::SetTextBetMoney() {
    if (m_charBetMoney && m_gamecontrolstructure) {
        m_charBetMoney->ShowWords(base::formatNumber(int64_t(m_gamecontrolstructure->_iBetMoney()), "N0"));
    }
}

void UITotalBet::setGameState(bool bRunning) {
    // Coming to rest does not free both buttons blindly: one whose limit is already reached stays
    // off.
    if (!bRunning) {
        refreshBtnStatus();
        return;
    }
    if (m_btnPlus) m_btnPlus->setInteractable(false);
    if (m_btnSubtract) m_btnSubtract->setInteractable(false);
}

void UITotalBet::setFreeSpinMode(bool bOpen) {
    if (!m_imageTotalBetTitle) return;
    showBetTitle(m_imageTotalBetTitle.get(), bOpen);
    if (!bOpen) SetTextBetMoney();
}

void UITotalBet::playSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip) ui::SoundPlayer::PlaySound(clip);
}

void UITotalBet::runPlus() {
    auto* core = m_gamecontrolstructure.get();
    // A held button repeats this call, so the step itself refuses to run once the button is no
    // longer interactable.
    if (!core || !m_btnPlus || !m_btnPlus->interactable()) return;
    if (core->_iBetMoney() < core->_iMaxBet()) {
        core->_iBetMoney(core->_iBetMoney() + core->_ileastBet());
        playSound(m_audioclipIncvrease);
        // With a largest bet of 1000 and a step of 300, 900 goes to 1200 here and is then set back
        // to 1000.
        if (core->_iBetMoney() >= core->_iMaxBet()) setBtnPlusEnabled();
    } else {
        setBtnPlusEnabled();
    }
    refreshBtnStatus();
}

void UITotalBet::runSubtract() {
    auto* core = m_gamecontrolstructure.get();
    if (!core || !m_btnSubtract || !m_btnSubtract->interactable()) return;
    if (core->_iBetMoney() > core->_iMinBet()) {
        core->_iBetMoney(core->_iBetMoney() - core->_ileastBet());
        playSound(m_audioclipReduce);
        // A step that lands on or passes the smallest bet stops there.
        if (core->_iBetMoney() <= core->_iMinBet()) setBtnSubtractEnabled();
    } else {
        setBtnSubtractEnabled();
    }
    refreshBtnStatus();
}

// Ends the climb at the largest bet: the end sound plays, the long press is cleared and the button
// is left enabled but not interactable. Callers have already checked the button and the core,
// which are used here without a test.
void UITotalBet::setBtnPlusEnabled() {
    playSound(m_audioclipIncvreaseEnd);
    if (m_buttonclick) m_buttonclick->_bLongPress(false);
    m_btnPlus->setEnabled(false);
    m_btnPlus->setEnabled(true);
    m_btnPlus->setInteractable(false);
    m_gamecontrolstructure->_iBetMoney(m_gamecontrolstructure->_iMaxBet());
}

void UITotalBet::setBtnSubtractEnabled() {
    playSound(m_audioclipIncvreaseEnd);
    if (m_buttonclick) m_buttonclick->_bLongPress(false);
    m_btnSubtract->setEnabled(false);
    m_btnSubtract->setEnabled(true);
    m_btnSubtract->setInteractable(false);
    m_gamecontrolstructure->_iBetMoney(m_gamecontrolstructure->_iMinBet());
}

// Frees a button only if the bet can still move its way: at the largest bet just the minus button
// comes on. It runs after every step, so the mission prompt follows the new bet as well.
void UITotalBet::refreshBtnStatus() {
    auto* core = m_gamecontrolstructure.get();
    if (!core) return;
    if (m_btnPlus && !m_btnPlus->interactable() && core->_iBetMoney() < core->_iMaxBet()) {
        m_btnPlus->setInteractable(true);
    }
    if (m_btnSubtract && !m_btnSubtract->interactable() && core->_iBetMoney() > core->_iMinBet()) {
        m_btnSubtract->setInteractable(true);
    }
    ::slot::checkTaskLimit(*core, core->_iBetMoney());
}

}  // namespace slot

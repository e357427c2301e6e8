/*
 * Builds the panel's parts when it wakes, hands them the core when it starts, and from then on
 * turns the core's panel operations into calls on those parts. A part that could not be made stays
 * null and its calls are skipped. Locking and unlocking for a spin goes through setGameState,
 * which reaches the spin button, the bet selector and the home button together. Free spins borrow
 * the same parts: they fix the bet, force auto spin on and show the tip until the end flag is
 * seen.
 */
#include "slot/panel/CGameControlPanel.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "slot/freespin/CLobbyFreeSpinMgr.h"
#include "slot/mission/UITaskUnit.h"
#include "slot/panel/UIFreeSpinCongeratulations.h"

namespace slot {

namespace {

// A null object gives a null reference, so a part that was not made needs no special handling by
// the caller.
template <class T>
engine::Ref<T> findLive(engine::Object* made) {
    return made ? made->getComponent<T>() : nullptr;
}

}  // namespace

void CGameControlPanel::describe(engine::Type<CGameControlPanel>& type) {
    type.base<CGameControlStructure>()
        .field("m_templateAllButton", &CGameControlPanel::m_templateAllButton)
        .field("m_v3UIAllButton", &CGameControlPanel::m_v3UIAllButton)
        .field("m_templateInfo", &CGameControlPanel::m_templateInfo)
        .field("m_v3UIInfo", &CGameControlPanel::m_v3UIInfo)
        .field("m_templateWin", &CGameControlPanel::m_templateWin)
        .field("m_v3UIWin", &CGameControlPanel::m_v3UIWin)
        .field("m_templateFreeSpinTip", &CGameControlPanel::m_templateFreeSpinTip)
        .field("m_v3UIFreeSpin", &CGameControlPanel::m_v3UIFreeSpin)
        .field("m_uiallbutton", &CGameControlPanel::m_uiallbutton)
        .field("m_uiinfo", &CGameControlPanel::m_uiinfo)
        .field("m_uiwin", &CGameControlPanel::m_uiwin)
        .field("m_freeSpinTip", &CGameControlPanel::m_freeSpinTip);
}

void CGameControlPanel::Awake() {
    CGameControlStructure::Awake();
    createSubPanels();
}

void CGameControlPanel::createSubPanels() {
    m_uiinfo = findLive<UIInfo>(createUnderBackground(m_templateInfo, m_v3UIInfo));
    m_uiwin = findLive<UIWin>(createUnderBackground(m_templateWin, m_v3UIWin));
    m_uiTaskUnit = findLive<UITaskUnit>(createUnderBackground(m_instanceUiTaskUnit, m_v3UITask));
    createBetSelector();
    m_uiallbutton = findLive<UIAllButton>(createUnderBackground(m_templateAllButton, m_v3UIAllButton));
    m_freeSpinTip = findLive<UIFreeSpinTip>(createUnderBackground(m_templateFreeSpinTip, m_v3UIFreeSpin));
}

// Runs after Awake has made the parts. Until the button block gets the core here, its runSpin
// returns without doing anything.
void CGameControlPanel::Start() {
    if (m_uiallbutton) m_uiallbutton->init(*this);
    if (m_uiinfo) m_uiinfo->init();
    if (auto* task = m_uiTaskUnit.get()) {
        missionHandOver().initTaskPanel(*task);
        SetTask(task);
    }
    initBetSelector();
    if (m_uiwin) m_uiwin->init(iWinMoney());
    if (m_freeSpinTip) m_freeSpinTip->init();
}

void CGameControlPanel::OnDestroy() {
    missionHandOver().killFade();
    CGameControlStructure::OnDestroy();
}

void CGameControlPanel::gamehelp(GameHelp* help) {
    if (m_uiinfo) m_uiinfo->setGameHelp(help);
}

void CGameControlPanel::showCustomize(bool _bShow, int iCount) {
    if (m_uiallbutton) m_uiallbutton->showCustomize(_bShow, iCount);
}

void CGameControlPanel::SetSpinStatusToPlaying() {
    setGameState(true);
    // The bool version declared in this class hides the base's overload of the same name, so the
    // call has to be qualified.
    CGameControlStructure::setGameState(GameState::PLAYING);
}

void CGameControlPanel::clickSpin() {
    if (m_uiallbutton) m_uiallbutton->clickSpinBtn();
}

void CGameControlPanel::setStopSpin() {
    if (m_uiallbutton) m_uiallbutton->setAutoSpinOff();
}

void CGameControlPanel::startAutoSpin() {
    if (m_uiallbutton) m_uiallbutton->setAutoSpinRun();
}

void CGameControlPanel::switchStopBtn(bool flag) {
    if (m_uiallbutton) m_uiallbutton->switchStopBtn(flag);
}

// The amount is added to the core's win, and the counter shows the resulting sum, not the amount
// passed in.
void CGameControlPanel::setTotalWin(int32_t money) {
    AddWinMoney(money);
    if (m_uiwin) m_uiwin->setTxtMoney(iWinMoney());
}

// True locks and false unlocks. The button block calls back into this through the core when it
// starts, refuses or ends a spin.
void CGameControlPanel::setGameState(bool bRunning) {
    setSpinGameState(bRunning);
    setBetGameState(bRunning);
    setBtnHomeEnable(!bRunning);
}

void CGameControlPanel::setSpinGameState(bool bRunning) {
    if (m_uiallbutton) m_uiallbutton->setBtnSpinRuning(bRunning);
}

// With auto spin on, the next spin is tried without unlocking the panel in between; if the money
// no longer suffices, runSpin unlocks it and turns auto spin off. Otherwise the block unlocks the
// panel and hides the stop button.
void CGameControlPanel::runControlEnd() {
    if (!m_uiallbutton) return;
    if (_bAutoSpin()) {
        m_uiallbutton->runSpin();
    } else {
        m_uiallbutton->runControlEnd();
    }
}

UITools::UIModifiedCharGenerator* CGameControlPanel::getWinMoney() {
    return m_uiwin ? m_uiwin->charMoney() : nullptr;
}

void CGameControlPanel::setFreeSpin(bool bOpen) {
    if (bOpen) {
        // The free bet must be in the core before the button block enters free mode, because
        // setFreeMode(true) turns auto spin on and may start the first spin at once.
        _iBetMoney(int32_t(freeSpinInfo().m_uintBet));
        setBetFreeSpinMode(true);
        if (m_uiallbutton) m_uiallbutton->setFreeMode(true);
        if (m_freeSpinTip) {
            m_freeSpinTip->setFreeMode(true);
            m_freeSpinTip->setFreeSpinCount(CFreeSpinInfo::_byteFreeSpin());
        }
        return;
    }
    // Leaving free mode also turns auto spin off, so no further spin follows by itself.
    if (m_uiallbutton) m_uiallbutton->setFreeMode(false);
    if (m_freeSpinTip) m_freeSpinTip->setFreeMode(false);
    // The end dialog leads to the lobby, but a player who closes it plays on: at a bet of the machine again.
    if (m_freeSpinTip) m_freeSpinTip->init();
    // The core gets its bet back first, since the selector's reset reads the bet from the core.
    setBet();
    setBetFreeSpinMode(false);
    resetBetSelector();
}

// The count is refreshed on each call while the tip is in use; the closing steps below run only
// when the end flag is set.
void CGameControlPanel::refreshFreeSpinAndShowCongeratulation() {
    if (m_freeSpinTip && m_freeSpinTip->_bShowView()) m_freeSpinTip->setFreeSpinCount(CFreeSpinInfo::_byteFreeSpin());
    auto& info = freeSpinInfo();
    if (!info.m_bReadyEndFreeSpin) return;
    // Cleared before the closing steps, so a later call does not leave free mode or open the
    // dialog a second time.
    info.m_bReadyEndFreeSpin = false;
    setFreeSpin(false);
    CLobbyFreeSpinMgr::_instaince().refreshUI();
    UIFreeSpinCongeratulations::openUIFreeSpinCongeratulation(info.m_iWinScoreByFreeSpin);
}

// Resetting the button block turns auto spin off and unlocks the panel, so the player starts the
// first spin after a new mission by hand.
void CGameControlPanel::startNewMission() {
    CGameControlStructure::startNewMission();
    resetBetSelector();
    if (m_uiallbutton) m_uiallbutton->reset();
    setControlStateInit();
}

}  // namespace slot

#include "slot/panel/CGameControlMgr.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "slot/Hooks.h"
#include "slot/freespin/CLobbyFreeSpinMgr.h"
#include "slot/mission/UITaskUnit.h"
#include "slot/panel/UIAllButton.h"
#include "slot/panel/UIFreeSpinCongeratulations.h"
#include "slot/panel/UIFreeSpinTip.h"
#include "slot/panel/UIInfo.h"
#include "slot/panel/UITotalBet.h"
#include "slot/show/UIWin.h"

namespace slot {

namespace {

template <class T>
engine::Ref<T> findLive(engine::Object* made) {
    return made ? made->getComponent<T>() : nullptr;
}

}  // namespace

void CGameControlMgr::describe(engine::Type<CGameControlMgr>& type) {
    type.base<CGameControlStructure>()
        .field("m_templateAllButton", &CGameControlMgr::m_templateAllButton)
        .field("m_v3UIAllButton", &CGameControlMgr::m_v3UIAllButton)
        .field("m_templateInfo", &CGameControlMgr::m_templateInfo)
        .field("m_v3UIInfo", &CGameControlMgr::m_v3UIInfo)
        .field("m_templateTotalBet", &CGameControlMgr::m_templateTotalBet)
        .field("m_v3UITotalBet", &CGameControlMgr::m_v3UITotalBet)
        .field("m_templateWin", &CGameControlMgr::m_templateWin)
        .field("m_v3UIWin", &CGameControlMgr::m_v3UIWin)
        .field("m_templateFreeSpinTip", &CGameControlMgr::m_templateFreeSpinTip)
        .field("m_v3UIFreeSpin", &CGameControlMgr::m_v3UIFreeSpin)
        .field("m_uiallbutton", &CGameControlMgr::m_uiallbutton)
        .field("m_uiinfo", &CGameControlMgr::m_uiinfo)
        .field("m_uitotalbet", &CGameControlMgr::m_uitotalbet)
        .field("m_uiwin", &CGameControlMgr::m_uiwin)
        .field("m_freeSpinTip", &CGameControlMgr::m_freeSpinTip);
}

void CGameControlMgr::Awake() {
    CGameControlStructure::Awake();
    createSubPanels();
}

void CGameControlMgr::createSubPanels() {
    m_uiinfo = findLive<UIInfo>(createUnderBackground(m_templateInfo, m_v3UIInfo));
    m_uiwin = findLive<UIWin>(createUnderBackground(m_templateWin, m_v3UIWin));
    m_uiTaskUnit_ = findLive<UITaskUnit>(createUnderBackground(m_instanceUiTaskUnit, m_v3UITask));
    m_uitotalbet = findLive<UITotalBet>(createUnderBackground(m_templateTotalBet, m_v3UITotalBet));
    m_uiallbutton = findLive<UIAllButton>(createUnderBackground(m_templateAllButton, m_v3UIAllButton));
    m_freeSpinTip = findLive<UIFreeSpinTip>(createUnderBackground(m_templateFreeSpinTip, m_v3UIFreeSpin));
}

void CGameControlMgr::Start() {
    if (m_uiallbutton) m_uiallbutton->init(*this);
    if (m_uiinfo) m_uiinfo->init();
    if (auto* task = m_uiTaskUnit_.get()) {
        engine::Ref<CGameControlStructure> self(this);
        task->init(
            [self] {
                if (self) self->checkWaitWorkListData();
            },
            LobbyMap::CGameMissionInfo::_instance()._getMission());
        SetTask(task);
    }
    if (m_uitotalbet) m_uitotalbet->init(*this);
    if (m_uiwin) m_uiwin->init(iWinMoney());
    if (m_freeSpinTip) m_freeSpinTip->init();
}

void CGameControlMgr::OnDestroy() {
    m_sequenceNewMissionAni.kill();
    CGameControlStructure::OnDestroy();
}

void CGameControlMgr::gamehelp(GameHelp* help) {
    if (m_uiinfo) m_uiinfo->setGameHelp(help);
}

engine::Button* CGameControlMgr::GetButton(EButtonType type) const {
    auto* buttons = m_uiallbutton.get();
    switch (type) {
        case EButtonType::SPIN:
            return buttons ? buttons->spinButton() : nullptr;
        case EButtonType::PLUS:
            return m_uitotalbet ? m_uitotalbet->plusButton() : nullptr;
        case EButtonType::SUB:
            return m_uitotalbet ? m_uitotalbet->minusButton() : nullptr;
        case EButtonType::INFO:
            return m_uiinfo ? m_uiinfo->button() : nullptr;
        case EButtonType::STOP:
            return buttons ? buttons->stopButton() : nullptr;
        case EButtonType::AUTOSTP:
            return buttons ? buttons->autoSpinButton() : nullptr;
        case EButtonType::CUSTOMIZE:
            return buttons ? buttons->customizeButton() : nullptr;
        case EButtonType::Mission:
            return nullptr;
    }
    return nullptr;
}

void CGameControlMgr::showCustomize(bool _bShow, int iCount) {
    if (m_uiallbutton) m_uiallbutton->showCustomize(_bShow, iCount);
}

void CGameControlMgr::SetSpinStatusToPlaying() {
    setGameState(true);
    CGameControlStructure::setGameState(GameState::PLAYING);
}

void CGameControlMgr::clickSpin() {
    if (m_uiallbutton) m_uiallbutton->clickSpinBtn();
}

void CGameControlMgr::fixTotalWin(int32_t money) {
    SetWinMoney(money);
    if (m_uiwin) m_uiwin->setTxtMoney(iWinMoney());
}

void CGameControlMgr::setStopSpin() {
    if (m_uiallbutton) m_uiallbutton->setAutoSpinOff();
}

void CGameControlMgr::startAutoSpin() {
    if (m_uiallbutton) m_uiallbutton->setAutoSpinRun();
}

void CGameControlMgr::switchStopBtn(bool flag) {
    if (m_uiallbutton) m_uiallbutton->switchStopBtn(flag);
}

void CGameControlMgr::setTotalWin(int32_t money) {
    AddWinMoney(money);
    if (m_uiwin) m_uiwin->setTxtMoney(iWinMoney());
}

void CGameControlMgr::setGameState(bool bRunning) {
    setSpinGameState(bRunning);
    setBetGameState(bRunning);
    setBtnHomeEnable(!bRunning);
}

void CGameControlMgr::setSpinGameState(bool bRunning) {
    if (m_uiallbutton) m_uiallbutton->setBtnSpinRuning(bRunning);
}

void CGameControlMgr::setBetGameState(bool bRunning) {
    if (m_uitotalbet) m_uitotalbet->setGameState(bRunning);
}

void CGameControlMgr::runControlEnd() {
    if (!m_uiallbutton) return;
    if (_bAutoSpin()) {
        m_uiallbutton->runSpin();
    } else {
        m_uiallbutton->runControlEnd();
    }
}

UITools::UIModifiedCharGenerator* CGameControlMgr::getWinMoney() {
    return m_uiwin ? m_uiwin->charMoney() : nullptr;
}

void CGameControlMgr::setMoneyText() {
    if (m_uitotalbet) m_uitotalbet->SetTextBetMoney();
}

void CGameControlMgr::setFreeSpin(bool bOpen) {
    if (bOpen) {
        _iBetMoney(int32_t(freeSpinInfo().m_uintBet));
        if (m_uitotalbet) m_uitotalbet->setFreeSpinMode(true);
        if (m_uiallbutton) m_uiallbutton->setFreeMode(true);
        if (m_freeSpinTip) {
            m_freeSpinTip->setFreeMode(true);
            m_freeSpinTip->setFreeSpinCount(CFreeSpinInfo::_byteFreeSpin());
        }
        return;
    }
    if (m_uiallbutton) m_uiallbutton->setFreeMode(false);
    if (m_freeSpinTip) m_freeSpinTip->setFreeMode(false);
    // The end dialog leads to the lobby, but a player who closes it plays on: at a bet of the machine again.
    if (m_freeSpinTip) m_freeSpinTip->init();
    setBet();
    if (m_uitotalbet) {
        m_uitotalbet->setFreeSpinMode(false);
        m_uitotalbet->reset();
    }
}

void CGameControlMgr::refreshFreeSpinAndShowCongeratulation() {
    if (m_freeSpinTip && m_freeSpinTip->_bShowView()) m_freeSpinTip->setFreeSpinCount(CFreeSpinInfo::_byteFreeSpin());
    auto& info = freeSpinInfo();
    if (!info.m_bReadyEndFreeSpin) return;
    info.m_bReadyEndFreeSpin = false;
    setFreeSpin(false);
    CLobbyFreeSpinMgr::_instaince().refreshUI();
    UIFreeSpinCongeratulations::openUIFreeSpinCongeratulation(info.m_iWinScoreByFreeSpin);
}

void CGameControlMgr::startNewMission() {
    CGameControlStructure::startNewMission();
    if (m_uitotalbet) m_uitotalbet->reset();
    if (m_uiallbutton) m_uiallbutton->reset();
    setControlStateInit();
}

}  // namespace slot

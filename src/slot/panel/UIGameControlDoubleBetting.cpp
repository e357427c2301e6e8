#include "slot/panel/UIGameControlDoubleBetting.h"

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "slot/freespin/CLobbyFreeSpinMgr.h"
#include "slot/mission/UITaskUnit.h"
#include "slot/panel/UIFreeSpinCongeratulations.h"

namespace slot {

namespace {
template <class T>
engine::Ref<T> findLive(engine::Object* made) {
    return made ? made->getComponent<T>() : nullptr;
}
}  // namespace

void UIGameControlDoubleBetting::describe(engine::Type<UIGameControlDoubleBetting>& type) {
    type.base<CGameControlStructure>()
        .field("m_templateAllButton", &UIGameControlDoubleBetting::m_templateAllButton)
        .field("m_v3UIAllButton", &UIGameControlDoubleBetting::m_v3UIAllButton)
        .field("m_templateInfo", &UIGameControlDoubleBetting::m_templateInfo)
        .field("m_v3UIInfo", &UIGameControlDoubleBetting::m_v3UIInfo)
        .field("m_templateTotalDoubleBet", &UIGameControlDoubleBetting::m_templateTotalDoubleBet)
        .field("m_v3UITotalDoubleBet", &UIGameControlDoubleBetting::m_v3UITotalDoubleBet)
        .field("m_templateWin", &UIGameControlDoubleBetting::m_templateWin)
        .field("m_v3UIWin", &UIGameControlDoubleBetting::m_v3UIWin)
        .field("m_templateFreeSpinTip", &UIGameControlDoubleBetting::m_templateFreeSpinTip)
        .field("m_v3UIFreeSpin", &UIGameControlDoubleBetting::m_v3UIFreeSpin);
}

void UIGameControlDoubleBetting::Awake() {
    CGameControlStructure::Awake();
    m_uiinfo = findLive<UIInfo>(createUnderBackground(m_templateInfo, m_v3UIInfo));
    m_uiwin = findLive<UIWin>(createUnderBackground(m_templateWin, m_v3UIWin));
    m_uiTaskUnit_ = findLive<UITaskUnit>(createUnderBackground(m_instanceUiTaskUnit, m_v3UITask));
    m_uitotaldoublebet =
        findLive<UITotalDoubleBet>(createUnderBackground(m_templateTotalDoubleBet, m_v3UITotalDoubleBet));
    m_uiallbutton = findLive<UIAllButton>(createUnderBackground(m_templateAllButton, m_v3UIAllButton));
    m_freeSpinTip = findLive<UIFreeSpinTip>(createUnderBackground(m_templateFreeSpinTip, m_v3UIFreeSpin));
    m_bInit = true;
    if (m_goDoubleBet) initDoubleBet();
}

void UIGameControlDoubleBetting::Start() {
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
    if (m_uiwin) m_uiwin->init(iWinMoney());
    if (m_freeSpinTip) m_freeSpinTip->init();
}

void UIGameControlDoubleBetting::setDoubleBet(engine::Object* _go) {
    m_goDoubleBet = _go;
    if (m_bInit && _go) initDoubleBet();
}

void UIGameControlDoubleBetting::initDoubleBet() {
    if (!m_uitotaldoublebet || m_bDoubleBetReady) return;
    m_bDoubleBetReady = true;
    m_uitotaldoublebet->init(*this);
    m_uitotaldoublebet->instantiateDoubleBet(m_goDoubleBet.get());
}

int32_t UIGameControlDoubleBetting::_iLeft() const {
    const auto& parts = _iArrBetMoney();
    return parts && parts->size() == 2 ? (*parts)[0] : 0;
}
int32_t UIGameControlDoubleBetting::_iRight() const {
    const auto& parts = _iArrBetMoney();
    return parts && parts->size() == 2 ? (*parts)[1] : 0;
}
void UIGameControlDoubleBetting::_iLeft(int32_t value) {
    setPart(0, value);
}
void UIGameControlDoubleBetting::_iRight(int32_t value) {
    setPart(1, value);
}

void UIGameControlDoubleBetting::setPart(size_t index, int32_t value) {
    auto parts = _iArrBetMoney().value_or(std::vector<int32_t>{0, 0});
    if (parts.size() != 2) parts = {0, 0};
    parts[index] = value;
    _iArrBetMoney(parts);
    if (m_uitotaldoublebet) m_uitotaldoublebet->SetTextBetMoney();
}

void UIGameControlDoubleBetting::gamehelp(GameHelp* help) {
    if (m_uiinfo) m_uiinfo->setGameHelp(help);
}
void UIGameControlDoubleBetting::showCustomize(bool _bShow, int iCount) {
    if (m_uiallbutton) m_uiallbutton->showCustomize(_bShow, iCount);
}
void UIGameControlDoubleBetting::SetSpinStatusToPlaying() {
    setGameState(true);
    CGameControlStructure::setGameState(GameState::PLAYING);
}
void UIGameControlDoubleBetting::clickSpin() {
    if (m_uiallbutton) m_uiallbutton->clickSpinBtn();
}
void UIGameControlDoubleBetting::setStopSpin() {
    if (m_uiallbutton) m_uiallbutton->setAutoSpinOff();
}
void UIGameControlDoubleBetting::startAutoSpin() {
    if (m_uiallbutton) m_uiallbutton->setAutoSpinRun();
}
void UIGameControlDoubleBetting::switchStopBtn(bool flag) {
    if (m_uiallbutton) m_uiallbutton->switchStopBtn(flag);
}
void UIGameControlDoubleBetting::setTotalWin(int32_t money) {
    AddWinMoney(money);
    if (m_uiwin) m_uiwin->setTxtMoney(iWinMoney());
}
void UIGameControlDoubleBetting::setGameState(bool bRunning) {
    setSpinGameState(bRunning);
    setBetGameState(bRunning);
    setBtnHomeEnable(!bRunning);
}
void UIGameControlDoubleBetting::setSpinGameState(bool bRunning) {
    if (m_uiallbutton) m_uiallbutton->setBtnSpinRuning(bRunning);
}
void UIGameControlDoubleBetting::setBetGameState(bool bRunning) {
    if (m_uitotaldoublebet) m_uitotaldoublebet->setGameState(bRunning);
}
void UIGameControlDoubleBetting::runControlEnd() {
    if (!m_uiallbutton) return;
    if (_bAutoSpin()) {
        m_uiallbutton->runSpin();
    } else {
        m_uiallbutton->runControlEnd();
    }
}
UITools::UIModifiedCharGenerator* UIGameControlDoubleBetting::getWinMoney() {
    return m_uiwin ? m_uiwin->charMoney() : nullptr;
}
void UIGameControlDoubleBetting::setMoneyText() {
    if (m_uitotaldoublebet && m_bDoubleBetReady) m_uitotaldoublebet->SetTextBetMoney();
}
void UIGameControlDoubleBetting::setFreeSpin(bool bOpen) {
    if (bOpen) {
        _iBetMoney(int32_t(freeSpinInfo().m_uintBet));
        if (m_uitotaldoublebet) m_uitotaldoublebet->setFreeSpinMode(true);
        if (m_uiallbutton) m_uiallbutton->setFreeMode(true);
        if (m_freeSpinTip) {
            m_freeSpinTip->setFreeMode(true);
            m_freeSpinTip->setFreeSpinCount(CFreeSpinInfo::_byteFreeSpin());
        }
        return;
    }
    if (m_uiallbutton) m_uiallbutton->setFreeMode(false);
    if (m_freeSpinTip) m_freeSpinTip->setFreeMode(false);
    // As the standard panel: a player who closes the end dialog plays on at a bet of the machine.
    if (m_freeSpinTip) m_freeSpinTip->init();
    setBet();
    if (m_uitotaldoublebet) {
        m_uitotaldoublebet->setFreeSpinMode(false);
        if (m_bDoubleBetReady) m_uitotaldoublebet->reset();
    }
}
void UIGameControlDoubleBetting::refreshFreeSpinAndShowCongeratulation() {
    if (m_freeSpinTip && m_freeSpinTip->_bShowView()) m_freeSpinTip->setFreeSpinCount(CFreeSpinInfo::_byteFreeSpin());
    auto& info = freeSpinInfo();
    if (!info.m_bReadyEndFreeSpin) return;
    info.m_bReadyEndFreeSpin = false;
    setFreeSpin(false);
    CLobbyFreeSpinMgr::_instaince().refreshUI();
    UIFreeSpinCongeratulations::openUIFreeSpinCongeratulation(info.m_iWinScoreByFreeSpin);
}
void UIGameControlDoubleBetting::startNewMission() {
    CGameControlStructure::startNewMission();
    base::log::write(base::LogType::Log, "DoubleBet startNewMission");
    if (m_uitotaldoublebet) m_uitotaldoublebet->reset();
    if (m_uiallbutton) m_uiallbutton->reset();
    setControlStateInit();
}

}  // namespace slot

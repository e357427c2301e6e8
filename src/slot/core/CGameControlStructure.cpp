/*
 * Runs a spin from its start to its end and keeps the wallet, the bet and the after-spin work in
 * order. ActionStart takes the bet and enters PLAYING; startWashPoint counts the win up;
 * completeBrushMoney settles the money and hands over to the mission task or to the queue of
 * waiting work. setControlStateInit returns to NO_ACTION and counts a free spin. The static
 * functions reach the live core through SceneSingleton and cope with there being none.
 */
#include "slot/core/CGameControlStructure.h"

#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/map/MapMgr.h"

#include "base/Log.h"
#include "base/ServiceHardSocket.h"
#include "base/protocol/GameMessages.h"
#include "core/player/CPlayerMgr.h"
#include "core/resources/ResourceManager.h"
#include "engine/app/RestPace.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "slot/Hooks.h"
#include "slot/core/CGameControlResources.h"
#include "slot/mission/CGameControlMission.h"
#include "slot/mission/UITaskUnit.h"
#include "ui/Hooks.h"

namespace slot {

namespace {

namespace protocol = base::protocol;

}  // namespace

// The string keys are separate from the members they bind, so renaming a member leaves its key as
// it was. Most of these references are tested for null before use.
void CGameControlStructure::describe(engine::Type<CGameControlStructure>& type) {
    type.field("m_instanceUiTaskUnit", &CGameControlStructure::m_instanceUiTaskUnit)
        .field("m_instanceMissionTarget", &CGameControlStructure::m_instanceMissionTarget)
        .required("m_imageBg", &CGameControlStructure::m_imageBg)
        .field("m_v3UITask", &CGameControlStructure::m_v3UITask)
        .field("m_uiTaskUnit", &CGameControlStructure::m_uiTaskUnit)
        .field("m_canvasMask", &CGameControlStructure::m_canvasMask)
        .field("m_canvas", &CGameControlStructure::m_canvas)
        .field("m_goResource", &CGameControlStructure::m_goResource)
        .field("m_effectTemplates", &CGameControlStructure::m_effectTemplates)
        .field("m_cnimationcurveFlash", &CGameControlStructure::m_cnimationcurveFlash)
        .field("m_cnimationcurveBrushMoney", &CGameControlStructure::m_cnimationcurveBrushMoney);
}

CGameControlStructure::CGameControlStructure() = default;
CGameControlStructure::~CGameControlStructure() = default;

// ---- Class-wide ----

CGameControlStructure* CGameControlStructure::_gamecontrolstructure() {
    return engine::SceneSingleton<CGameControlStructure>::live();
}

// ActionStart turns this on and setControlStateInit turns it off, so it also holds during the
// count-up and the after-spin work. CBuyGiftAmount relies on it to hold back a final amount;
// without a live core it is false.
bool CGameControlStructure::isPlaying() {
    const auto* live = _gamecontrolstructure();
    return live && live->m_stateGameState == GameState::PLAYING;
}

void CGameControlStructure::onExit() {
    if (!_gamecontrolstructure() || !hooks().gameToolbarExists()) return;
    hooks().exitToLobby();
}

void CGameControlStructure::addWaitWork(EDisplayType eDisplayType, EProcessType eExitType, std::string sShowValue,
                                        WaitWork::OnEndBundleLoad onendbundleload) {
    // The queue is class-wide, so work can be added with no live core. An idle core runs it at
    // once; during a spin it waits until checkWaitWorkListData.
    CWaitWorkQueue::add({eDisplayType, eExitType, std::move(sShowValue), std::move(onendbundleload)});
    auto* live = _gamecontrolstructure();
    if (live && live->m_stateGameState == GameState::NO_ACTION) live->m_waitWork->runNext();
}

void CGameControlStructure::RevPlayerGiftSuccess(const base::ByteArray& data) {
    if (auto* live = _gamecontrolstructure()) live->m_buyGiftAmount->RevPlayerGiftSuccess(data);
}

// ---- Wallet and bet ----

bool CGameControlStructure::_isGemMachineMode() const {
    return LobbyMap::CGameMissionInfo::_instance()._isGemMahcineMode();
}

bool CGameControlStructure::_bOffLine() const {
    return flow::GameNetworkMgr::_bOffline;
}

bool CGameControlStructure::serviceAnswered() const {
    // Offline play counts as answered, since no login data is waited for there.
    return _bOffLine() || flow::GameNetworkMgr::revLoginData();
}

// The getter and the setter below must choose the counter by the same test, or a spin would read
// one wallet and write the other.
uint32_t CGameControlStructure::_iUseMoeny() const {
    auto& player = core::CPlayerMgr::instance();
    return _isGemMachineMode() ? player._iGamePoint() : player._iMoney();
}

void CGameControlStructure::_iUseMoeny(uint32_t money) {
    auto& player = core::CPlayerMgr::instance();
    if (_isGemMachineMode()) {
        player.set_iGamePoint(money);
    } else {
        player.set_iMoney(money);
    }
}

void CGameControlStructure::_iBetMoney(int32_t bet) {
    m_bet._iBetMoney(bet);
    setMoneyText();
}

void CGameControlStructure::setBet() {
    // Writes the bet inside m_bet directly, so unlike the _iBetMoney setter it does not refresh
    // the money text.
    m_bet.readLimits();
}

// ---- Waking, stepping, destruction ----

void CGameControlStructure::Awake() {
    m_scorecorrection = std::make_unique<CScoreCorrection>(*m_buyGiftAmount);
    engine::SceneSingleton<CGameControlStructure>::claim(*this);
    // OnDestroy removes this delegate by building it again from the same object and method, so the
    // two places must stay alike.
    core::CBlackBoardMode::addDelegate(
        core::CBlackBoardMode::DelegateStatusUpdate::member(m_waitWork.get(), &CWaitWorkQueue::DelegateStatusUpdate));
    // Must come before the count-up is made, because its links fetch SOUND_BRUSH from this
    // library.
    if (m_goResource) CGameControlResources::addResource(*m_goResource);
    // The count-up reaches the wallet through these lambdas, so the mode decides between money and
    // diamonds at each call. They capture this, so the count-up must not be used after the core is
    // gone.
    m_countUp = std::make_unique<CWinCountUp>(
        CWinCountUp::Links{[this] { return _iUseMoeny(); }, [this](uint32_t money) { _iUseMoeny(money); },
                           [this] { return getWinMoney(); }, [this] { completeBrushMoney(); },
                           CGameControlResources::getSound(CGameControlResources::SOUND_BRUSH)},
        m_cnimationcurveFlash, m_cnimationcurveBrushMoney, m_iWinMoney);
    m_controlMission = std::make_unique<CGameControlMission>(*this);
    m_controlMission->setCurrentLevelStar(LobbyMap::CGameMissionInfo::_instance()._iCurrentLevel(),
                                          LobbyMap::CGameMissionInfo::_instance()._iCurrentStar());
    setBet();
    if (m_canvasMask) {
        m_canvasMask->setWorldCamera(ui::hooks().lobbyCamera());
        m_canvasMask->object().setActive(false);
    }
}

void CGameControlStructure::Update() {
    // Turning reels and counting wins are drawn every frame, also under auto spin with no hand on the screen.
    if (m_stateGameState == GameState::PLAYING) engine::RestPace::holdFullPace();
    // m_countUp and m_controlMission are made in Awake, hence the tests; m_waitWork is used
    // untested and has to exist before that.
    if (m_countUp) m_countUp->tick();
    m_waitWork->tick(world().clock().deltaTime());
    if (m_controlMission) m_controlMission->tick();
}

void CGameControlStructure::OnDestroy() {
    core::CBlackBoardMode::removeDelegate(
        core::CBlackBoardMode::DelegateStatusUpdate::member(m_waitWork.get(), &CWaitWorkQueue::DelegateStatusUpdate));
    CGameControlResources::clearResource();
    // The handlers are dropped before the count-up is finished below, so an event raised during
    // the rest of the teardown reaches nobody.
    onPauseGame.clear();
    onWashScoreEnd.clear();
    onStartGame.clear();
    // The waiting items are shared by the class and would otherwise outlive this core.
    CWaitWorkQueue::clear();
    if (m_scorecorrection) m_scorecorrection->DoDestory();
    if (m_countUp) m_countUp->finish();
    engine::SceneSingleton<CGameControlStructure>::release(*this);
    // The live mission belongs to this core and goes with it.
    if (m_controlMission && CGameControlMission::_controlMisson() == m_controlMission.get()) {
        CGameControlMission::DoDestory();
    }
    m_controlMission.reset();
    // 0 means that no level was passed. The number is set back to 0 afterwards, so a later
    // teardown does not apply the same level again.
    if (const int32_t passed = LobbyMap::CGameMissionInfo::_instance()._iGamePassLevel(); passed != 0) {
        if (auto* map = LobbyMap::MapMgr::_Instance()) map->UpdateLevels(passed, {}, true);
        LobbyMap::CGameMissionInfo::_instance().set_iGamePassLevel(0);
    }
}

// ---- Requests and the spin ----

void CGameControlStructure::SetCanvasCamera(engine::Component* camera) {
    if (m_canvas) m_canvas->setWorldCamera(camera);
}

void CGameControlStructure::SetTask(CGameTask* task) {
    m_gameTask = task;
}

void CGameControlStructure::ShowTaskPrompt(bool bFlag) {
    if (auto* task = uiTaskUnit()) task->showTaskPrompt(bFlag);
}

void CGameControlStructure::ShowMask(bool bOpen) {
    if (m_canvasMask) m_canvasMask->object().setActive(bOpen);
}

bool CGameControlStructure::maskShown() const {
    return m_canvasMask && m_canvasMask->object().activeSelf();
}

void CGameControlStructure::setBtnHomeEnable(bool bOpen) {
    if (hooks().gameToolbarExists()) hooks().setBtnHomeEnable(bOpen);
}

UITaskUnit* CGameControlStructure::uiTaskUnit() const {
    return m_uiTaskUnit.get();
}

UITaskUnit* CGameControlStructure::uiNewTask() const {
    return m_missionHandOver.uiNewTask();
}
CMissionTarget* CGameControlStructure::missionTarget() const {
    return m_missionHandOver.missionTarget();
}

// The start handlers run while isPlaying() is still false and the bet is still in the wallet; the
// deduction and the change to PLAYING follow.
void CGameControlStructure::ActionStart() {
    m_scorecorrection->clearGameResult();
    if (onStartGame.empty()) {
        base::log::write(base::LogType::Warning, "未提供任何開始方式");
    } else {
        onStartGame.raise();
    }
    // With 1000 in the wallet and a bet of 100, 900 remain. Offline play and free spins leave the
    // 1000 untouched.
    if (!_bOffLine() && !m_freeSpinInfo.m_bFreeSpinMode) _iUseMoeny(_iUseMoeny() - uint32_t(_iBetMoney()));
    m_stateGameState = GameState::PLAYING;
    if (m_gameTask) m_gameTask->startCountdown();
}

// The request is the message type followed by the bet in three bytes. It does not touch the
// wallet; ActionStart does that.
void CGameControlStructure::c2sBet() {
    base::ByteArray request;
    request.writeByte(_isGemMachineMode() ? protocol::kMsgGemSpin : protocol::kMsgSpin);
    request.writeBytes(base::ServiceHardSocket::intto3Bytes(_iBetMoney()));
    flow::GameNetworkMgr::Current().send(request);
}

void CGameControlStructure::c2sBonusResult() {
    base::ByteArray request;
    request.writeByte(protocol::kMsgBonus);
    flow::GameNetworkMgr::Current().send(request);
}

void CGameControlStructure::setGameResultInfo(const base::ByteArray& aryByte, uint32_t iServerFinalMoney,
                                              uint32_t iServerWin) {
    m_scorecorrection->setGameResultInfo(aryByte, iServerFinalMoney, iServerWin);
}

// ---- The end of a spin: count-up, money check, after-spin work ----

void CGameControlStructure::startWashPoint() {
    // The win is handed over first, because a spin without a win goes straight to the money check
    // in completeBrushMoney.
    m_scorecorrection->_itempGameWin(m_iWinMoney);
    hooks().waitQueueToDataQueue();
    base::ByteArray end;
    end.writeByte(protocol::kMsgSpinEnd);
    // Sent for every finished spin, before the win is counted up.
    flow::CClientToServer::sendMainServiceOrGameService(end);
    if (m_iWinMoney <= 0) {
        completeBrushMoney();
        return;
    }
    // Wins of 200 and 300 in free-spin mode add 500 to the total; outside that mode the call
    // changes nothing.
    m_freeSpinInfo.addWin(uint32_t(m_iWinMoney));
    m_countUp->start();
    hooks().showGameCoinCollectAni(0.0f, {});
}

void CGameControlStructure::completeBrushMoney() {
    if (m_countUp) m_countUp->finish();
    // The check has to come before UpdateFinalAmount, which may overwrite the wallet with the
    // server's amount and sets the gift cost to 0. The other way round, the check would meet
    // values that had already changed.
    m_scorecorrection->checkServerClientFinalScore(_iBetMoney());
    m_buyGiftAmount->UpdateFinalAmount();
    if (m_gameTask && m_gameTask->getMission()) {
        // startRunTaskBar may lead to another task being set, so the pointer is kept and compared,
        // and the limit is refreshed just for the same task. This path returns without looking at
        // the waiting work.
        CGameTask* task = m_gameTask.get();
        task->startRunTaskBar();
        if (m_gameTask.get() == task) task->refreshMissionLimit();
        return;
    }
    checkWaitWorkListData();
}

// With nothing waiting the spin ends here. Otherwise the first item is started and the state is
// left as it is, so new work added meanwhile joins the queue.
void CGameControlStructure::checkWaitWorkListData() {
    if (CWaitWorkQueue::items().empty()) {
        setControlStateInit();
        return;
    }
    m_onGameEndCallback.raise();
    m_waitWork->runNext();
}

void CGameControlStructure::setControlStateInit() {
    // A repeated call stops here, so one spin cannot count two free spins.
    if (m_stateGameState != GameState::PLAYING) {
        base::log::write(base::LogType::Log, "setControlStateInit: no spin to end");
        return;
    }
    // Raised while the state is still PLAYING; handlers that ask isPlaying() get true.
    onWashScoreEnd.raise();
    m_stateGameState = GameState::NO_ACTION;
    // Counted before runControlEnd on both ways out, so that it meets the new remaining count and
    // mode.
    onFreeSpinOneRoundEnd();
    // A return to the lobby confirmed during the spin leaves now, before another auto spin can start.
    if (CWaitWorkQueue::exitWaiting()) {
        // The stop comes before runControlEnd and the exit last, so the spin is fully ended before
        // the lobby is asked for.
        setStopSpin();
        runControlEnd();
        onExit();
        return;
    }
    runControlEnd();
}

// ---- Panels under the background, effect templates and the next level mission ----

engine::Object* CGameControlStructure::createUnderBackground(const engine::Ref<engine::Object>& source,
                                                             glm::vec3 position) {
    // Gives null without a source or a background, so callers must test the result.
    if (!source || !m_imageBg) return nullptr;
    engine::Object& made = world().clone(*source, &m_imageBg->object());
    // The copy takes the source's own name, and it is placed relative to the background before it
    // is made active.
    made.setName(source->name());
    made.transform().setLocalPosition(position);
    made.setActive(true);
    return &made;
}

engine::Object* CGameControlStructure::effectTemplate(const std::string& name) const {
    // An unknown name and an empty reference both give null.
    const auto* found = m_effectTemplates.get(name);
    return found ? found->get() : nullptr;
}

void CGameControlStructure::showNewMission() {
    m_missionHandOver.showNewMission();
}

void CGameControlStructure::FadInNewMission() {
    m_missionHandOver.FadInNewMission();
}

void CGameControlStructure::startNewMission() {
    m_missionHandOver.startNewMission();
}

// ---- Free spins ----

void CGameControlStructure::setFreeSpinInfo(uint8_t _freeSpinCount, uint32_t _uintBet) {
    // A count of 0 grants nothing and keeps the earlier state, yet the line below still logs it.
    m_freeSpinInfo.grant(_freeSpinCount, _uintBet);
    base::log::write(base::LogType::Log,
                     "freeSpin:" + std::to_string(_freeSpinCount) + " FreeBet:" + std::to_string(_uintBet));
}

void CGameControlStructure::checkFreeSpinAndFreenSpinRun() {
    // Does nothing outside free-spin mode, so it can be called without testing the mode first.
    if (m_freeSpinInfo.m_bFreeSpinMode) setFreeSpin(true);
}

void CGameControlStructure::onFreeSpinOneRoundEnd() {
    // The count comes first: after the last free spin the mode is off and the end flag set by the
    // time the display is refreshed.
    m_freeSpinInfo.countSpin();
    refreshFreeSpinAndShowCongeratulation();
}

}  // namespace slot

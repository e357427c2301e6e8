#include "slot/core/CGameControlStructure.h"

#include <array>
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"

#include "base/Log.h"
#include "base/NumberFormat.h"
#include "base/ServiceHardSocket.h"
#include "base/protocol/GameMessages.h"
#include "core/player/CPlayerMgr.h"
#include "core/resources/ResourceManager.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "slot/Hooks.h"
#include "slot/core/CGameControlResources.h"
#include "slot/mission/CGameControlMission.h"
#include "slot/mission/CMissionTarget.h"
#include "slot/mission/UITaskUnit.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/AudioPlayer.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/text/UIModifiedCharGenerator.h"
#include "ui/tween/CAcTweenCore.h"

namespace slot {

namespace {

namespace protocol = base::protocol;
constexpr float kNewMissionFade = 1.5f;
const glm::vec3 kMissionTargetPosition{0, 301, 0};

/// Default, smallest, largest and step of the machine or level being played, or none when its table lacks it.
std::optional<std::array<int32_t, 4>> betLimits() {
    const auto& context = LobbyMap::CGameMissionInfo::_instance();
    const int32_t game = context._iCurrentGameNo();
    const auto fromRow = [](const auto* row) -> std::optional<std::array<int32_t, 4>> {
        if (!row) return std::nullopt;
        return std::array<int32_t, 4>{row->_iDefaultBet(), row->_iMinBet(), row->_iMaxBet(), row->_iLvBet()};
    };
    if (LobbyMap::MapInfoMgr::bStandAlonePlay()) return fromRow(core::CGameDataMgr::getGameMachine().get(game));
    if (context._isMahcineMode()) return fromRow(core::CGameDataMgr::getLobbyMachine().get(game));
    if (context._isGemMahcineMode()) return fromRow(core::CGameDataMgr::getVipMachine().get(game));
    const auto* stage = core::CGameDataMgr::getStageData(context._iCurrentLevel());
    const int32_t star = context._iCurrentStar();
    if (!stage || star < 0 || star > 2) return std::nullopt;
    const auto& bets = stage->getBetLv(static_cast<ReadFile::E_BetLv>(star));
    if (bets.size() < 4) return std::nullopt;
    return std::array<int32_t, 4>{bets[0], bets[1], bets[2], bets[3]};
}

}  // namespace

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
    return m_gamecontrolstructure.get();
}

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
    WaitWork work{eDisplayType, eExitType, std::move(sShowValue), std::move(onendbundleload)};
    // Exits run last and in order; of the other items the newest runs first.
    if (eExitType == EProcessType::EXIT) {
        m_waitworkListData.push_back(std::move(work));
    } else {
        m_waitworkListData.insert(m_waitworkListData.begin(), std::move(work));
    }
    auto* live = _gamecontrolstructure();
    if (live && live->m_stateGameState == GameState::NO_ACTION) live->runWaitworkData();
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
    return _bOffLine() || flow::GameNetworkMgr::revLoginData();
}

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
    m_ibetMoney = bet;
    setMoneyText();
}

void CGameControlStructure::setBet() {
    if (const auto limits = betLimits()) {
        m_ibetMoney = (*limits)[0];
        m_iMinBet = (*limits)[1];
        m_iMaxBet = (*limits)[2];
        m_ileastBet = (*limits)[3];
    } else {
        base::log::write(
            base::LogType::Warning,
            "get maplevelData null:" + std::to_string(LobbyMap::CGameMissionInfo::_instance()._iCurrentGameNo()));
    }
    // A bet of 0 (no table read yet) would spin for nothing.
    if (m_ibetMoney <= 0) m_ibetMoney = m_iMinBet;
}

// ---- Waking, stepping, destruction ----

void CGameControlStructure::Awake() {
    m_scorecorrection = std::make_unique<CScoreCorrection>(*m_buyGiftAmount);
    m_gamecontrolstructure = this;
    core::CBlackBoardMode::addDelegate(
        core::CBlackBoardMode::DelegateStatusUpdate::member(this, &CGameControlStructure::DelegateStatusUpdate));
    if (m_goResource) CGameControlResources::addResource(*m_goResource);
    m_audioclipBrush = CGameControlResources::getSound(CGameControlResources::SOUND_BRUSH);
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
    const float delta = world().clock().deltaTime();
    if (m_bRunBrushMoney) {
        m_actweenBrushMoney->UpdateTween(true);
    } else if (m_bRunFlash) {
        m_actweenFlash->UpdateTween(true);
    }
    if (m_bNoAnimationDelay) {
        m_fNoAnimationDelayTime += delta;
        if (m_fNoAnimationDelayTime >= kNoAnimationExitSeconds) {
            m_bNoAnimationDelay = false;
            m_fNoAnimationDelayTime = 0;
            onExit();
        }
    }
    if (m_controlMission) m_controlMission->tick();
}

void CGameControlStructure::OnDestroy() {
    core::CBlackBoardMode::removeDelegate(
        core::CBlackBoardMode::DelegateStatusUpdate::member(this, &CGameControlStructure::DelegateStatusUpdate));
    CGameControlResources::clearResource();
    onPauseGame.clear();
    onWashScoreEnd.clear();
    onStartGame.clear();
    m_waitworkListData.clear();
    if (m_scorecorrection) m_scorecorrection->DoDestory();
    if (m_audioplayerBrush) m_audioplayerBrush->Stop();
    if (m_gamecontrolstructure.get() == this) m_gamecontrolstructure = nullptr;
    // The live mission belongs to this core and goes with it.
    if (m_controlMission && CGameControlMission::_controlMisson() == m_controlMission.get()) {
        CGameControlMission::DoDestory();
    }
    m_controlMission.reset();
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
    return m_uiNewTask.get();
}
CMissionTarget* CGameControlStructure::missionTarget() const {
    return m_missionTarget.get();
}

void CGameControlStructure::ActionStart() {
    m_scorecorrection->clearGameResult();
    if (onStartGame.empty()) {
        base::log::write(base::LogType::Warning, "未提供任何開始方式");
    } else {
        onStartGame.raise();
    }
    if (!_bOffLine() && !m_freeSpinInfo.m_bFreeSpinMode) _iUseMoeny(_iUseMoeny() - uint32_t(m_ibetMoney));
    m_stateGameState = GameState::PLAYING;
    if (m_gameTask) m_gameTask->startCountdown();
}

void CGameControlStructure::c2sBet() {
    base::ByteArray request;
    request.writeByte(_isGemMachineMode() ? protocol::kMsgGemSpin : protocol::kMsgSpin);
    request.writeBytes(base::ServiceHardSocket::intto3Bytes(m_ibetMoney));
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
    m_scorecorrection->_itempGameWin(m_iWinMoney);
    hooks().waitQueueToDataQueue();
    base::ByteArray end;
    end.writeByte(protocol::kMsgSpinEnd);
    flow::CClientToServer::sendMainServiceOrGameService(end);
    if (m_iWinMoney <= 0) {
        completeBrushMoney();
        return;
    }
    m_iFinalPreviousMoney = _iUseMoeny();
    m_iFinalMoney = m_iFinalPreviousMoney + uint32_t(m_iWinMoney);
    m_iWinMoneyTemp = m_iWinMoney;
    if (m_freeSpinInfo.m_bFreeSpinMode) m_freeSpinInfo.m_iWinScoreByFreeSpin += uint32_t(m_iWinMoney);
    startFlash();
    hooks().showGameCoinCollectAni(0.0f, {});
}

void CGameControlStructure::startFlash() {
    if (!m_actweenFlash) {
        m_actweenFlash = std::make_shared<AcTween::CAcTweenCore>(1.0f, 0.0f, kFlashSeconds);
        if (!m_cnimationcurveFlash.keys().empty()) m_actweenFlash->setAnimationCurve(m_cnimationcurveFlash);
        m_actweenFlash->setUpdateCallBack([this](float v) {
            if (auto* counter = getWinMoney()) counter->SetColor(1, 1, 1, v);
        });
        m_actweenFlash->setAniEndCallBack([this] { startBrushMoney(); });
    }
    m_bRunFlash = true;
    m_actweenFlash->reStartPlayTween(true);
}

void CGameControlStructure::startBrushMoney() {
    if (!m_actweenBrushMoney) {
        m_actweenBrushMoney = std::make_shared<AcTween::CAcTweenCore>(1.0f, 0.0f, kBrushSeconds);
        if (!m_cnimationcurveBrushMoney.keys().empty()) {
            m_actweenBrushMoney->setAnimationCurve(m_cnimationcurveBrushMoney);
        }
        m_actweenBrushMoney->setUpdateCallBack([this](float v) { onBrushMoney(v); });
        m_actweenBrushMoney->setAniEndCallBack([this] { completeBrushMoney(); });
    }
    m_bRunFlash = false;
    m_bRunBrushMoney = true;
    if (m_audioclipBrush) ui::SoundPlayer::PlayLoopSound(m_audioclipBrush, m_audioplayerBrush);
    m_actweenBrushMoney->reStartPlayTween(true);
}

void CGameControlStructure::onBrushMoney(float v) {
    const uint32_t total = uint32_t(m_iWinMoneyTemp);
    const uint32_t counted = v < 1.0f ? uint32_t(float(total) * v) : total;
    const int64_t rest = int64_t(total) - int64_t(counted);
    if (v < 1.0f && rest <= m_iWinMoney) {
        _iUseMoeny(m_iFinalPreviousMoney + counted);
        m_iWinMoney = int32_t(rest);
    } else {
        // The end, or a curve that went back: the wallet jumps to its final value.
        _iUseMoeny(m_iFinalMoney);
        m_iWinMoney = 0;
    }
    if (auto* counter = getWinMoney()) counter->ShowWords(base::formatNumber(int64_t(m_iWinMoney), "N0"));
}

void CGameControlStructure::completeBrushMoney() {
    if (m_audioplayerBrush) {
        m_audioplayerBrush->Stop();
        m_audioplayerBrush.reset();
    }
    m_bRunBrushMoney = false;
    m_scorecorrection->checkServerClientFinalScore(m_ibetMoney);
    m_buyGiftAmount->UpdateFinalAmount();
    if (m_gameTask && m_gameTask->getMission()) {
        CGameTask* task = m_gameTask.get();
        task->startRunTaskBar();
        if (m_gameTask.get() == task) task->refreshMissionLimit();
        return;
    }
    checkWaitWorkListData();
}

void CGameControlStructure::checkWaitWorkListData() {
    if (m_waitworkListData.empty()) {
        setControlStateInit();
        return;
    }
    m_onGameEndCallback.raise();
    runWaitworkData();
}

void CGameControlStructure::setControlStateInit() {
    if (m_stateGameState != GameState::PLAYING) {
        base::log::write(base::LogType::Log, "setControlStateInit: no spin to end");
        return;
    }
    onWashScoreEnd.raise();
    m_stateGameState = GameState::NO_ACTION;
    onFreeSpinOneRoundEnd();
    // A return to the lobby confirmed during the spin leaves now, before another auto spin can start.
    if (core::CBlackBoardMode::getObjectStatus(core::ERecordObject::WAIT_GAME_END_GOBACK_LOBBY) ==
        core::ERecordStatus::WAITING) {
        setStopSpin();
        runControlEnd();
        onExit();
        return;
    }
    runControlEnd();
}

void CGameControlStructure::DelegateStatusUpdate(core::BoardKey key) {
    if (m_stateGameState != GameState::NO_ACTION) return;
    if (key != core::BoardKey(core::ERecordObject::WAIT_GAME_END_GOBACK_LOBBY)) return;
    if (core::CBlackBoardMode::getObjectStatus(key) == core::ERecordStatus::WAITING) onExit();
}

void CGameControlStructure::runWaitworkData() {
    if (m_waitworkListData.empty()) return;
    // Taken off before it shows, so that a display that answers at once runs the next item, not this one.
    WaitWork work = std::move(m_waitworkListData.front());
    m_waitworkListData.erase(m_waitworkListData.begin());
    switch (work.m_eDisplayType) {
        case EDisplayType::BUNDLE:
            showAnimation(work);
            break;
        case EDisplayType::MASSAGE:
            showUIMassage(work);
            break;
        case EDisplayType::IDLE:
            if (m_controlMission) m_controlMission->setRunSpinEnd();
            break;
    }
}

void CGameControlStructure::processEnd(EProcessType type) {
    if (type == EProcessType::EXIT) {
        onExit();
        return;
    }
    if (type != EProcessType::NOT_EXIT) return;
    // The last item has played out: the spin it held open ends here (the home button stays locked until then).
    if (m_waitworkListData.empty()) {
        if (m_stateGameState == GameState::PLAYING) setControlStateInit();
        return;
    }
    runWaitworkData();
}

void CGameControlStructure::showAnimation(const WaitWork& work) {
    // Without a bundle, or with one the host lacks (its dialog would never close), the delayed exit stands in.
    if (work.m_sValue.empty() || !CGameControlResources::bundleListed(work.m_sValue)) {
        m_bNoAnimationDelay = true;
        m_fNoAnimationDelayTime = 0;
        return;
    }
    engine::Ref<CGameControlStructure> self(this);
    const EProcessType type = work.m_eProcessType;
    std::function<void()> closing;
    if (type != EProcessType::MissionPass) {
        closing = [self, type] {
            if (self) self->processEnd(type);
        };
    }
    ui::DialogViewSetUp::openGameControlAnimation(work.m_sValue, work.m_onendbundleload, closing, {});
}

void CGameControlStructure::showUIMassage(const WaitWork& work) {
    engine::Ref<CGameControlStructure> self(this);
    const EProcessType type = work.m_eProcessType;
    ui::UIMsgBox::Show(work.m_sValue, {}, [self, type] {
        if (type == EProcessType::EXIT) {
            onExit();
        } else if (self) {
            self->processEnd(type);
        }
    });
}

// ---- The next level mission ----

engine::Object* CGameControlStructure::createUnderBackground(const engine::Ref<engine::Object>& source,
                                                             glm::vec3 position) {
    if (!source || !m_imageBg) return nullptr;
    engine::Object& made = world().clone(*source, &m_imageBg->object());
    made.setName(source->name());
    made.transform().setLocalPosition(position);
    made.setActive(true);
    return &made;
}

engine::Object* CGameControlStructure::effectTemplate(const std::string& name) const {
    const auto* found = m_effectTemplates.get(name);
    return found ? found->get() : nullptr;
}

UITaskUnit* CGameControlStructure::createTaskPanel() {
    engine::Object* made = createUnderBackground(m_instanceUiTaskUnit, m_v3UITask);
    auto* task = made ? made->getComponent<UITaskUnit>() : nullptr;
    if (!task) return nullptr;
    engine::Ref<CGameControlStructure> self(this);
    task->init(
        [self] {
            if (self) self->checkWaitWorkListData();
        },
        LobbyMap::CGameMissionInfo::_instance()._getMission());
    return task;
}

void CGameControlStructure::showNewMission() {
    auto* incoming = createTaskPanel();
    m_uiNewTask = incoming;
    if (incoming && incoming->canvasGroup()) incoming->canvasGroup()->setAlpha(0);
    engine::Object* made = createUnderBackground(m_instanceMissionTarget, kMissionTargetPosition);
    auto* target = made ? made->getComponent<CMissionTarget>() : nullptr;
    const auto* row = core::CGameDataMgr::getMapMission(LobbyMap::CGameMissionInfo::_instance()._iCurrentLevel(),
                                                        LobbyMap::CGameMissionInfo::_instance()._iNextStar());
    if (!target || !row) {
        // Nothing to present: the new panel takes over at once.
        if (made) engine::World::current()->destroy(*made);
        FadInNewMission();
        return;
    }
    m_missionTarget = target;
    engine::Ref<CGameControlStructure> self(this);
    target->AddEventShowMissionEnd([self] {
        if (self) self->FadInNewMission();
    });
    engine::Ref<UITaskUnit> old = m_uiTaskUnit;
    target->SetMissionInfo(*row, incoming ? incoming->GetTaskBarTransform(0) : nullptr,
                           incoming ? incoming->GetTaskBarTransform(1) : nullptr, [old] {
                               if (old) old->CloseCompledtedAni();
                           });
    target->StartShowMissionTarget();
}

void CGameControlStructure::FadInNewMission() {
    engine::Ref<CGameControlStructure> self(this);
    const auto done = [self] {
        if (!self) return;
        if (auto* mission = self->m_controlMission.get()) {
            mission->endShowNewMissionAni();
        } else {
            self->startNewMission();
        }
    };
    engine::CanvasGroup* group = m_uiNewTask ? m_uiNewTask->canvasGroup() : nullptr;
    if (!group) {
        done();
        return;
    }
    engine::Ref<engine::CanvasGroup> fading(group);
    m_sequenceNewMissionAni.kill();
    m_sequenceNewMissionAni = engine::tween::sequence(lifetime());
    m_sequenceNewMissionAni
        .append(engine::tween::value(lifetime(), 0.0f, 1.0f, kNewMissionFade,
                                     [fading](float a) {
                                         if (fading) fading->setAlpha(a);
                                     })
                    .setEase(engine::Ease::OutCubic))
        .onStart([fading] {
            if (fading) fading->setAlpha(0);
        })
        .onComplete(done);
}

void CGameControlStructure::startNewMission() {
    if (m_uiTaskUnit) world().destroy(m_uiTaskUnit->object());
    if (m_missionTarget) world().destroy(m_missionTarget->object());
    m_missionTarget = nullptr;
    if (m_uiNewTask) {
        if (auto* group = m_uiNewTask->canvasGroup()) group->setAlpha(1);
        m_uiTaskUnit = m_uiNewTask;
        SetTask(m_uiNewTask.get());
        m_uiNewTask->setShowBG(true);
    }
    m_uiNewTask = nullptr;
    setBet();
}

// ---- Free spins ----

void CGameControlStructure::setFreeSpinInfo(uint8_t _freeSpinCount, uint32_t _uintBet) {
    if (_freeSpinCount != 0) {
        m_freeSpinInfo.m_bFreeSpinMode = true;
        CFreeSpinInfo::_byteFreeSpin(_freeSpinCount);
        m_freeSpinInfo.m_uintBet = _uintBet;
    }
    base::log::write(base::LogType::Log,
                     "freeSpin:" + std::to_string(_freeSpinCount) + " FreeBet:" + std::to_string(_uintBet));
}

void CGameControlStructure::checkFreeSpinAndFreenSpinRun() {
    if (m_freeSpinInfo.m_bFreeSpinMode) setFreeSpin(true);
}

void CGameControlStructure::onFreeSpinOneRoundEnd() {
    if (m_freeSpinInfo.m_bFreeSpinMode && CFreeSpinInfo::_byteFreeSpin() > 0) {
        const uint8_t left = CFreeSpinInfo::_byteFreeSpin() - 1;
        CFreeSpinInfo::_byteFreeSpin(left);
        if (left == 0) {
            m_freeSpinInfo.m_bFreeSpinMode = false;
            m_freeSpinInfo.m_bReadyEndFreeSpin = true;
        }
    }
    refreshFreeSpinAndShowCongeratulation();
}

}  // namespace slot

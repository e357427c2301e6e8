// Connects each folder's hooks to the folders built on top of it, once, after the types are registered.
#include "app/BonusWiring.h"
#include "app/Client.h"
#include "app/DailyWiring.h"
#include "app/EventWiring.h"
#include "app/GuideWiring.h"
#include "app/MachineWiring.h"
#include "app/MailWiring.h"
#include "app/MapWiring.h"
#include "app/MissionWiring.h"
#include "app/SocialWiring.h"
#include "app/ToolbarWiring.h"
#include "assets/Hooks.h"
#include "assets/jobs/CDownloadData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "base/DiskTrouble.h"
#include "core/Hooks.h"
#include "core/messages/CMessageLibrary.h"
#include "core/registry/CGameMgr.h"
#include "core/registry/LoginResets.h"
#include "flow/Hooks.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "flow/scenes/CGameProcess.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "flow/startup/ProtocolLinking.h"
#include "flow/startup/XMain.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "slot/Hooks.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/mission/CGameControlMission.h"
#include "slot/show/CGameUnlockLevelEffect.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/MsgQueueMgr.h"
#include "ui/effects/CPublicUseResource.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace app {

namespace {

// Downloads and loaders wait behind the loading overlay and report failures in message boxes.
void connectAssets() {
    using ui::UILoading;
    using ui::UIMsgBox;
    assets::Hooks& h = assets::hooks();
    h.showLoading.add([](assets::ELoadType kind) { UILoading::ShowLoad(kind); });
    h.cancelLoading.add([] { UILoading::Cancel(); });
    h.setDownloadProgress.add([](float progress) { UILoading::set_fDownloadProgress(progress); });
    h.showSchedule.add([](int total) { UILoading::ShowScheduleSet(total); });
    h.countScheduleFile.add([] { UILoading::set_iDownloadCount(UILoading::_iDownloadCount() + 1); });
    h.releaseSchedule.add([] { UILoading::emancipationSchedule(); });
    // A file that failed because the disk takes no more writes would fail again at every OK: the game's own box
    // about the disk (Client.cpp) says why and ends the game, and these boxes would only cover it.
    h.showSystemMessage.add([](int number, base::Callback<> ok) {
        if (base::DiskTrouble::first()) return;
        UIMsgBox::Show(
            core::CMessageLibrary::GetSystemMsg(number), "", [ok] { ok(); }, nullptr, ui::EMsgBoxType::MsgBoxType_Ok,
            ui::EPriority::HIGHEST, ui::EExcutedScene::All);
    });
    h.showFileMessage.add([](int number, std::string text, base::Callback<> ok) {
        if (base::DiskTrouble::first()) return;
        UIMsgBox::Show(
            core::CMessageLibrary::GetSystemMsg(number, text, false), "", [ok] { ok(); }, nullptr,
            ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::NONE, ui::EExcutedScene::All);
    });
}

// The core asks where the dialogs are and queues lobby requests one view at a time.
void connectCore() {
    core::Hooks& h = core::hooks();
    h.queueMessage.add([](base::Bytes bytes) {
        ui::MsgQueueMgr::SendMessage(std::vector<uint8_t>(bytes.begin(), bytes.end()), nullptr, nullptr,
                                     ui::EExcutedScene::All);
    });
    h.courseFinished.connect([] { return ui::DialogMgr::DoesFinishCourse(); });
    h.dialogScene.connect([] { return std::string(ui::sceneName(ui::DialogMgr::_eCurrentScene())); });
    h.dialogTargetScene.connect([] { return std::string(ui::sceneName(ui::DialogMgr::_eMoveToScene())); });
    // A head picture that has not arrived shows the shared interface resources' default head.
    h.defaultHead.connect([] { return ui::CPublicUseResource::getDefaultHead(); });
    // Single pictures come through verified file jobs, at the lowest priority and without progress, dropped with
    // the other jobs that belong to no game.
    h.downloadHostFile.add([](std::string file, std::string subfolder, base::Callback<core::HostFile> done) {
        using assets::CDownloadData;
        auto job = CDownloadData::create(file, subfolder, CDownloadData::Priority::Lowest, false);
        job->_replyResult(CDownloadData::replyResult([done, file](const CDownloadData::Data& reply) {
            core::HostFile result{.fileName = file, .error = reply.m_sError};
            const auto& request = reply.m_result ? reply.m_result->m_www : nullptr;
            if (result.error.empty() && request) result.bytes = request->bytes();
            if (result.error.empty() && !request) result.error = "no answer";
            done(std::move(result));
        }));
        assets::CExcutionStatusManager::_Instance().addData(job, assets::CExcutionStatusManager::ESceneType::OTHER);
    });
}

// Requests of the interface layer go out through the main service's send functions; the service list is per login.
void connectDispatch() {
    ui::hooks().sendMessage.add([](std::vector<uint8_t> bytes) { flow::CClientToServer::sendMessage(bytes); });
    core::LoginResets::instance().set(core::LoginReset::GameServiceStatusList,
                                      [] { flow::GameServiceStatusList::DoDestory(); });
}

// The interface asks the exits for the back key, and hears through the start-up camera.
void connectFlow() {
    using flow::CGameProcess;
    flow::linkStartUpToProtocol();
    ui::Hooks& h = ui::hooks();
    h.exitGame.add([] { CGameProcess::_instance().onClickExitGame(); });
    h.exitApp.add([] { CGameProcess::_instance().onClickExitAPP(); });
    h.mainCamera.connect([]() -> engine::Object* {
        flow::XMain* startUp = flow::XMain::m_instance();
        engine::Camera* camera = startUp ? startUp->mainCamera() : nullptr;
        return camera ? &camera->object() : nullptr;
    });
    h.startUpBlackSprite.connect([]() -> std::shared_ptr<engine::gfx::Sprite> {
        flow::XMain* startUp = flow::XMain::m_instance();
        return startUp ? startUp->blackSprite().shared() : nullptr;
    });
    h.testMode.connect([] {
        flow::XMain* startUp = flow::XMain::m_instance();
        return startUp && startUp->testMode();
    });
    core::hooks().currentScene.connect([]() -> std::optional<std::string> {
        if (!flow::XMain::m_instance()) return std::nullopt;
        return flow::CLoadSceneProcess::_sCurrentSence();
    });
}

// The machine framework: the map's stage messages and the main service reach the level mission and the gift
// tracker; the machine's spin state is told to whoever must wait for it; its exits go through the game toolbar.
void connectSlot() {
    using slot::CGameControlMission;
    using slot::CGameControlStructure;
    auto& lobbyMap = LobbyMap::hooks();
    lobbyMap.passLevelMission.add(
        [](int32_t level, int32_t stars) { CGameControlMission::s2cPassLevelMission(level, stars); });
    lobbyMap.levelMissionFailed.add([](int32_t level) {
        slot::CGameControlEvent::AddGameTaskStateMessage(level, slot::CGameControlEvent::ETaskStatus::FAILURE);
    });
    auto& main = flow::hooks();
    main.revMissionPassReward.add(
        [](std::vector<flow::SRewardItem> rewards) { CGameControlMission::revMissionPassReward(std::move(rewards)); });
    main.revPlayerGiftSuccess.add(
        [](const base::ByteArray& data) { CGameControlStructure::RevPlayerGiftSuccess(data); });
    main.isSpinning.connect([] { return CGameControlStructure::isPlaying(); });
    // In a machine: a live control core exists (the mission reward and the lighter blur depend on it).
    const auto inMachine = [] { return CGameControlStructure::_gamecontrolstructure() != nullptr; };
    ui::hooks().slotGamePlaying.connect(inMachine);
    core::hooks().inSlotGame.connect(inMachine);
    ui::hooks().gemMachineMode.connect(
        [inMachine] { return inMachine() && LobbyMap::CGameMissionInfo::_instance()._isGemMahcineMode(); });
    auto& machine = slot::hooks();
    machine.gameMode.connect(
        [] { return static_cast<slot::EGameMode>(LobbyMap::CGameMissionInfo::_instance()._eGameMode()); });
    const auto toolbar = [] { return core::CGameMgr::_instacne().UIMgr().m_gameToolbar.get(); };
    machine.gameToolbarExists.connect([toolbar] { return toolbar() != nullptr; });
    machine.exitToLobby.add([toolbar] {
        if (auto* bar = toolbar()) bar->call("onExitToLobby");
    });
    main.exitToLobby.add([] { slot::hooks().exitToLobby(); });  // a game's error reply, after its OK
    // The level-open effect the mission makes between spins.
    const auto effect = [](engine::Component* c) { return dynamic_cast<slot::CGameUnlockLevelEffect*>(c); };
    machine.setLevelEffectEnd.add([effect](engine::Component* c, base::Callback<> end) {
        if (auto* e = effect(c)) e->AddEventAniationEndCallback([end] { end(); });
    });
    machine.showUnlockLevel.add([effect](engine::Component* c, int32_t level) {
        if (auto* e = effect(c)) e->showUnlockLevel(level);
    });
    machine.setUnlockMachineLevel.add([](int32_t level) { slot::CUnlockMahcineAni::setLevelIndex(level); });
    machine.showLevelMission.add([effect](engine::Component* c, int32_t level, int32_t star) {
        if (auto* e = effect(c)) e->showLevelMission(level, star);
    });
}

}  // namespace

void connectHooks() {
    static const bool once = [] {
        connectAssets();
        connectCore();
        connectDispatch();
        connectFlow();
        connectSlot();
        connectLobbyMap();
        connectBonus();
        connectMission();
        connectMachineMode();
        connectToolbar();
        connectSocial();
        connectDaily();
        connectEvents();
        connectMail();
        connectGuide();
        return true;
    }();
    (void)once;
}

}  // namespace app

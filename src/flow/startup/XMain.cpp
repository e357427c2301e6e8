#include "flow/startup/XMain.h"

#include "assets/download/CDownloadFileManager.h"
#include "base/Log.h"
#include "core/CConfiguration.h"
#include "core/messages/CMessageLibrary.h"
#include "core/registry/CGameMgr.h"
#include "core/resources/ResourceManager.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/stats/AttributionMgr.h"
#include "engine/platform/PackedFiles.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "flow/Hooks.h"
#include "flow/protocol/MyMainController.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "flow/startup/CEnvironmentSet.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/MusicPlayer.h"

namespace flow {

void BuiltInText::describe(engine::Type<BuiltInText>& type) {
    type.field("text", &BuiltInText::text);
}

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void XMain::describe(engine::Type<XMain>& type) {
    type.required("m_prefLoading", &XMain::m_prefLoading)
        .required("m_preUIMsgBox", &XMain::m_preUIMsgBox)
        .required("m_templatePublicUseResource", &XMain::m_templatePublicUseResource)
        .required("m_textAssetSystem", &XMain::m_textAssetSystem)
        .field("m_dravikSettings", &XMain::m_dravikSettings)
        .field("m_blackSprite", &XMain::m_blackSprite)
        .field("m_mainCamera", &XMain::m_mainCamera)
        .field("m_bTestMode", &XMain::m_bTestMode);
}

void XMain::Awake() {
    if (!s_instance) {
        s_instance = this;
        s_terminatedAckMsg.clear();  // an end of an earlier client in this process is not this one's
    }
    CEnvironmentSet::initEnvironmentSetting();
    if (m_textAssetSystem) {
        core::CMessageLibrary::getInstance().SetLibraryTranslation(trimmed(m_textAssetSystem->text), "");
        m_textAssetSystem.reset();
    }
    registerSharedResources();
    world().keepAcrossLoads(object());
    // The overlay and the boxes draw over the screen, above every scene's canvases and cameras.
    ui::UILoading::install(object(), m_prefLoading.shared());
    ui::UIMsgBox::install(object(), m_preUIMsgBox.shared());
    if (m_dravikSettings) hooks().loadAccountSettings(*m_dravikSettings.shared());
    hooks().initAccountSdk();
    hooks().initSocialNetwork();
    // The reader of the files packed with the application (the client's start-up opens it earlier, with the
    // packed content it was given).
    if (!engine::platform::PackedFiles::initialised()) {
        engine::platform::PackedFiles::initialise(core::CConfiguration::STREAM_ASSETS_PATH());
    }
    core::AttributionMgr::InitAttribution();
}

void XMain::registerSharedResources() {
    auto& resources = core::ResourceManager::getInstance();
    if (!m_templatePublicUseResource || resources.IsExistLibraryKey(kSharedResourcesKey)) return;
    engine::Object& library = world().instantiate(*m_templatePublicUseResource.shared(), &object());
    resources.AddResourceLibrary(kSharedResourcesKey, library);
}

void XMain::Start() {
    StartConnection();
    m_tick.cancel();
    m_tick = invokeRepeating([] { GraphicUpdate(); }, kTickSeconds, kTickSeconds);
    StartDownloadVerFile();
}

void XMain::StartConnection() {
    m_thread = std::make_unique<net::StepThread>([] { onRun(); });
}

void XMain::onRun() {
    MyMainController::stepCurrent();
}

void XMain::GraphicUpdate() {
    if (MyMainController* controller = MyMainController::_myMainController()) controller->graphicThreadTick();
}

void XMain::StartDownloadVerFile() {
    assets::CDownloadFileManager::getInstance().CheckVerList(
        base::Callback<>(lifetime(), [this] { InitLocalReadFiles(); }));
}

void XMain::InitLocalReadFiles() {
    assets::CDownloadFileManager::getInstance().LoadLocalRequisiteFile(
        base::Callback<>(lifetime(), [this] { RunLoginProcess(); }));
}

void XMain::RunLoginProcess() {
    CLoadSceneProcess::_loadSceneProcess()->loadSceneWithLoading(std::string(core::CConfiguration::BUNDLE_SCENE_LOGIN),
                                                                 0);
    ui::MusicPlayer::Play(ui::MusicPlayer::MUSIC::LOGIN);
}

void XMain::RunNoviceGuide() {
    LoadLobbyScene();
}

void XMain::RunHotFixUpdate() {
    auto& downloads = assets::CDownloadFileManager::getInstance();
    downloads.AskPreDownload(base::Callback<>(lifetime(), [this] {
        assets::CDownloadFileManager::getInstance().RunAllPreDownloadFile(
            base::Callback<>(lifetime(), [this] { LoadLobbyScene(); }));
    }));
}

void XMain::LoadLobbyScene() {
    core::CGameMgr::_instacne()._sysSettingMgr().eAutoLogin(core::EAutoLogin::AUTO);
    CLoadSceneProcess::_loadSceneProcess()->loadSceneWithLoading(std::string(core::CConfiguration::BUNDLE_SCENE_LOBBY),
                                                                 0);
}

void XMain::Update() {
    checkTerminatedAck();
    ui::DialogMgr::UpdateDlgListData();
}

void XMain::checkTerminatedAck() {
    if (s_terminatedAckMsg.empty() || ui::DialogMgr::_eCurrentScene() != ui::EExcutedScene::LOGIN) return;
    std::string message = s_terminatedAckMsg == kConnectionError
                              ? core::CMessageLibrary::GetSystemMsg(kMessageConnectionLost)
                              : s_terminatedAckMsg;
    std::function<void()> onOk = hooks().mainServerTerminated();
    // A message shows in one box: a line that ends again while the box of the last end still waits (a later
    // login's line, lost during its sign-in) is answered by that box, as the latest end. Acting on the end before,
    // its OK found a later login going on and left the screen without its button, though that login was over too.
    if (auto waiting = s_terminatedOk.lock(); waiting && ui::DialogMgr::CheckMessage(message)) {
        *waiting = std::move(onOk);
    } else {
        auto answer = std::make_shared<std::function<void()>>(std::move(onOk));
        s_terminatedOk = answer;
        ui::UIMsgBox::Show(
            std::move(message), "",
            [answer] {
                if (*answer) (*answer)();
            },
            nullptr, ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::NONE, ui::EExcutedScene::LOGIN, true, false);
    }
    s_terminatedAckMsg.clear();
    ui::UILoading::Cancel();
}

void XMain::OnDestroy() {
    // The network thread ends before the controller it steps, and the controller before the world it reports to.
    m_thread.reset();
    MyMainController::disposeCurrent();
    if (s_instance.get() == this) s_instance = nullptr;
}

}  // namespace flow

#include "login/scene/CLoginMainProcess.h"

#include "base/Log.h"
#include "core/CConfiguration.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/scenes/CGameProcess.h"
#include "flow/startup/CEnvironmentSet.h"
#include "flow/startup/XMain.h"
#include "login/Hooks.h"
#include "login/protocol/CBindingProtocol.h"
#include "login/scene/ArgeementView.h"
#include "login/scene/CTestBtns.h"
#include "login/sdk/CDravikSDKMgr.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/sound/MusicPlayer.h"

namespace Login {

void CLoginMainProcess::describe(engine::Type<CLoginMainProcess>& type) {
    type.required("m_btnLogin", &CLoginMainProcess::m_btnLogin)
        .required("m_textVer", &CLoginMainProcess::m_textVer)
        .field("m_btnVersion", &CLoginMainProcess::m_btnVersion)
        .required("m_loginAni", &CLoginMainProcess::m_loginAni)
        .required("m_ArgeementView", &CLoginMainProcess::m_ArgeementView)
        .required("m_btnOpenAgreement", &CLoginMainProcess::m_btnOpenAgreement)
        .required("m_TestBtns", &CLoginMainProcess::m_TestBtns);
}

void CLoginMainProcess::Awake() {
    m_TestBtns->object().setActive(false);
    s_live = this;
    m_eLoginType = LoginType::NONE;
    flow::CEnvironmentSet::setAllCameraOrthographicCompensation();
    core::CGameMgr::_instacne().clear();
    ui::DialogMgr::StartChangingScene(ui::EExcutedScene::LOGIN);
    ui::DialogMgr::FinishChangingScene();
    CDravikSDKMgr::_instance().SetLoginCallback([alive = lifetime().watch(), this](auto result) {
        if (!alive.expired()) OnLoginSDKResponse(std::move(result));
    });
    m_btnLogin->onClick().addListener(base::Callback<>(lifetime(), [this] { OnClickLogin(); }));
    m_btnOpenAgreement->onClick().addListener(
        base::Callback<>(lifetime(), [this] { m_ArgeementView->OpenReadAgreementView(); }));
    if (m_btnVersion) m_btnVersion->onClick().addListener(base::Callback<>(lifetime(), [this] { OnTapVersion(); }));
    m_TestBtns->InitEvents([this] { OnClickTestLogin(); });
    login::hooks().clearSuggestedFriends();
    // The settings dialog's label: the data files' version, not the one the login request sends.
    m_textVer->setText(core::CConfiguration::apkVersionLabel(kMessageVersion));
    m_btnLogin->object().setActive(false);
    setButtons(false);
    ui::UILoading::Cancel();
}

void CLoginMainProcess::Start() {
    m_loginAni->setEnabled(true);
    ui::MusicPlayer::Play(ui::MusicPlayer::MUSIC::LOGIN);
    engine::tween::delayedCall(*this, kIntroSeconds, [this] { OnLoginAniEnd(); }, engine::TweenClock::Unscaled);
}

void CLoginMainProcess::OnDestroy() {
    if (s_live.get() == this) s_live = nullptr;
}

void CLoginMainProcess::setButtons(bool on) {
    m_btnLogin->setInteractable(on);
    m_btnOpenAgreement->setInteractable(on);
}

void CLoginMainProcess::OnLoginAniEnd() {
    // A way in pressed during the intro (the button shows early when the server ended the last login, the test
    // panel at any time) is the login: the remembered one would answer a second time and connect again under it.
    if (m_bWayInAsked) return;
    if (core::CSysSettingsMgr::LoadSettings().eAutoLogin() == core::EAutoLogin::AUTO) {
        CDravikSDKMgr::_instance().ShowLogin();
        return;
    }
    InitUI();
}

void CLoginMainProcess::InitUI() {
    m_bAnswerTaken = false;
    m_btnLogin->object().setActive(true);
    setButtons(true);
}

void CLoginMainProcess::OnClickLogin() {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    setButtons(false);
    m_bTestLogin = false;
    m_bWayInAsked = true;
    CDravikSDKMgr::_instance().ShowLogin();
}

void CLoginMainProcess::OnClickTestLogin() {
    if (m_bAnswerTaken) {
        base::log::warn("login: the test panel's login pressed while another is logging in; passed over");
        return;
    }
    setButtons(false);
    m_bTestLogin = true;
    m_bWayInAsked = true;
    m_bAnswerTaken = true;  // the device login is the login: no window's answer is taken meanwhile
    ++m_iLoginAttempt;
    m_TestBtns->object().setActive(false);
    m_ArgeementView->OpenAcceptView([this] { ConnectMainServer(); });
}

void CLoginMainProcess::OnTapVersion() {
    if (++m_iVersionTaps < kTapsToTestPanel) return;
    m_iVersionTaps = 0;
    m_TestBtns->object().setActive(!m_TestBtns->object().activeSelf());
}

void CLoginMainProcess::OnLoginSDKResponse(std::optional<DravikLoginResult> result) {
    // One answer is the login until it fails: another window's (the login button pressed again while the remembered
    // login was already connecting) would connect a second time under it.
    if (m_bAnswerTaken) {
        base::log::warn("login: an answer of the account window came while another is logging in; passed over");
        return;
    }
    if (!result) return InitUI();  // The social-network step failed.
    if (result->login_type == LoginType::NONE) {
        base::log::warn("login: the account window ended without a way in");
        flow::CGameProcess::quit();
        return;
    }
    m_bAnswerTaken = true;
    ++m_iLoginAttempt;
    setButtons(false);
    m_loginResult = std::move(result);
    m_ArgeementView->OpenAcceptView([this] { ConnectMainServer(); });
}

void CLoginMainProcess::ConnectMainServer() {
    if (!flow::CGameProcess::_instance().ConnectMainServer("", "")) base::log::error("連線無法建立!!!");
}

void CLoginMainProcess::MymainControlerConnectionAckLoginAgain() {
    const std::weak_ptr<CLoginProtocol> protocol = m_protocol;
    auto outcome = [this, alive = lifetime().watch()](bool ok) {
        if (!alive.expired()) OnLoginGetResult(ok);
    };
    if (m_bTestLogin) {
        m_eLoginType = LoginType::PLAY_NOW;
        m_protocol->sendLoginByDeviceID(outcome);
        return;
    }
    const int type = m_loginResult ? static_cast<int>(m_loginResult->login_type) : 0;
    if (type < 1 || type > 3) return InitUI();
    m_eLoginType = m_loginResult->login_type;
    m_protocol->sendLoginByDravik(*m_loginResult, outcome);
}

void CLoginMainProcess::OnLoginGetResult(bool success) {
    if (!success) {
        m_eLoginType = LoginType::NONE;
        return InitUI();
    }
    if (!core::CSysSettingsMgr::LoadSettings().bBindingAgain() || !m_loginResult) return;  // The player data follows.
    // The line leaves the main service for the lobby's once it has handed over this reply; the binding joins the
    // main service again after that, or its answer would come on a service already left.
    invoke([this] { sendPendingBinding(); }, 0);
}

void CLoginMainProcess::sendPendingBinding() {
    if (!m_loginResult) return;
    auto binding = std::make_shared<CBindingProtocol>([this, alive = lifetime().watch()](bool ok) {
        if (!alive.expired()) OnAccoundBinding(ok);
    });
    CDravikSDKMgr::_instance().SendBindingToServer(binding, *m_loginResult);
}

void CLoginMainProcess::OnAccoundBinding(bool success) {
    if (success) core::CSysSettingsMgr::LoadSettings().bBindingAgain(false);
    if (auto* main = flow::XMain::m_instance()) main->LoadLobbyScene();
}

void CLoginMainProcess::OnMainServerTerminated(int attempt) {
    // The message of the line before (the one that brought the player back here) can be answered while the next
    // login already connects: that login goes on, and a second one must not start under it.
    if (attempt != m_iLoginAttempt) {
        base::log::info("login: the message of an ended line answered while a later login goes on");
        return;
    }
    m_eLoginType = LoginType::NONE;
    InitUI();
}

}  // namespace Login

/*
 * Runs the settings panel: four switches, the account buttons, the help and home pages, and the
 * labels for game id and version. Awake loads each stored switch into its toggle, marks and sound
 * volume, and later changes take the same path through applySwitch. The account buttons depend on
 * whether the player is a guest, and they are locked inside a slot game. Binding or changing an
 * account goes through the SDK and may finish after the panel has closed, so those callbacks hold
 * a reference they test first. The settings are saved when the panel is destroyed.
 */
#include "lobby/settings/CLobbySettingCanvas.h"

#include <array>
#include <memory>

#include "core/CConfiguration.h"
#include "core/Hooks.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/platform/System.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/protocol/MyMainController.h"
#include "flow/scenes/CGameProcess.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "lobby/root/Lobby.h"
#include "lobbymap/map/GM.h"
#include "login/protocol/CBindingProtocol.h"
#include "login/sdk/CDravikSDKMgr.h"
#include "login/social/FBLoginMgr.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/imagefx/OpenLink.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/sound/SoundPlayer.h"

namespace Lobby {

namespace {

using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;
using Login::LoginType;

// Numbers of system messages, so the wording comes from the message library. The kMessageUrl ones
// fill the URL fields in Awake.
constexpr int kMessageHelpForGuests = 1135;
constexpr int kMessageChangeAccount = 1151;
constexpr int kMessageGameId = 1221;
constexpr int kMessageVersion = 1222;
constexpr int kMessageUrlGame = 6001;
constexpr int kMessageUrlFeedback = 6002;
constexpr int kMessageUrlHelp = 6003;
constexpr int kMessageUrlFanPage = 6004;
constexpr int kMessageBound = 50002;

// The values index the toggle and mark arrays in bindSwitch and applySwitch, so their order must
// match there. kSwitches is the count and must stay last.
enum SwitchIndex { kMusic = 0, kSound = 1, kBigWin = 2, kMessages = 3, kSwitches = 4 };

core::CSysSettingsMgr& settings() {
    return core::CGameMgr::_instacne()._sysSettingMgr();
}

bool stored(int which) {
    switch (which) {
        case kMusic:
            return settings()._musicSwitch();
        case kSound:
            return settings()._soundSwitch();
        case kBigWin:
            return settings()._BigWinPush();
        // The default case serves kMessages, here and in store; a new switch needs its own case in
        // both, or it would share the message setting.
        default:
            return settings()._MsgPush();
    }
}

void store(int which, bool on) {
    switch (which) {
        case kMusic:
            settings()._musicSwitch(on);
            // The stored setting alone does not change what is heard, so the volume is set with
            // it: 1.0 for on, 0.0 for off.
            ui::SoundPlayer::SetMusicVolumn(on ? 1.0f : 0.0f);
            break;
        case kSound:
            settings()._soundSwitch(on);
            ui::SoundPlayer::SetSoundVolumn(on ? 1.0f : 0.0f);
            break;
        case kBigWin:
            settings()._BigWinPush(on);
            break;
        default:
            settings()._MsgPush(on);
            break;
    }
}

// Shows a system message with an OK button and, on request, a Cancel button. No cancel handler is
// passed, so cancelling simply runs nothing from here.
void showBox(int message, std::function<void()> ok = nullptr, bool withCancel = false) {
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(message), "", std::move(ok), nullptr,
                       withCancel ? ui::EMsgBoxType::MsgBoxType_OkCancel : ui::EMsgBoxType::MsgBoxType_Ok,
                       ui::EPriority::HIGHEST, ui::EExcutedScene::All, true, false);
}

bool guestLogin() {
    return Login::CDravikSDKMgr::_instance().GetLoginType() == LoginType::PLAY_NOW;
}

// The account settings named another account: this login ends, and the login scene signs in with the new one.
void switchToAccount(LoginType newType) {
    // The log-out packet goes first, before the login scene starts to load.
    if (flow::MyMainController* controller = flow::MyMainController::_myMainController())
        controller->sendLogOutPacket();
    // A Facebook session is kept only when the new account signs in through Facebook; for any
    // other type it is ended.
    if (newType != LoginType::FB) Login::FBLoginMgr::_instance().Logout();
    if (LobbyMap::GM* map = LobbyMap::GM::_Instance()) map->StronglyBeDestroyed();
    // Automatic login has to be set before the login scene loads, as that scene is meant to sign
    // in without asking.
    settings().eAutoLogin(core::EAutoLogin::AUTO);
    if (flow::CLoadSceneProcess* scenes = flow::CLoadSceneProcess::_loadSceneProcess())
        scenes->loadSceneWithLoading(std::string(core::CConfiguration::BUNDLE_SCENE_LOGIN),
                                     flow::CLoadSceneProcess::kGameLogin);
}

}  // namespace

void CLobbySettingCanvas::describe(engine::Type<CLobbySettingCanvas>& type) {
    type.field("m_dialogView", &CLobbySettingCanvas::m_dialogView)
        .required("m_toggleBGM", &CLobbySettingCanvas::m_toggleBGM)
        .field("m_goOffBGM", &CLobbySettingCanvas::m_goOffBGM)
        .field("m_goOnBGM", &CLobbySettingCanvas::m_goOnBGM)
        .required("m_toggleSound", &CLobbySettingCanvas::m_toggleSound)
        .field("m_goOffSound", &CLobbySettingCanvas::m_goOffSound)
        .field("m_goOnSound", &CLobbySettingCanvas::m_goOnSound)
        .required("m_togglePrizePush", &CLobbySettingCanvas::m_togglePrizePush)
        .field("m_goOffPrizePush", &CLobbySettingCanvas::m_goOffPrizePush)
        .field("m_goOnPrizePush", &CLobbySettingCanvas::m_goOnPrizePush)
        .required("m_toggleMsgPush", &CLobbySettingCanvas::m_toggleMsgPush)
        .field("m_goOffMsgPush", &CLobbySettingCanvas::m_goOffMsgPush)
        .field("m_goOnMsgPush", &CLobbySettingCanvas::m_goOnMsgPush)
        .field("m_btnBindOrChange", &CLobbySettingCanvas::m_btnBindOrChange)
        .field("m_btnOnlyChange", &CLobbySettingCanvas::m_btnOnlyChange)
        .field("m_btnHomePage", &CLobbySettingCanvas::m_btnHomePage)
        .field("m_btnHelp", &CLobbySettingCanvas::m_btnHelp)
        .field("m_imageTitle", &CLobbySettingCanvas::m_imageTitle)
        .field("m_textUid", &CLobbySettingCanvas::m_textUid)
        .field("m_textVersion", &CLobbySettingCanvas::m_textVersion)
        .field("m_btnLogOut", &CLobbySettingCanvas::m_btnLogOut)
        .method("OnBindOrChange", &CLobbySettingCanvas::OnBindOrChange)
        .method("OnChangeAccount", &CLobbySettingCanvas::OnChangeAccount)
        .method("OnHelp", &CLobbySettingCanvas::OnHelp)
        .method("OnHomePage", &CLobbySettingCanvas::OnHomePage);
}

std::string CLobbySettingCanvas::GetApkVersion() {
    return core::CConfiguration::apkVersionLabel(kMessageVersion);
}

void CLobbySettingCanvas::Awake() {
    // The dialog view may be left unassigned; it is then looked up on the panel's own object.
    if (!m_dialogView) m_dialogView = object().getComponent<ui::CGenerallyDialogView>();
    if (m_btnHomePage)
        m_btnHomePage->onClick().addListener(base::Callback<>::member(this, &CLobbySettingCanvas::OnHomePage));
    if (m_btnHelp) m_btnHelp->onClick().addListener(base::Callback<>::member(this, &CLobbySettingCanvas::OnHelp));
    if (m_imageTitle) m_imageTitle->setNativeSize();
    // Sets all four switches from the stored settings before Start shows the dialog.
    for (int which = 0; which < kSwitches; ++which) bindSwitch(which);
    if (m_btnOnlyChange)
        m_btnOnlyChange->onClick().addListener(base::Callback<>::member(this, &CLobbySettingCanvas::OnChangeAccount));
    if (m_btnBindOrChange)
        m_btnBindOrChange->onClick().addListener(base::Callback<>::member(this, &CLobbySettingCanvas::OnBindOrChange));
    const bool guest = guestLogin();
    // One of the two account buttons is visible: a guest can bind or change, while a player with
    // an account can only change. onBound swaps them after a successful binding.
    if (m_btnBindOrChange) m_btnBindOrChange->object().setActive(guest);
    if (m_btnOnlyChange) m_btnOnlyChange->object().setActive(!guest);
    if (m_btnLogOut) m_btnLogOut->object().setActive(false);
    if (m_textUid)
        m_textUid->setText(
            core::CMessageLibrary::GetSystemMsg(kMessageGameId, core::CPlayerMgr::instance()._sGameID, false));
    if (m_textVersion) m_textVersion->setText(GetApkVersion());
    checkBindBtnStatus();
    // URL_GAME has to be filled before the home-page button is checked below, because the button
    // shows only when that address can be opened.
    URL_GAME = core::CMessageLibrary::GetSystemMsg(kMessageUrlGame);
    URL_FEEDACK = core::CMessageLibrary::GetSystemMsg(kMessageUrlFeedback);
    URL_HELP = core::CMessageLibrary::GetSystemMsg(kMessageUrlHelp);
    URL_FAN_PAGE = core::CMessageLibrary::GetSystemMsg(kMessageUrlFanPage);
    // Where this desktop cannot open an address (no opener), the home-page button would do nothing: it goes.
    if (m_btnHomePage)
        m_btnHomePage->object().setActive(engine::platform::canOpenAddresses() &&
                                          engine::platform::isOpenableAddress(URL_GAME));
}

void CLobbySettingCanvas::Start() {
    if (m_dialogView) m_dialogView->startShowDialog();
}

void CLobbySettingCanvas::OnDestroy() {
    // Toggling a switch changes the settings object without calling Save, so the changes are saved
    // together here.
    settings().Save();
}

// ---- the switches ----

void CLobbySettingCanvas::bindSwitch(int which) {
    const std::array<engine::Toggle*, kSwitches> toggles{m_toggleBGM.get(), m_toggleSound.get(),
                                                         m_togglePrizePush.get(), m_toggleMsgPush.get()};
    engine::Toggle* toggle = toggles[static_cast<size_t>(which)];
    const bool on = stored(which);
    if (toggle) {
        // Set without notifying, so that loading the stored value does not act like a tap and play
        // the click sound.
        toggle->setIsOnWithoutNotify(on);
        toggle->onValueChanged().addListener(base::Callback<bool>(lifetime(), [this, which](bool value) {
            ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
            applySwitch(which, value);
        }));
    }
    // Applied even when the toggle is missing, so marks and volume still match the setting. With
    // music stored as off, the off mark shows, the on mark hides and the music volume becomes 0.
    applySwitch(which, on);
}

void CLobbySettingCanvas::applySwitch(int which, bool on) {
    // Each pair is off mark first, on mark second, in the order of SwitchIndex. Exactly one of the
    // two is active after a call, and either may be missing.
    const std::array<std::pair<engine::Object*, engine::Object*>, kSwitches> marks{
        std::pair{m_goOffBGM.get(), m_goOnBGM.get()}, std::pair{m_goOffSound.get(), m_goOnSound.get()},
        std::pair{m_goOffPrizePush.get(), m_goOnPrizePush.get()}, std::pair{m_goOffMsgPush.get(), m_goOnMsgPush.get()}};
    const auto& [off, onMark] = marks[static_cast<size_t>(which)];
    if (off) off->setActive(!on);
    if (onMark) onMark->setActive(on);
    store(which, on);
}

// ---- the account ----

void CLobbySettingCanvas::checkBindBtnStatus() {
    // Inside a slot game the account stays as it is: the buttons show but do not work.
    const bool inGame = Lobby::_bEnterGame() || core::hooks().inSlotGame();
    // Only the response to taps changes here; which buttons are visible is decided in Awake and
    // onBound.
    for (engine::Button* button : {m_btnBindOrChange.get(), m_btnOnlyChange.get(), m_btnLogOut.get()})
        if (button) button->setInteractable(!inGame);
}

void CLobbySettingCanvas::RevSuccessUIProcess(bool) {
    checkBindBtnStatus();
}

void CLobbySettingCanvas::OnBindOrChange() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    // The SDK can answer after the panel has closed, so the callback tests this reference instead
    // of using a bare pointer.
    engine::Ref<CLobbySettingCanvas> self(this);
    Login::CDravikSDKMgr& sdk = Login::CDravikSDKMgr::_instance();
    // The callback is set before the request starts, so an immediate answer also finds it. With
    // the panel gone, a successful change of account is still carried out, since it needs nothing
    // from the panel; other results are ignored.
    sdk.SetLoginCallback([self](std::optional<Login::DravikLoginResult> result) {
        if (self)
            self->onBindResult(result);
        else if (result && result->errorcode == 0 && !result->isBinding)
            switchToAccount(result->login_type);
    });
    sdk.BindingOrChangeAccount();
}

// Sorts the SDK's answer: an empty one does nothing, an error shows a box, a different account
// ends this login, and a binding is sent on to the server. The error test comes before the account
// type is used, so a failed attempt never logs the player out.
void CLobbySettingCanvas::onBindResult(const std::optional<Login::DravikLoginResult>& result) {
    if (!result) return;
    if (result->errorcode != 0) {
        // The error code itself serves as the number of the system message to show.
        showBox(static_cast<int>(result->errorcode));
        return;
    }
    if (!result->isBinding) {
        switchToAccount(result->login_type);
        return;
    }
    // Two more waits follow, for the server and for the player's OK, and the panel may close
    // during either, so the reference is tested again before onBound.
    engine::Ref<CLobbySettingCanvas> self(this);
    auto protocol = std::make_shared<Login::CBindingProtocol>([self](bool success) {
        if (!success) return;  // the binding has shown the server's message
        showBox(kMessageBound, [self] {
            if (self) self->onBound();
        });
    });
    Login::CDravikSDKMgr::_instance().SendBindingToServer(protocol, *result);
}

// The player is no longer a guest, so the buttons change to what Awake would choose for a bound
// account.
void CLobbySettingCanvas::onBound() {
    if (m_btnBindOrChange) m_btnBindOrChange->object().setActive(false);
    if (m_btnOnlyChange) m_btnOnlyChange->object().setActive(true);
}

void CLobbySettingCanvas::OnChangeAccount() {
    showBox(
        kMessageChangeAccount,
        [] {
            // Runs only after OK. It captures nothing from the panel, so it works even if the
            // panel is gone by then. The SDK session ends before the game's own logout begins.
            Login::CDravikSDKMgr::_instance().Logout();
            flow::CGameProcess::_instance().onClickLogout_Sure();
        },
        true);
}

void CLobbySettingCanvas::OnHelp() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    if (!guestLogin()) {
        Login::CDravikSDKMgr::_instance().OpenHelpPage();
        return;
    }
    // A guest first gets a message, and the help page opens once it is confirmed; other players go
    // straight there.
    showBox(kMessageHelpForGuests, [] { Login::CDravikSDKMgr::_instance().OpenHelpPage(); });
}

void CLobbySettingCanvas::OnHomePage() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    // The address is a downloaded text: only a web address is opened, as one argument and without a shell.
    ui::OpenLink::openURL(URL_GAME);
}

}  // namespace Lobby

/*
 * Runs the lobby's bar: its buttons, counters, VIP icon and the switch between the lobby and
 * machine layouts. Awake registers the instance, Start wires the clicks, subscribes to downloaded
 * sprites and draws the first values, and OnDestroy undoes the registrations and that
 * subscription. The main buttons share onClickBtn, which passes the press on to dialogs, hooks or
 * the exit path. Coin and diamond totals go into buffers first: while m_bLockViewWashing is set
 * the view follows updateGameViewMoney and updateGameViewDiamond, and unlocking shows the buffered
 * totals.
 */
#include "lobby/toolbar/CLobbyGameToolbar.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "assets/download/CVerification.h"
#include "base/Log.h"
#include "base/NumberFormat.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/resources/CSpriteDownloadMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionWatchTimer.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "lobby/Hooks.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "lobby/notice/CToolBarNoticeData.h"
#include "lobby/notice/NotificationLogger.h"
#include "lobby/root/Lobby.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/wheel/SectorController.h"
#include "ui/Hooks.h"
#include "ui/buttons/CBtnSwitcher.h"
#include "ui/buttons/CFloatingBtn.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/effects/CToolbarUIChange.h"
#include "ui/entrance/CBonusEnterBtnEffect.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/sound/MusicPlayer.h"
#include "ui/text/UICharGenerator.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Lobby {

namespace {
using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;
constexpr std::string_view kMachineModeWatch = "wirbay";  // the statistics token of the mode switch's first use
constexpr float kMachineModeWatchSeconds = 60;
constexpr int kAchievementMessage = 1216;
constexpr const char* kAchievementIcon = "icon_acht";
constexpr int kWorldRankEntry = 0;

// The dialogs the toolbar opens from bundles: a button whose bundle this build does not offer is hidden.
constexpr const char* kMailBundle = "preLobbyMailCanvas";
constexpr const char* kSocialBundle = "preLobbySocial";
constexpr const char* kBonusBundle = "preLobbyBonusEntrance";
constexpr const char* kPlayerInfoBundle = "preLobbyUIPlayerInfoDataBundle";

// Entries are looked up in lower case, so "preLobbySocial" is asked for as "prelobbysocial". The
// unsigned char parameter matters because std::tolower is undefined for negative values.
bool offered(std::string_view bundle) {
    std::string name(bundle);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return assets::CVerification::GetInstance().GetEntry(name) != nullptr;
}

// The map's music, while its wheel is on screen (a hidden map plays again when it shows).
void playMapMusic() {
    LobbyMap::SectorController* wheel = LobbyMap::SectorController::_Instance();
    if (wheel && wheel->object().activeInHierarchy()) wheel->switchMapMusic();
}

// Accepts null, so callers can pass parts that a layout leaves out. It switches the whole object
// that carries the component, not the component alone.
void show(engine::Component* part, bool on) {
    if (part) part->object().setActive(on);
}
void show(engine::Object* part, bool on) {
    if (part) part->setActive(on);
}

std::string grouped(uint32_t value) {
    return base::formatNumber(static_cast<uint64_t>(value), "N0");
}
}  // namespace

// Only the home button and the two currency counters are declared required; code that uses the
// other parts has to test them for null. The strings are the names under which fields and methods
// are registered, so renaming a member in C++ need not change them.
void CLobbyGameToolbar::describe(engine::Type<CLobbyGameToolbar>& type) {
    type.field("m_tfBanner", &CLobbyGameToolbar::m_tfBanner)
        .field("m_rectTrnasDynamic", &CLobbyGameToolbar::m_rectTrnasDynamic)
        .required("m_btnHome", &CLobbyGameToolbar::m_btnHome)
        .field("m_btnPlayerInfo", &CLobbyGameToolbar::m_btnPlayerInfo)
        .field("m_btnSystem", &CLobbyGameToolbar::m_btnSystem)
        .field("m_imgVip", &CLobbyGameToolbar::m_imgVip)
        .field("m_arySpriteVip", &CLobbyGameToolbar::m_arySpriteVip)
        .field("m_aryTemplateEvent", &CLobbyGameToolbar::m_aryTemplateEvent)
        .field("m_btnMail", &CLobbyGameToolbar::m_btnMail)
        .field("m_btnSocial", &CLobbyGameToolbar::m_btnSocial)
        .field("m_btnBonusGroup", &CLobbyGameToolbar::m_btnBonusGroup)
        .field("m_btnModeSwitcher", &CLobbyGameToolbar::m_btnModeSwitcher)
        .field("m_btnChatRoom", &CLobbyGameToolbar::m_btnChatRoom)
        .required("m_charGeneratorMoney", &CLobbyGameToolbar::m_charGeneratorMoney)
        .required("m_charGeneratorGamePoint", &CLobbyGameToolbar::m_charGeneratorGamePoint)
        .field("m_charGeneratorLv", &CLobbyGameToolbar::m_charGeneratorLv)
        .field("m_toobarUICange", &CLobbyGameToolbar::m_toobarUICange)
        .field("m_rectTransDownBar", &CLobbyGameToolbar::m_rectTransDownBar)
        .field("m_rectTransDownBarDynamic", &CLobbyGameToolbar::m_rectTransDownBarDynamic)
        .field("m_BonusEnterBtnEffect", &CLobbyGameToolbar::m_BonusEnterBtnEffect)
        .method("onClickExitGame", &CLobbyGameToolbar::onClickExitGame)
        .method("onExitToLobby", &CLobbyGameToolbar::onExitToLobby)
        .method("RewardAniInit", &CLobbyGameToolbar::RewardAniInit);
}

void CLobbyGameToolbar::Awake() {
    s_toolbar = this;
    // A second registration beside s_toolbar; OnDestroy has to clear both.
    core::CGameMgr::_instacne().UIMgr().m_gameToolbar = this;
    if (engine::Transform* dynamic = m_rectTrnasDynamic.get()) {
        dynamic->setAnchorMin({0.5f, 0.5f});
        dynamic->setAnchorMax({0.5f, 0.5f});
        dynamic->setPivot({0.5f, 0.5f});
        dynamic->setLocalPosition(glm::vec3(0));
    }
    CCoinAniMgr::Instance().preCreateRewardCoin();
    if (m_btnChatRoom) hooks().registerChatEntrance(&m_btnChatRoom->object());
}

void CLobbyGameToolbar::Start() {
    // The list may hold nulls for parts that are not set. All six buttons share one handler, which
    // tells them apart by comparing pointers.
    for (engine::Button* button : {m_btnPlayerInfo.get(), m_btnHome.get(), m_btnSystem.get(), m_btnMail.get(),
                                   m_btnSocial.get(), m_btnBonusGroup.get()}) {
        if (!button) continue;
        engine::Ref<engine::Button> clicked(button);
        button->onClick().addListener(base::Callback<>(lifetime(), [this, clicked] { onClickBtn(clicked.get()); }));
    }
    // The chat button is of another type and does not pass through onClickBtn, so it repeats the
    // rolling-wheel test here. The test comes before the sound: a refused press stays silent.
    if (UITools::CFloatingBtn* chat = m_btnChatRoom.get())
        chat->AddSafeOnClickEvent(base::Callback<>(lifetime(), [] {
            if (ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::LOBBYMAP && !ui::hooks().testMode())
                if (LobbyMap::SectorController* wheel = LobbyMap::SectorController::_Instance();
                    wheel && wheel->IsRolling())
                    return;
            ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_FUNCTION);
            hooks().openChatRoom();
        }));
    if (UITools::CBtnSwitcher* switcher = m_btnModeSwitcher.get()) {
        // These callbacks are plain lambdas without lifetime(), so they carry a Ref to the toolbar
        // and test it before each call.
        engine::Ref<CLobbyGameToolbar> self(this);
        // The first callback opens the machine mode view and the second closes it. The switch
        // starts at side A, the side SetMachineModeButtonState uses for being outside machine
        // mode.
        switcher->InitBtns(
            [self] {
                if (self) self->OnModeSwitchClick(true);
            },
            [self] {
                if (self) self->OnModeSwitchClick(false);
            },
            UITools::CBtnSwitcher::BtnState::A);
    }
    CToolBarNoticeData::_instacne().init();
    hooks().watchFestivalBanner(base::Callback<>(lifetime(), [] { ui::DialogViewSetUp::openLobbyEventBanner(); }));
    hooks().watchFestivalPrize(base::Callback<>(lifetime(), [] { ui::DialogViewSetUp::openLobbyEventGame(); }));
    // OnDestroy removes this subscription by building the same object and member pair again, so
    // the two expressions must stay alike.
    core::CSpriteDownloadMgr::getInstance().AddDelegateSpriteData(
        core::CSpriteDownloadMgr::DelegateSpriteData::member(this, &CLobbyGameToolbar::onRawFile));
    showLevel();
    AddTemplateToEnhanceScroll(kWorldRankEntry);
    refreshVip();
    // Comes after the wiring above: a button hidden here still has its listener, and only its
    // object is switched off.
    hideAbsentFeatures();
    updateToolBarInfo();
}

// Two tests decide: a feature reached through a hook is hidden when the hook is empty, one reached
// through a dialog when its bundle is not offered. The home button is left alone because
// setEnterGame governs it.
void CLobbyGameToolbar::hideAbsentFeatures() {
    if (hooks().openSettings.empty()) show(m_btnSystem.get(), false);
    if (!offered(kMailBundle)) show(m_btnMail.get(), false);
    if (!offered(kSocialBundle)) show(m_btnSocial.get(), false);
    // When the button lies directly in m_rectTransDownBarDynamic, its parent is the whole row,
    // which must stay for the other buttons; any other parent is hidden too.
    if (engine::Button* bonus = m_btnBonusGroup.get(); bonus && !offered(kBonusBundle)) {
        show(bonus, false);
        // Its place in the bar's row goes with it.
        if (engine::Object* place = bonus->object().parent(); place && place != m_rectTransDownBarDynamic.get())
            show(place, false);
    }
    if (!offered(kPlayerInfoBundle)) show(m_btnPlayerInfo.get(), false);
    if (hooks().openChatRoom.empty()) show(m_btnChatRoom.get(), false);
    if (hooks().openMachineModeView.empty()) show(m_btnModeSwitcher.get(), false);
}

void CLobbyGameToolbar::OnDestroy() {
    CCoinAniMgr::Instance().onToolBarDestory();
    core::CSpriteDownloadMgr::getInstance().removeDelegateSpriteData(
        core::CSpriteDownloadMgr::DelegateSpriteData::member(this, &CLobbyGameToolbar::onRawFile));
    // Both slots are compared with this first, so destroying an old toolbar does not unregister a
    // newer one.
    if (s_toolbar.get() == this) s_toolbar = {};
    auto& registered = core::CGameMgr::_instacne().UIMgr().m_gameToolbar;
    if (registered.get() == this) registered = {};
}

// ---- Layouts and leaving a machine ----

void CLobbyGameToolbar::setEnterGame(bool bEnter) {
    // The two layouts are opposites: the home button belongs to the machine, while player info,
    // the lower bar and the banner belong to the lobby.
    Lobby::set_bEnterGame(bEnter);
    m_bGameLayout = bEnter;
    if (engine::Button* home = m_btnHome.get()) {
        home->object().setActive(bEnter);
        home->setInteractable(bEnter);
    }
    if (engine::Button* info = m_btnPlayerInfo.get()) {
        // The bundle is tested again here; otherwise returning to the lobby would bring back a
        // button that hideAbsentFeatures had hidden.
        info->object().setActive(!bEnter && offered(kPlayerInfoBundle));
        info->setInteractable(!bEnter);
    }
    show(m_rectTransDownBar.get(), !bEnter);
    show(m_rectTransDownBarDynamic.get(), !bEnter);
    // Only the return to the lobby starts the map's music; entering a machine leaves the music
    // untouched here.
    if (!bEnter) playMapMusic();
    show(m_tfBanner.get(), !bEnter);
    // Needs both the machine layout and the gem mode, so leaving always passes false, whatever
    // mode the mission info still holds.
    if (ui::CToolbarUIChange* skin = m_toobarUICange.get())
        skin->SetUpBarBg(bEnter && LobbyMap::CGameMissionInfo::_instance()._isGemMahcineMode());
}

void CLobbyGameToolbar::onClickExitGame() {
    engine::Button* home = m_btnHome.get();
    // The method can be called without a click on the button, so it checks for itself whether
    // setBtnHomeEnable has disabled the exit.
    if (!home || !home->interactable()) return;
    // One press deals with one layer. An open lotto is asked first and may refuse to close; either
    // way the press ends here and the machine is not left. An open world rank is closed in the
    // same manner, and only with neither shown does the exit go on.
    if (hooks().lottoShown()) {
        if (hooks().lottoAskClose()) hooks().closeLotto();
        return;
    }
    if (hooks().worldRankShown()) {
        hooks().closeWorldRank();
        return;
    }
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_FUNCTION);
    onExitToLobby();
}

void CLobbyGameToolbar::onExitToLobby() {
    // The lobby layout is set before Leave is called, and without the interactable test of
    // onClickExitGame, so code can force the exit while the home button is disabled.
    setEnterGame(false);
    // The service's user loads the lobby once the service has gone.
    flow::GameNetworkMgr::Leave();
}

// The setting lasts until the next setEnterGame, which sets the button's state anew from the
// layout.
void CLobbyGameToolbar::setBtnHomeEnable(bool bEnable) {
    if (engine::Button* home = m_btnHome.get()) home->setInteractable(bEnable);
}

// The side is cast without a range check, so callers must pass the number of a BtnState.
void CLobbyGameToolbar::switchModeButton(int side, float delay, float seconds) {
    if (UITools::CBtnSwitcher* switcher = m_btnModeSwitcher.get())
        switcher->SwitchBtn(static_cast<UITools::CBtnSwitcher::BtnState>(side), delay, seconds);
}

// Only moves the switch, with no delay and no duration; music and view are handled in
// OnModeSwitchClick.
void CLobbyGameToolbar::SetMachineModeButtonState(bool bInMachineMode) {
    if (UITools::CBtnSwitcher* switcher = m_btnModeSwitcher.get())
        switcher->SwitchBtn(bInMachineMode ? UITools::CBtnSwitcher::BtnState::B : UITools::CBtnSwitcher::BtnState::A, 0,
                            0);
}

// ---- Buttons ----

void CLobbyGameToolbar::onClickBtn(engine::Button* clicked) {
    if (!clicked) return;
    // While the map's wheel rolls, a press is dropped before any sound or dialog, the home
    // button's included. Test mode skips this check.
    if (!ui::hooks().testMode() && ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::LOBBYMAP)
        if (LobbyMap::SectorController* wheel = LobbyMap::SectorController::_Instance(); wheel && wheel->IsRolling())
            return;
    // Handled ahead of the shared click sound because onClickExitGame plays that sound itself, and
    // only when it really leaves; further down it would sound twice.
    if (clicked == m_btnHome.get()) {
        onClickExitGame();
        return;
    }
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_FUNCTION);
    if (clicked == m_btnSystem.get()) {
        hooks().openSettings();
    } else if (clicked == m_btnPlayerInfo.get()) {
        openSlefInfoDialog(ui::EPriority::NORMAL, false);
    } else if (clicked == m_btnMail.get()) {
        ui::DialogViewSetUp::openLobbyMail();
    } else if (clicked == m_btnSocial.get()) {
        ui::DialogViewSetUp::openSocial();
    } else if (clicked == m_btnBonusGroup.get()) {
        if (ui::CBonusEnterBtnEffect* effect = m_BonusEnterBtnEffect.get()) effect->setClickBonusEnter();
        ui::DialogViewSetUp::openBonusGroup(nullptr);
    }
}

void CLobbyGameToolbar::OnModeSwitchClick(bool bOpen) {
    if (bOpen) {
        ui::MusicPlayer::Play(ui::MusicPlayer::MUSIC::MachineMode);
        hooks().openMachineModeView();
        // The token is removed before the event is sent, so a later opening does not report the
        // first use again. Opening after the time has run out sends nothing.
        if (core::AttributionWatchTimer::IsWatchTokenOnTime(kMachineModeWatch, kMachineModeWatchSeconds)) {
            core::AttributionWatchTimer::RemoveWatchToken(kMachineModeWatch);
            core::AttributionMgr::SendEvent(kMachineModeWatch);
        }
        return;
    }
    playMapMusic();
    hooks().closeMachineModeView();
}

// ---- Level-locked buttons and the carousel ----

void CLobbyGameToolbar::RevLoginInfoCallback() {
    // The locks are set up from the player's stage at once, but the refresh that may unlock them
    // waits for the map's lobby animation to complete. Without a map no refresh is requested.
    hooks().initLockButtons(core::CPlayerMgr::instance()._ushortGameStage());
    if (LobbyMap::MapMgr* map = LobbyMap::MapMgr::_Instance())
        map->AddLobbyAniCompleteEvent(base::Callback<>::member(this, &CLobbyGameToolbar::CheckLockBtnToUnLock));
}

void CLobbyGameToolbar::CheckLockBtnToUnLock() {
    hooks().refreshLockButtons(core::CPlayerMgr::instance()._ushortGameStage());
}

engine::Object* CLobbyGameToolbar::AddTemplateToEnhanceScroll(int kind) {
    return hooks().addCarouselEntry(kind);
}

// An index below zero or past the end gives null, so callers must test the result.
std::shared_ptr<const engine::Template> CLobbyGameToolbar::templateEvent(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_aryTemplateEvent.size()) return nullptr;
    return m_aryTemplateEvent[static_cast<size_t>(index)].shared();
}

void CLobbyGameToolbar::removeEnhanceScrollItem(engine::Object* entry) {
    if (entry) hooks().removeCarouselEntry(entry);
}

void CLobbyGameToolbar::RewardAniInit() {
    CCoinAniMgr::Instance().preCreateRewardCoin();
}

// ---- Counters ----

void CLobbyGameToolbar::showMoney(uint32_t coins) {
    // Draws only. m_iMoneyInView is not touched here, so a caller that changes the shown coins
    // must set it as well, as the three callers in this class do.
    if (UITools::UICharGenerator* money = m_charGeneratorMoney.get()) money->ShowWork(grouped(coins));
}

void CLobbyGameToolbar::showDiamond(uint32_t diamonds) {
    if (UITools::UICharGenerator* gems = m_charGeneratorGamePoint.get()) gems->ShowWork(grouped(diamonds));
}

void CLobbyGameToolbar::showLevel() {
    if (UITools::UIModifiedCharGenerator* level = m_charGeneratorLv.get())
        level->ShowWords(std::to_string(core::CPlayerMgr::instance()._ushortGameStage()));
}

void CLobbyGameToolbar::refreshVip() {
    engine::Image* icon = m_imgVip.get();
    if (!icon) return;
    // Must come before the clamp below: with no sprites, size() - 1 would wrap round to a huge
    // index.
    if (m_arySpriteVip.empty()) {
        base::log::write(base::LogType::Error, "error no m_arySpriteVipData");
        return;
    }
    // Levels above the last sprite use the last one: with 6 sprites, level 9 gives index 5. Index
    // 0 sets its sprite but hides the icon.
    const size_t index = std::min<size_t>(core::CPlayerMgr::instance()._VipLv(), m_arySpriteVip.size() - 1);
    icon->setSprite(m_arySpriteVip[index].shared());
    icon->object().setActive(index > 0);
}

void CLobbyGameToolbar::updateToolBarInfo() {
    CLobbyGameToolbar* bar = m_toolbar();
    if (!bar) return;
    const core::CPlayerMgr& player = core::CPlayerMgr::instance();
    // The buffers are filled before the lock is tested, so totals that arrive during a wash are
    // kept and shown by changeLockViewStatus(false).
    bar->m_iMoneyUpdateBuffer = player._iMoney();
    bar->m_iDiamondUpdateBuffer = player._iGamePoint();
    if (bar->m_bLockViewWashing) return;
    bar->showMoney(bar->m_iMoneyUpdateBuffer);
    bar->m_iMoneyInView = bar->m_iMoneyUpdateBuffer;
    bar->showDiamond(bar->m_iDiamondUpdateBuffer);
    bar->showLevel();
}

// The VIP icon is not part of updateToolBarInfo, so a changed VIP level shows only after this
// call.
void CLobbyGameToolbar::RefreshUI() {
    if (CLobbyGameToolbar* bar = m_toolbar()) bar->refreshVip();
}

void CLobbyGameToolbar::openSlefInfoDialog(ui::EPriority priority, bool bOverLayer) {
    if (!m_toolbar()) return;
    ui::DialogViewSetUp::openLobbyPlayerInfoData(priority, bOverLayer);
}

// Locking freezes the counters at what they show. Unlocking draws the latest buffered totals, so
// the view ends on the player's real amounts even if the last step of the wash showed another
// number.
void CLobbyGameToolbar::changeLockViewStatus(bool bLock) {
    CLobbyGameToolbar* bar = m_toolbar();
    if (!bar) return;
    bar->m_bLockViewWashing = bLock;
    if (bLock) return;
    bar->showMoney(bar->m_iMoneyUpdateBuffer);
    bar->m_iMoneyInView = bar->m_iMoneyUpdateBuffer;
    bar->showDiamond(bar->m_iDiamondUpdateBuffer);
}

// The coins on display, which may differ from the player's total during a wash; 0 without a
// toolbar.
uint32_t CLobbyGameToolbar::_iMoneyInView() {
    CLobbyGameToolbar* bar = m_toolbar();
    return bar ? bar->m_iMoneyInView : 0;
}

void CLobbyGameToolbar::updateGameViewMoney(uint32_t coins) {
    CLobbyGameToolbar* bar = m_toolbar();
    if (!bar) return;
    // Steps are accepted only under the lock; outside it the counters follow the player's totals
    // and the call is merely logged. For example, with 1000 shown and 1500 buffered, a step of
    // 1200 shows 1200 and leaves the buffer alone, and unlocking then shows 1500.
    if (!bar->m_bLockViewWashing) {
        base::log::info("updateGameViewMoney outside a wash: {}", coins);
        return;
    }
    bar->showMoney(coins);
    bar->m_iMoneyInView = coins;
}

void CLobbyGameToolbar::updateGameViewDiamond(uint32_t diamonds) {
    CLobbyGameToolbar* bar = m_toolbar();
    if (!bar) return;
    if (!bar->m_bLockViewWashing) {
        base::log::info("updateGameViewDiamond outside a wash: {}", diamonds);
        return;
    }
    // Unlike coins, diamonds have no record of the shown amount, so there is nothing more to set.
    bar->showDiamond(diamonds);
}

// ---- Achievement notices ----

void CLobbyGameToolbar::onRawFile(const core::SpriteDownload& file) {
    // The delegate is not tied to one file, so files are picked by name: any name containing the
    // icon's text passes, provided its texture is there.
    if (file.fileName.find(kAchievementIcon) == std::string::npos || !file.texture) return;
    std::shared_ptr<engine::gfx::Sprite> sprite = engine::gfx::Sprite::whole(file.texture, file.fileName);
    // Puts the pivot at the corner instead of leaving the one Sprite::whole sets, before the
    // sprite is handed to the notice queue.
    sprite->pivot = {0, 0};
    // With message notices switched off, the notice is dropped, not held back: switching them on
    // later does not bring it up.
    if (!core::CGameMgr::_instacne()._sysSettingMgr()._MsgPush()) return;
    using Push = NotificationLogger::E_PUSH_TYPE;
    NotificationLogger::_instance().addWaitQueueData(
        {core::CMessageLibrary::GetSystemMsg(kAchievementMessage), Push::MSG, sprite, {}}, Push::MSG);
}

}  // namespace Lobby

// The lobby's toolbar with its coin flights and notices, and the reward box: the player's numbers, the main service's
// big wins and waiting rewards, and the machine framework's coins, home button and mission rewards reach them.
#include "app/ToolbarWiring.h"

#include "activities/rewardbox/CUIRewardBox.h"
#include "core/Hooks.h"
#include "core/registry/LoginResets.h"
#include "flow/Hooks.h"
#include "lobby/Hooks.h"
#include "lobby/carousel/CEnhanceScrollMgr.h"
#include "lobby/carousel/EnhanceScrollView.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "lobby/machine/MachineModeMgr.h"
#include "lobby/notice/CToolBarNoticeData.h"
#include "lobby/notice/NotificationLogger.h"
#include "lobby/root/Lobby.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "slot/Hooks.h"
#include "slot/core/CGameControlStructure.h"
#include "ui/buttons/CBtnSwitcher.h"
#include "ui/dialog/DialogViewSetUp.h"

namespace app {

namespace {

using activities::CUIRewardBox;
using Lobby::CCoinAniMgr;
using Lobby::CLobbyGameToolbar;
using Lobby::NotificationLogger;

// A reward box that every source opens alike: the rewards join the pending totals, `washEnd` runs once the counters
// have counted them in.
void openRewardBox(const std::vector<flow::SRewardItem>& rewards, ui::EExcutedScene scene,
                   std::function<void()> washEnd) {
    CUIRewardBox::showRewardBox(nullptr, UIRewardBox::ETitleType::NORMAL, &rewards, {}, scene, nullptr,
                                ui::EPriority::NORMAL, false, true, std::move(washEnd));
}

void connectPlayerAndMessages() {
    core::hooks().updateToolBarInfo.add([] { CLobbyGameToolbar::updateToolBarInfo(); });
    flow::Hooks& main = flow::hooks();
    main.refreshToolbar.add([] { CLobbyGameToolbar::RefreshUI(); });
    main.toolbarLoginInfo.add([] {
        if (CLobbyGameToolbar* bar = CLobbyGameToolbar::m_toolbar()) bar->RevLoginInfoCallback();
    });
    main.addBigWinNotice.add([](std::string text, std::string account, std::vector<uint8_t> head) {
        Lobby::CToolBarNoticeData::_instacne().addBigWinNotiveData(
            text, account, NotificationLogger::E_PUSH_TYPE::Congratulation, head);
    });
    // A waiting reward in the lobby: the next one is asked for once this one has been counted in.
    main.showRewardBox.add([](std::vector<flow::SRewardItem> rewards, std::function<void()> washEnd) {
        openRewardBox(rewards, ui::EExcutedScene::LOBBYMAP, std::move(washEnd));
    });
    Lobby::hooks().refreshToolbar.add([] { CLobbyGameToolbar::RefreshUI(); });
    Lobby::hooks().isSpinning.connect([] { return slot::CGameControlStructure::isPlaying(); });
    core::LoginResets& resets = core::LoginResets::instance();
    resets.set(core::LoginReset::NotificationLogger, [] { NotificationLogger::doDestroy(); });
    resets.set(core::LoginReset::CLobbyToolbarPingingTipMgr, [] { Lobby::CLobbyToolbarPingingTipMgr::doDestroy(); });
}

// The machine framework's toolbar, coins, notices and mission reward.
void connectMachine() {
    slot::Hooks& machine = slot::hooks();
    machine.setEnterGame.add([](bool enter) {
        CLobbyGameToolbar* bar = CLobbyGameToolbar::m_toolbar();
        // A machine that goes gives the lobby layout back only when the game layout is on, whatever way it left:
        // the lobby root's entered flag is cleared by the machine's leaving before this hears of it.
        if (bar && (enter || bar->inGameLayout())) bar->setEnterGame(enter);
    });
    machine.setBtnHomeEnable.add([](bool on) {
        if (CLobbyGameToolbar* bar = CLobbyGameToolbar::m_toolbar()) bar->setBtnHomeEnable(on);
    });
    machine.showGameCoinEmissionAni.add([](int64_t win, float seconds, glm::vec2 at) {
        if (win > 0)
            CCoinAniMgr::Instance().showGameCoinEmissionAni(static_cast<uint32_t>(win), seconds, at.x, at.y, {});
    });
    machine.showGameCoinCollectAni.add([](float seconds, base::Callback<> done) {
        CCoinAniMgr::Instance().showGameCoinCollectAni(seconds, [done] { done(); });
    });
    machine.showLyingGameCoinOut.add([] { CCoinAniMgr::Instance().showLyingGameCoinOut(); });
    machine.preCreateGameCoin.add([] { CCoinAniMgr::Instance().preCreateGameCoin(); });
    machine.waitQueueToDataQueue.add([] { NotificationLogger::_instance().waitQueueToDataQueue(); });
    machine.checkGetNewHeadAndShow.add([] { Lobby::CToolBarNoticeData::_instacne().checkGetNewHeadAndShow(); });
    machine.showRewardBox.add([](std::vector<flow::SRewardItem> rewards, base::Callback<> washEnd) {
        openRewardBox(rewards, ui::EExcutedScene::All, [washEnd] { washEnd(); });
    });
}

// Machine mode, the settings and the carousel: the toolbar's buttons open them, and machine mode moves the
// toolbar's mode switch and red dot.
void connectLobbyFeatures() {
    Lobby::Hooks& h = Lobby::hooks();
    using Lobby::MachineModeMgr;
    using Switch = UITools::CBtnSwitcher::BtnState;
    h.openMachineModeView.add([] {
        MachineModeMgr::_instance().OpenMachineModeView(
            [] {
                if (CLobbyGameToolbar* bar = CLobbyGameToolbar::m_toolbar())
                    bar->switchModeButton(static_cast<int>(Switch::B), 0, 0.1f);
            },
            false);
    });
    h.closeMachineModeView.add([] {
        MachineModeMgr::_instance().CloseMachineModeView([] {
            if (CLobbyGameToolbar* bar = CLobbyGameToolbar::m_toolbar())
                bar->switchModeButton(static_cast<int>(Switch::A), 0.2f, 0.1f);
        });
    });
    h.setMachineModeButtonState.add([](bool inMachineMode) {
        if (CLobbyGameToolbar* bar = CLobbyGameToolbar::m_toolbar()) bar->SetMachineModeButtonState(inMachineMode);
    });
    h.setToolBarUpTip.add([](int kind, bool on) {
        Lobby::CLobbyToolbarPingingTipMgr::setToolBarUpTip(static_cast<Lobby::E_LOBBY_PINYING>(kind), on);
    });
    h.openSettings.add([] { ui::DialogViewSetUp::openLobbySetting(); });
    const auto carousel = []() -> Lobby::CEnhanceScrollMgr* {
        CLobbyGameToolbar* bar = CLobbyGameToolbar::m_toolbar();
        return bar ? bar->object().getComponentInChildren<Lobby::CEnhanceScrollMgr>(true) : nullptr;
    };
    h.addCarouselEntry.connect([carousel](int kind) -> engine::Object* {
        Lobby::CEnhanceScrollMgr* ring = carousel();
        return ring ? ring->AddTemplateToScroll(static_cast<Lobby::CEnhanceScrollMgr::eEnhanceObj>(kind)) : nullptr;
    });
    h.removeCarouselEntry.add([carousel](engine::Object* entry) {
        if (Lobby::CEnhanceScrollMgr* ring = carousel()) ring->removeScrollItem(entry);
    });
}

}  // namespace

void connectToolbar() {
    connectPlayerAndMessages();
    connectMachine();
    connectLobbyFeatures();
}

}  // namespace app

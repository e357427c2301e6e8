/*
 * Feeds two scrolling machine lists, switches between them, and passes presses back to the actions
 * stored by SetBtnEvent. SetMachineList and SetVipMachineList attach callbacks, pictures and lock
 * state to the entries, and showList then hands those entries to the menu, so a list has to be set
 * before it is shown. One-time set-up sits in ensureInit, which Awake and both setters call, so
 * either may come first. The VIP lock takes a separate path: SetVipMachineBtnLock plays the unlock
 * animation, and its end callbacks hide the lock pictures.
 */
#include "lobby/machine/MachineModeView.h"

#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionWatchTimer.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "lobby/machine/MachineSpriteMgr.h"
#include "lobby/machine/MachineViewSelector.h"
#include "ui/Hooks.h"
#include "ui/SortingOrders.h"
#include "ui/buttons/CBtnSwitcher.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/dialog/IDialog.h"
#include "ui/lists/CScrollingMenu_OLD.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Lobby {

namespace {
using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;
using Side = UITools::CBtnSwitcher::BtnState;
constexpr int32_t kMessageUnlockForDiamonds = 2012;  // "Unlock this machine for {0} diamonds?"
constexpr int32_t kMessageNoDiamonds = 30;           // "You do not have enough diamonds."
constexpr const char* kUnlockAnimation = "lock_on";
constexpr float kSwitchSeconds = 0.2f;
constexpr float kWatchSeconds = 60;
constexpr const char* kEventVipOpened = "m3fz9u";  // watched: the VIP list opened soon after its unlock
constexpr const char* kEventVipUnlockShown = "t2vq8d";
constexpr const char* kEventUnlockAsked = "w5nc1z";

// The menu gets its own container, so later changes to the view's vector do not reach it; the
// copied pointers still lead to the same machine entries.
template <class T>
std::shared_ptr<UITools::ScrollingMenuRing::DataList> menuData(const std::vector<T>& list) {
    auto data = std::make_shared<UITools::ScrollingMenuRing::DataList>();
    for (const T& item : list) data->push_back(item);
    return data;
}
}  // namespace

void MachineDialogView::describe(engine::Type<MachineDialogView>& type) {
    type.base<ui::CGenerallyDialogView>();
}

void MachineDialogView::startShowDialog(base::Callback<> afterOpen) {
    // Set before the base class starts the show, so the type is already in place when that code
    // runs.
    if (m_DlgInfo) m_DlgInfo->set_eType(ui::EDialogType::ANIMATION);
    CGenerallyDialogView::startShowDialog(std::move(afterOpen));
}

void MachineModeView::describe(engine::Type<MachineModeView>& type) {
    type.required("m_dialogView", &MachineModeView::m_dialogView)
        .field("m_viewCanvas", &MachineModeView::m_viewCanvas)
        .required("m_MachineMenu", &MachineModeView::m_MachineMenu)
        .required("m_MachineVipMenu", &MachineModeView::m_MachineVipMenu)
        .required("m_btnVipSwitcher", &MachineModeView::m_btnVipSwitcher)
        .required("m_goMachineMenu", &MachineModeView::m_goMachineMenu)
        .required("m_goMachineVipMenu", &MachineModeView::m_goMachineVipMenu)
        .field("m_imgLockBG", &MachineModeView::m_imgLockBG)
        .field("m_imgUnLockMask", &MachineModeView::m_imgUnLockMask)
        .field("m_UnLockAniCallback", &MachineModeView::m_UnLockAniCallback)
        .field("m_UnLockAni", &MachineModeView::m_UnLockAni)
        .method("OpenVipMode", &MachineModeView::OpenVipMode)
        .method("OpenNormalMode", &MachineModeView::OpenNormalMode)
        .method("HideLock", &MachineModeView::HideLock)
        .method("HideLockBG", &MachineModeView::HideLockBG);
}

void MachineModeView::Awake() {
    ensureInit();
}

void MachineModeView::Start() {
    if (m_viewCanvas) m_viewCanvas->setSortingOrder(ui::sorting::kMachineMode);
}

void MachineModeView::ensureInit() {
    if (m_bInit) return;
    // Raised before the work below, so a call that gets back here during set-up returns at once.
    m_bInit = true;
    m_machineSpriteMgr = object().getComponent<MachineSpriteMgr>();
    if (m_viewCanvas) m_viewCanvas->setWorldCamera(ui::hooks().lobbyCamera());
    if (m_btnVipSwitcher) {
        // The switcher keeps these callbacks, so they hold a handle and test it instead of relying
        // on a raw pointer to a view that may be gone.
        engine::Ref<MachineModeView> self(this);
        m_btnVipSwitcher->InitBtns(
            [self] {
                if (self) self->OpenVipMode();
            },
            [self] {
                if (self) self->OpenNormalMode();
            },
            Side::A);
    }
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_FUNCTION);
    // Both setters call ensureInit before storing their list, so the lists are still empty here:
    // this just activates the normal list's object and puts the switch on side A, without creating
    // a menu.
    ShowMachines(nullptr);
    if (m_UnLockAni) {
        // The animation and its mask stay off until SetVipMachineBtnLock finds an unlock to show.
        m_UnLockAni->setEnabled(false);
        m_UnLockAni->object().setActive(false);
    }
    if (m_imgUnLockMask) m_imgUnLockMask->object().setActive(false);
}

// The entries' callbacks read these members when they fire, so this may be called before or after
// the lists are set, and a new action also applies to entries already on screen.
void MachineModeView::SetBtnEvent(GameAction enter, GameAction unlock, GameAction vipEnter) {
    m_onEnterGame = std::move(enter);
    m_onUnLockGame = std::move(unlock);
    m_onEnterVipGame = std::move(vipEnter);
}

void MachineModeView::SetMachineList(const std::vector<MachineDataPtr>& list, std::shared_ptr<LoadBlackbord> board) {
    ensureInit();
    m_machineDatas = list;
    engine::Ref<MachineModeView> self(this);
    for (const MachineDataPtr& machine : m_machineDatas) {
        machine->onMachinePlay = [self](int32_t game) {
            if (self && self->m_onEnterGame) self->m_onEnterGame(game);
        };
        machine->onMachineUnLock = [self](const MachineDataPtr& which) {
            if (self) self->UnLockGames(which);
        };
        // The title is null when no picture matches the game number.
        if (m_machineSpriteMgr) machine->spGameTitle = m_machineSpriteMgr->GetGameTitleSprite(machine->iGameNo);
        // All entries share one selector, which is what limits the list to a single open panel.
        machine->viewSelector = m_machineViewSelector;
        machine->blackbord = board;
    }
}

void MachineModeView::SetVipMachineList(const std::vector<VipMachineDataPtr>& list) {
    ensureInit();
    m_vipMachineDatas = list;
    engine::Ref<MachineModeView> self(this);
    const int32_t vip = core::CPlayerMgr::instance()._VipLv();
    for (const VipMachineDataPtr& machine : m_vipMachineDatas) {
        machine->onMachinePlay = [self](int32_t game) {
            if (self && self->m_onEnterVipGame) self->m_onEnterVipGame(game);
        };
        if (m_machineSpriteMgr) {
            machine->sprVipIcon = m_machineSpriteMgr->GetVipSprite(machine->iMinVipLV);
            machine->sprGameTitle = m_machineSpriteMgr->GetGameTitleSprite(machine->iGameNo);
        }
        // A snapshot of the player's level at this moment: at VIP level 2 a machine with minimum 3
        // is locked, at level 3 it is open. A later change of level shows after the list is set
        // again.
        machine->bLock = vip < machine->iMinVipLV;
    }
}

void MachineModeView::showList(bool vip, std::function<void()> done) {
    // Visibility changes first, so the chosen menu's object is already active when the menu is
    // initialised below.
    if (m_goMachineMenu) m_goMachineMenu->setActive(!vip);
    if (m_goMachineVipMenu) m_goMachineVipMenu->setActive(vip);
    UITools::CScrollingMenu_OLD* menu = (vip ? m_MachineVipMenu : m_MachineMenu).get();
    const bool hasList = vip ? !m_vipMachineDatas.empty() : !m_machineDatas.empty();
    if (menu && hasList) {
        // The ring is sized by its window, which has its size once the dialog has been laid out on screen.
        bool& made = vip ? m_bVipMenuMade : m_bMenuMade;
        // The reference picks the flag of the chosen list, so each menu is initialised once, on
        // its first show with data; later shows just replace the data.
        if (!made) menu->initScrollingMenu();
        made = true;
        auto data = vip ? menuData(m_vipMachineDatas) : menuData(m_machineDatas);
        menu->setInitMenuData(std::move(data), std::move(done));
    }
    // Outside the test above on purpose of order: the switch follows the chosen side even when
    // that list is empty and no menu was filled.
    if (m_btnVipSwitcher) m_btnVipSwitcher->SwitchBtn(vip ? Side::B : Side::A, 0, kSwitchSeconds);
}

void MachineModeView::ShowMachines(std::function<void()> done) {
    showList(false, std::move(done));
}

void MachineModeView::ShowVipMachines(std::function<void()> done) {
    showList(true, std::move(done));
}

void MachineModeView::OpenVipMode() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_FUNCTION);
    // The token is started by SetVipMachineBtnLock when the unlock is shown. Removing it here
    // means one unlock reports at most one opening, however often the player switches lists
    // afterwards.
    if (core::AttributionWatchTimer::IsWatchTokenOnTime(kEventVipOpened, kWatchSeconds)) {
        core::AttributionWatchTimer::RemoveWatchToken(kEventVipOpened);
        core::AttributionMgr::SendEvent(kEventVipOpened);
    }
    ShowVipMachines(nullptr);
}

void MachineModeView::OpenNormalMode() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_FUNCTION);
    ShowMachines(nullptr);
}

// Has three outcomes: locked shows the plain lock picture; unlocked with nothing left to show
// hides everything at once; unlocked with the setting still raised plays the animation and lets
// its callbacks do the hiding.
void MachineModeView::SetVipMachineBtnLock(bool locked) {
    if (m_btnVipSwitcher) m_btnVipSwitcher->SetInteractable(!locked);
    if (locked) {
        if (m_imgUnLockMask) m_imgUnLockMask->object().setActive(false);
        if (m_imgLockBG) m_imgLockBG->object().setActive(true);
        if (m_UnLockAni) {
            m_UnLockAni->setEnabled(false);
            m_UnLockAni->object().setActive(false);
        }
        return;
    }
    if (!core::CGameMgr::_instacne()._sysSettingMgr()._ShowUnLockVipMachine()) {
        if (m_imgLockBG) m_imgLockBG->object().setActive(false);
        HideLock();
        return;
    }
    engine::Ref<MachineModeView> self(this);
    // Registered before the animation starts, so its end cannot come before there is someone to
    // hear it.
    if (m_UnLockAniCallback)
        m_UnLockAniCallback->setEndCallBack(
            [self] {
                if (self) self->HideLock();
            },
            [self] {
                if (self) self->HideLockBG();
            });
    if (m_imgUnLockMask) m_imgUnLockMask->object().setActive(true);
    if (m_UnLockAni) {
        // Undoes what ensureInit and the locked branch switched off; both the object and the
        // animator have to be on again before Play.
        m_UnLockAni->object().setActive(true);
        m_UnLockAni->setEnabled(true);
        m_UnLockAni->Play(kUnlockAnimation, 0, 0);
    }
    // The setting is still raised at this point. HideLock lowers it, so an animation cut short
    // before that callback is shown again on the next unlocked call.
    core::AttributionMgr::SendEvent(kEventVipUnlockShown);
    core::AttributionWatchTimer::StartWatchToken(kEventVipOpened);
}

void MachineModeView::HideLock() {
    // Records that the unlock has been shown, which sends later calls of SetVipMachineBtnLock down
    // the branch without animation.
    core::CGameMgr::_instacne()._sysSettingMgr()._ShowUnLockVipMachine(false);
    if (m_UnLockAni) {
        m_UnLockAni->setEnabled(false);
        m_UnLockAni->object().setActive(false);
    }
    if (m_imgUnLockMask) m_imgUnLockMask->object().setActive(false);
}

void MachineModeView::HideLockBG() {
    if (m_imgLockBG) m_imgLockBG->object().setActive(false);
}

void MachineModeView::UnLockGames(const MachineDataPtr& machine) {
    if (!machine) return;
    core::AttributionMgr::SendEvent(kEventUnlockAsked);
    // Copied out so that the confirmation callback carries just the number and does not depend on
    // the entry.
    const int32_t game = machine->iGameNo;
    // A wallet that cannot pay is told so at once: asking to confirm a purchase the server must refuse wastes a step.
    if (machine->iUnLockDia > 0 &&
        core::CPlayerMgr::instance()._iGamePoint() < static_cast<uint32_t>(machine->iUnLockDia)) {
        ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kMessageNoDiamonds), "", nullptr, nullptr,
                           ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::NONE, ui::EExcutedScene::All, true, false);
        return;
    }
    engine::Ref<MachineModeView> self(this);
    ui::UIMsgBox::Show(
        core::CMessageLibrary::GetSystemMsg(kMessageUnlockForDiamonds, std::to_string(machine->iUnLockDia), false), "",
        [self, game] {
            if (!self) return;
            // Closes the open panel at once and ends a running switch before the action runs, so
            // whatever the action does to the lists starts with nothing selected.
            self->m_machineViewSelector->ResetSelectView();
            if (self->m_onUnLockGame) self->m_onUnLockGame(game);
        },
        nullptr, ui::EMsgBoxType::MsgBoxType_OkCancel, ui::EPriority::NONE, ui::EExcutedScene::All, true, false);
}

// Changes the menu's entry but not m_machineDatas. No callbacks, title or selector are attached
// here, so the entry must already carry them, as those passed through SetMachineList do.
void MachineModeView::UpdateMachineData(int position, const MachineDataPtr& machine) {
    if (m_MachineMenu) m_MachineMenu->updateIttemData(position, machine);
}

void MachineModeView::OpenView(base::Callback<> afterOpen) {
    if (m_dialogView) m_dialogView->startShowDialog(std::move(afterOpen));
}

// The callback runs within this call, right after the dialog is told to close, and also when there
// is no dialog. OpenView differs: it hands its callback to the dialog and drops it if there is
// none.
void MachineModeView::CloseView(std::function<void()> done) {
    if (m_dialogView) m_dialogView->setCloseDialog();
    if (done) done();
}

}  // namespace Lobby

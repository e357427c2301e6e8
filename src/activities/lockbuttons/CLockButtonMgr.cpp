/*
 * Runs the level-locked toolbar buttons from their first state to the end of their unlock. The
 * manager reads the unlock levels in `Start`, and `initData` then hands each button its level, the
 * animation to copy and a listener; `RefreshStatus` later passes new player levels on. A button
 * that reaches its level plays its own copy of the animation and reports its start and end to
 * `onEffect`, which keeps the shared count `m_iPlaying`. That count decides both the black mask
 * and when a waiting missions entrance may open. `initData` needs the levels from `Start`: before
 * it they are 0, and a button would open at level 0.
 */
#include "activities/lockbuttons/CLockButtonMgr.h"

#include "activities/missions/CMissionMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionWatchTimer.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CReadGameSetting.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace activities {

namespace {
constexpr std::string_view kMachineModeEvent = "qopelt";
constexpr std::string_view kMachineModeWatch = "wirbay";
constexpr std::string_view kSlotEvent = "3kq721";
constexpr std::string_view kSlotWatch = "tovdra";

// Empties the reference as well as destroying the object, so `unlocking()` answers false straight
// afterwards.
void destroy(engine::Ref<engine::Object>& held) {
    if (engine::Object* object = held.get()) object->world().destroy(*object);
    held = {};
}
}  // namespace

// ---- A button ----

void CLockButton::describe(engine::Type<CLockButton>& type) {
    type.required("m_btn", &CLockButton::m_btn)
        .field("m_SpriteDisabledNoLock", &CLockButton::m_SpriteDisabledNoLock)
        .field("m_goLock", &CLockButton::m_goLock)
        .field("m_effectPos", &CLockButton::m_effectPos)
        .field("m_bSetNative", &CLockButton::m_bSetNative);
}

engine::Button* CLockButton::button() const {
    return m_btn.get();
}

void CLockButton::SetUnlock(bool bUnlock) {
    m_bUnLock = bUnlock;
    // The padlock stays hidden while a copy plays, even though the button still counts as locked
    // until the copy ends.
    if (engine::Object* lock = m_goLock.get()) lock->setActive(!bUnlock && !unlocking());
    engine::Button* button = m_btn.get();
    if (!button) return;
    button->setInteractable(bUnlock);
    if (m_bSetNative)
        if (auto* image = button->object().getComponent<engine::Image>()) image->setNativeSize();
}

// Sets the first state without an animation. The level itself is enough: with a lock level of 10,
// a player at 10 finds the button open and one at 9 finds it locked. `m_bSetNative` has to be
// stored first because `SetUnlock` reads it.
void CLockButton::InitSetLockLv(int iLockLv, int iLv, bool bSetNative, engine::Object* unlockEffect) {
    m_iLockLv = iLockLv;
    m_bSetNative = bSetNative;
    m_animationUnlockEffect = unlockEffect;
    SetUnlock(iLv >= iLockLv);
}

// May be called with the same level again: an open button, or one whose copy is still playing, is
// passed over, so an unlock doesn't start twice.
void CLockButton::RefreshCurrentLv(int iLv) {
    if (!m_bUnLock && !unlocking() && iLv >= m_iLockLv) ShowUnLockAni();
}

void CLockButton::ShowUnLockAni() {
    if (engine::Object* lock = m_goLock.get()) lock->setActive(false);
    if (engine::Button* button = m_btn.get()) {
        std::shared_ptr<engine::gfx::Sprite> plain = m_SpriteDisabledNoLock.shared();
        // The button stays disabled until the animation ends, so its disabled picture is replaced
        // by the one without a lock. The image is also set directly below, for a button that is
        // showing its disabled state now.
        if (plain) button->setStateSprites(nullptr, nullptr, plain);
        if (auto* image = button->object().getComponent<engine::Image>()) {
            if (plain && !button->interactable()) image->setSprite(plain);
            if (m_bSetNative) image->setNativeSize();
        }
    }
    // Only a copy that plays holds the mask; its end lets it go.
    if (SetOpenEffect()) m_eventOpenLockEffect.raise(true);
}

// This button's own copy of the animation, so that buttons unlocking together each end on their own.
// Returns whether a copy plays.
bool CLockButton::SetOpenEffect() {
    destroy(m_playingEffect);
    engine::Object* prototype = m_animationUnlockEffect.get();
    if (!prototype || !object().activeInHierarchy()) {
        // Nothing to play, or a hidden button whose copy would never run to its end: it opens at once.
        SetUnlock(true);
        // False keeps `ShowUnLockAni` from raising the start event. No end would follow it, and
        // the manager's count would stay one too high.
        return false;
    }
    engine::Object& copy = world().clone(*prototype, &object());
    copy.transform().setAnchoredPosition(m_effectPos);
    copy.transform().setLocalScale({1, 1, 1});
    m_playingEffect = copy;
    auto* relay = copy.getComponentInChildren<ui::AnimationEndCallBack>(true);
    if (!relay) {
        // A copy that cannot tell its end would hold the mask for good.
        destroy(m_playingEffect);
        SetUnlock(true);
        return false;
    }
    // The callback holds a reference it can test, not a bare `this`, because the button may be
    // gone when the animation ends.
    engine::Ref<CLockButton> self(this);
    relay->setEndCallBack(
        [self] {
            if (self) self->endUnlockEffect();
        },
        nullptr);
    // Shown last, once its place, scale and end callback are set, so the animation can't run
    // before someone listens for its end.
    copy.setActive(true);
    return true;
}

// Does nothing when no copy is playing. A second end for one unlock would lower the manager's
// count twice and could hide the mask while another button still plays.
void CLockButton::endUnlockEffect() {
    if (!m_playingEffect) return;
    SetUnlock(true);
    SetCloseEffect();
}

void CLockButton::SetCloseEffect() {
    // The copy goes before the event is raised, so a listener that asks `unlocking()` gets false.
    destroy(m_playingEffect);
    m_eventOpenLockEffect.raise(false);
}

// Removing the listener first keeps it registered once when `initData` runs again; registered
// twice, each unlock would count as two.
void CLockButton::AddEventOpenLockEffect(Listener listener) {
    m_eventOpenLockEffect.remove(listener);
    m_eventOpenLockEffect.add(std::move(listener));
}

// ---- The manager ----

void CLockButtonMgr::describe(engine::Type<CLockButtonMgr>& type) {
    type.field("m_aryLockBtn", &CLockButtonMgr::m_aryLockBtn)
        .field("m_unlockEffect", &CLockButtonMgr::m_unlockEffect)
        .field("m_imgBlackMsk", &CLockButtonMgr::m_imgBlackMsk)
        .method("TestLvUp", &CLockButtonMgr::TestLvUp)
        .method("TestUnlockDaily", &CLockButtonMgr::TestUnlockDaily)
        .method("OpenMissions", &CLockButtonMgr::OpenMissions);
}

void CLockButtonMgr::Start() {
    s_instance = this;
    using E = ReadFile::CReadGameSetting::E_ITEM;
    const auto& settings = core::CGameDataMgr::instance().m_gameSetting;
    // The order must follow `E_BTN`, since the index is the slot: `Slot` takes the friends' level.
    // Without settings each level is 0.
    const std::array<E, Count> rows{E::MachineModeUnlockLv, E::FriendsUnlockLv, E::DailyMissionUnlockLv};
    for (size_t i = 0; i < rows.size(); ++i) m_aryUnlockLV[i] = settings ? settings->GetItemToInt(rows[i]) : 0;
    if (engine::Object* effect = m_unlockEffect.get()) effect->setActive(false);
    SetBlackMask(false);
}

void CLockButtonMgr::OnDestroy() {
    // A newer manager may have taken the static reference already; then it is left alone.
    if (s_instance.get() == this) s_instance = {};
}

void CLockButtonMgr::initData(int iLv) {
    for (size_t i = 0; i < m_aryLockBtn.size() && i < m_aryUnlockLV.size(); ++i) {
        CLockButton* button = m_aryLockBtn[i].get();
        if (!button) continue;
        // A button drawn at its own size on the template keeps it (the toolbar's pictures are drawn larger).
        button->InitSetLockLv(m_aryUnlockLV[i], iLv, button->setNative(), m_unlockEffect.get());
        button->AddEventOpenLockEffect(CLockButton::Listener::member(this, &CLockButtonMgr::onEffect));
    }
    // A player who starts at or above the missions' level has the unlock behind them. With a level
    // of 15 and a player at 20, both flags are set and `RefreshStatus` won't open the entrance.
    if (iLv >= m_aryUnlockLV[DailyMission]) m_bMissionUnlockLv = m_bPlayedMissionUnlickAni = true;
}

// The buttons are refreshed before the entrance is considered, so that unlocks started in this
// call are already counted in `m_iPlaying` when `openDueEntrance` looks at it.
void CLockButtonMgr::RefreshStatus(int iLv) {
    for (size_t i = 0; i < m_aryLockBtn.size() && i < m_aryUnlockLV.size(); ++i) {
        analytics(iLv, m_aryUnlockLV[i]);
        if (CLockButton* button = m_aryLockBtn[i].get()) button->RefreshCurrentLv(iLv);
    }
    if (!m_bMissionUnlockLv && iLv >= m_aryUnlockLV[DailyMission]) {
        m_bMissionUnlockLv = true;
        // The entrance would cover the buttons' own unlocks: it waits for the mask to go.
        if (!m_bPlayedMissionUnlickAni) {
            m_bEntranceDue = true;
            openDueEntrance();
        }
    }
}

// Called when the entrance falls due and again on each change of the count. The due flag is
// cleared before opening, so one unlock opens the entrance at most once.
void CLockButtonMgr::openDueEntrance() {
    if (!m_bEntranceDue || m_iPlaying > 0) return;
    m_bEntranceDue = false;
    // An entrance the player opened meanwhile has played the missions' unlock already.
    if (!m_bPlayedMissionUnlickAni) ui::DialogViewSetUp::openBonusGroup(nullptr);
}

// The button is recognised by its level, not its slot. A level that equals neither the machine
// mode's nor the `Slot` button's sends nothing.
void CLockButtonMgr::analytics(int iLv, int iUnlockLv) {
    if (iLv < iUnlockLv) return;
    if (iUnlockLv == m_aryUnlockLV[MahineMode]) {
        core::AttributionMgr::SendEvent(kMachineModeEvent);
        core::AttributionWatchTimer::StartWatchToken(kMachineModeWatch);
    } else if (iUnlockLv == m_aryUnlockLV[Slot]) {
        core::AttributionMgr::SendEvent(kSlotEvent);
        core::AttributionWatchTimer::StartWatchToken(kSlotWatch);
    }
}

void CLockButtonMgr::OpenMissions() {
    CLockButton* missions = button(DailyMission);
    // Only a button that exists and is locked stops the dialog; an unassigned slot lets it open.
    if (missions && !missions->unlocked()) return;
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_FUNCTION);
    CMissionMgr::Instance().loadMissionView(nullptr);
}

void CLockButtonMgr::TestUnlockDaily() {
    m_bMissionUnlockLv = true;
    m_bPlayedMissionUnlickAni = false;
    ui::DialogViewSetUp::openBonusGroup(nullptr);
}

// The mask stays up while any button's copy plays and hides when the last one ends.
void CLockButtonMgr::onEffect(bool playing) {
    // Two buttons unlocking together take the count to 1 and 2. The first end brings it to 1 and
    // the mask stays; the second brings it to 0 and the mask goes. The floor of 0 keeps a stray
    // end from cancelling a later start.
    m_iPlaying = std::max(0, m_iPlaying + (playing ? 1 : -1));
    SetBlackMask(m_iPlaying > 0);
    openDueEntrance();
}

void CLockButtonMgr::SetBlackMask(bool bShow) {
    if (engine::Image* mask = m_imgBlackMsk.get()) mask->object().setActive(bShow);
}

bool CLockButtonMgr::maskShown() const {
    const engine::Image* mask = m_imgBlackMsk.get();
    // Reads the mask's own flag, whether or not its parents are shown.
    return mask && mask->object().activeSelf();
}

// The manager keeps no hold on this copy: it isn't counted in `m_iPlaying` and doesn't raise the
// mask. Showing it and ending it are up to the caller.
engine::Object* CLockButtonMgr::copyUnlockEffect(engine::Object& parent) const {
    engine::Object* prototype = m_unlockEffect.get();
    if (!prototype) return nullptr;
    engine::Object& copy = parent.world().clone(*prototype, &parent);
    copy.setActive(false);
    return &copy;
}

}  // namespace activities

/*
 * Runs the bonus entrance from its opening to the server requests it makes. Awake records the open
 * instance, Start wires the buttons and draws the wheel, lotto and mission parts, and the end of
 * the show animation leads to the one-time daily unlock and the lotto ticket check. A press is
 * routed by onClickBtn to the wheel, the lotto or the missions; the last two close this dialog and
 * open it again afterwards. Button and animation callbacks hold a Ref and test it, since the
 * entrance may be gone when they run.
 */
#include "activities/entrance/BonusEntranceView.h"

#include "activities/entrance/CWheelEntrance.h"

#include "activities/lockbuttons/CLockButtonMgr.h"
#include "activities/missions/CMissionEffect.h"
#include "activities/missions/CMissionMgr.h"
#include "core/player/CPlayerMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionWatchTimer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "flow/dispatch/CClientToServer.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/entrance/CLottoEntrance.h"
#include "ui/entrance/CLottoTicketEffect.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace activities {

namespace {
constexpr std::string_view kDailyUnlockEvent = "j6nsuf";
constexpr std::string_view kGuideWheelEvent = "x4hyjo";
constexpr std::string_view kGuideWheelWatch = "l5tyxg";
constexpr std::string_view kDailyWatch = "r3fqwz";
constexpr float kDailyWatchSeconds = 60;
}  // namespace

void BonusEntranceView::describe(engine::Type<BonusEntranceView>& type) {
    type.base<ui::CGenerallyDialogView>()
        .field("m_WheelEntrance", &BonusEntranceView::m_WheelEntrance)
        .field("m_LottoEntrance", &BonusEntranceView::m_LottoEntrance)
        .field("m_btnLotto", &BonusEntranceView::m_btnLotto)
        .field("m_btnDaily", &BonusEntranceView::m_btnDaily)
        .field("m_missionEffect", &BonusEntranceView::m_missionEffect)
        .field("m_unlockDailyIcon", &BonusEntranceView::m_unlockDailyIcon)
        .field("m_unlockDaily", &BonusEntranceView::m_unlockDaily)
        .field("m_lottoCollectAni", &BonusEntranceView::m_lottoCollectAni);
}

CWheelEntrance* BonusEntranceView::wheelEntrance() const {
    return m_WheelEntrance.get();
}

void BonusEntranceView::Awake() {
    m_instance = this;
    CGenerallyDialogView::Awake();
}

void BonusEntranceView::Start() {
    engine::Ref<BonusEntranceView> self(this);
    const auto bind = [&self](engine::Button* button) {
        if (!button) return;
        engine::Ref<engine::Object> clicked(&button->object());
        // Both Refs are tested when the press comes, because the listener belongs to the button
        // and not to this view.
        button->onClick().addListener([self, clicked] {
            if (self && clicked) self->onClickBtn(*clicked);
        });
    };
    bind(m_WheelEntrance ? m_WheelEntrance->wheelButton() : nullptr);
    bind(m_btnLotto.get());
    bind(m_btnDaily.get());
    if (CWheelEntrance* wheel = m_WheelEntrance.get()) wheel->refreshAll();
    refreshLotto();
    updateMissionNotice();
    if (ui::CLottoTicketEffect* collect = m_lottoCollectAni.get()) collect->object().setActive(false);
    startShowDialog(base::Callback<>::member(this, &BonusEntranceView::onEndShowDialog));
}

// Matches the pressed object by address. The wheel's button belongs to CWheelEntrance, so both the
// component and its button are checked first; an object that is none of the three doors is
// ignored.
void BonusEntranceView::onClickBtn(engine::Object& clicked) {
    const CWheelEntrance* wheel = m_WheelEntrance.get();
    if (wheel && wheel->wheelButton() && &wheel->wheelButton()->object() == &clicked) return onClickWheel();
    if (m_btnLotto && &m_btnLotto->object() == &clicked) return onClickLotto();
    if (m_btnDaily && &m_btnDaily->object() == &clicked) return onClickDailyMission();
}

void BonusEntranceView::onEndShowDialog() {
    CLockButtonMgr* locks = CLockButtonMgr::_instance();
    if (locks && locks->m_bMissionUnlockLv && !locks->m_bPlayedMissionUnlickAni) {
        // The flag lives in the lock manager and is set before anything plays, so an entrance
        // opened later does not play the unlock again.
        locks->m_bPlayedMissionUnlickAni = true;
        if (engine::Object* icon = m_unlockDailyIcon.get()) icon->setActive(false);
        if (engine::Object* copy = locks->copyUnlockEffect(object())) {
            copy->transform().setAnchoredPosition({kUnlockAt[0], kUnlockAt[1]});
            copy->transform().setLocalScale({1, 1, 1});
            // Kept before the branch below, because onEndUnlockDailyAni destroys the copy through
            // this Ref, whether it runs at once or when the animation ends.
            m_unlockEffect = copy;
            // A copy that cannot tell its end would keep the door locked for good: it opens at once instead.
            if (auto* relay = copy->getComponentInChildren<ui::AnimationEndCallBack>(true)) {
                engine::Ref<BonusEntranceView> self(this);
                relay->setEndCallBack(
                    [self] {
                        if (self) self->onEndUnlockDailyAni();
                    },
                    nullptr);
                // Activated only after the callback is set, so the animation's end cannot come
                // before there is someone to hear it.
                copy->setActive(true);
            } else {
                onEndUnlockDailyAni();
            }
        } else {
            onEndUnlockDailyAni();
        }
    }
    // Runs at the end of each show animation, with or without an unlock, so turns counted while
    // the entrance was closed still earn their ticket.
    CheckAndGetLottoTicket();
}

// Works with or without a copy, as onEndShowDialog also calls it when none could be made. The
// watch started here is the one onClickDailyMission tests, to tell whether the missions were
// opened soon after the unlock.
void BonusEntranceView::onEndUnlockDailyAni() {
    if (engine::Object* copy = m_unlockEffect.get()) copy->world().destroy(*copy);
    m_unlockEffect = {};
    if (engine::Object* lock = m_unlockDaily.get()) lock->setActive(false);
    if (Mission::CMissionEffect* effect = m_missionEffect.get()) effect->SetLockStatus(false);
    core::AttributionMgr::SendEvent(kDailyUnlockEvent);
    core::AttributionWatchTimer::StartWatchToken(kDailyWatch);
}

Mission::CMissionEffect* BonusEntranceView::missionEffect() const {
    return m_missionEffect.get();
}

void BonusEntranceView::showLottoRewardEffect() {
    ui::CLottoTicketEffect* collect = m_lottoCollectAni.get();
    // Without the animation its end is run directly, so the turn count is still reset and the
    // player data asked for.
    if (!collect) return endLottoCollectAni();
    ui::UILoading::ShowTransparent();
    // Set back to true in endLottoCollectAni, which also cancels the transparent loading screen; a
    // path that skips that method would leave both in force.
    setCanBeForcedOff(false);
    engine::Ref<BonusEntranceView> self(this);
    collect->AddEventLottoTicketAniEnd([self] {
        if (self) self->endLottoCollectAni();
    });
    collect->PlayLottoTicketCollect();
}

void BonusEntranceView::endLottoCollectAni() {
    flow::CClientToServer::sendToServer255();
    // The local count goes to zero without waiting for the server's reply. This must come before
    // refeshWheelTimes below, which lights the bars from this count, and it keeps
    // CheckAndGetLottoTicket from asking for the same ticket again.
    core::CPlayerMgr::instance().set_iWheelPlayCount(0);
    ui::UILoading::Cancel();
    if (ui::CLottoTicketEffect* collect = m_lottoCollectAni.get()) collect->object().setActive(false);
    setCanBeForcedOff(true);
    if (CWheelEntrance* wheel = m_WheelEntrance.get()) wheel->refeshWheelTimes();
}

// Static, so news of the missions can be passed on at any time: with no entrance open, or one
// without a mission icon, nothing happens.
void BonusEntranceView::updateMissionNotice() {
    BonusEntranceView* open = instance();
    if (Mission::CMissionEffect* effect = open ? open->m_missionEffect.get() : nullptr) effect->Refresh();
}

void BonusEntranceView::onClickDailyMission() {
    // A locked door returns before the click sound, so the press has no effect at all until
    // onEndUnlockDailyAni lifts the lock.
    if (Mission::CMissionEffect* effect = m_missionEffect.get(); effect && effect->locked()) return;
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_FUNCTION);
    setCloseDialog();
    CMissionMgr::Instance().loadMissionView([] { OnClickBack(); });
    if (core::AttributionWatchTimer::IsWatchTokenOnTime(kDailyWatch, kDailyWatchSeconds)) {
        // Removing the token first means one unlock reports at most one quick visit; a later press
        // finds no token.
        core::AttributionWatchTimer::RemoveWatchToken(kDailyWatch);
        core::AttributionMgr::SendEvent(kDailyWatch);
    }
}

void BonusEntranceView::OnDestroy() {
    // Cleared only if this view is still the recorded one: a newer entrance may have passed Awake
    // before the older one is destroyed.
    if (m_instance.get() == this) m_instance = {};
}

void BonusEntranceView::onClickWheel() {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_FUNCTION);
    // Zero means the wheel is ready and is asked for behind the loading screen. Otherwise the
    // press leads to the speed-up page. The two guide events are sent only while the novice course
    // is unfinished.
    if (CWheelEntrance::secondsToWheel() == 0) {
        ui::UILoading::ShowSimple();
        flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kWheel});
        if (!ui::DialogMgr::DoesFinishCourse()) {
            core::AttributionMgr::SendEvent(kGuideWheelEvent);
            core::AttributionMgr::StartWatchEvent(kGuideWheelWatch);
        }
        return;
    }
    onEnterWheelSpeedUp();
}

void BonusEntranceView::refreshLotto() {
    if (ui::CLottoEntrance* lotto = m_LottoEntrance.get()) lotto->refresh();
}

void BonusEntranceView::onClickLotto() {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_FUNCTION);
    ui::UILoading::ShowSimple();
    setCloseDialog();
    ui::DialogViewSetUp::openLobbyLotto([] { OnLottoExitGame(); });
}

void BonusEntranceView::closeForNoviceGuidance() {
    if (BonusEntranceView* open = instance()) open->setCloseDialog();
}

void BonusEntranceView::OnLottoExitGame() {
    ui::DialogViewSetUp::openBonusGroup(nullptr);
}

void BonusEntranceView::OnClickBack() {
    ui::DialogViewSetUp::openBonusGroup(nullptr);
}

void BonusEntranceView::onEnterWheelSpeedUp() {
    // Up until the page shows, or the offers' reply opens it.
    ui::UILoading::ShowSimple();
    // An empty array means no offers have been received yet, so they are requested and the page is
    // left to their reply.
    if (core::CPlayerMgr::instance().m_byteArraySpeedUpInfo.length() == 0) {
        flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kSpeedUpOffers, 0});
        return;
    }
    ui::DialogViewSetUp::openWheelSpeedUp();
}

void BonusEntranceView::CheckAndGetLottoTicket() {
    // Five turns return here, six or more send the request. The count is not changed at this
    // point; endLottoCollectAni resets it once the ticket has been shown.
    if (core::CPlayerMgr::instance()._iWheelPlayCount() < kTurnsPerTicket) return;
    ui::UILoading::ShowSimple();
    flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kLottoTicket});
}

}  // namespace activities

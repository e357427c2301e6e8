#include "activities/entrance/BonusEntranceView.h"

#include <fmt/core.h>

#include "activities/lockbuttons/CLockButtonMgr.h"
#include "activities/missions/CMissionEffect.h"
#include "activities/missions/CMissionMgr.h"
#include "core/player/CPlayerMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionWatchTimer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/dispatch/CClientToServer.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/effects/rotate.h"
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
        .required("m_btnWheel", &BonusEntranceView::m_btnWheel)
        .required("m_textWheelTime", &BonusEntranceView::m_textWheelTime)
        .field("m_textWheelSpeedUpTime", &BonusEntranceView::m_textWheelSpeedUpTime)
        .field("m_goTimer", &BonusEntranceView::m_goTimer)
        .field("m_goWheelIcon", &BonusEntranceView::m_goWheelIcon)
        .field("m_goReady", &BonusEntranceView::m_goReady)
        .field("m_imageSpeedUp", &BonusEntranceView::m_imageSpeedUp)
        .field("m_LottoEntrance", &BonusEntranceView::m_LottoEntrance)
        .field("m_btnLotto", &BonusEntranceView::m_btnLotto)
        .field("m_btnDailyMission", &BonusEntranceView::m_btnDailyMission)
        .field("m_missionEffect", &BonusEntranceView::m_missionEffect)
        .field("m_unlockDailyIcon", &BonusEntranceView::m_unlockDailyIcon)
        .field("m_unlockDaily", &BonusEntranceView::m_unlockDaily)
        .field("m_lottoCollect", &BonusEntranceView::m_lottoCollect)
        .field("m_aryWheelTimes", &BonusEntranceView::m_aryWheelTimes);
}

std::string BonusEntranceView::sec2strHMS(uint32_t seconds) {
    const std::string time = fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return seconds >= 86'400 ? fmt::format("{}.{}", seconds / 86'400, time) : time;
}

void BonusEntranceView::setUIMode(EUIMode mode) {
    if (mode == m_eMode) return;
    m_eMode = mode;
    const bool counting = mode == EUIMode::TIME_NOR || mode == EUIMode::TIME_SPEEDUP;
    const bool ready = mode == EUIMode::TIME_UP || mode == EUIMode::NULL_MODE;
    if (engine::Text* text = m_textWheelTime.get()) text->object().setActive(mode == EUIMode::TIME_NOR);
    if (engine::Text* text = m_textWheelSpeedUpTime.get()) text->object().setActive(mode == EUIMode::TIME_SPEEDUP);
    if (engine::Object* picture = m_goReady.get()) picture->setActive(ready);
    if (engine::Object* timer = m_goTimer.get()) timer->setActive(counting);
    if (engine::Image* offer = m_imageSpeedUp.get()) offer->setEnabled(counting);
    if (mode != EUIMode::INIT) SetOpenWheelEffect(ready);
}

// The icon turns, and its particles start again, while the wheel is ready.
void BonusEntranceView::SetOpenWheelEffect(bool on) {
    engine::Object* icon = m_goWheelIcon.get();
    if (!icon) return;
    for (auto* particles : icon->getComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->object().setActive(false);
        if (on) particles->object().setActive(true);
    }
    if (auto* turning = icon->getComponent<ui::rotate>()) turning->setEnabled(on);
    if (!on) icon->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
}

void BonusEntranceView::Awake() {
    s_open = this;
    CGenerallyDialogView::Awake();
}

void BonusEntranceView::Start() {
    if (m_btnWheel) m_btnWheel->onClick().addListener(base::Callback<>::member(this, &BonusEntranceView::onClickWheel));
    if (m_btnLotto) m_btnLotto->onClick().addListener(base::Callback<>::member(this, &BonusEntranceView::onClickLotto));
    if (m_btnDailyMission)
        m_btnDailyMission->onClick().addListener(
            base::Callback<>::member(this, &BonusEntranceView::onClickDailyMission));
    setUIMode(EUIMode::INIT);
    refreshWheel();
    refreshLotto();
    engine::Ref<BonusEntranceView> self(this);
    invokeRepeating(
        [self] {
            if (self) self->refreshWheel();
        },
        1, 1);
    startShowDialog(base::Callback<>::member(this, &BonusEntranceView::onEndShowDialog));
}

void BonusEntranceView::onEndShowDialog() {
    CLockButtonMgr* locks = CLockButtonMgr::_instance();
    if (locks && locks->m_bMissionUnlockLv && !locks->m_bPlayedMissionUnlickAni) {
        locks->m_bPlayedMissionUnlickAni = true;
        if (engine::Object* icon = m_unlockDailyIcon.get()) icon->setActive(false);
        if (engine::Object* copy = locks->copyUnlockEffect(object())) {
            copy->transform().setAnchoredPosition({kUnlockAt[0], kUnlockAt[1]});
            copy->transform().setLocalScale({1, 1, 1});
            m_unlockEffect = copy;
            if (auto* relay = copy->getComponentInChildren<ui::AnimationEndCallBack>(true)) {
                engine::Ref<BonusEntranceView> self(this);
                relay->setEndCallBack(
                    [self] {
                        if (self) self->onEndUnlockDailyAni();
                    },
                    nullptr);
            }
            copy->setActive(true);
        } else {
            onEndUnlockDailyAni();
        }
    }
    CheckAndGetLottoTicket();
}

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
    ui::CLottoTicketEffect* collect = m_lottoCollect.get();
    if (!collect) return endLottoCollectAni();
    ui::UILoading::ShowTransparent();
    setCanBeForcedOff(false);
    engine::Ref<BonusEntranceView> self(this);
    collect->AddEventLottoTicketAniEnd([self] {
        if (self) self->endLottoCollectAni();
    });
    collect->PlayLottoTicketCollect();
}

void BonusEntranceView::endLottoCollectAni() {
    flow::CClientToServer::sendToServer255();
    core::CPlayerMgr::instance().set_iWheelPlayCount(0);
    ui::UILoading::Cancel();
    if (ui::CLottoTicketEffect* collect = m_lottoCollect.get()) collect->object().setActive(false);
    setCanBeForcedOff(true);
    refeshWheelTimes();
}

void BonusEntranceView::refeshWheelTimes() {
    const uint32_t turns = core::CPlayerMgr::instance()._iWheelPlayCount();
    for (size_t i = 0; i < m_aryWheelTimes.size(); ++i)
        if (engine::Object* pip = m_aryWheelTimes[i].get()) pip->setActive(i < turns);
}

void BonusEntranceView::updateMissionNotice() {
    if (Mission::CMissionEffect* effect = m_missionEffect.get()) effect->Refresh();
}

void BonusEntranceView::onClickDailyMission() {
    if (Mission::CMissionEffect* effect = m_missionEffect.get(); effect && effect->locked()) return;
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_FUNCTION);
    setCloseDialog();
    CMissionMgr::Instance().loadMissionView([] { OnLottoExitGame(); });
    if (core::AttributionWatchTimer::IsWatchTokenOnTime(kDailyWatch, kDailyWatchSeconds)) {
        core::AttributionWatchTimer::RemoveWatchToken(kDailyWatch);
        core::AttributionMgr::SendEvent(kDailyWatch);
    }
}

void BonusEntranceView::OnDestroy() {
    if (s_open.get() == this) s_open = {};
}

void BonusEntranceView::refreshWheel() {
    refeshWheelTimes();
    const core::CPlayerMgr& player = core::CPlayerMgr::instance();
    const uint32_t wait = player._iNextWheelSec() == core::CPlayerMgr::kNoWheelYet ? 0 : player._iNextWheelSec();
    if (wait == 0) {
        setUIMode(EUIMode::TIME_UP);
    } else {
        const bool spedUp = player._bWheelSpeedUpMode();
        if (engine::Text* text = (spedUp ? m_textWheelSpeedUpTime : m_textWheelTime).get())
            text->setText(sec2strHMS(wait));
        setUIMode(spedUp ? EUIMode::TIME_SPEEDUP : EUIMode::TIME_NOR);
    }
    // The speed-up offer stands on the button exactly while the wheel waits.
    if (engine::Image* offer = m_imageSpeedUp.get()) offer->object().setActive(wait != 0);
}

void BonusEntranceView::onClickWheel() {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_FUNCTION);
    const core::CPlayerMgr& player = core::CPlayerMgr::instance();
    if (player._iNextWheelSec() == 0 || player._iNextWheelSec() == core::CPlayerMgr::kNoWheelYet) {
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

void BonusEntranceView::onEnterWheelSpeedUp() {
    // Up until the page shows, or the offers' reply opens it.
    ui::UILoading::ShowSimple();
    if (core::CPlayerMgr::instance().m_byteArraySpeedUpInfo.length() == 0) {
        flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kSpeedUpOffers, 0});
        return;
    }
    ui::DialogViewSetUp::openWheelSpeedUp();
}

void BonusEntranceView::CheckAndGetLottoTicket() {
    if (core::CPlayerMgr::instance()._iWheelPlayCount() < kTurnsPerTicket) return;
    ui::UILoading::ShowSimple();
    flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kLottoTicket});
}

}  // namespace activities

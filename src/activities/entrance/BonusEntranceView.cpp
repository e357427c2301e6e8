#include "activities/entrance/BonusEntranceView.h"

#include <fmt/core.h>

#include "core/player/CPlayerMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/dispatch/CClientToServer.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/entrance/CLottoEntrance.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace activities {

void BonusEntranceView::describe(engine::Type<BonusEntranceView>& type) {
    type.base<ui::CGenerallyDialogView>()
        .required("m_btnWheel", &BonusEntranceView::m_btnWheel)
        .required("m_textWheelTime", &BonusEntranceView::m_textWheelTime)
        .field("m_goReady", &BonusEntranceView::m_goReady)
        .field("m_goSpeedUp", &BonusEntranceView::m_goSpeedUp)
        .field("m_textSpeedUpTime", &BonusEntranceView::m_textSpeedUpTime)
        .field("m_LottoEntrance", &BonusEntranceView::m_LottoEntrance)
        .field("m_btnLotto", &BonusEntranceView::m_btnLotto);
}

std::string BonusEntranceView::waitText(uint32_t seconds) {
    if (seconds == 0) return "Ready!";
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void BonusEntranceView::Awake() {
    s_open = this;
    CGenerallyDialogView::Awake();
}

void BonusEntranceView::Start() {
    if (m_btnWheel) m_btnWheel->onClick().addListener(base::Callback<>::member(this, &BonusEntranceView::onClickWheel));
    if (m_btnLotto) m_btnLotto->onClick().addListener(base::Callback<>::member(this, &BonusEntranceView::onClickLotto));
    refreshWheel();
    refreshLotto();
    engine::Ref<BonusEntranceView> self(this);
    invokeRepeating(
        [self] {
            if (self) self->refreshWheel();
        },
        1, 1);
    startShowDialog();
}

void BonusEntranceView::OnDestroy() {
    if (s_open.get() == this) s_open = {};
}

void BonusEntranceView::refreshWheel() {
    const core::CPlayerMgr& player = core::CPlayerMgr::instance();
    const uint32_t wait = player._iNextWheelSec() == core::CPlayerMgr::kNoWheelYet ? 0 : player._iNextWheelSec();
    if (engine::Text* text = m_textWheelTime.get()) text->setText(waitText(wait));
    if (engine::Object* ready = m_goReady.get()) ready->setActive(wait == 0);
    const uint32_t speedUp = player._iEndSpeedUpSec();
    if (engine::Object* group = m_goSpeedUp.get()) group->setActive(speedUp > 0);
    if (engine::Text* text = m_textSpeedUpTime.get(); text && speedUp > 0)
        text->setText(fmt::format("{}d {:02}:{:02}:{:02}", speedUp / 86400, speedUp / 3600 % 24, speedUp / 60 % 60,
                                  speedUp % 60));
}

void BonusEntranceView::onClickWheel() {
    const core::CPlayerMgr& player = core::CPlayerMgr::instance();
    if (player._iNextWheelSec() == 0 || player._iNextWheelSec() == core::CPlayerMgr::kNoWheelYet) {
        ui::UILoading::ShowSimple();
        flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kWheel});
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

void BonusEntranceView::OnLottoExitGame() {
    ui::DialogViewSetUp::openBonusGroup(nullptr);
}

void BonusEntranceView::onEnterWheelSpeedUp() {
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

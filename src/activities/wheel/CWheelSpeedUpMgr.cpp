/*
 * Shows the wheel speed-up offers and the time left on a running speed-up, and sends the purchase.
 * The server's info message is stored on the player, and the page reads its offers from that
 * stored copy, so it can open long after the message came. refresh clones one row per offer and
 * fills it; a row asks for confirmation before it sends its day count. The countdown text is
 * redrawn by a repeating timer, while the tip beside it changes only through updateEndTime.
 */
#include "activities/wheel/CWheelSpeedUpMgr.h"

#include <fmt/core.h>

#include "activities/entrance/BonusEntranceView.h"
#include "base/NumberFormat.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/dispatch/CClientToServer.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace activities {

// ---- One offer ----

void CSpeedUpBuyItem::describe(engine::Type<CSpeedUpBuyItem>& type) {
    // Only the day word is registered as optional; setBuyDay skips it when it is not set.
    type.required("m_btnBuy", &CSpeedUpBuyItem::m_btnBuy)
        .required("m_buyDay", &CSpeedUpBuyItem::m_buyDay)
        .required("m_buyDiamond", &CSpeedUpBuyItem::m_buyDiamond)
        .required("m_saleOff", &CSpeedUpBuyItem::m_saleOff)
        .field("m_buyDayWord", &CSpeedUpBuyItem::m_buyDayWord);
}

void CSpeedUpBuyItem::Start() {
    if (m_btnBuy) m_btnBuy->onClick().addListener(base::Callback<>::member(this, &CSpeedUpBuyItem::onClick));
}

// Only 1 takes the singular word; 0 takes the plural like the larger numbers.
std::string CSpeedUpBuyItem::dayWord(int days) {
    return core::CMessageLibrary::GetSystemMsg(days == 1 ? kDayWord : kDaysWord);
}

// The number is kept as well as shown, because the question and the purchase message are built
// from it later.
void CSpeedUpBuyItem::setBuyDay(int days) {
    m_iDay = days;
    if (m_buyDay) m_buyDay->ShowWords(std::to_string(days));
    if (m_buyDayWord) m_buyDayWord->setText(dayWord(days));
}

void CSpeedUpBuyItem::setBuyDiamond(int diamonds) {
    m_iDiamond = diamonds;
    if (m_buyDiamond) m_buyDiamond->ShowWords(std::to_string(diamonds));
}

void CSpeedUpBuyItem::setSaleOff(int percent) {
    m_iSaleOff = percent;
    if (m_saleOff) m_saleOff->ShowWords(std::to_string(percent) + "%");
}

void CSpeedUpBuyItem::onClick() {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    const std::string question =
        base::formatText(core::CMessageLibrary::GetSystemMsg(kQuestion), {m_iDiamond, m_iDay, dayWord(m_iDay)});
    // The box can still be open when this row is gone, so the callback holds a reference and tests
    // it instead of using this.
    engine::Ref<CSpeedUpBuyItem> self(this);
    ui::UIMsgBox::Show(
        question, {},
        [self] {
            if (self) self->onSendBuy();
        },
        nullptr, ui::EMsgBoxType::MsgBoxType_OkCancel);
}

// The offer is named by its day count alone; no price is sent. refresh reads that count from a
// single byte, so the cast back to one byte loses nothing.
void CSpeedUpBuyItem::onSendBuy() {
    flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kBuy, static_cast<uint8_t>(m_iDay)});
}

// ---- The page ----

void CWheelSpeedUpMgr::describe(engine::Type<CWheelSpeedUpMgr>& type) {
    type.base<ui::CGenerallyDialogView>()
        .required("m_itemTemplate", &CWheelSpeedUpMgr::m_itemTemplate)
        .required("m_btnExit", &CWheelSpeedUpMgr::m_btnExit)
        .required("m_endTime", &CWheelSpeedUpMgr::m_endTime)
        .field("m_imageTimeTip", &CWheelSpeedUpMgr::m_imageTimeTip)
        .required("m_buyGroup", &CWheelSpeedUpMgr::m_buyGroup);
}

void CWheelSpeedUpMgr::revSpeedUpInfo(const base::ByteArray& message) {
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    // Has to be worked out before the next line overwrites the stored info. The first message goes
    // to the bonus entrance; later ones refresh the page if it is open.
    const bool first = player.m_byteArraySpeedUpInfo.length() == 0;
    player.m_byteArraySpeedUpInfo = base::ByteArray(message.bytes());
    if (first) {
        BonusEntranceView::onEnterWheelSpeedUp();
    } else if (CWheelSpeedUpMgr* page = instance()) {
        page->refresh();
    }
}

void CWheelSpeedUpMgr::updateEndtime() {
    if (CWheelSpeedUpMgr* page = instance()) page->updateEndTime();
}

// Seconds are dropped once there is a full day: 90061 gives "1d:01:01", 3661 gives "01:01:01" and
// 59 gives "00:59".
std::string CWheelSpeedUpMgr::endTimeText(uint32_t seconds) {
    const uint32_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60,
                   rest = seconds % 60;
    if (days > 0) return fmt::format("{}d:{:02}:{:02}", days, hours, minutes);
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
    return fmt::format("{:02}:{:02}", minutes, rest);
}

void CWheelSpeedUpMgr::Awake() {
    CGenerallyDialogView::Awake();
    // From here the static entry points can find the page; before this they do nothing to it.
    s_instance = this;
    if (m_endTime) m_endTime->ShowWords("00:00:00");
    engine::Ref<CWheelSpeedUpMgr> self(this);
    m_refreshTimer = invokeRepeating(
        [self] {
            if (self) self->refreshEndTime();
        },
        1, 1);
}

void CWheelSpeedUpMgr::Start() {
    if (m_btnExit) {
        engine::Ref<CWheelSpeedUpMgr> self(this);
        m_btnExit->onClick().addListener(base::Callback<>(lifetime(), [self] {
            if (self) self->onClickBtn(self->m_btnExit ? &self->m_btnExit->object() : nullptr);
        }));
    }
    // Rows are filled before the dialog starts to show, so it does not appear empty when info is
    // already stored.
    refresh();
    startShowDialog();
}

void CWheelSpeedUpMgr::OnDestroy() {
    // Clears the shared reference only if it still points here, so a page that has since taken it
    // over stays registered.
    if (s_instance.get() == this) s_instance = {};
    m_refreshTimer.cancel();
}

void CWheelSpeedUpMgr::onClickBtn(engine::Object* clicked) {
    if (clicked && m_btnExit && clicked == &m_btnExit->object()) setCloseDialog();
}

// After the count at byte 2 the message holds three columns, not one record per offer: all day
// counts (one byte each), then all prices (two bytes), then all discounts (one byte). With 3
// offers, days are bytes 3 to 5, prices 6 to 11 and discounts 12 to 14.
void CWheelSpeedUpMgr::refresh() {
    updateEndTime();
    const base::ByteArray& stored = core::CPlayerMgr::instance().m_byteArraySpeedUpInfo;
    // Nothing has been received yet, so there is no count to read.
    if (stored.length() == 0) return;
    base::ByteArray reader(stored.bytes());
    reader.setPosition(2);
    const int count = reader.readUnsignedByte();
    engine::Object* group = m_buyGroup.get();
    engine::Object* prototype = m_itemTemplate.get();
    // Rows from an earlier refresh are reused and only the missing ones are cloned. Without a
    // group or template none are made.
    while (static_cast<int>(m_listBuyItem.size()) < count && group && prototype) {
        engine::Object& made = world().clone(*prototype, group);
        made.transform().setLocalScale(glm::vec3(1));
        made.setActive(true);
        m_listBuyItem.emplace_back(made.getComponent<CSpeedUpBuyItem>());
        // The size is taken after the row is added, so the first row has c = 1 and sits at y = 0,
        // and the third sits at -2 * kRowStep.
        const float c = static_cast<float>(m_listBuyItem.size());
        made.transform().setLocalPosition({0, kRowStep - kRowStep * c, 0});
    }
    // The setter runs for each offer even when it has no row and gets null, because the value must
    // still be read to keep the reader in step with the columns.
    auto each = [&](auto set) {
        for (int i = 0; i < count; ++i) {
            CSpeedUpBuyItem* item = i < static_cast<int>(m_listBuyItem.size()) ? m_listBuyItem[i].get() : nullptr;
            set(item);
        }
    };
    each([&](CSpeedUpBuyItem* item) {
        const int days = reader.readUnsignedByte();
        if (item) item->setBuyDay(days);
    });
    each([&](CSpeedUpBuyItem* item) {
        const int price = static_cast<int>(reader.readUInt(2));
        if (item) item->setBuyDiamond(price);
    });
    each([&](CSpeedUpBuyItem* item) {
        const int sale = reader.readUnsignedByte();
        if (item) item->setSaleOff(sale);
    });
}

// An unchanged time returns early. Otherwise the tip is switched only when its state differs, and
// the text is redrawn at once instead of waiting for the timer.
void CWheelSpeedUpMgr::updateEndTime() {
    const uint32_t left = core::CPlayerMgr::instance()._iEndSpeedUpSec();
    if (left == m_iTempTime) return;
    m_iTempTime = left;
    engine::Object* tip = m_imageTimeTip.get();
    if (left > 0) {
        if (tip && !tip->activeSelf()) tip->setActive(true);
        refreshEndTime();
    } else if (tip && tip->activeSelf()) {
        tip->setActive(false);
    }
}

// Reads the remaining time afresh, so the timer can call it without going through m_iTempTime.
void CWheelSpeedUpMgr::refreshEndTime() {
    if (m_endTime) m_endTime->ShowWords(endTimeText(core::CPlayerMgr::instance()._iEndSpeedUpSec()));
}

bool CWheelSpeedUpMgr::timeTipShown() const {
    const engine::Object* tip = m_imageTimeTip.get();
    return tip && tip->activeSelf();
}

}  // namespace activities

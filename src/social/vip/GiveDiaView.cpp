/*
 * Runs the diamond gift from the typed amount to the server's answer. The view's end-edit listener
 * passes the amount through CountInputInfo, which shows fee and total and sets the buttons. Give
 * asks for confirmation, then GiveDiaData builds the request and keeps one callback, which
 * RevDiamondSendResult calls when the answer arrives. That callback closes the loading overlay,
 * through onResult if the view still exists. Start has to settle the lock and the percentage
 * before an amount counts.
 */
#include "social/vip/GiveDiaView.h"

#include <charconv>

#include "base/NumberFormat.h"
#include "base/ServiceHardSocket.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/tables/CVipLv.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "flow/dispatch/CClientToServer.h"
#include "social/profile/COtherPlayerData.h"
#include "social/vip/CVipMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Vip {

GiveDiaData& GiveDiaData::_instance() {
    static GiveDiaData data;
    return data;
}

// The amount goes out high byte first: 70000 is 0x011170, so the bytes are 1, 0x11, 0x70. Anything
// above kMaxGift would lose its upper bits here, which is why giveOn() refuses it beforehand.
void GiveDiaData::GiveDiamond(int amount, Done onDiamondGive) {
    m_onDiamondGive = std::move(onDiamondGive);
    const auto record = Social::COtherPlayerData::_strPlayerInfo();
    if (!record) return;
    base::Bytes message{2, 18};
    const base::Bytes id = base::ServiceHardSocket::stringToBytesWithLength(record->_sID());
    message.insert(message.end(), id.begin(), id.end());
    message.insert(message.end(), {uint8_t(amount >> 16), uint8_t(amount >> 8), uint8_t(amount)});
    flow::CClientToServer::sendMessage(message);
}

// The two leading bytes are skipped, then one byte tells success. A failure may carry a 3-byte
// error; when fewer than 3 bytes remain, the error is reported as 0 instead of reading past the
// end.
void GiveDiaData::RevDiamondSendResult(const base::ByteArray& message) {
    base::ByteArray reader(message.bytes());
    reader.setPosition(2);
    const bool success = reader.readUnsignedByte() != 0;
    const int error = success || reader.available() < 3 ? 0 : static_cast<int>(reader.readUInt(3));
    flow::CClientToServer::sendToServer255();
    if (m_onDiamondGive) m_onDiamondGive(success, error);
}

// The two optional fields are the ones Start tests before use; the sprite list is checked by size.
void GiveDiaView::describe(engine::Type<GiveDiaView>& type) {
    type.field("m_textGiveText", &GiveDiaView::m_textGiveText)
        .required("m_inputFieldGive", &GiveDiaView::m_inputFieldGive)
        .required("m_textFee", &GiveDiaView::m_textFee)
        .required("m_textActialGive", &GiveDiaView::m_textActialGive)
        .required("m_textTex", &GiveDiaView::m_textTex)
        .required("m_btnClear", &GiveDiaView::m_btnClear)
        .required("m_btnGive", &GiveDiaView::m_btnGive)
        .field("m_imgVipIcon", &GiveDiaView::m_imgVipIcon)
        .field("m_sprVipIcon", &GiveDiaView::m_sprVipIcon);
}

// Adding 99 before the division rounds up: 101 at 3% gives (303 + 99) / 100 = 4, while 100 at 3%
// stays exactly 3.
int64_t GiveDiaView::feeOf(int64_t amount, int percent) {
    if (amount <= 0 || percent <= 0) return 0;
    return (amount * percent + 99) / 100;
}

void GiveDiaView::Awake() {
    m_inputFieldGive->onEndEdit().addListener(base::Callback<std::string>(lifetime(), [this](std::string text) {
        int32_t amount = 0;  // the amount is a 32-bit figure; any other text reads as 0
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
        // The whole text must parse: "12a", an empty text and "3000000000" all become 0. "-5" does
        // parse, but its total is negative, so Give stays off.
        CountInputInfo(ec == std::errc{} && end == text.data() + text.size() ? amount : 0);
    }));
    m_btnClear->onClick().addListener(base::Callback<>::member(this, &GiveDiaView::ClearInput));
    m_btnGive->onClick().addListener(base::Callback<>::member(this, &GiveDiaView::onGive));
}

void GiveDiaView::Start() {
    // Runs while the amount and percentage are still 0, so both buttons start disabled.
    ClearInput();
    if (m_textGiveText) m_textGiveText->setText(core::CMessageLibrary::GetSystemMsg(kPrompt));
    m_iMyVipLV = core::CPlayerMgr::instance()._VipLv();
    const auto record = Social::COtherPlayerData::_strPlayerInfo();
    m_iTargetVipLV = record ? record->_VipLV() : 0;
    m_bIsFriend = record && record->_bAlreadyFrined();
    if (m_iMyVipLV <= 0) {
        m_textTex->object().setActive(false);
        if (m_imgVipIcon) m_imgVipIcon->setEnabled(false);
    } else {
        // A level without a table row gives a fee of 0%.
        const ReadFile::CVipData* row = CVipMgr::_instance().GetVipLvData(static_cast<uint32_t>(m_iMyVipLV));
        m_iTex = row ? static_cast<int>(row->GetItem(ReadFile::CVipData::E_ITEM::TransferCommission)) : 0;
        m_textTex->ShowWords(std::to_string(m_iTex) + "%");
        if (m_imgVipIcon && size_t(m_iMyVipLV) < m_sprVipIcon.size())
            m_imgVipIcon->setSprite(m_sprVipIcon[size_t(m_iMyVipLV)].shared());
    }
    // Decided once per Start; a missing record counts as level 0 and no friend, so it locks too.
    m_bLocked = m_iMyVipLV <= 0 || m_iTargetVipLV <= 0 || !m_bIsFriend;
    if (m_bLocked) {
        m_inputFieldGive->setInteractable(false);
        m_btnClear->setInteractable(false);
        m_btnGive->setInteractable(false);
    }
}

// The fee counts against the balance: 1000 at 5% needs 1050 diamonds, so 1049 keeps Give off. The
// limit applies to the amount alone, since the fee isn't sent.
bool GiveDiaView::giveOn() const {
    const int64_t total = m_iInputDiamond + feeOf(m_iInputDiamond, m_iTex);
    return !m_bLocked && total > 0 && m_iInputDiamond <= kMaxGift &&
           int64_t{core::CPlayerMgr::instance()._iGamePoint()} >= total;
}

void GiveDiaView::CountInputInfo(int32_t amount) {
    m_iInputDiamond = amount;
    // Writes the parsed figure back, so rejected text turns into "0", without raising the field's
    // own events again.
    m_inputFieldGive->setTextWithoutNotify(std::to_string(amount));
    const int64_t fee = feeOf(amount, m_iTex);
    m_textFee->ShowWords(base::formatNumber(fee, "N0"));
    m_textActialGive->ShowWords(base::formatNumber(int64_t{amount} + fee, "N0"));
    // Once locked, the buttons must stay as Start left them; a positive amount would otherwise
    // enable Clear again.
    if (m_bLocked) return;
    m_btnClear->setInteractable(amount > 0);
    m_btnGive->setInteractable(giveOn());
}

void GiveDiaView::ClearInput() {
    CountInputInfo(0);
}

void GiveDiaView::onGive() {
    const auto record = Social::COtherPlayerData::_strPlayerInfo();
    // Checked again at the click because the balance can have changed since the button was last
    // set.
    if (!record || !giveOn()) return;
    engine::Ref<GiveDiaView> self(this);
    // Copied, so the amount sent is the one the player confirmed, whatever the field holds later.
    const int amount = m_iInputDiamond;
    ui::UIMsgBox::Show(
        core::CMessageLibrary::GetSystemMsg(kAsk, record->_sNickName(), false), "",
        [self, amount] {
            // The page's record may have gone while the box was open: then nothing is sent.
            if (!Social::COtherPlayerData::_strPlayerInfo()) return;
            ui::UILoading::ShowSimple();
            GiveDiaData::_instance().GiveDiamond(amount, [self](bool success, int error) {
                if (self)
                    self->onResult(success, error);
                else
                    ui::UILoading::Cancel();
            });
        },
        [self] {
            if (self) self->ClearInput();
        },
        ui::EMsgBoxType::MsgBoxType_OkCancel);
}

void GiveDiaView::onResult(bool success, int error) {
    // The overlay closes before the message box opens, as it sorts above it (90 against 80) and
    // would cover it. A failure keeps the typed amount; a success clears it once the box is
    // confirmed.
    ui::UILoading::Cancel();
    engine::Ref<GiveDiaView> self(this);
    if (success)
        ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kGiven), "", [self] {
            if (self) self->ClearInput();
        });
    else
        ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(error));
}

}  // namespace Vip

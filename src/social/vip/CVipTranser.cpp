/*
 * Lets the player choose an amount of diamonds, shows its cost in coins and sends the request
 * after a confirmation. An edit is parsed, capped at CVipMgr's allowance and kept in
 * m_iTransferDiamond, which the display and Confirm both read. Start wires the controls and then
 * runs OnEnable, which clears the choice whenever the page opens again.
 */
#include "social/vip/CVipTranser.h"

#include <charconv>

#include "base/NumberFormat.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/stats/AttributionMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "social/vip/CVipMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Vip {

namespace {
constexpr int kTooFewCoins = 22;
constexpr int kConfirmTransfer = 1235;
}  // namespace

void CVipTranser::describe(engine::Type<CVipTranser>& type) {
    type.required("m_btnConfirm", &CVipTranser::m_btnConfirm)
        .required("m_btnCancel", &CVipTranser::m_btnCancel)
        .required("m_canTransferDiamond", &CVipTranser::m_canTransferDiamond)
        .required("m_transerDiamond", &CVipTranser::m_transerDiamond)
        .required("m_spendCoinNumber", &CVipTranser::m_spendCoinNumber)
        .required("m_inputField", &CVipTranser::m_inputField);
}

// Widened before the product: 4,000,000 diamonds at a ratio of 2,000 cost 8,000,000,000 coins,
// more than 32 bits hold. A negative ratio counts as 0 instead of turning into a huge unsigned
// number.
uint64_t CVipTranser::costOf(uint32_t diamonds, int32_t ratio) {
    return uint64_t{diamonds} * static_cast<uint64_t>(std::max(ratio, 0));
}

void CVipTranser::Start() {
    m_bStarted = true;
    m_btnConfirm->onClick().addListener(base::Callback<>::member(this, &CVipTranser::onConfirm));
    m_btnCancel->onClick().addListener(base::Callback<>::member(this, &CVipTranser::onCancel));
    m_inputField->setContentType(engine::ContentType::IntegerNumber);
    m_inputField->onEndEdit().addListener(
        base::Callback<std::string>(lifetime(), [this](std::string text) { onEndEdit(text); }));
    core::AttributionMgr::SendEvent(CVipMgr::kTransferOpened);
    core::AttributionMgr::StartWatchEvent(CVipMgr::kTransferWatch);
    OnEnable();
}

void CVipTranser::OnEnable() {
    // An enable that comes before Start is skipped; Start calls this itself once the wiring is
    // done.
    if (!m_bStarted) return;
    m_iTransferDiamond = 0;
    m_transerDiamond->ShowWords("0");
    m_spendCoinNumber->ShowWords("0");
    m_inputField->setTextWithoutNotify("");
    refreshUI();
}

void CVipTranser::refreshUI() {
    if (!m_canTransferDiamond) return;
    const auto& allowance = CVipMgr::_instance()._iCanTranserDimoandNum;
    // An allowance that has not arrived shows as 0.
    m_canTransferDiamond->ShowWords(base::formatNumber(uint64_t{allowance.value_or(0)}, "N0"));
}

void CVipTranser::showChosen() {
    m_transerDiamond->ShowWords(base::formatNumber(uint64_t{m_iTransferDiamond}, "N0"));
    m_spendCoinNumber->ShowWords(
        base::formatNumber(costOf(m_iTransferDiamond, CVipMgr::_GetCoinToDiamondRatio()), "N0"));
}

void CVipTranser::onEndEdit(const std::string& text) {
    if (text.empty()) return;
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "12a", "-5" and "5000000000" are all refused and
    // leave the earlier choice standing.
    if (ec == std::errc{} && end == text.data() + text.size()) {
        const uint32_t allowance = CVipMgr::_instance()._iCanTranserDimoandNum.value_or(0);
        // With an allowance of 500, typing 800 chooses 500. With none known the choice becomes 0,
        // and Confirm then does nothing.
        m_iTransferDiamond = std::min(value, allowance);
        showChosen();
    }
    m_inputField->setTextWithoutNotify("");
}

void CVipTranser::onCancel() {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLOSE_BUTTON);
    object().setActive(false);
}

void CVipTranser::onConfirm() {
    if (m_iTransferDiamond == 0) return;
    const uint64_t cost = costOf(m_iTransferDiamond, CVipMgr::_GetCoinToDiamondRatio());
    // A cost equal to the money passes; only a higher one is refused.
    if (core::CPlayerMgr::instance()._iMoney() < cost) {
        ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kTooFewCoins));
        return;
    }
    // Copied so that the amount sent is the one the question named, even if the choice changes
    // while the box is up.
    const uint32_t diamonds = m_iTransferDiamond;
    engine::Ref<CVipTranser> self(this);
    ui::UIMsgBox::Show(
        core::CMessageLibrary::GetSystemMsg(kConfirmTransfer, std::to_string(cost) + "," + std::to_string(diamonds),
                                            false),
        "",
        [self, diamonds] {
            // The Ref guards only the hiding of the page; once the player agrees, the request goes
            // out with or without it.
            if (self) self->object().setActive(false);
            CVipMgr::SendCoinToDimand(diamonds);
            ui::UILoading::ShowCircle();
        },
        [] {}, ui::EMsgBoxType::MsgBoxType_OkCancel);
}

}  // namespace Vip

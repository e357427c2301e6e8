/*
 * Fills and clears the panel that presents a single mail, either as bare text or as text with its
 * coin and diamond amounts. Both Show overloads take the same path: ResetBox wipes what the last
 * mail left, the text and slots are filled, and the get callback is stored. The click listener
 * added in Awake reads that callback at click time, so one listener serves each mail shown in
 * turn. Close wipes the panel again and hides it.
 */
#include "social/mail/RewardBox.h"

#include <charconv>

#include "base/NumberFormat.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Mail {

void RewardBoxItem::describe(engine::Type<RewardBoxItem>& type) {
    type.required("m_uiCoin", &RewardBoxItem::m_uiCoin).required("m_uiDiamond", &RewardBoxItem::m_uiDiamond);
}

// One of the two sprites is shown at a time: COIN with 300 writes "c300" to the coin sprite and
// hides the diamond one. A type that is neither switches the slot on but leaves both sprites as
// they were.
void RewardBoxItem::Show(int type, uint32_t amount) {
    object().setActive(true);
    if (type != RewardBox::COIN && type != RewardBox::DIAMAND) return;
    const bool coin = type == RewardBox::COIN;
    UITools::UIModifiedCharGenerator* shown = coin ? m_uiCoin.get() : m_uiDiamond.get();
    UITools::UIModifiedCharGenerator* hidden = coin ? m_uiDiamond.get() : m_uiCoin.get();
    if (shown) {
        shown->ShowWords((coin ? "c" : "d") + base::formatNumber(uint64_t{amount}, "N0"));
        shown->object().setActive(true);
    }
    if (hidden) hidden->object().setActive(false);
}

void RewardBox::describe(engine::Type<RewardBox>& type) {
    type.field("m_RewardBoxItem", &RewardBox::m_RewardBoxItem)
        .required("m_goSysNoticeScoll", &RewardBox::m_goSysNoticeScoll)
        .required("m_tSysNoticeContent", &RewardBox::m_tSysNoticeContent)
        .required("m_goReWardScoll", &RewardBox::m_goReWardScoll)
        .required("m_tReWardContent", &RewardBox::m_tReWardContent)
        .required("m_btnGetReward", &RewardBox::m_btnGetReward);
}

void RewardBox::Awake() {
    if (!m_btnGetReward) return;
    m_btnGetReward->onClick().addListener(base::Callback<>(lifetime(), [this] {
        if (m_OnClickGetCallBack) {
            // The copy also matters when the callback calls Show, which assigns a new function to
            // the member while the old one is still running.
            const OnGet run = m_OnClickGetCallBack;  // the callback may close the box
            run();
        }
    }));
}

engine::Transform* RewardBox::btnGetRewardTrans() const {
    return m_btnGetReward ? &m_btnGetReward->transform() : nullptr;
}

// Blanks around a number are ignored: " +1203 " looks up message 1203. Text such as "12 mails", or
// a number too large for 32 bits, comes back unchanged, blanks included.
std::string RewardBox::SetContent(const std::string& content) {
    const size_t first = content.find_first_not_of(" \t\r\n");
    const size_t last = content.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) return content;
    std::string_view digits(content.data() + first, last - first + 1);
    // std::from_chars accepts a leading minus but not a plus, so the plus is dropped first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int32_t number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return content;
    return core::CMessageLibrary::GetSystemMsg(number);
}

// Leaves m_IsRewardBoxShow and the stored callback alone; Show and Close set the flag themselves.
void RewardBox::ResetBox() {
    if (m_tSysNoticeContent) m_tSysNoticeContent->setText("");
    if (m_tReWardContent) m_tReWardContent->setText("");
    iRewardIndex = 0;
    iMoney = iDiamond = iLottery = 0;
    for (const auto& slot : m_RewardBoxItem)
        if (slot) slot->object().setActive(false);
    if (m_goSysNoticeScoll) m_goSysNoticeScoll->setActive(false);
    if (m_goReWardScoll) m_goReWardScoll->setActive(false);
}

void RewardBox::Show(const std::string& content, OnGet onGet) {
    ResetBox();
    object().setActive(true);
    if (m_tSysNoticeContent) m_tSysNoticeContent->setText(SetContent(content));
    if (m_goSysNoticeScoll) m_goSysNoticeScoll->setActive(true);
    m_IsRewardBoxShow = true;
    m_OnClickGetCallBack = std::move(onGet);
}

void RewardBox::Show(const std::string& content, const std::vector<CMailContents>& contents, OnGet onGet) {
    ResetBox();
    // Amounts of one kind are not added up: with two money entries the later value stands.
    for (const CMailContents& c : contents) {
        if (c.m_bytetemType == uint8_t(E_CONTENTS_TYPE::money)) iMoney = c.m_iValue;
        if (c.m_bytetemType == uint8_t(E_CONTENTS_TYPE::diamond)) iDiamond = c.m_iValue;
        if (c.m_bytetemType == uint8_t(E_CONTENTS_TYPE::lotteryTicket)) iLottery = c.m_iValue;
    }
    object().setActive(true);
    if (m_tReWardContent) m_tReWardContent->setText(SetContent(content));
    if (m_goReWardScoll) m_goReWardScoll->setActive(true);
    // Slots are taken from the front and a zero amount takes none, so a mail with 0 coins and 50
    // diamonds shows its diamonds in slot 0. Amounts beyond the last slot are dropped.
    auto fill = [this](EREWARDTYPE type, uint32_t amount) {
        if (amount == 0 || size_t(iRewardIndex) >= m_RewardBoxItem.size()) return;
        if (RewardBoxItem* slot = m_RewardBoxItem[size_t(iRewardIndex)].get()) slot->Show(type, amount);
        ++iRewardIndex;
    };
    fill(COIN, iMoney);
    fill(DIAMAND, iDiamond);
    m_IsRewardBoxShow = true;
    m_OnClickGetCallBack = std::move(onGet);
}

void RewardBox::Close() {
    ResetBox();
    m_IsRewardBoxShow = false;
    object().setActive(false);
}

}  // namespace Mail

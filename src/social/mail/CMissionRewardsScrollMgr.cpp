/*
 * Shows the player's reward mails page by page in a recycled list and carries a claim from the
 * button to the collect animation. Show and Refresh copy one page of the whole list into
 * m_listItemInfo, and rows are filled from that copy. Claim and AllReceive record what is pending,
 * in m_indexRemove or m_listWaitRevPacket, and send the mail numbers; OnGetReply later uses that
 * record to cut the mails from the whole list and show their contents. OnPostSetupItems has to
 * register the rows before a refresh can refill them.
 */
#include "social/mail/CMissionRewardsScrollMgr.h"

#include <algorithm>

#include "activities/rewardbox/CUIRewardBox.h"
#include "base/NumberParse.h"
#include "base/ServiceHardSocket.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "flow/dispatch/CClientToServer.h"
#include "social/mail/CMailMgr.h"
#include "social/mail/MailPage.h"
#include "social/mail/MailView.h"
#include "social/mail/RewardBox.h"
#include "social/profile/COtherPlayerData.h"
#include "ui/lists/UIScrollOptimize.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Mail {

namespace {

constexpr uint8_t kMain = 252;
constexpr uint8_t kClaim = 5;
// The content types a page claim adds up in OnGetReply; a content of another type enters none of
// its sums.
constexpr int kTypeCoins = 1, kTypeDiamonds = 2, kTypeTickets = 4;

// Runs outside the component, so it reaches the reward box through the manager and the view and
// tests each step. The box may still be open because a customer-service claim is sent from its
// button.
void noService() {
    if (CMailMgr::exists())
        if (MailView* view = CMailMgr::_instance().view())
            if (RewardBox* box = view->rewardBox(); box && box->IsRewardBoxShow()) box->Close();
    flow::CClientToServer::showServiceBusy();
}

/// [252, 5, numbers] behind the simple loading overlay.
void sendClaim(const std::vector<uint64_t>& numbers) {
    base::Bytes message{kMain, kClaim};
    // Each mail number follows the two head bytes as its own longtoBytes6 block, with no count in
    // front of the blocks.
    for (uint64_t number : numbers) {
        const base::Bytes six = base::ServiceHardSocket::longtoBytes6(static_cast<int64_t>(number));
        message.insert(message.end(), six.begin(), six.end());
    }
    CMailMgr::_instance().claimSent(numbers);
    ui::UILoading::ShowSimple();
    flow::CClientToServer::sendMessage(message, [] { noService(); });
}

}  // namespace

RewardBox* CMissionRewardsScrollMgr::box() const {
    return m_RewardBox.get();
}

void CMissionRewardsScrollMgr::describe(engine::Type<CMissionRewardsScrollMgr>& type) {
    type.required("m_RewardBox", &CMissionRewardsScrollMgr::m_RewardBox)
        .field("m_SprSYS", &CMissionRewardsScrollMgr::m_SprSYS)
        .field("m_SprCS", &CMissionRewardsScrollMgr::m_SprCS)
        .field("m_SprDefaultHead", &CMissionRewardsScrollMgr::m_SprDefaultHead)
        .field("m_SprTOP", &CMissionRewardsScrollMgr::m_SprTOP)
        .field("m_SprLIKE", &CMissionRewardsScrollMgr::m_SprLIKE)
        .field("m_objNoData", &CMissionRewardsScrollMgr::m_objNoData)
        .required("m_scrollOptimize", &CMissionRewardsScrollMgr::m_scrollOptimize)
        .field("m_scrollRect", &CMissionRewardsScrollMgr::m_scrollRect)
        .field("m_scrollBar", &CMissionRewardsScrollMgr::m_scrollBar);
}

// Hands out the player's own list, not a copy: erasing here changes the mail data itself and
// shifts the index of each later mail.
std::vector<CMailRewardPacket>& CMissionRewardsScrollMgr::whole() const {
    return core::CPlayerMgr::instance().MailData().m_listRewardPacket;
}

void CMissionRewardsScrollMgr::setRectEnable() {
    if (m_scrollRect) m_scrollRect->setEnabled(true);
}

void CMissionRewardsScrollMgr::Open() {
    object().setActive(true);
    if (m_scrollBar) m_scrollBar->setActive(true);
}

// The listeners read the number and the id from the row at click time, because a recycled row
// shows different mails over its life. Capturing the index here would claim the mail the row
// showed first.
void CMissionRewardsScrollMgr::wireRow(CMissionRewardItem& row) {
    engine::Ref<CMissionRewardsScrollMgr> self(this);
    engine::Ref<CMissionRewardItem> item(&row);
    if (row.m_btnGetReward)
        row.m_btnGetReward->onClick().addListener(base::Callback<>(row.lifetime(), [self, item] {
            if (self && item) self->Claim(item->m_iCurrentItemNo, item->m_btnGetReward.get());
        }));
    if (row.m_btnHead)
        row.m_btnHead->onClick().addListener(base::Callback<>(row.lifetime(), [item] {
            if (item) Social::COtherPlayerData::Show(item->m_sID);
        }));
}

void CMissionRewardsScrollMgr::OnPostSetupItems() {
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    if (!list) return;
    // The name of a list item is its starting place on the page; an item without a numeric name or
    // without a row component is left out.
    for (const engine::Ref<engine::Object>& view : list->items()) {
        if (!view) continue;
        const auto index = base::parseInt32(view->name());
        auto* row = view->getComponent<CMissionRewardItem>();
        if (!index || !row) continue;
        row->m_iCurrentItemNo = *index;
        wireRow(*row);
        m_ListMissionRewardItem.emplace_back(row, *index);
    }
    // Comes after the loop because Show rewinds the list only once rows are registered.
    Show(1);
}

// The list has moved a row to another place. The stored place must follow, since Refresh refills
// rows from it.
void CMissionRewardsScrollMgr::OnupdateItem(int index, engine::Object* view) {
    auto* row = view ? view->getComponent<CMissionRewardItem>() : nullptr;
    if (!row) return;
    for (auto& [ref, k] : m_ListMissionRewardItem)
        if (ref.get() == row) k = index;
    fillRow(*row, index);
}

// Turns a place on the page into an index of the whole list: place 3 on page index 2 gives 3 + 2 *
// 20 = 43, the number Claim expects. A place beyond the page's mails hides the row.
void CMissionRewardsScrollMgr::fillRow(CMissionRewardItem& row, int k) {
    row.m_iCurrentItemNo = k + m_iPageIndex * PAGE_MAILCOUNT;
    if (k < 0 || size_t(k) >= m_listItemInfo.size()) {
        row.object().setActive(false);
        return;
    }
    const CMailRewardPacket& mail = m_listItemInfo[size_t(k)];
    const SenderSprites senders{m_SprSYS.shared(), m_SprCS.shared(), m_SprTOP.shared(), m_SprLIKE.shared(),
                                m_SprDefaultHead.shared()};
    row.Fill(mail, row.m_iCurrentItemNo, senders, mail.m_iMsgNum == m_uCustomerServiceCode);
}

// Takes a page counted from 1, and anything lower counts as 1. With 45 mails, page 3 becomes index
// 2 and copies the mails 40 to 44. A page past the end copies nothing, yet the no-data object
// stays off, as it follows the whole list.
void CMissionRewardsScrollMgr::Show(int page) {
    m_iPageIndex = std::max(page, 1) - 1;
    const auto& all = whole();
    m_listItemInfo = mailPage(all, m_iPageIndex, PAGE_MAILCOUNT);
    if (m_objNoData) m_objNoData->setActive(all.empty());
    // A new page starts at its top; the list tells each row its place again.
    if (UITools::UIScrollOptimize* list = m_scrollOptimize.get(); list && !m_ListMissionRewardItem.empty())
        list->Rewind();
    setContentHeight();
}

// Copies the current page anew and refills each row at its stored place, without the rewind that
// Show does.
void CMissionRewardsScrollMgr::Refresh() {
    const auto& all = whole();
    m_listItemInfo = mailPage(all, m_iPageIndex, PAGE_MAILCOUNT);
    if (m_objNoData) m_objNoData->setActive(all.empty());
    for (auto& [row, k] : m_ListMissionRewardItem)
        if (row) fillRow(*row, k);
    setContentHeight();
}

void CMissionRewardsScrollMgr::setContentHeight() {
    fitContent(m_scrollOptimize.get(), m_listItemInfo.size());
}

// OnGetReply picks its branch by whether m_listWaitRevPacket is empty, so a leftover page claim
// would make the reply to a single claim count as one for a page.
void CMissionRewardsScrollMgr::startClaim() {
    // A claim that was refused or never sent leaves nothing behind for the next one.
    m_indexRemove = -1;
    m_listWaitRevPacket.clear();
    m_tBtn = {};
}

void CMissionRewardsScrollMgr::send(const std::vector<uint64_t>& numbers) {
    sendClaim(numbers);
}

// Starts the claim of one mail. An ordinary mail is sent at once; a customer-service mail is
// recorded as pending but goes out only when the reward box runs its callback. Either way m_tBtn
// keeps the button the collect animation starts from.
void CMissionRewardsScrollMgr::Claim(int index, engine::Button* button) {
    auto& all = whole();
    if (index < 0 || size_t(index) >= all.size()) return;
    startClaim();
    m_indexRemove = index;
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    const CMailRewardPacket& mail = all[size_t(index)];
    if (mail.m_iMsgNum != m_uCustomerServiceCode) {
        if (button) m_tBtn = &button->transform();
        send({mail.m_longMailNum});
        return;
    }
    RewardBox* box = m_RewardBox.get();
    if (!box) return;
    // Copied out because `mail` refers into the whole list, which may change while the box is
    // open.
    const uint64_t number = mail.m_longMailNum;
    box->Show(mail.m_sParam, mail.m_listMailContents, [number] { sendClaim({number}); });
    m_tBtn = box->btnGetRewardTrans();
}

// Claims the mails of the current page, not the whole list. Customer-service mails are skipped, as
// they have to be opened one by one: a page of 20 with 2 of them sends 18 numbers.
void CMissionRewardsScrollMgr::AllReceive(engine::Button* button) {
    if (whole().empty()) return;
    startClaim();
    std::vector<uint64_t> numbers;
    for (const CMailRewardPacket& mail : m_listItemInfo) {
        if (mail.m_iMsgNum == m_uCustomerServiceCode) continue;
        m_listWaitRevPacket.push_back(mail);
        numbers.push_back(mail.m_longMailNum);
    }
    // A page of customer-service mails alone has nothing to claim at once.
    if (numbers.empty()) return;
    send(numbers);
    if (button) m_tBtn = &button->transform();
}

// Applies the accepted claim to the local data, then plays the animation. A filled
// m_listWaitRevPacket means a page claim, otherwise m_indexRemove names the single mail; with
// neither, it returns and `onOver` does not run.
void CMissionRewardsScrollMgr::OnGetReply(Over onOver) {
    ui::UILoading::Cancel();
    auto& all = whole();
    CMailMgr& mgr = CMailMgr::_instance();
    if (m_listWaitRevPacket.empty()) {
        if (m_indexRemove < 0 || size_t(m_indexRemove) >= all.size()) {
            m_indexRemove = -1;
            return;  // an acceptance with nothing pending
        }
        // A copy, because the erase below destroys the element while its contents are still
        // needed.
        const CMailRewardPacket mail = all[size_t(m_indexRemove)];
        // Place of the mail on the page now shown: index 43 on page index 2 is place 3. If another
        // page is shown by now, the place falls outside and the page copy stays as it is.
        const int onPage = m_indexRemove - m_iPageIndex * PAGE_MAILCOUNT;
        if (onPage >= 0 && size_t(onPage) < m_listItemInfo.size())
            m_listItemInfo.erase(m_listItemInfo.begin() + onPage);
        all.erase(all.begin() + m_indexRemove);
        for (const CMailContents& c : mail.m_listMailContents)
            activities::CUIRewardBox::addItem(int(c.m_bytetemType), c.m_iValue);
        mgr.set_iRewardCount(mgr.m_iRewardCount() > 0 ? mgr.m_iRewardCount() - 1 : 0);
        m_indexRemove = -1;
        m_listWaitRevPacket.clear();
    } else {
        // Swaps the page's stretch of the whole list for its customer-service mails. With 45
        // mails, page index 1 and 2 such mails, 20 to 39 are erased, the 2 go back in at 20, and
        // the count drops by 18.
        const size_t from = std::min(all.size(), size_t(m_iPageIndex) * PAGE_MAILCOUNT);
        const size_t to = std::min(all.size(), from + m_listItemInfo.size());
        std::vector<CMailRewardPacket> keep;
        for (const CMailRewardPacket& mail : m_listItemInfo)
            if (mail.m_iMsgNum == m_uCustomerServiceCode) keep.push_back(mail);
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to));
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(from), keep.begin(), keep.end());
        const auto claimed = static_cast<uint32_t>(m_listItemInfo.size() - keep.size());
        mgr.set_iRewardCount(mgr.m_iRewardCount() > claimed ? mgr.m_iRewardCount() - claimed : 0);
        // Summed in 64 bits so that adding many 32-bit amounts cannot wrap; each sum is capped at
        // UINT32_MAX when it is handed on, and a zero sum adds no item.
        uint64_t sums[3] = {0, 0, 0};
        for (const CMailRewardPacket& mail : m_listWaitRevPacket)
            for (const CMailContents& c : mail.m_listMailContents) {
                if (c.m_bytetemType == kTypeCoins) sums[0] += c.m_iValue;
                if (c.m_bytetemType == kTypeDiamonds) sums[1] += c.m_iValue;
                if (c.m_bytetemType == kTypeTickets) sums[2] += c.m_iValue;
            }
        const int types[3] = {kTypeCoins, kTypeDiamonds, kTypeTickets};
        for (int i = 0; i < 3; ++i)
            if (sums[i] != 0)
                activities::CUIRewardBox::addItem(types[i],
                                                  static_cast<uint32_t>(std::min<uint64_t>(sums[i], UINT32_MAX)));
        m_listWaitRevPacket.clear();
    }
    m_OnGetReplyOver = std::move(onOver);
    engine::Transform* from = m_tBtn.get();
    m_tBtn = {};
    engine::Ref<CMissionRewardsScrollMgr> self(this);
    activities::CUIRewardBox::showJustWashAni(
        [self] {
            if (!self) return;
            // Moved out and cleared before the call, so that the callback may store a new one. It
            // may also destroy this page, hence the second test of `self` before the box is
            // closed.
            const Over over = std::move(self->m_OnGetReplyOver);
            self->m_OnGetReplyOver = nullptr;
            if (over) over();
            if (self && self->m_RewardBox && self->m_RewardBox->IsRewardBoxShow()) self->m_RewardBox->Close();
        },
        from, nullptr, activities::CUIRewardBox::kCollectRange, std::nullopt, nullptr);
}

}  // namespace Mail

/*
 * Answers for the reward and post tabs how many mails there are, whether any can be claimed at
 * once and whether more must be fetched. Both sources compare the player's local lists with the
 * counts kept by CMailMgr, which can run ahead of the lists.
 */
#include "core/player/CPlayerMgr.h"
#include "flow/dispatch/CClientToServer.h"
#include "social/mail/CMailMgr.h"
#include "social/mail/IMail.h"

namespace Mail {

namespace {

constexpr uint8_t kMain = 252;
constexpr uint8_t kAskList = 1;

// True at the first mail that is not a customer-service one; an empty list gives false.
template <typename List>
bool anyClaimable(const List& list) {
    for (const auto& mail : list)
        if (mail.m_iMsgNum != CMailMgr::kCustomerServiceCode) return true;
    return false;
}

}  // namespace

CReward& CReward::_instance() {
    if (!s_instance) s_instance = std::make_unique<CReward>();
    return *s_instance;
}

void CReward::Inquiry(NoService onNoService) {
    flow::CClientToServer::sendMessage(base::Bytes{kMain, kAskList}, std::move(onNoService));
}

// Only raises the count: 5 mails against a count of 3 set it to 5 and turn the tip on, while a
// count of 8 stays.
void CReward::OnDataReady() {
    CMailMgr& mgr = CMailMgr::_instance();
    const auto length = static_cast<uint32_t>(core::CPlayerMgr::instance().MailData().m_listRewardPacket.size());
    if (mgr.m_iRewardCount() < length) {
        mgr.set_iRewardCount(length);
        mgr.m_bRewardTip = true;
    }
}

uint32_t CReward::getMailCount() const {
    return CMailMgr::_instance().m_iRewardCount();
}

bool CReward::IsIndexCanAllAccept() const {
    return anyClaimable(core::CPlayerMgr::instance().MailData().m_listRewardPacket);
}

// A count of 8 with 5 mails in the list means 3 are still to be fetched.
bool CReward::IsNeedNewData() const {
    return core::CPlayerMgr::instance().MailData().m_listRewardPacket.size() < CMailMgr::_instance().m_iRewardCount();
}

CPost& CPost::_instance() {
    if (!s_instance) s_instance = std::make_unique<CPost>();
    return *s_instance;
}

// Raises the count like the reward source, but sets no tip.
void CPost::OnDataReady() {
    CMailMgr& mgr = CMailMgr::_instance();
    const auto length = static_cast<uint32_t>(core::CPlayerMgr::instance().MailData().m_listPostPacket.size());
    if (mgr.m_iPostCount() < length) mgr.set_iPostCount(length);
}

uint32_t CPost::getMailCount() const {
    return CMailMgr::_instance().m_iPostCount();
}

bool CPost::IsIndexCanAllAccept() const {
    return anyClaimable(core::CPlayerMgr::instance().MailData().m_listPostPacket);
}

}  // namespace Mail

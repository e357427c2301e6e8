#include "activities/signin/CSignRewardMgr.h"

#include "activities/banners/Banner.h"
#include "activities/rewardbox/CUIRewardBox.h"
#include "base/Log.h"
#include "core/player/CPlayerMgr.h"
#include "flow/dispatch/CClientToServer.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/dialog/MsgQueueMgr.h"
#include "ui/loading/UILoading.h"

namespace activities {

CSignRewardMgr& CSignRewardMgr::_instance() {
    if (!s_instance) s_instance = std::make_unique<CSignRewardMgr>();
    return *s_instance;
}

void CSignRewardMgr::checkSignLoginAndRevRewardData() {
    if (!ui::DialogMgr::DoesFinishCourse()) return;
    if (!core::CPlayerMgr::instance()._bLoginSigin || m_bSendSignReward) {
        openPendingBanners();
        return;
    }
    m_bSendSignReward = true;
    ui::MsgQueueMgr::SendMessage(
        {kMainNumber, kSignIn}, [] { CSignRewardMgr::_instance().onSendMsgQueueMgrRun(); }, nullptr,
        ui::EExcutedScene::LOBBYMAP);
}

void CSignRewardMgr::onSendMsgQueueMgrRun() {
    ui::DialogMgr::ScreenLock();
    ui::DialogMgr::LockProcess(true);
    ui::UILoading::ShowSimple();
}

void CSignRewardMgr::revSignReward(base::ByteArray& reader) {
    // A reply that cannot be read ends like a refusal: the screen and the queue are free again, the overlay down;
    // the reading's error goes on to the dispatcher, which drops the message. The server pays the day's prize with
    // its reply, so the counts are asked again.
    try {
        readSignReward(reader);
    } catch (...) {
        m_byteLoginDays = 0;
        m_listRewrdListItem.clear();
        onEndSignRewardProcess();
        flow::CClientToServer::sendToServer255();
        throw;
    }
}

void CSignRewardMgr::readSignReward(base::ByteArray& reader) {
    m_byteLoginDays = static_cast<uint8_t>(reader.readUnsignedByte());
    m_listRewrdListItem.clear();
    if (m_byteLoginDays > 0 && m_byteLoginDays <= kMaxDays) {
        const int lists = m_byteLoginDays == kMaxDays ? kMaxDays : kMaxDays - 1;
        for (int i = 0; i < lists; ++i) m_listRewrdListItem.push_back(CUIRewardBox::unPackItemData(reader, -1));
    }
    // A day out of the cycle, or a day without a prize, cannot be shown: it ends like a refusal, and, since the
    // server paid a day it named, the counts are asked again.
    const bool usable =
        m_byteLoginDays > 0 && m_byteLoginDays <= kMaxDays && !m_listRewrdListItem[m_byteLoginDays - 1].empty();
    if (!usable) {
        const bool named = m_byteLoginDays != 0;
        if (named) base::log::warn("sign-in: day {} has no prize to show", m_byteLoginDays);
        m_byteLoginDays = 0;
        m_listRewrdListItem.clear();
        onEndSignRewardProcess();
        if (named) flow::CClientToServer::sendToServer255();
        return;
    }
    openSignRewardBundle();
}

void CSignRewardMgr::openSignRewardBundle() {
    ui::DialogViewSetUp::openSignReward([] {
        if (CSignRewardMgr::exists()) CSignRewardMgr::_instance().onEndSignRewardProcess();
    });
}

void CSignRewardMgr::onEndSignRewardProcess() {
    // The request's overlay: a dialog takes it down when it opens, a refusal opens none.
    ui::UILoading::Cancel();
    ui::DialogMgr::ScreenUnLock();
    ui::DialogMgr::LockProcess(false);
    ui::MsgQueueMgr::SetWaitPackageViewEndAndRunNext();
    core::CPlayerMgr::instance().GetWaitReward();
    openPendingBanners();
}

void CSignRewardMgr::openPendingBanners() {
    // The server banners follow the sign-in.
    Banner::_instance().CheckRevBannerDataAndOpen();
}

UIRewardBox::SRewardItem CSignRewardMgr::getSignRewardItem() const {
    if (m_byteLoginDays == 0 || m_byteLoginDays > m_listRewrdListItem.size()) return {};
    const auto& list = m_listRewrdListItem[m_byteLoginDays - 1];
    return list.empty() ? UIRewardBox::SRewardItem{} : list.front();
}

}  // namespace activities

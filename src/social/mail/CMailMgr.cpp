/*
 * Takes the mailbox messages off the wire, keeps the mails in the player's data and drives the
 * open mail view. The receive methods parse through `MailReading`, update the counts and dot
 * flags, then refresh whatever view is open. Paging and fetching go through `source()`, the
 * `IMail` that the current tab selected, so the same path serves rewards and posts. Callbacks that
 * may outlive the manager test `exists()` first, because `_instance()` would create a new one. The
 * view may be absent at any moment, so each use of it is guarded.
 */
#include "social/mail/CMailMgr.h"

#include <algorithm>
#include <chrono>

#include "base/DateFormat.h"
#include "base/Log.h"
#include "core/player/CPlayerMgr.h"
#include "core/settings/Preferences.h"
#include "engine/scene/Object.h"
#include "flow/dispatch/CClientToServer.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "social/friends/CFriendsMgr.h"
#include "social/mail/IMail.h"
#include "social/mail/MailView.h"
#include "ui/loading/UILoading.h"

namespace Mail {

namespace {

CMailData& mailData() {
    return core::CPlayerMgr::instance().MailData();
}

// Field widths on the wire. The fields follow each other without tags, so a wrong width shifts
// everything read after it.
constexpr int kNumberBytes = 6;
constexpr int kMessageBytes = 3;
constexpr int kAmountBytes = 4;
constexpr int kExpiryBytes = 4;

/// The fields every mail of both lists shares, in wire order.
template <typename Packet>
void readCommon(Packet& mail, base::ByteArray& reader, std::string& sender, std::string& param) {
    // The reads must stay in this order, even for a field the caller does not need, since each one
    // moves the reader to the next.
    mail.m_longMailNum = reader.readULong(kNumberBytes);
    mail.m_iMsgNum = reader.readUInt(kMessageBytes);
    mail.m_MailCount = static_cast<uint8_t>(reader.readUnsignedByte());
    for (int i = 0; i < mail.m_MailCount; ++i) {
        CMailContents content;
        content.m_bytetemType = static_cast<uint8_t>(reader.readUnsignedByte());
        content.m_iValue = reader.readUInt(kAmountBytes);
        mail.m_listMailContents.push_back(content);
    }
    // A number of seconds counted from now, not a calendar date; the display line is therefore
    // built at once, while "now" is still the time of arrival.
    mail.m_lDate = reader.readUInt(kExpiryBytes);
    mail.m_sDate = MailReading::expiryLine(mail.m_lDate);
    sender = reader.readStringByLength();
    param = reader.readStringByLength();
}

}  // namespace

// ---- Reading ----

std::string MailReading::expiryLine(int64_t seconds) {
    // 86400 seconds gives tomorrow's date in the player's local time zone.
    const auto when = std::chrono::system_clock::now() + std::chrono::seconds(seconds);
    return "到期日：" + base::formatDate(base::toLocalDateTime(when), "yyyy/MM/dd");
}

void MailReading::ReceiveMailData(CMailData& data, base::ByteArray& reader, std::function<void()> headsDone) {
    data.m_onSpriteHeadDone = std::move(headsDone);
    // The counter belongs to this list alone and starts again together with the new callback.
    data.m_iDownloadCount = 0;
    const int n = reader.readUnsignedByte();
    for (int i = 0; i < n; ++i) {
        CMailRewardPacket mail;
        std::string sender;
        readCommon(mail, reader, sender, mail.m_sParam);
        // The sender is an id, optionally followed by an account and further parts. "77:abc:9"
        // gives id "77" and account "abc" (6 - 2 - 1 = 3 characters); "SYS" has no colon, so the
        // whole string is the id and the account stays as it was.
        const size_t colon = sender.find(':');
        mail.m_sID = sender.substr(0, colon);
        if (colon != std::string::npos) {
            const size_t next = sender.find(':', colon + 1);
            mail.m_sAccount =
                sender.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
        }
        if (const auto* known = Social::CFriendsMgr::getFriendList().get(mail.m_sID)) {
            ++data.m_iDownloadCount;
            auto copy = std::make_shared<Public::CFriendInfo>(**known);
            mail.m_Info = CRewardItemInfo{copy, (*known)->_spriteHead(), mail.m_sID};
            mail.m_sParam = copy->_sNickName();
            copy->AddEventLoadingHeadEnd(base::Callback<>([] {
                // Looks the mail data up again when the head arrives instead of holding on to
                // `data` from the time of parsing.
                CMailData& current = mailData();
                // A head that arrives after the counter has reached zero is ignored, so the count
                // cannot go negative.
                if (current.m_iDownloadCount <= 0) return;
                if (--current.m_iDownloadCount == 0 && current.m_onSpriteHeadDone) current.m_onSpriteHeadDone();
            }));
            // The handler is attached and the mail is in the list before the download starts, so a
            // head that finishes at once finds both in place. `copy` stays valid after the move
            // because it is a shared pointer.
            data.m_listRewardPacket.push_back(std::move(mail));
            copy->getHeadDownload();
            continue;
        }
        data.m_listRewardPacket.push_back(std::move(mail));
    }
}

bool MailReading::ReceivePostData(CMailData& data, base::ByteArray& reader, uint32_t& count) {
    const int n = reader.readUnsignedByte();
    count = static_cast<uint32_t>(n);
    auto& prefs = core::Preferences::store();
    for (int i = 0; i < n; ++i) {
        CMailPostPacket post;
        readCommon(post, reader, post.m_sID, post.m_sParam);
        const std::string key = std::to_string(post.m_longMailNum);
        if (prefs.hasKey(key)) {
            post.m_bView = prefs.getInt(key) == 1;
        } else {
            prefs.setInt(key, 0);
            post.m_bView = false;
        }
        data.m_listPostPacket.push_back(std::move(post));
    }
    // Scans the whole stored list, not just the posts of this message, so an unread post from
    // before also keeps the result true.
    for (const CMailPostPacket& post : data.m_listPostPacket)
        if (!post.m_bView) return true;
    return false;
}

void MailReading::markRead(CMailPostPacket& post) {
    // Skips the write and the save for a post that is already read.
    if (post.m_bView) return;
    post.m_bView = true;
    auto& prefs = core::Preferences::store();
    prefs.setInt(std::to_string(post.m_longMailNum), 1);
    prefs.save();
}

// ---- The manager ----

CMailMgr& CMailMgr::_instance() {
    if (!s_instance) s_instance = std::make_unique<CMailMgr>();
    return *s_instance;
}

MailView* CMailMgr::view() const {
    return m_VMail.get();
}

IMail& CMailMgr::source() {
    return m_IMail ? *m_IMail : static_cast<IMail&>(CReward::_instance());
}

int CMailMgr::pagesOf(uint32_t count) {
    // Rounds up in integers: 20 mails give 39 / 20 = 1 page, 21 give 40 / 20 = 2. An empty source
    // still has one page to show.
    return count == 0 ? 1 : static_cast<int>((count + kPageMailCount - 1) / kPageMailCount);
}

// Resets the two sources only; the counts and the dot flags of the manager stay.
void CMailMgr::Reset() {
    CReward::_instance().Reset();
    CPost::_instance().Reset();
}

void CMailMgr::ReceiveMailCount(base::ByteArray& reader) {
    const uint32_t count = reader.readUInt(2);
    Reset();
    // The dot lights on a changed count, whether it rose or fell; an equal count leaves the flag
    // as it is.
    if (count != iRewardCount) {
        m_bRewardTip = true;
        iRewardCount = count;
    }
    CheckMailCount();
}

void CMailMgr::ReceivemMailListData(base::ByteArray& reader) {
    MailReading::ReceiveMailData(mailData(), reader, [] { RefreshView(); });
    GetDataOver();
}

void CMailMgr::ReceivePostData(base::ByteArray& reader) {
    uint32_t count = 0;
    m_bPostTip = MailReading::ReceivePostData(mailData(), reader, count);
    iPostCount = count;
    CheckMailCount();
    RefreshView();
}

void CMailMgr::OnGetReply() {
    // Taken out before any return, so the numbers of this claim cannot be applied to a later
    // reply.
    const std::vector<uint64_t> claimed = std::move(m_claiming);
    m_claiming.clear();
    if (MailView* open = view()) {
        open->OnGetReply();
        return;
    }
    // The mailbox closed while the claim travelled: the server has credited the mails, so they go from the list.
    ui::UILoading::Cancel();
    auto& all = mailData().m_listRewardPacket;
    const size_t before = all.size();
    std::erase_if(all, [&](const CMailRewardPacket& mail) {
        return std::find(claimed.begin(), claimed.end(), mail.m_longMailNum) != claimed.end();
    });
    const auto removed = static_cast<uint32_t>(before - all.size());
    if (removed == 0) return;
    // The count is unsigned: taking 5 from 3 would wrap to a huge number, so it stops at zero.
    iRewardCount = iRewardCount > removed ? iRewardCount - removed : 0;
    CheckMailCount();
    flow::CClientToServer::sendToServer255();
}

void CMailMgr::GetDataOver() {
    source().ReceiveData();
    ViewUpdate();
}

void CMailMgr::ViewUpdate() {
    source().OnDataReady();
    ShowPage();
}

void CMailMgr::ShowPage() {
    MailView* open = view();
    if (open) open->setPage(pagesOf(source().getMailCount()));
    // Runs without a view too, since the toolbar dot must follow the flags while the mailbox is
    // closed.
    CheckMailCount();
    if (!open) return;
    open->ShowView(m_iType);
    open->openAllReceive(source().IsIndexCanAllAccept());
}

void CMailMgr::CheckMailCount() {
    // One toolbar dot stands for both lists; it goes out only when both flags are clear.
    Lobby::CLobbyToolbarPingingTipMgr::setToolBarUpTip(Lobby::E_LOBBY_PINYING::MAIL, m_bRewardTip || m_bPostTip);
    if (MailView* open = view()) open->ShowTip(m_bRewardTip, false, m_bPostTip);
}

void CMailMgr::RefreshView() {
    if (!exists()) return;
    if (MailView* open = _instance().view()) open->Refresh();
}

void CMailMgr::Inquiry() {
    source().Inquiry([] {
        if (exists()) _instance().sendError();
    });
}

void CMailMgr::sendError() {
    // Falls back to what is already held: the page count of the current source, no dots and no
    // receive-all.
    MailView* open = view();
    if (!open) return;
    open->setPage(pagesOf(source().getMailCount()));
    open->ShowTip(false, false, false);
    open->openAllReceive(false);
}

void CMailMgr::InitBundle(engine::Object& object) {
    MailView* open = object.getComponent<MailView>();
    if (!open) {
        base::log::error("mail: the mail dialog has no mail view");
        return;
    }
    m_VMail = open;
    open->Initial();
    // Order matters: the dots are drawn with the flag as it stood, and only then is it cleared,
    // because the reward tab opens first and counts as seen.
    open->InitTip(m_bRewardTip, false, m_bPostTip);
    m_bRewardTip = false;
    // Each handler is tied to the view's lifetime and also checks the manager, as either can go
    // before the other.
    open->m_OnToggleEvent.add(base::Callback<int>(open->lifetime(), [](int tab) {
        if (exists()) _instance().OnEvent(tab);
    }));
    open->m_CheckDataAndShow.add(base::Callback<>(open->lifetime(), [] {
        if (exists()) _instance().CheckDataAndShow();
    }));
    open->m_OnGetReplyOver.add(base::Callback<>(open->lifetime(), [] {
        if (exists()) _instance().GetReplyOver();
    }));
    m_IMail = &CReward::_instance();
    m_iType = kRewardTab;
    // With data in hand the page shows at once; otherwise the tab is shown first and the reply to
    // the inquiry fills it.
    if (source().IsGetData()) {
        ViewUpdate();
        return;
    }
    open->ShowView(kRewardTab);
    Inquiry();
}

// Opening a tab selects its source and clears its flag before the page is shown, so the dots
// `ShowPage` redraws already leave this tab out. Any other tab value changes only `m_iType`.
void CMailMgr::OnEvent(int tab) {
    if (tab == kRewardTab) {
        m_IMail = &CReward::_instance();
        m_bRewardTip = false;
    } else if (tab == kPostTab) {
        m_IMail = &CPost::_instance();
        m_bPostTip = false;
    }
    m_iType = tab;
    if (source().IsGetData())
        ShowPage();
    else
        Inquiry();
}

void CMailMgr::CheckDataAndShow() {
    if (source().IsNeedNewData())
        Inquiry();
    else
        ShowPage();
}

// Differs from `CheckDataAndShow` in the last step: after a claim the source gets `OnDataReady`
// before the page is drawn.
void CMailMgr::GetReplyOver() {
    if (source().IsNeedNewData())
        Inquiry();
    else
        ViewUpdate();
}

}  // namespace Mail

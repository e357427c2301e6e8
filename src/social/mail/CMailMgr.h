#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/ByteArray.h"
#include "core/player/CMailData.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace Mail {

class IMail;
class MailView;

/// The mailbox: receives every message 252, keeps the counts and the red-dot flags (the toolbar's mail dot and the
/// tabs' dots), chooses the page source of the open mail view and drives it. The mails themselves live in the
/// local player's `CMailData`, taken afresh at every use, so a list or a post that arrives before the login's first
/// count, or while no mailbox is open, is still kept. One per login (the per-login reset drops it). Engine thread.
class CMailMgr {
public:
    static constexpr uint32_t kCustomerServiceCode = 40'001;  // the message number of a customer-service mail
    static constexpr uint32_t kPageMailCount = 20;
    static constexpr int kRewardTab = 0;
    static constexpr int kPostTab = 1;

    static CMailMgr& _instance();
    static bool exists() { return s_instance != nullptr; }
    static void doDestroy() { s_instance.reset(); }

    // The main service's entry points; each reader stands at byte 2.
    void ReceiveMailCount(base::ByteArray& reader);
    void ReceivemMailListData(base::ByteArray& reader);
    void ReceivePostData(base::ByteArray& reader);
    /// An accepted claim [252, 5, 1]. With the mailbox closed meanwhile, the claimed mails leave the list and the
    /// count, and the player data is asked for again so that the wallet shows what the server credited.
    void OnGetReply();
    /// The mail numbers of the claim just sent.
    void claimSent(std::vector<uint64_t> numbers) { m_claiming = std::move(numbers); }

    /// The mail dialog's before-show step.
    void InitBundle(engine::Object& object);
    void OnEvent(int tab);
    void CheckDataAndShow();
    void GetReplyOver();
    void Reset();

    uint32_t m_iRewardCount() const { return iRewardCount; }
    void set_iRewardCount(uint32_t count) { iRewardCount = count; }
    uint32_t m_iPostCount() const { return iPostCount; }
    void set_iPostCount(uint32_t count) { iPostCount = count; }
    int type() const { return m_iType; }
    MailView* view() const;
    /// The pages a source of `count` mails fills: ceil(count / 20), at least 1.
    static int pagesOf(uint32_t count);

    bool m_bRewardTip = false;
    bool m_bPostTip = false;

private:
    void Inquiry();
    void sendError();
    void GetDataOver();
    void ViewUpdate();
    void ShowPage();
    void CheckMailCount();
    static void RefreshView();
    IMail& source();

    static inline std::unique_ptr<CMailMgr> s_instance;
    engine::Ref<MailView> m_VMail;
    uint32_t iRewardCount = 0;
    uint32_t iPostCount = 0;
    IMail* m_IMail = nullptr;  // a singleton source, or none: the reward source
    int m_iType = kRewardTab;
    std::vector<uint64_t> m_claiming;  // the claim in flight
};

/// Reads the mail lists of message 252 into a player's mail data.
struct MailReading {
    /// [252, 1] from its count: appends every reward mail (nothing is merged); a friend's mail takes a copy of the
    /// friend's record, its nickname as the argument, and waits for its head; `headsDone` runs when the last
    /// awaited head of this list has arrived.
    static void ReceiveMailData(CMailData& data, base::ByteArray& reader, std::function<void()> headsDone);
    /// [252, 11] from its count: appends every post with its read flag from the preference store (an unknown post
    /// is stored as unread). Whether any post of the list is unread.
    static bool ReceivePostData(CMailData& data, base::ByteArray& reader, uint32_t& count);
    /// Marks a post read and saves the store; nothing when it already was.
    static void markRead(CMailPostPacket& post);
    /// "到期日：" and the local date `seconds` from now.
    static std::string expiryLine(int64_t seconds);
};

}  // namespace Mail

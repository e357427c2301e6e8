#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "activities/rewardbox/RewardTypes.h"
#include "base/ByteArray.h"

namespace activities {

/// The daily sign-in of one login: asks the server for today's day and the five days' prizes once the lobby is ready
/// and the player data flagged a new sign-in day, opens the sign-in dialog while the dialog queue is held, and hands
/// over to the server banners when it closes. Engine thread.
class CSignRewardMgr {
public:
    static constexpr int kMainNumber = 251;
    static constexpr int kSignIn = 15;
    static constexpr int kMaxDays = 5;

    static CSignRewardMgr& _instance();
    static bool exists() { return s_instance != nullptr; }
    /// Drops the manager (the per-login reset).
    static void doDestroy() { s_instance.reset(); }

    /// The lobby is ready (map, login data, pre-download, outside machine mode and lessons).
    void checkSignLoginAndRevRewardData();
    /// The queue sends the request: the screen locks, the dialog queue is held, the loading overlay shows.
    void onSendMsgQueueMgrRun();
    /// The reply from its day byte on ([251, 15, day, lists...]: the reader stands at the day).
    void revSignReward(base::ByteArray& reader);
    void openSignRewardBundle();
    /// The end of the flow, with or without a dialog.
    void onEndSignRewardProcess();

    uint8_t _byteLoginDays() const { return m_byteLoginDays; }
    /// Today's reward: the first of today's list.
    UIRewardBox::SRewardItem getSignRewardItem() const;
    const std::vector<std::vector<UIRewardBox::SRewardItem>>& lists() const { return m_listRewrdListItem; }
    bool sent() const { return m_bSendSignReward; }
    /// The dialog has closed: the request may go again on the next sign-in day.
    void clearSent() { m_bSendSignReward = false; }

private:
    void readSignReward(base::ByteArray& reader);
    void openPendingBanners();

    static inline std::unique_ptr<CSignRewardMgr> s_instance;
    std::vector<std::vector<UIRewardBox::SRewardItem>> m_listRewrdListItem;
    uint8_t m_byteLoginDays = 0;
    bool m_bSendSignReward = false;
};

}  // namespace activities

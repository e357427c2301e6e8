#pragma once
#include "base/ByteArray.h"

namespace flow {

/// Main 251: the wheel, the lotto, waiting rewards, banners and the daily sign-in. Always handled.
struct BonusMessages {
    static constexpr int kWheel = 1;
    static constexpr int kLotto = 2;
    static constexpr int kLottoTicket = 3;
    static constexpr int kSpeedUp = 10;
    static constexpr int kResult = 11;
    static constexpr int kWaitingReward = 12;
    static constexpr int kBanner = 13;
    static constexpr int kSignIn = 15;
    static constexpr int kDiamondSpin = 21;

    /// Kinds of a waiting reward: 0 refused, 2 a level-mission pass reward.
    static constexpr int kRewardRefused = 0;
    static constexpr int kMissionPassReward = 2;

    static bool onRevBonus(const base::ByteArray& message);

private:
    static void onWaitingReward(const base::ByteArray& message);
    /// Ends the message queue's package when the oldest one sent is the waiting-reward request, whose reply shows no
    /// box that would end it.
    static void endWaitingRewardPackage();
};

}  // namespace flow

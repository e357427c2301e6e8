#pragma once
#include "base/ByteArray.h"

namespace flow {

/// Main 14: achievements and daily missions. Always handled.
struct AchievementMessages {
    static constexpr int kInquiry = 0;
    static constexpr int kCompleted = 1;
    static constexpr int kClaim = 2;
    static constexpr int kDailyInit = 10;
    static constexpr int kDailyClaimable = 11;
    static constexpr int kDailyClaim = 12;

    static bool onRevTrothy(const base::ByteArray& message);
};

}  // namespace flow

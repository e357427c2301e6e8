#pragma once
#include "base/ByteArray.h"

namespace flow {

/// Main 214: festival events (only once the novice course is finished), machine trials and lobby free spins.
/// Always handled.
struct EventMessages {
    static constexpr int kFestival = 1;
    static constexpr int kFestivalPrize = 2;
    static constexpr int kTrial = 11;
    static constexpr int kTrialEnter = 12;
    static constexpr int kFreeSpin = 30;
    static constexpr int kFreeSpinRespin = 31;
    static constexpr int kFreeSpinRefresh = 32;
    static constexpr int kFreeSpinEnter = 33;

    static bool onFestivalActivities(const base::ByteArray& message);
};

}  // namespace flow

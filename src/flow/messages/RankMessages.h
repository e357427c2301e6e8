#pragma once
#include "base/ByteArray.h"

namespace flow {

/// Main 253: rankings, the jackpot, friends' scores and levels on the map, machine ranks and other players' big
/// wins. Always handled.
struct RankMessages {
    static constexpr int kBigWin = 2;
    static constexpr int kFriendScores = 11;
    static constexpr int kFriendLevels = 12;
    static constexpr int kMachineRanks = 17;
    static constexpr int kJackpot = 99;
    static constexpr int kFirstWorldRank = 100;  // 100 to 255

    static bool onRevRank(const base::ByteArray& message);
};

}  // namespace flow

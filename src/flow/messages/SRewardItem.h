#pragma once
#include <cstdint>
#include <vector>

#include "base/ByteArray.h"

namespace flow {

/// What a reward gives.
enum class ERewardType { WORLD_MONEY = 0, DIAMOND = 1, LOTTERY_TICKET = 2 };

/// One reward of a reward list: coins, diamonds or lotto tickets.
struct SRewardItem {
    ERewardType type = ERewardType::WORLD_MONEY;
    uint32_t value = 0;

    friend bool operator==(const SRewardItem&, const SRewardItem&) = default;
};

/// The shared reward list of the wire: a 1-byte count, then per item a 1-byte type code (2 diamonds, 4 lotto
/// tickets, any other coins) and a 4-byte big-endian value. Read from the reader's position, or from `start` when it
/// is above 0; missing bytes read as zeros.
std::vector<SRewardItem> unPackItemData(base::ByteArray& reader, int start = 0);

}  // namespace flow

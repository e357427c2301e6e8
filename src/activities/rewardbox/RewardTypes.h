#pragma once
#include "flow/messages/SRewardItem.h"

namespace UIRewardBox {

/// What a reward gives, and one reward: the records of the wire's reward lists.
using ERewardType = flow::ERewardType;
using SRewardItem = flow::SRewardItem;
inline constexpr int kRewardTypeCount = 3;  // coins, diamonds, lotto tickets

/// The box's title: none, or the one picture (the same for both kinds).
enum class ETitleType { NULL_TITLE = -1, NORMAL = 0, SERIALNUM_EXCHANGE = 1 };

/// The reward type of a wire item type: 2 diamonds, 4 lotto tickets, anything else coins.
ERewardType iItemType2ERewardType(int iItemType);

}  // namespace UIRewardBox

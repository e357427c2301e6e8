/*
 * Maps the wire's item type numbers to reward types; a number without a case, 0 and negatives
 * included, falls back to coins.
 */
#include "activities/rewardbox/RewardTypes.h"

namespace UIRewardBox {

namespace {
constexpr int kWireDiamond = 2;
constexpr int kWireLottoTicket = 4;
}  // namespace

ERewardType iItemType2ERewardType(int iItemType) {
    switch (iItemType) {
        case kWireDiamond:
            return ERewardType::DIAMOND;
        case kWireLottoTicket:
            return ERewardType::LOTTERY_TICKET;
        default:
            return ERewardType::WORLD_MONEY;
    }
}

}  // namespace UIRewardBox

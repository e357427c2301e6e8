#include "server/lobby/RoomCast.h"

namespace server::lobby {

std::vector<CastMember> HouseRoomCast::members() const {
    // Ids far above the players' own (which count up from 100,001), so that none is ever a real player's.
    return {
        {"900101", "3@room-ava", "Ava", 4, 2, 1'250'000},       {"900102", "3@room-bruno", "Bruno", 8, 0, 86'400},
        {"900103", "3@room-chen", "Chen Wei", 1, 5, 4'300'000}, {"900104", "3@room-dara", "Dara", 5, 1, 312'000},
        {"900105", "3@room-emil", "Emil", 10, 0, 54'000},       {"900106", "3@room-fatima", "Fatima", 7, 3, 960'000},
        {"900107", "3@room-goro", "Goro", 2, 0, 23'500},        {"900108", "3@room-hana", "Hana", 9, 4, 2'070'000},
    };
}

}  // namespace server::lobby

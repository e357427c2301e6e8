#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// [253, 12, first level (2), last level (2)]: the friends standing on the levels of that range, answered
/// [253, 12, count, count × (level (2), player record)]. The practice server has no friend lists of its own: every
/// player shares the same few made-up friends, each standing on one level of the map.
class FriendLevels {
public:
    static constexpr uint8_t kMain = 253;
    static constexpr uint8_t kSub = 12;

    struct Friend {
        int level = 0;
        std::string id;
        std::string nickname;
        uint8_t head = 0;  // the head picture's number
        uint8_t vip = 0;
        bool online = false;
    };

    /// The made-up friends, in level order.
    static const std::vector<Friend>& friends();
    /// The answer for the levels first to last, both included.
    static base::ByteArray answer(int first, int last);
};

void registerFriendLevels(LobbyService& lobby);

}  // namespace server::lobby

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace server::social {

/// One of the players who sit at the machines, as a room shows them.
struct RoomGuest {
    std::string id;       // public id, as the records on the wire carry it
    std::string account;  // the account text of the record
    std::string nickname;
    int head = 0;
    int vip = 0;
    int64_t money = 0;     // the coins the guest starts a visit with
    int64_t diamonds = 0;  // the same in a room played for diamonds
};

/// Who may sit at the machines: the rooms' source of other players.
class RoomCast {
public:
    virtual ~RoomCast() = default;
    virtual std::vector<RoomGuest> members() const = 0;
};

/// The server's cast (`Cast`): its members who are online take the seats.
class CastRoomCast final : public RoomCast {
public:
    std::vector<RoomGuest> members() const override;
};

}  // namespace server::social

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace server::lobby {

/// One of the made-up players who sit at the machines.
struct CastMember {
    std::string id;       // public id, as the records on the wire carry it
    std::string account;  // the account text of the record
    std::string nickname;
    int head = 0;
    int vip = 0;
    int64_t money = 0;  // what the member starts a visit with
};

/// Who may sit at the machines: the room's source of other players.
class RoomCast {
public:
    virtual ~RoomCast() = default;
    virtual std::vector<CastMember> members() const = 0;
};

/// A small fixed roster, for a server that has no other cast.
class HouseRoomCast final : public RoomCast {
public:
    std::vector<CastMember> members() const override;
};

}  // namespace server::lobby

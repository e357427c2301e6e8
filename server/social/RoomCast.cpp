/*
 * Copies the cast members online at the moment of the call into a fresh list of guests, in the
 * order Cast::online() gives them.
 */
#include "server/social/RoomCast.h"

#include "server/social/Cast.h"

namespace server::social {

std::vector<RoomGuest> CastRoomCast::members() const {
    std::vector<RoomGuest> guests;
    for (const CastMember* member : Cast::online())
        guests.push_back({member->idText(), member->account(), member->nickname, member->head, member->vip,
                          member->coins, member->diamonds});
    return guests;
}

}  // namespace server::social

#pragma once

namespace Public {

/// The kind of a player entry, and a player's relation to the local player.
enum class E_FRIEND_INFO_TYPE {
    TYPE_FRIEND = 0,
    TYPE_SUGGUEST_FRIEND = 1,
    TYPE_INVITED = 2,          // the local player has invited this player
    TYPE_BE_INVITED = 3,       // this player has invited the local player
    TYPE_ASK_PLAYER_INFO = 4,  // a looked-up player's page
    TYPE_PLAYER_SELF = 5,
    NONE = 6,
};

}  // namespace Public

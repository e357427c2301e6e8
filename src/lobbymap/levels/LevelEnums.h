#pragma once

namespace LobbyMap {

/// The state of a level on the map, kept on its map record and its progress record.
enum class ELevelState {
    LOCK = 0,      // not yet reached; its game's service is up
    OPEN = 1,      // reached and playable
    SELECTED = 2,  // reached, playable and the current level
    CLOSE = 3,     // its game's service is down or was never announced
    FINISH = 4,    // done and not to be played again
    MAINTAIN = 5,
    NEWEST = 6,
    FIRST = 7,
};

/// What a press on a level may do.
enum class eGameLevelStatus { LOCK = 0, OPEN = 1, CLOSE = 2 };

/// The kind of a level's button.
enum class ELevelType { GENERAL = 0, FLAG = 1 };

/// What a mounted object is.
enum class EMapObjectType { LEVEL_BTN = 0, DECORATION = 1 };

}  // namespace LobbyMap

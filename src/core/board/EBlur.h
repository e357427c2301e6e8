#pragma once

namespace LobbyMap {

/// The background blur's keys on the status board; they are other keys than `ERecordObject`'s of the same numbers.
enum class EBlur {
    BLUR_GAMEOBJECT = 0,         // set by no flow
    BLUR_CONTROLLER = 1,         // COMPLETED: the capture canvas has started
    LOBBYMAP_SETTING = 2,        // set by no flow
    BLUR_BUFFER_GENERATION = 3,  // WAITING while a capture buffer is prepared, then COMPLETED
    MAP_AUTO_SCROLLING = 4,      // COMPLETED while the map wheel is not rolling by itself
};

}  // namespace LobbyMap

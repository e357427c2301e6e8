#pragma once

namespace app {

/// Connects the level dialogs, the friends on the map and the map's unlock animation to the map's hooks.
void connectMission();

}  // namespace app

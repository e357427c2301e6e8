#pragma once

namespace app {

/// Connects the world map's and the lobby root's hooks, and theirs to the folders below them.
void connectLobbyMap();

}  // namespace app

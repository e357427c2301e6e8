#pragma once

namespace LobbyMap {

/// Registers the world map's components, records, data assets and enumerations by their qualified names.
void registerLobbyMapTypes();

}  // namespace LobbyMap

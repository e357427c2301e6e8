#pragma once

namespace Lobby {

/// Registers the lobby's components by their qualified names.
void registerLobbyTypes();

}  // namespace Lobby

#include "lobby/LobbyTypes.h"

#include "engine/scene/Type.h"
#include "lobby/root/Lobby.h"
#include "lobby/root/LobbyMapController.h"

namespace Lobby {

void registerLobbyTypes() {
    engine::registerType<Lobby>("Lobby::Lobby");
    engine::registerType<CLobbyScene>("Lobby::CLobbyScene");
    engine::registerType<LobbyMapController>("Lobby::LobbyMapController");
}

}  // namespace Lobby

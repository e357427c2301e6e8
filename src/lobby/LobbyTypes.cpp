#include "lobby/LobbyTypes.h"

#include "engine/scene/Type.h"
#include "lobby/mission/CLobbyMissionCanvas.h"
#include "lobby/mission/MissionSlots.h"
#include "lobby/mission/Mission_Enter.h"
#include "lobby/root/Lobby.h"
#include "lobby/root/LobbyMapController.h"

namespace Lobby {

void registerLobbyTypes() {
    engine::registerType<Lobby>("Lobby::Lobby");
    engine::registerType<CLobbyScene>("Lobby::CLobbyScene");
    engine::registerType<LobbyMapController>("Lobby::LobbyMapController");
    engine::registerType<MissionGoal>("Lobby::MissionGoal");
    engine::registerType<Mission_Limit>("Lobby::Mission_Limit");
    engine::registerType<Mission_Reward>("Lobby::Mission_Reward");
    engine::registerType<Mission_Enter>("Lobby::Mission_Enter");
    engine::registerType<Mission_Logo>("Lobby::Mission_Logo");
    engine::registerType<Mission_UnlockNormal>("Lobby::Mission_UnlockNormal");
    engine::registerType<CLobbyMissionCanvas>("Lobby::CLobbyMissionCanvas");
}

}  // namespace Lobby

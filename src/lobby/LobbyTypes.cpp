/*
 * Ties the lobby's component classes to the text names under which the engine's type registry
 * knows them. It is one flat function with a single call per class and no state of its own. It
 * ends by handing over to the toolbar's registration, so one call covers both groups.
 */
#include "lobby/LobbyTypes.h"

#include "engine/scene/Type.h"
#include "lobby/carousel/CEnhanceScrollMgr.h"
#include "lobby/carousel/EnhanceItem.h"
#include "lobby/carousel/EnhanceScrollView.h"
#include "lobby/machine/GameMachine.h"
#include "lobby/machine/MachineModeView.h"
#include "lobby/machine/MachineSpriteMgr.h"
#include "lobby/machine/RankPages.h"
#include "lobby/machine/RankView.h"
#include "lobby/machine/UnlockView.h"
#include "lobby/machine/VipMachine.h"
#include "lobby/mission/CLobbyMissionCanvas.h"
#include "lobby/mission/MissionSlots.h"
#include "lobby/mission/Mission_Enter.h"
#include "lobby/root/Lobby.h"
#include "lobby/root/LobbyMapController.h"
#include "lobby/settings/CLobbySettingCanvas.h"
#include "lobby/testlist/CScrollGameSelectMgr.h"
#include "lobby/toolbar/ToolbarTypes.h"

namespace Lobby {

// The compiler checks the class in the angle brackets but not the string beside it, so a misspelt
// name still builds. When a component is added or renamed, change both halves of its line
// together.
void registerLobbyTypes() {
    // Inside this namespace the bare word Lobby means the class, not the namespace, hence the
    // doubled name in the string.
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
    // Machine mode.
    engine::registerType<MachineDialogView>("Lobby::MachineDialogView");
    engine::registerType<MachineModeView>("Lobby::MachineModeView");
    engine::registerType<MachineSpriteMgr>("Lobby::MachineSpriteMgr");
    engine::registerType<GameMachine>("Lobby::GameMachine");
    engine::registerType<VipMachine>("Lobby::VipMachine");
    engine::registerType<RankView>("Lobby::RankView");
    engine::registerType<Leaderboard>("Lobby::Leaderboard");
    engine::registerType<LeaderboardItem>("Lobby::LeaderboardItem");
    engine::registerType<WinnerPlatform>("Lobby::WinnerPlatform");
    engine::registerType<RankAvatar>("Lobby::RankAvatar");
    engine::registerType<UnlockView>("Lobby::UnlockView");
    // The settings dialog, the carousel and the test list.
    engine::registerType<CLobbySettingCanvas>("Lobby::CLobbySettingCanvas");
    engine::registerType<EnhanceScrollView>("Lobby::EnhanceScrollView");
    // EnhanceCard derives from EnhanceItem and still needs its own line below: its describe takes
    // over the base's members, but a name belongs to one class.
    engine::registerType<EnhanceItem>("Lobby::EnhanceItem");
    engine::registerType<EnhanceCard>("Lobby::EnhanceCard");
    engine::registerType<UDragEnhanceView>("Lobby::UDragEnhanceView");
    engine::registerType<CEnhanceScrollMgr>("Lobby::CEnhanceScrollMgr");
    engine::registerType<CScrollGameSelectMgr>("Lobby::CScrollGameSelectMgr");
    // Toolbar components are listed in that function; add new ones there, not here.
    registerToolbarTypes();
}

}  // namespace Lobby

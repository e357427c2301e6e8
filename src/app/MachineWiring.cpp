// Machine mode and its ranks hear the main service; the lobby root and the map call them; the per-login reset
// drops them.
#include "app/MachineWiring.h"

#include "core/registry/LoginResets.h"
#include "flow/Hooks.h"
#include "lobby/Hooks.h"
#include "lobby/machine/MachineModeMgr.h"
#include "lobby/machine/MachineRankMgr.h"
#include "lobby/testlist/CScrollGameSelectMgr.h"
#include "lobbymap/Hooks.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/MusicPlayer.h"

namespace app {

void connectMachineMode() {
    using Lobby::MachineModeMgr;
    using Lobby::MachineRankMgr;
    flow::Hooks& main = flow::hooks();
    main.handleMachineData.add(
        [](const base::ByteArray& message) { MachineModeMgr::_instance().HandleMachineData(message); });
    main.handleRankData.add(
        [](const base::ByteArray& message) { MachineRankMgr::_instance().HandleRankData(message); });
    main.setGameServer.add([](int service, bool on) { MachineModeMgr::_instance().SetGameServer(service, on); });
    main.checkPlayerStageUp.add([](int stage) { MachineModeMgr::_instance().CheckPlayerStageUp(stage); });
    LobbyMap::hooks().checkVipUnlock.add([] { MachineModeMgr::_instance().CheckVipUnLock(); });

    Lobby::Hooks& lobby = Lobby::hooks();
    // Back from a game entered from machine mode: the list of the mode played opens again.
    lobby.openMachineMode.add([](bool gem) {
        ui::MusicPlayer::Play(ui::MusicPlayer::MUSIC::MachineMode);
        MachineModeMgr::_instance().OpenMachineModeView([] { Lobby::hooks().setMachineModeButtonState(true); }, gem);
        ui::UILoading::Show();
    });
    lobby.setGameServiceStatus.add(
        [](bool open, int service) { Lobby::CScrollGameSelectMgr::setGameServiceStatus(open, service); });

    core::LoginResets& resets = core::LoginResets::instance();
    resets.set(core::LoginReset::MachineModeMgr, [] { MachineModeMgr::ClearMachineData(); });
    resets.set(core::LoginReset::MachineRankMgr, [] { MachineRankMgr::ClearRankList(); });
}

}  // namespace app

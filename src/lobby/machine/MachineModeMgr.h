#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "base/ByteArray.h"
#include "base/Lifetime.h"
#include "engine/scene/Ref.h"
#include "lobby/machine/MachineData.h"
#include "lobby/machine/MachineModeView.h"

namespace engine {
class Object;
}

namespace Lobby {

/// Machine mode: the second lobby screen that lists machines outside the map, a normal list unlocked by the server
/// (or for diamonds) and a VIP list of gem machines that opens at a set stage. It asks the server for the unlocked
/// machines and the ranks, follows main message 17 and the service announcements, enters a machine in the mission
/// context's `Machine` or `GemMahcine` mode, and keeps the per-player flags of the red dot and of the VIP-unlock
/// notice. One per login. Engine thread.
class MachineModeMgr {
public:
    static constexpr int32_t kRedDotNewMachineUnlock = 3;  // the toolbar's red dot of a newly unlocked machine

    static MachineModeMgr& _instance();
    /// The manager when one exists (nothing is created).
    static MachineModeMgr* existing();
    static void ClearMachineData();

    MachineModeMgr();
    MachineModeMgr(const MachineModeMgr&) = delete;
    MachineModeMgr& operator=(const MachineModeMgr&) = delete;

    /// Queues the dialog, asks for the unlocked list when none is held and for the ranks; `onViewOpen` runs once
    /// the view has opened. With `bOpenVip` the VIP list shows first.
    void OpenMachineModeView(std::function<void()> onViewOpen, bool bOpenVip);
    /// Closes the open view, then runs `onViewClose`; a list that never became ready is dropped.
    void CloseMachineModeView(std::function<void()> onViewClose);
    bool bMachineModeActive() const { return static_cast<bool>(m_machineModeView); }

    /// Main message 17 from the server.
    void HandleMachineData(const base::ByteArray& message);
    /// A game service announced (on) or withdrawn (off) by message 13.
    void SetGameServer(int32_t serviceNo, bool on);
    /// The player's stage is about to become `newStage`: reaching the VIP unlock stage stores the VIP notice.
    void CheckPlayerStageUp(int32_t newStage);
    /// After the lobby's level animation: shows the VIP-unlock notice when it is due.
    void CheckVipUnLock();
    bool isVipMachineUnLock() const;

    void ReqEnterMachine(int32_t gameNo);
    void ReqEnterVipMachine(int32_t gameNo);
    void ReqMachineUnLock(int32_t gameNo);

    const std::shared_ptr<MachineModeData>& machineModeData() const { return m_machineModeData; }
    const std::shared_ptr<LoadBlackbord>& loadBlackbord() const { return m_loadBlackbord; }
    MachineModeView* view() const { return m_machineModeView.get(); }
    int32_t unlockVipMachineLevel() const { return m_iUnLockVipMachineLV; }

    /// Enters a machine of the normal list (or the VIP list): the mission context's mode and game, then its scene.
    void EnterGameMachine(int32_t gameNo, bool vip);

private:
    void OnViewBundleLoad(engine::Object& object);
    void afterViewOpen();
    void ShowMachine();
    void ReqUnlockMachineList();
    std::vector<int32_t> machineGameNos() const;
    void onUnlockedList(base::ByteArray& reader);
    void onUnlockNotice(int32_t gameNo);
    void UnLockGame(int32_t gameNo);
    void PrintFail(base::ByteArray& reader);
    void showOnlyInLobbyScene(bool show);

    engine::Ref<MachineModeView> m_machineModeView;
    std::shared_ptr<MachineModeData> m_machineModeData;
    std::map<int32_t, bool> m_GameServerState;
    std::function<void()> m_onViewOpen;
    std::shared_ptr<LoadBlackbord> m_loadBlackbord;
    int32_t m_iUnLockVipMachineLV = 0;
    bool m_bOpenVipMachine = false;
    base::Lifetime m_lifetime;
};

}  // namespace Lobby

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "core/tables/CMachineModeList.h"
#include "core/tables/CVipMachineList.h"

namespace engine::gfx {
struct Sprite;
}

namespace Lobby {

class MachineViewSelector;
class LoadBlackbord;

/// One machine of the normal machine-mode list. Locked until the server names it unlocked; the play and unlock
/// controls of its item wait for `bDataReady`, the server's unlocked list.
struct MachineData {
    explicit MachineData(const ReadFile::LobbyMachineData& row);

    bool bDataReady = false;
    int32_t iMapNo = 0;  // the machine number: the list order
    int32_t iServiceNo = 0;
    int32_t iGameNo = 0;
    int32_t iUnLockDia = 0;
    std::string sUnlockLv;  // "unlocks at level n", from the row's unlock level
    bool bLock = true;
    bool bServerON = true;  // the machine's game service is up
    /// The server has named the machine's game service, so it can serve the game: a machine it never names has no
    /// game there yet, and offers no unlock that the diamonds would buy nothing with.
    bool bHasGame = false;
    std::shared_ptr<engine::gfx::Sprite> spGameTitle;
    // Links the view sets.
    std::function<void(int32_t)> onMachinePlay;
    std::function<void(const std::shared_ptr<MachineData>&)> onMachineUnLock;
    std::shared_ptr<MachineViewSelector> viewSelector;
    std::shared_ptr<LoadBlackbord> blackbord;

    void UnLockMachine() { bLock = false; }
    void SetServerState(bool on) {
        bServerON = on;
        bHasGame = true;
    }
    /// The list order: a machine whose service is down first, then unlocked before locked, then by machine number.
    int CompareTo(const MachineData& other) const;
};

/// One gem machine of the VIP list. Its service always shows as up; the server decides whether the player may enter.
struct VipMachineData {
    explicit VipMachineData(const ReadFile::LobbyVipMachineData& row);

    bool bDataReady = false;
    int32_t iMachineNo = 0;
    int32_t iServiceNo = 0;
    int32_t iGameNo = 0;
    int32_t iMinVipLV = 1;
    bool bLock = false;
    bool bServerON = true;
    std::string sMachineNo;  // the row's machine text
    std::shared_ptr<engine::gfx::Sprite> sprVipIcon;
    std::shared_ptr<engine::gfx::Sprite> sprGameTitle;
    std::function<void(int32_t)> onMachinePlay;

    /// Service down first, then by machine number.
    int CompareTo(const VipMachineData& other) const;
};

using MachineDataPtr = std::shared_ptr<MachineData>;
using VipMachineDataPtr = std::shared_ptr<VipMachineData>;

/// Both lists sorted by `CompareTo` (a stable sort: equal machines keep the table's order).
std::vector<MachineDataPtr> sortedMachines(const std::vector<MachineDataPtr>& list);
std::vector<VipMachineDataPtr> sortedVipMachines(const std::vector<VipMachineDataPtr>& list);

/// The lists of one login, built from the two machine tables and the service states announced so far.
class MachineModeData {
public:
    MachineModeData(const base::OrderedMap<int32_t, ReadFile::LobbyMachineData>& lobbyMachines,
                    const base::OrderedMap<int32_t, ReadFile::LobbyVipMachineData>& vipMachines,
                    const std::map<int32_t, bool>& serverStates);

    std::vector<MachineDataPtr> m_machineDatas;
    std::vector<VipMachineDataPtr> m_vipMachineDatas;
    bool _bDataReady = false;

    /// The normal machine of a game, or null.
    MachineDataPtr find(int32_t gameNo) const;
    /// Position of a game's machine in the sorted normal list, -1 when absent.
    int getMachineIndex(int32_t gameNo) const;
};

/// The readiness of one opening of machine mode: the lists show once the view has opened and the unlocked list is
/// known; the ranking pages fill once a ranking reply has come and a list has shown. Whichever flag of a pair is set
/// last runs its action, and so does every later setting of either to true.
class LoadBlackbord {
public:
    std::function<void()> showMachine;
    base::Event<> OnRankDataReady;

    void setViewReady(bool on) { set(m_bViewReady, on, true); }
    void setDataReady(bool on) { set(m_bDataReady, on, true); }
    void setRankReady(bool on) { set(m_bRankReady, on, false); }
    void setMachineReady(bool on) { set(m_bMachineReady, on, false); }
    bool m_bViewReady = false;
    bool m_bRankReady = false;
    bool m_bMachineReady = false;
    bool m_bDataReady = false;
    bool ranksReady() const { return m_bRankReady && m_bMachineReady; }

private:
    void set(bool& flag, bool on, bool showPair);
};

}  // namespace Lobby

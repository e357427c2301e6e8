/*
 * Turns the two machine tables into shared per-machine records, sorts copies of the lists for
 * display, and holds the flags that decide when a list or its rankings may show. Service states
 * known at construction go into the normal machines. The sorted copies share the records with the
 * stored lists, so they see later changes but keep their order until sorted again.
 */
#include "lobby/machine/MachineData.h"

#include <algorithm>

#include "core/messages/CMessageLibrary.h"

namespace Lobby {

namespace {
constexpr int32_t kMessageUnlockLevel = 1146;  // "Unlocks at level {0}"

template <class T>
std::vector<std::shared_ptr<T>> sorted(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> out = list;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    return out;
}

// Compares rather than subtracts, so numbers far apart cannot overflow.
int compare(int32_t a, int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}
}  // namespace

MachineData::MachineData(const ReadFile::LobbyMachineData& row)
    : iMapNo(row._iMachineNo()),
      iServiceNo(row._iServiceNo()),
      iGameNo(row._iGameNo()),
      iUnLockDia(row._iUnLockDiamond()),
      sUnlockLv(core::CMessageLibrary::GetSystemMsg(kMessageUnlockLevel, row._sUnLockLv(), false)) {}

int MachineData::CompareTo(const MachineData& other) const {
    // A positive result means later in the list. With machines 1, 2 and 3 all unlocked and only 3
    // down, the order is 3, 1, 2.
    if (bServerON != other.bServerON) return bServerON ? 1 : -1;
    if (bLock != other.bLock) return bLock ? 1 : -1;
    return compare(iMapNo, other.iMapNo);
}

VipMachineData::VipMachineData(const ReadFile::LobbyVipMachineData& row)
    : iMachineNo(row._iMachineNo()),
      iServiceNo(row._iServiceNo()),
      iGameNo(row._iGameNo()),
      iMinVipLV(row._iMinVipLV()),
      sMachineNo(row._sMachineNo()) {}

int VipMachineData::CompareTo(const VipMachineData& other) const {
    if (bServerON != other.bServerON) return bServerON ? 1 : -1;
    return compare(iMachineNo, other.iMachineNo);
}

std::vector<MachineDataPtr> sortedMachines(const std::vector<MachineDataPtr>& list) {
    return sorted(list);
}

std::vector<VipMachineDataPtr> sortedVipMachines(const std::vector<VipMachineDataPtr>& list) {
    return sorted(list);
}

MachineModeData::MachineModeData(const base::OrderedMap<int32_t, ReadFile::LobbyMachineData>& lobbyMachines,
                                 const base::OrderedMap<int32_t, ReadFile::LobbyVipMachineData>& vipMachines,
                                 const std::map<int32_t, bool>& serverStates) {
    for (const auto& [game, row] : lobbyMachines) {
        auto machine = std::make_shared<MachineData>(row);
        // A service without a known state leaves the defaults: it shows as up, but bHasGame stays
        // false.
        if (auto state = serverStates.find(machine->iServiceNo); state != serverStates.end())
            machine->SetServerState(state->second);
        m_machineDatas.push_back(std::move(machine));
    }
    for (const auto& [game, row] : vipMachines) m_vipMachineDatas.push_back(std::make_shared<VipMachineData>(row));
}

MachineDataPtr MachineModeData::find(int32_t gameNo) const {
    for (const MachineDataPtr& machine : m_machineDatas)
        if (machine->iGameNo == gameNo) return machine;
    return nullptr;
}

// Sorts afresh on each call, so the position holds only until a lock or service state changes.
int MachineModeData::getMachineIndex(int32_t gameNo) const {
    const std::vector<MachineDataPtr> list = sortedMachines(m_machineDatas);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->iGameNo == gameNo) return static_cast<int>(i);
    return -1;
}

void LoadBlackbord::set(bool& flag, bool on, bool showPair) {
    flag = on;
    if (!on) return;
    if (showPair) {
        // If the data is ready first, nothing runs yet; setting the view ready then calls
        // showMachine.
        if (m_bViewReady && m_bDataReady && showMachine) showMachine();
        return;
    }
    if (ranksReady()) OnRankDataReady();
}

}  // namespace Lobby

#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/ByteArray.h"
#include "base/Event.h"
#include "core/player/CPlayerInfo.h"

namespace Lobby {

/// One place of a machine's ranking: its rank, its score and the player who holds it.
struct RankData {
    int32_t iRank = 0;
    uint64_t iScore = 0;
    std::shared_ptr<Public::CPlayerInfo> m_playerInfo = std::make_shared<Public::CPlayerInfo>();
};

/// The machines' rankings (main 253, sub 17): the top three of each machine and the player's own row, from the
/// last reply. Machine mode's items and the in-game ranking read them. One per login. Engine thread.
class MachineRankMgr {
public:
    static constexpr int SELF_RANK_INDEX = 3;
    static constexpr int kPlaces = 3;
    static constexpr const char* NOBODY = "0";
    using Ranks = std::array<RankData, 4>;

    static MachineRankMgr& _instance();
    static void ClearRankList();

    /// [253, 17, count, game numbers (2 bytes each)]: one request for the whole list, or for one machine.
    void ReqRank(const std::vector<int32_t>& gameNos);
    void ReqRank(int32_t gameNo) { ReqRank(std::vector<int32_t>{gameNo}); }
    /// A reply replaces every machine's ranking, then tells the listeners (also for a reply of no machines).
    void HandleRankData(const base::ByteArray& message);
    /// The four rows of a machine, or null (logged) when the last reply did not name it.
    const Ranks* GetMachineRanks(int32_t gameNo) const;

    void AddUpdateListener(base::Callback<> listener) { m_OnRankUpdate.add(std::move(listener)); }
    void RemoveUpdateListener(const base::Callback<>& listener) { m_OnRankUpdate.remove(listener); }

private:
    std::map<int32_t, Ranks> m_GameMachineRank;
    base::Event<> m_OnRankUpdate;
};

}  // namespace Lobby

#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Lifetime.h"
#include "core/player/CPlayerInfo.h"

namespace LobbyMap {

/// A friend standing on a map level.
struct FriendLevelInfo {
    uint32_t Level = 0;
    Public::CPlayerInfo m_playerInfo;
};
using FriendLevelInfoPtr = std::shared_ptr<FriendLevelInfo>;

/// The friends standing on map levels, as the answers [253, 12] to the level buttons' friend query tell them: the
/// first friend reported for a level stays. Emptied with each login, so that one account's friends never show to the
/// next (the store itself is made once).
class FriendLevelData {
public:
    static FriendLevelData& Instance();
    /// The per-login reset: the store is emptied and its refresh kept.
    static void doDestroy();

    /// [253, 12, count, count × (level (2), player record)].
    void RevFriendLevelData(std::span<const uint8_t> message);
    /// The entry of a level, or none.
    FriendLevelInfoPtr GetFriendLevelData(int32_t level) const;
    /// Run when the store changed or a friend's head picture arrived (the level buttons redraw their friends).
    void SetRefresh(std::function<void()> refresh) { m_RefreshEvent = std::move(refresh); }

    const std::vector<int32_t>& levels() const { return m_listFriendLevel; }

private:
    void refresh() const;

    std::map<int32_t, FriendLevelInfoPtr> m_dictionaryFriendLevelInfo;
    std::vector<int32_t> m_listFriendLevel;  // in the order the entries arrived
    std::function<void()> m_RefreshEvent;
    base::Lifetime m_lifetime;  // the head pictures' listeners of the entries held now
};

/// A row of a level's best friends' scores.
struct FriendRankData {
    std::string m_sID;
    std::string m_sAccount;
    std::string m_sNickName;
    uint64_t m_lScore = 0;
};

/// The three best friends' scores of a level, [253, 11]; kept, shown by no screen.
class FriendRanksDataMgr {
public:
    static constexpr int iNumOfRankingPeople = 3;

    static FriendRanksDataMgr& _Instance();
    const std::array<FriendRankData, iNumOfRankingPeople>& _ExcellentUsers() const { return m_FriendRankData; }
    /// [253, 11, level (2), 3 × (id, score (4)), own rank (1), own score (4)]; always true.
    bool onRevRank(std::span<const uint8_t> message);
    /// The map asks for a pressed level's rows; the rows come only when the server sends them.
    void GetFriendRankListByLevelIndex(int32_t /*level*/) {}

private:
    std::array<FriendRankData, iNumOfRankingPeople> m_FriendRankData;
};

}  // namespace LobbyMap

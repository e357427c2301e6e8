#include "lobbymap/friends/FriendLevelData.h"

#include "base/ByteArray.h"
#include "base/Log.h"
#include "ui/Hooks.h"

namespace LobbyMap {

FriendLevelData& FriendLevelData::Instance() {
    static FriendLevelData instance;
    return instance;
}

void FriendLevelData::doDestroy() {
    FriendLevelData& store = Instance();
    store.m_lifetime.renew();  // heads still loading for the last login tell nobody
    store.m_dictionaryFriendLevelInfo.clear();
    store.m_listFriendLevel.clear();
}

void FriendLevelData::refresh() const {
    if (m_RefreshEvent) m_RefreshEvent();
}

void FriendLevelData::RevFriendLevelData(std::span<const uint8_t> message) {
    base::ByteArray bytes(message);
    bytes.setPosition(2);
    const int count = bytes.readUnsignedByte();
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<FriendLevelInfo>();
        try {
            entry->Level = bytes.readUInt(2);
            entry->m_playerInfo.setPlayerData(bytes);
        } catch (const std::exception& e) {
            // A reply cut inside a record: the friends before it stay.
            base::log::warn("friends on levels: entry {} of {} unreadable: {}", i + 1, count, e.what());
            return;
        }
        const auto level = static_cast<int32_t>(entry->Level);
        if (m_dictionaryFriendLevelInfo.contains(level)) continue;  // the first friend of a level stays
        std::weak_ptr<FriendLevelInfo> weak = entry;
        entry->m_playerInfo.AddEventLoadingHeadEnd(base::Callback<>(m_lifetime, [this, weak] {
            if (weak.lock()) refresh();
        }));
        m_dictionaryFriendLevelInfo.emplace(level, entry);
        m_listFriendLevel.push_back(level);
        entry->m_playerInfo.getHeadDownload();
        refresh();
    }
}

FriendLevelInfoPtr FriendLevelData::GetFriendLevelData(int32_t level) const {
    auto found = m_dictionaryFriendLevelInfo.find(level);
    return found == m_dictionaryFriendLevelInfo.end() ? nullptr : found->second;
}

FriendRanksDataMgr& FriendRanksDataMgr::_Instance() {
    static FriendRanksDataMgr instance;
    return instance;
}

bool FriendRanksDataMgr::onRevRank(std::span<const uint8_t> message) {
    if (ui::hooks().testMode()) return true;
    base::ByteArray bytes(message);
    bytes.setPosition(2);
    bytes.readUInt(2);  // the level, not kept
    try {
        for (FriendRankData& row : m_FriendRankData) {
            row.m_sID = bytes.readStringByLength();
            row.m_lScore = bytes.readUInt(4);
        }
    } catch (const std::exception& e) {
        // An id longer than the message: the rows read before it stay, and the message still counts as handled.
        base::log::warn("friends' scores: unreadable row: {}", e.what());
        return true;
    }
    bytes.readUnsignedByte();  // the player's own rank and score, not kept
    bytes.readUInt(4);
    return true;
}

}  // namespace LobbyMap

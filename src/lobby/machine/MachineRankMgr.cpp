/*
 * Requests machine rankings and keeps the last reply in a map by game number. ReqRank just sends;
 * HandleRankData later fills the map and fires the update event, after which listeners look up
 * their machine with GetMachineRanks. The pointers it returns lead into the map, so they must not
 * be kept past the next reply or ClearRankList. After ClearRankList the next access creates a new
 * instance, without the earlier listeners.
 */
#include "lobby/machine/MachineRankMgr.h"

#include <exception>

#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "ui/Hooks.h"

namespace Lobby {

namespace {
constexpr uint8_t kRanks = 253;
constexpr uint8_t kMachineRanks = 17;
constexpr int kFieldsAt = 2;
constexpr int kScoreBytes = 6;
constexpr int kMessageNobody = 2015;  // "Nobody yet"
constexpr int kMessageYou = 2014;     // "You": the own row of a player who has no name yet (a new guest)
constexpr int kNoHead = -1;

std::unique_ptr<MachineRankMgr>& slot() {
    static std::unique_ptr<MachineRankMgr> instance;
    return instance;
}

RankData emptyPlace(int32_t rank) {
    RankData row;
    row.iRank = rank;
    row.m_playerInfo->set_sNickName(core::CMessageLibrary::GetSystemMsg(kMessageNobody));
    row.m_playerInfo->set_iHeadNo(kNoHead);
    return row;
}

RankData ownRow(base::ByteArray& reader) {
    const core::CPlayerMgr& player = core::CPlayerMgr::instance();
    RankData row;
    Public::CPlayerInfo& info = *row.m_playerInfo;
    info._account()->setAccountInfo(player._sAccount());
    info.set_sID(player._sGameID);
    info.set_sNickName(player._sNickName().empty() ? core::CMessageLibrary::GetSystemMsg(kMessageYou)
                                                   : player._sNickName());
    info.set_iHeadNo(player._byteHeadNo());
    // The reply carries just rank and score for the own row, 1 + 6 bytes; name, id and head come
    // from the local player.
    row.iRank = static_cast<int32_t>(reader.readUInt(1));
    row.iScore = reader.readULong(kScoreBytes);
    return row;
}

}  // namespace

MachineRankMgr& MachineRankMgr::_instance() {
    if (!slot()) slot() = std::make_unique<MachineRankMgr>();
    return *slot();
}

void MachineRankMgr::ClearRankList() {
    slot().reset();
}

void MachineRankMgr::ReqRank(const std::vector<int32_t>& gameNos) {
    base::ByteArray request(base::Bytes{kRanks, kMachineRanks});
    // The count is a single byte, so a list may name at most 255 games. Two games make a message
    // of 2 + 1 + 2 * 2 = 7 bytes.
    request.writeI(static_cast<int>(gameNos.size()), 1);
    for (int32_t game : gameNos) request.writeI(game, 2);
    ui::hooks().sendMessage(request.bytes());
}

void MachineRankMgr::HandleRankData(const base::ByteArray& message) {
    // Another sub-code or a message too short to hold one leaves the old rankings in place and
    // tells no listener.
    if (message.length() < kFieldsAt || message[1] != kMachineRanks) return;
    m_GameMachineRank.clear();
    base::ByteArray reader(message.bytes());
    reader.setPosition(kFieldsAt);
    try {
        const int machines = reader.readUnsignedByte();
        for (int m = 0; m < machines; ++m) {
            const auto game = static_cast<int32_t>(reader.readUInt(2));
            Ranks ranks;
            for (int place = 0; place < kPlaces; ++place) {
                RankData row;
                row.iRank = place + 1;
                row.m_playerInfo->setPlayerData(reader);
                // An empty place has no score bytes in the message; reading them anyway would
                // shift every field that follows.
                if (row.m_playerInfo->_sID() == NOBODY) {
                    row = emptyPlace(place + 1);
                } else {
                    row.iScore = reader.readULong(kScoreBytes);
                }
                ranks[static_cast<size_t>(place)] = std::move(row);
            }
            ranks[SELF_RANK_INDEX] = ownRow(reader);
            m_GameMachineRank.try_emplace(game, std::move(ranks));  // the first of a game number wins
        }
    } catch (const std::exception& e) {
        // Machines are stored once their four rows are complete, so those read before the break
        // are kept, the broken one is dropped, and listeners are still told.
        base::log::warn("machine ranks: the reply ends early ({})", e.what());
    }
    m_OnRankUpdate();
}

const MachineRankMgr::Ranks* MachineRankMgr::GetMachineRanks(int32_t gameNo) const {
    auto found = m_GameMachineRank.find(gameNo);
    if (found == m_GameMachineRank.end()) {
        base::log::info("Rank data is not Ready!");
        return nullptr;
    }
    return &found->second;
}

}  // namespace Lobby

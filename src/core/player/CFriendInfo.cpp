/*
 * Builds a player entry from a message or from another entry, and orders entries for lists.
 * Reading takes the public record first, then a tail chosen by the kind, in exactly the order the
 * fields arrive. Copying gives the new entry its own record object but shares the base numbers and
 * history. Questions about friendship go to the hooks by player id, not to the stored kind.
 */
#include "core/player/CFriendInfo.h"

#include "base/ByteArray.h"
#include "base/Log.h"
#include "core/Hooks.h"

namespace Public {

CFriendInfo::CFriendInfo() = default;

CFriendInfo::CFriendInfo(const CFriendInfo& other) : m_eType(other.m_eType) {
    // The member initialisers have already made a fresh record for this entry, which setUpdata
    // fills.
    setUpdata(other);
}

CFriendInfo::CFriendInfo(base::ByteArray& reader, E_FRIEND_INFO_TYPE kind) : m_eType(kind) {
    m_playerInfo->setPlayerData(reader);
    switch (kind) {
        case E_FRIEND_INFO_TYPE::TYPE_FRIEND:
            _bEnableSendGift = reader.readBool();
            break;
        case E_FRIEND_INFO_TYPE::TYPE_INVITED:
        case E_FRIEND_INFO_TYPE::TYPE_BE_INVITED:
            // Reads nothing more; what is left stays in the reader for the caller.
            base::log::info("invitation of {}: {} bytes left", _sID(), reader.available());
            break;
        case E_FRIEND_INFO_TYPE::TYPE_ASK_PLAYER_INFO:
            readBaseInfo(reader, *m_friendBaseData);
            revHistory(reader, *m_friendHistory);
            // Arrives after the history, which is why readBaseInfo does not read it with the other
            // base numbers.
            m_friendBaseData->m_iLikeCount = reader.readUInt(3);
            // A friend's page shows today's gift flag of the friends list, not one from the message.
            if (_bAlreadyFrined()) _bEnableSendGift = core::hooks().friendGiftEnabled(_sID());
            break;
        default:
            break;
    }
}

void CFriendInfo::setUpdata(const CFriendInfo& other) {
    m_playerInfo->setPlayerData(other.m_playerInfo->_playerData());
    // Both entries now point at the same object, so a later change through baseData() of one shows
    // in the other; the same holds for the history.
    m_friendBaseData = other.m_friendBaseData;
    m_friendHistory = other.m_friendHistory;
    _bEnableSendGift = other._bEnableSendGift;
    _iLevel = other._iLevel;
    _byteGameMachine = other._byteGameMachine;
    _sCountry = other._sCountry;
}

// The sizes and order are the message layout, 18 bytes in all: 2, 4, 4, 2, 2, 2, 2. A changed size
// would shift every later read.
void CFriendInfo::readBaseInfo(base::ByteArray& reader, CFriendBaseData& base) {
    base.m_ushortLV = static_cast<uint16_t>(reader.readUInt(2));
    base.m_iMoney = reader.readUInt(4);
    base.m_iDiamond = reader.readUInt(4);
    base.m_ushortLotoery = static_cast<uint16_t>(reader.readUInt(2));
    base.m_ushortFriends = static_cast<uint16_t>(reader.readUInt(2));
    base.m_ushortStars = static_cast<uint16_t>(reader.readUInt(2));
    base.m_ushortAchievements = static_cast<uint16_t>(reader.readUInt(2));
}

void CFriendInfo::revHistory(base::ByteArray& reader, CFriendHistory& history) {
    // The three totals take 6 bytes each, so they need 64-bit fields although they stay below
    // 2^48.
    history.m_lTotalGameCount = reader.readULong(6);
    history.m_lTotalBet = reader.readULong(6);
    history.m_lTotalScore = reader.readULong(6);
    history.m_iMaxGetMoeny = reader.readUInt(4);
    history.m_iMaxGetDiomand = reader.readUInt(4);
    history.m_aryUsortDailyRanding = {};
    history.m_aryByteWeekRanding = {};
    history.m_aryUshortBiggestWinMachine = {};
    history.m_aryUshortBiggestTotalScore = {};
    for (auto& place : history.m_aryUsortDailyRanding) place = static_cast<uint16_t>(reader.readUInt(2));
    for (auto& place : history.m_aryByteWeekRanding) place = static_cast<uint8_t>(reader.readUInt(1));
    // Machine and score alternate, 2 bytes then 4, three times. Reading all machines first would
    // mix up the values.
    for (size_t i = 0; i < 3; ++i) {
        history.m_aryUshortBiggestWinMachine[i] = static_cast<uint16_t>(reader.readUInt(2));
        history.m_aryUshortBiggestTotalScore[i] = reader.readUInt(4);
    }
    base::log::info("history: games {} bet {} win {} best coins {} best gems {}", history.m_lTotalGameCount,
                    history.m_lTotalBet, history.m_lTotalScore, history.m_iMaxGetMoeny, history.m_iMaxGetDiomand);
}

// Returns -1, 0 or 1. Status 3 comes before 5 whatever the names; at equal status the names
// compare byte by byte, so "Zoe" comes before "anna". 0 needs both to be equal.
int CFriendInfo::ComparerFirnedInfo(const CFriendInfo& x, const CFriendInfo& y) {
    if (x._byteOnlineStatus() != y._byteOnlineStatus()) return x._byteOnlineStatus() < y._byteOnlineStatus() ? -1 : 1;
    return x._sNickName().compare(y._sNickName()) < 0 ? -1 : (x._sNickName() == y._sNickName() ? 0 : 1);
}

bool CFriendInfo::_bAlreadyFrined() const {
    // Asks at each call, so the answer can differ from _eType(), which keeps the kind the entry
    // was made or set with.
    return core::hooks().friendStatus(_sID()) == E_FRIEND_INFO_TYPE::TYPE_FRIEND;
}

bool CFriendInfo::_bCanAddFriend() const {
    return core::hooks().canAddFriend(_sID());
}

}  // namespace Public

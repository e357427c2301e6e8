#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/player/CPlayerInfo.h"
#include "core/player/E_FRIEND_INFO_TYPE.h"

namespace Public {

/// A player's base numbers, as a profile page shows them.
struct CFriendBaseData {
    uint16_t m_ushortLV = 0;
    uint32_t m_iMoney = 0;
    uint32_t m_iDiamond = 0;
    uint16_t m_ushortLotoery = 0;  // lotto tickets
    uint16_t m_ushortFriends = 0;
    uint16_t m_ushortStars = 0;
    uint16_t m_ushortAchievements = 0;
    uint32_t m_iLikeCount = 0;
};

/// A player's play history.
struct CFriendHistory {
    uint64_t m_lTotalGameCount = 0;
    uint64_t m_lTotalBet = 0;
    uint64_t m_lTotalScore = 0;  // total win
    uint32_t m_iMaxGetMoeny = 0;
    uint32_t m_iMaxGetDiomand = 0;
    std::array<uint16_t, 3> m_aryUsortDailyRanding{};
    std::array<uint8_t, 3> m_aryByteWeekRanding{};
    std::array<uint16_t, 3> m_aryUshortBiggestWinMachine{};  // game numbers
    std::array<uint32_t, 3> m_aryUshortBiggestTotalScore{};
};

/// A player as the friend lists and profile pages hold it. Copies share the base numbers and the history.
class CFriendInfo {
public:
    CFriendInfo();
    /// The other's kind, then `setUpdata`.
    CFriendInfo(const CFriendInfo& other);
    CFriendInfo& operator=(const CFriendInfo&) = delete;
    /// Reads an entry of `kind`: the public record and what that kind carries after it.
    CFriendInfo(base::ByteArray& reader, E_FRIEND_INFO_TYPE kind);

    /// Copies the other's record fields into this entry's own record, takes over its base numbers and history
    /// (shared), and copies the gift flag, level, machine and country. The kind stays.
    void setUpdata(const CFriendInfo& other);
    void SetPlayerInfo(std::shared_ptr<CPlayerInfo> info) { m_playerInfo = std::move(info); }

    /// Reads a play history into `history`.
    static void revHistory(base::ByteArray& reader, CFriendHistory& history);
    /// The order of the friend and suggestion lists: fewer days away first (online players last), then by nickname.
    static int ComparerFirnedInfo(const CFriendInfo& x, const CFriendInfo& y);

    E_FRIEND_INFO_TYPE _eType() const { return m_eType; }
    void set_eType(E_FRIEND_INFO_TYPE type) { m_eType = type; }
    CPlayerInfo& playerInfo() const { return *m_playerInfo; }
    CFriendBaseData& baseData() const { return *m_friendBaseData; }
    CFriendHistory& history() const { return *m_friendHistory; }
    const std::shared_ptr<CFriendBaseData>& sharedBaseData() const { return m_friendBaseData; }
    const std::shared_ptr<CFriendHistory>& sharedHistory() const { return m_friendHistory; }

    // The record, through the player info.
    const std::string& _sID() const { return m_playerInfo->_sID(); }
    void set_sID(std::string id) { m_playerInfo->set_sID(std::move(id)); }
    uint8_t _byteOnlineStatus() const { return m_playerInfo->_byteOnlineStatus(); }
    void set_byteOnlineStatus(uint8_t status) { m_playerInfo->set_byteOnlineStatus(status); }
    bool _bOnline() const { return m_playerInfo->_bOnline(); }
    const std::string& _sNickName() const { return m_playerInfo->_sNickName(); }
    void set_sNickName(std::string name) { m_playerInfo->set_sNickName(std::move(name)); }
    int32_t _iHeadNo() const { return m_playerInfo->_iHeadNo(); }
    void set_iHeadNo(int32_t no) { m_playerInfo->set_iHeadNo(no); }
    uint8_t _byteHeadFrame() const { return m_playerInfo->_byteHeadFrame(); }
    void set_byteHeadFrame(uint8_t frame) { m_playerInfo->set_byteHeadFrame(frame); }
    int32_t _VipLV() const { return m_playerInfo->_VipLV(); }
    void set_VipLV(int32_t level) { m_playerInfo->set_VipLV(level); }
    const std::shared_ptr<Login::CAccountInfo>& _account() const { return m_playerInfo->_account(); }
    void set_account(std::shared_ptr<Login::CAccountInfo> account) { m_playerInfo->set_account(std::move(account)); }
    const core::SpritePtr& _spriteHead() const { return m_playerInfo->_spriteHead(); }
    void set_spriteHead(core::SpritePtr sprite) const { m_playerInfo->set_spriteHead(std::move(sprite)); }
    void getHeadDownload() const { m_playerInfo->getHeadDownload(); }
    void AddEventLoadingHeadEnd(base::Callback<> listener) const {
        m_playerInfo->AddEventLoadingHeadEnd(std::move(listener));
    }
    void RemoveLoadingHeadEnd(const base::Callback<>& listener) const { m_playerInfo->RemoveLoadingHeadEnd(listener); }

    // The friends manager's answers about this id.
    bool _bAlreadyFrined() const;
    bool _bCanAddFriend() const;

    bool _bEnableSendGift = false;  // a gift may be sent to this friend today
    uint32_t _iLevel = 0;
    uint8_t _byteGameMachine = 0;  // the game the player is in
    std::string _sCountry;

private:
    static void readBaseInfo(base::ByteArray& reader, CFriendBaseData& base);

    std::shared_ptr<CPlayerInfo> m_playerInfo = std::make_shared<CPlayerInfo>();
    std::shared_ptr<CFriendBaseData> m_friendBaseData = std::make_shared<CFriendBaseData>();
    std::shared_ptr<CFriendHistory> m_friendHistory = std::make_shared<CFriendHistory>();
    E_FRIEND_INFO_TYPE m_eType = E_FRIEND_INFO_TYPE::TYPE_FRIEND;
};

}  // namespace Public

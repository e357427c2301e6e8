#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "core/player/CFriendInfo.h"
#include "core/player/CMailData.h"
#include "core/player/CTrophyPacket.h"
#include "core/player/LoginType.h"
#include "core/timers/CTimeLapse.h"

namespace core {

/// The game and level being played.
struct CGameInfo {
    int32_t m_iCurrentGameNo = 0;
    int32_t m_iCurrentLevel = 0;
};

/// The kinds of notice marks, by bit of `_bytePinyingMark`.
enum class PingingMark { DAIL_MISSION = 0, ACHIEVEMENT = 1, DAILY_SIGN = 2 };

/// The local player of one login: the own record with base numbers and history, the wheel countdowns, the tutorial
/// level, notice marks, waiting rewards, mail and trophies. Filled by the player-data messages; read by every screen.
/// Reached through the manager registry and made new at every login. Engine thread.
class CPlayerMgr {
public:
    static constexpr uint32_t kNoWheelYet = 4294967295u;  // the wheel countdown before the server's first value
    static constexpr uint32_t kCourseFinished = 500;      // tutorial levels from here on: the tutorial is done

    CPlayerMgr();

    /// The local player of this login.
    static CPlayerMgr& instance();
    /// The game and level the local player is in.
    static CGameInfo& getGameInfo() { return instance().m_gameInfo; }

    // The own record.
    const std::string& _sID() const { return m_friendInfo->_sID(); }
    void set_sID(std::string id) { m_friendInfo->playerInfo().set_sID(std::move(id)); }
    const std::string& _sAccount() const { return account()._sAccount(); }
    void set_sAccount(std::string_view text) { account().setAccountInfo(text); }
    const std::string& _sThirdPartyPictureID() const { return account()._sPictureID(); }
    bool _bFacebookLogin() const { return account()._bFacebookLogin(); }
    const std::string& _sNickName() const { return m_friendInfo->_sNickName(); }
    void set_sNickName(std::string name) { m_friendInfo->set_sNickName(std::move(name)); }
    uint8_t _byteHeadNo() const { return static_cast<uint8_t>(m_friendInfo->_iHeadNo()); }
    void set_byteHeadNo(uint32_t no) { m_friendInfo->set_iHeadNo(static_cast<uint8_t>(no)); }
    uint8_t _byteHeadFrame() const { return m_friendInfo->_byteHeadFrame(); }
    void set_byteHeadFrame(uint8_t frame) { m_friendInfo->playerInfo().set_byteHeadFrame(frame); }
    uint8_t _VipLv() const { return static_cast<uint8_t>(m_friendInfo->_VipLV()); }
    void set_VipLv(uint32_t level) { m_friendInfo->playerInfo().set_VipLV(static_cast<uint8_t>(level)); }

    // The base numbers.
    uint32_t _iMoney() const { return base()->m_iMoney; }
    void set_iMoney(uint32_t coins);
    uint32_t _iGamePoint() const { return base()->m_iDiamond; }
    void set_iGamePoint(uint32_t gems);
    uint16_t _ushortGameStage() const { return base()->m_ushortLV; }
    void set_ushortGameStage(uint16_t level) { base()->m_ushortLV = level; }
    uint16_t _iLotteryTicket() const { return base()->m_ushortLotoery; }
    void set_iLotteryTicket(uint16_t tickets);
    uint16_t _iCurrentTrophy() const { return base()->m_ushortAchievements; }
    void set_iCurrentTrophy(uint16_t trophies);
    uint16_t _ushortTotalStars() const { return base()->m_ushortStars; }
    void set_ushortTotalStars(uint16_t stars) { base()->m_ushortStars = stars; }
    uint32_t _iLickCount() const { return base()->m_iLikeCount; }
    void set_iLickCount(uint32_t likes) { base()->m_iLikeCount = likes; }
    uint16_t _iFriendsCount() const { return base()->m_ushortFriends; }
    void set_iFriendsCount(uint32_t friends) { base()->m_ushortFriends = static_cast<uint16_t>(friends); }

    // The wheel: countdowns on the real-time clock.
    uint32_t _iNextWheelSec() const;
    void set_iNextWheelSec(uint32_t seconds);
    uint32_t _iEndSpeedUpSec() const;
    void set_iEndSpeedUpSec(uint32_t seconds);
    bool _bWheelSpeedUpMode() const { return _iEndSpeedUpSec() > 0; }
    bool _bEnableWheelGame() const { return _iNextWheelSec() == 0; }
    uint32_t _iWheelPlayCount() const { return m_iWheelPlayCount; }
    void set_iWheelPlayCount(uint32_t count);

    /// The account text becomes the login type's number, "@" and the id ("2@1234").
    void setAccountInfo(Login::LoginType type, std::string_view accountId);
    /// Starts loading the player's head picture.
    void getHeadDownload() { m_friendInfo->getHeadDownload(); }
    /// Whether the mark of that kind is set; false for a kind outside 0 to 7.
    bool getPingingMark(PingingMark mark) const;
    /// The day has changed: gifts may be sent to every friend again, and the daily missions change day.
    void SetDailyNotice();
    /// Asks the server for one waiting reward: in a slot game, or in the lobby once the tutorial is done.
    void GetWaitReward();

    /// Created empty on first read.
    Mail::CMailData& MailData();

    CGameInfo m_gameInfo;
    std::string _sGameID;
    std::shared_ptr<Public::CFriendInfo> m_friendInfo;
    std::optional<CTimeLapse> m_timeLapseForHistory;  // since the play history arrived
    uint32_t m_iNoviceGuideLevel = 0;
    uint8_t m_bytePinyingMark = 0;
    base::ByteArray m_byteArraySpeedUpInfo;  // the last wheel speed-up offers, for the wheel screens
    std::vector<Lobby::CTrophyPacket> m_listTrophyPacket;
    uint32_t _iCurrentMapStar = 0;
    uint32_t _VipExp = 0;
    int32_t _iWaitReward = 0;
    bool _bLoginSigin = false;

private:
    Login::CAccountInfo& account() const { return *m_friendInfo->_account(); }
    Public::CFriendBaseData* base() const { return &m_friendInfo->baseData(); }
    static bool toolbarShown();

    uint32_t m_iNextWheelSec = kNoWheelYet;
    float m_fNextWheelStartUpTime = 0;
    uint32_t m_iEndSpeedUpSec = 0;
    float m_fEndSpeedUpStartUpTime = 0;
    uint32_t m_iWheelPlayCount = 0;
    std::unique_ptr<Mail::CMailData> m_MailData;
};

}  // namespace core

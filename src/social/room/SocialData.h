#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/player/CFriendInfo.h"

namespace base {
class ByteArray;
}

namespace Social {

/// One occupied seat of the machine room.
struct PlayerItemInfo {
    uint8_t No = 0;      // The wire seat number (1 to 3); the seat that shows the player sets its 0-based index.
    uint32_t Money = 0;  // As last told by the server.
    std::shared_ptr<Public::CFriendInfo> m_friendInfo = std::make_shared<Public::CFriendInfo>();

    const std::string& sID() const { return m_friendInfo->_sID(); }
    const std::string& sNickName() const { return m_friendInfo->_sNickName(); }
    int32_t HeadNo() const { return m_friendInfo->_iHeadNo(); }
    uint8_t HeadFrame() const { return m_friendInfo->_byteHeadFrame(); }
    uint8_t Online() const { return m_friendInfo->_byteOnlineStatus(); }
};

/// A player the local player may invite to the machine.
struct InvitedPlayerInfo {
    std::shared_ptr<Public::CFriendInfo> m_friendInfo;

    const std::string& sID() const { return m_friendInfo->_sID(); }
    const std::string& sNickName() const { return m_friendInfo->_sNickName(); }
};

/// A like or a gift that a player of the room sent.
struct UpdateInfo {
    uint8_t Action = 0;  // GOOD_CATEGORY
    std::string sSourceID;
    std::string sTargetID;
    std::string Value;  // the gift number as text
};

/// The seats of the machine room and the last invitation list, and the readers of main message 18 that fill them.
/// One per process, never reset. Engine thread.
class SocialData {
public:
    static constexpr int kSeats = 3;
    static constexpr int kMessageNoLikesLeft = 36;
    static constexpr int kMessageAlreadyLiked = 12;
    static constexpr int kMessageLikesLeft = 1147;  // "{0}" is the likes left

    using Seats = std::array<std::shared_ptr<PlayerItemInfo>, kSeats>;

    static SocialData& Instance();

    /// False (with a warning) for the local player's own id.
    static bool PalyerID_IsNotSelf(const std::string& id);
    /// The text a refused like shows: message number `message`, with `count` the likes the server counts.
    static std::string LikeRefusalText(int32_t message, int32_t count);
    /// The k of the clip that shows a like or gift from seat `giver` to seat `receiver`; 0 for the same seat.
    static int PairClipNumber(int giver, int receiver);

    // Each reader is over the whole message; a parser sets its position itself. A short message throws
    // base::CodecError and leaves what was already read.
    void ParsePlayerInfo(base::ByteArray& reader);                    // [18, 0]: the seats anew
    void ParseNewEnterRoom(base::ByteArray& reader);                  // [18, 7]: players who sat down
    void ParseLeaveRoom(base::ByteArray& reader);                     // [18, 5, 0]
    void ParsePlayerGotWinMoney(base::ByteArray& reader, int& seat);  // [18, 5, 1]: -1 when on no seat
    void ParsePlayerMoney(base::ByteArray& reader);                   // [18, 5, 2]
    bool ParseLikeResult(base::ByteArray& reader);
    bool ParseGiveGiftResult(base::ByteArray& reader);
    bool ParseInvitionResult(base::ByteArray& reader);
    /// [18, 6, 1]: the seat indexes of the two players; target -1 is the local player.
    void ParseReceiveLike(base::ByteArray& reader, int& source, int& target);
    /// [18, 6, 2]: false when the gift number is not a decimal number (the notice is dropped).
    bool ParseReceiveGift(base::ByteArray& reader, int& source, int& target, int& gift);
    void ParseInviteListData(base::ByteArray& reader);  // [18, 3]

    /// The seat that holds `id` (the last one when several do), or -1.
    int seatOf(const std::string& id) const;

    Seats m_PlayerItemInfo{};
    std::optional<std::vector<std::shared_ptr<InvitedPlayerInfo>>> m_InvitedPlayerList;

private:
    void readSeats(base::ByteArray& reader, Seats& seats, bool logEach);
    UpdateInfo readNotice(base::ByteArray& reader, bool gift, int& source, int& target) const;
};

}  // namespace Social

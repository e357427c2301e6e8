#pragma once

namespace base {
class ByteArray;
}

namespace Social {

/// What the in-room protocol hands its messages to: the social panel of the machine being played. Each reader is
/// over the whole message.
class ISocialPanel {
public:
    virtual ~ISocialPanel() = default;
    virtual void SetPlayerInfo(base::ByteArray& reader) = 0;  // [18, 0]
    virtual void NewEnterRoom(base::ByteArray& reader) = 0;   // [18, 7]
    virtual void GetLikeResult(base::ByteArray& reader) = 0;  // [18, 1]
    virtual void GetGiveGiftResult(base::ByteArray& reader) = 0;
    virtual void ReceiveInviteList(base::ByteArray& reader) = 0;
    virtual void GetInvitationResult(base::ByteArray& reader) = 0;
    virtual void PlayerLeaveRoom(base::ByteArray& reader) = 0;  // [18, 5, 0]
    virtual void UpdatePlayerGotWin(base::ByteArray& reader) = 0;
    virtual void UpdatePlayerMoney(base::ByteArray& reader) = 0;
    virtual void ReceiveLike(base::ByteArray& reader) = 0;  // [18, 6, 1]
    virtual void ReceiveGift(base::ByteArray& reader) = 0;
    /// The friend lists changed: the seats' add-friend buttons look again.
    virtual void GetBeInvitedFrined() = 0;
};

}  // namespace Social

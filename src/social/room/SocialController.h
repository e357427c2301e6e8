#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/room/ISocialPanel.h"

namespace engine {
class Canvas;
}
namespace UTimer {
class DelayTimer;
}

namespace Social {

class RevSocialData;
class SocialData;
class SocialView;

/// The room's social panel beside the reels, which every slot game but the scratch card loads: the receiver of
/// main message 18 while its game is played, the sender of its requests, and the way from a seat to the player's
/// page, a friend request or a private chat.
class SocialController : public engine::Component, public ISocialPanel {
public:
    static constexpr float kInviteListRestSeconds = 3;
    static constexpr const char* kInvitationRefused = "邀請失敗";
    static void describe(engine::Type<SocialController>& type);

    /// Once, when the game has loaded the panel.
    void Initial();
    void IntoBonus();
    void OuttoBonus();

    void SetPlayerInfo(base::ByteArray& reader) override;
    void NewEnterRoom(base::ByteArray& reader) override;
    void GetLikeResult(base::ByteArray& reader) override;
    void GetGiveGiftResult(base::ByteArray& reader) override;
    void ReceiveInviteList(base::ByteArray& reader) override;
    void GetInvitationResult(base::ByteArray& reader) override;
    void PlayerLeaveRoom(base::ByteArray& reader) override;
    void UpdatePlayerGotWin(base::ByteArray& reader) override;
    void UpdatePlayerMoney(base::ByteArray& reader) override;
    void ReceiveLike(base::ByteArray& reader) override;
    void ReceiveGift(base::ByteArray& reader) override;
    void GetBeInvitedFrined() override;

    // What the view's callbacks do.
    void OpenPlayerInfo(int seat);
    void GiveLikeToPlayer(int seat);
    void GiveGiftToPlayer(int seat, int gift);
    void AddFriend(int seat);
    void SendPrivateChat(const std::string& id, const std::string& nickname);
    void QueryInviteList();
    void SendInviteToServer(const std::string& id);

    SocialView* view() const;

private:
    void redraw();
    std::string seatId(int seat) const;

    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<SocialView> m_SocialView;
    engine::Ref<UTimer::DelayTimer> m_DelayTimer;
    RevSocialData* m_RevSocialData = nullptr;
    SocialData* m_SocialData = nullptr;
};

}  // namespace Social

#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "base/ByteArray.h"
#include "engine/scene/Ref.h"
#include "social/room/ISocialPanel.h"

namespace Social {

/// Main message 18, the social life of one machine room: builds the requests and hands every message to the panel
/// of the machine being played. A seat list that comes while no panel is there waits for the next one. One per
/// process, never reset. Engine thread.
class RevSocialData {
public:
    enum class C2S : uint8_t {
        QuerySocialInitial = 0,
        SendLike = 1,
        SendGift = 2,
        QueryFriendList = 3,
        SendInvitation = 4
    };
    enum class S2C : uint8_t {
        GetPlayerInfo = 0,
        GetLikeResult = 1,
        GetGiftResult = 2,
        ReceiveInviteList = 3,
        GetInvitationResult = 4,
        UpdatePlayerInfo = 5,
        ReceiveGood = 6,
        EnterRoom = 7,
    };
    enum class UPDATE_ACTION : uint8_t { LeaveRoom = 0, GotWin = 1, ChangeMoney = 2 };
    enum class GOOD_CATEGORY : uint8_t { Like = 1, Gift = 2 };
    static constexpr uint8_t kMain = 18;

    static RevSocialData& Instance();

    // Requests. Sent without a no-service callback: while the social service is not announced they are dropped.
    static void QuerySocialInitial();
    static void SendLike(const std::string& id);
    static void SendGift(const std::string& id, int gift);
    static void QueryFriendList();
    static void SendInvitation(const std::string& id);

    /// The main service's entry for every [18, ...].
    void RevSocialSystemData(const base::ByteArray& message);
    /// The panel of the machine now being played; a waiting seat list is applied to it at once.
    void Init(ISocialPanel& controller);
    /// The friends manager's lists changed.
    void RevBeInvitedFrined();

    /// The registered panel, or null once its scene has ended.
    ISocialPanel* panel() const { return m_SocialController.get(); }
    bool hasWaitingSeats() const { return m_WaitData.has_value(); }

private:
    engine::Ref<ISocialPanel> m_SocialController;
    std::optional<base::ByteArray> m_WaitData;
};

}  // namespace Social

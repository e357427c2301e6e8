#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/room/SocialData.h"

namespace Social {

class GiftListView;
class InviteListView;
class RankView;
class SocialPlayerItem;

/// The room's panel on screen: the three seats and the pop-ups, and the target of the last like or gift, which
/// the answer to either animates.
class SocialView : public engine::Component {
public:
    static void describe(engine::Type<SocialView>& type);

    using SeatCall = std::function<void(int seat)>;
    struct Actions {
        SeatCall onProfile, onLike, onAddFriend;
        std::function<void(int seat, int gift)> onGift;
        std::function<void()> onQueryInvite;
        std::function<void(std::string id)> onSendInvite;
        std::function<void(std::string id, std::string nickname)> onPrivateChat;
    };

    void Init(const SocialData& data, Actions actions);
    void setDiamondMode(bool on);
    void IntoBonus();
    void OuttoBonus();
    void SetPlayerItemInfo(const SocialData::Seats& seats);
    void CheckPlayerInviteMyself();
    void OnPlayerGotWin(int seat);
    void SetLikeEnable();
    void SetGiftEnable();
    void DoLikeAnimation();
    void DoGiveGiftAnimation();
    void DoGetLikeAnimation(int source, int target);
    void DoGetGiftAnimation(int source, int target, int gift);
    void ShowInviteList();
    /// The back key: closes the pop-up on top (the gift list, the invitation list, the rank board, then a seat's
    /// menu); false when none is up.
    bool CloseTopPopup();

    // The seats' and pop-ups' callbacks.
    void OnClickPlayerInfo(int seat);
    void OnClickLike(int seat);
    void OnClickGiveGift(int seat);
    void OnClickAddFriend(int seat);
    void OnClickPrivateChat(std::string id, std::string nickname);
    void QueryInviteList();
    void OnCLickBuyGift(int seat, int gift);
    void OnClickSendInvite(std::string id);

    SocialPlayerItem* seat(int index) const;
    GiftListView* giftList() const;
    InviteListView* inviteList() const;
    int targetSeat() const { return m_iPlayerNo; }
    int targetGift() const { return m_iGiveGiftNo; }
    bool seatsShown() const { return m_objSocialList && m_objSocialList->activeSelf(); }

private:
    std::vector<engine::Ref<SocialPlayerItem>> m_PlayerItemList;
    engine::Ref<GiftListView> m_GiftListView;
    engine::Ref<InviteListView> m_InviteListView;
    engine::Ref<RankView> m_RankView;
    engine::Ref<engine::Object> m_objSocialList;
    Actions m_actions;
    int32_t m_iPlayerNo = -1;
    int32_t m_iGiveGiftNo = -1;
};

}  // namespace Social

#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/room/PopupShow.h"
#include "social/room/SocialData.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Social {

class GiftAni;

/// One seat of the room's panel: the player's head, nickname and money, the menu of what can be done with them,
/// and the likes, gifts and wins that start or end here. It knows nothing of the network: its buttons raise the
/// callbacks the panel gave it, and the panel calls its show and animation operations as messages come.
class SocialPlayerItem : public engine::Component {
public:
    static constexpr float kLikeRestSeconds = 60;
    static void describe(engine::Type<SocialPlayerItem>& type);

    using SeatCall = std::function<void(int seat)>;
    void Init(int seat, SeatCall onProfile, SeatCall onGift, SeatCall onLike, SeatCall onAddFriend,
              std::function<void()> onInvite, std::function<void(std::string, std::string)> onPrivateChat);

    void setDiamondMode(bool on) { m_isDiamondMode = on; }
    bool DiamondMode() const { return m_isDiamondMode; }
    void SetInfo(const std::shared_ptr<PlayerItemInfo>& player);
    void SetNoInfo();
    void CheckAddFriendButton();
    void ResetLikeButton();
    void ResetGiftButton();
    void OnLikeFail();
    /// The action menu is up; the back key closes it.
    bool menuShown() const { return m_menu.shown(); }
    void hideMenu();

    void PlayLikeAnimation();
    /// This seat's player liked the local player (target -1) or the player of seat `target`.
    void PlayReceiveLike(int target);
    void PlaySendGiftAni(int gift);
    void PlayReceiveGift(int target, int gift);
    void PlayMoneyAnimation();
    /// The end of any gift clip on this seat.
    void OnPlayGiveAniOver();

    /// The menu button: shows or hides the menu.
    void OnClickChoice();
    void OnClickPlayerInfo();
    void OnClickLike();
    void OnClickGift();
    void OnClickAddFriend();
    void OnClickPrivateChat();
    void OnClickInvite();

    const std::shared_ptr<PlayerItemInfo>& player() const { return m_PlayerItemInfo; }
    bool likeResting() const { return m_bLike; }
    size_t queuedGifts() const { return m_animQueue.size(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct animData {
        int32_t iTargetNo = -1;
        int32_t iGiftNo = 0;
    };
    void playGift(const animData& gift);
    void play(engine::Animator* animator, const std::string& state);
    void showHead();
    void unwatchHead();
    void setUsable(const engine::Ref<engine::Button>& button, bool on);

    int32_t m_PlayerNo = 0;
    engine::Ref<engine::Object> m_PlayerView;
    engine::Ref<engine::Object> m_ImgNoPlayer;
    engine::Ref<engine::Button> m_btnInvitePlayer;
    engine::Ref<engine::Button> m_btnChoice;
    engine::Ref<engine::Object> m_objChoice;
    engine::Ref<engine::Image> m_imgHead;
    engine::Ref<engine::Text> m_tName;
    engine::Ref<engine::Text> m_tMoney;
    engine::Ref<engine::Text> m_tDiamond;
    engine::Ref<engine::Object> m_goDiamondBG;
    engine::Ref<engine::Object> m_goMoneyBG;
    engine::Ref<engine::Button> m_btnPrivateChat;
    engine::Ref<engine::Button> m_btnPlayerInfo;
    engine::Ref<engine::Button> m_btnGift;
    engine::Ref<engine::Button> m_btnLike;
    engine::Ref<engine::Button> m_btnAddFriend;
    engine::Ref<engine::Animator> m_LikeAni;
    engine::Ref<engine::Animator> m_GiftAni;
    engine::Ref<engine::Animator> m_CoinAni;
    engine::Ref<GiftAni> m_GiftSetter;

    std::shared_ptr<PlayerItemInfo> m_PlayerItemInfo;
    std::shared_ptr<Public::CFriendInfo> m_watchedHead;  // whose head-loaded callback this seat is on
    base::Callback<> m_headListener;
    std::deque<animData> m_animQueue;
    bool m_bGetGifeAni = false;
    bool m_bLike = false;
    float m_fLikeTime = 0;
    bool m_isDiamondMode = false;
    PopupShow m_menu;

    SeatCall m_onProfile, m_onGift, m_onLike, m_onAddFriend;
    std::function<void()> m_onInvite;
    std::function<void(std::string, std::string)> m_onPrivateChat;
};

}  // namespace Social

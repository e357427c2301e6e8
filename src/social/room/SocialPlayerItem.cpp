/*
 * Runs one seat of the panel: draws its player or the vacant place, turns clicks into callbacks,
 * and plays the like, gift and coin clips. Init must come first, since the seat index it stores
 * goes into the callbacks and the clip names. SetInfo and SetNoInfo then switch between occupied
 * and vacant, and both move the head listener along with the player. A like or gift click disables
 * its button until a refusal, the cool-down in Update or the end of a gift clip enables it again.
 * Gifts that arrive while one for the local player is showing wait in a queue.
 */
#include "social/room/SocialPlayerItem.h"

#include "core/Hooks.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionTokens.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/Hooks.h"
#include "social/room/GiftAni.h"
#include "ui/effects/CPublicUseResource.h"

namespace Social {

namespace {
namespace Tokens = core::AttributionTokens::EventTokens;

void setShown(const engine::Ref<engine::Object>& object, bool on) {
    if (object) object->setActive(on);
}
}  // namespace

void SocialPlayerItem::describe(engine::Type<SocialPlayerItem>& type) {
    type.field("m_PlayerView", &SocialPlayerItem::m_PlayerView)
        .field("m_ImgNoPlayer", &SocialPlayerItem::m_ImgNoPlayer)
        .field("m_btnInvitePlayer", &SocialPlayerItem::m_btnInvitePlayer)
        .field("m_btnChoice", &SocialPlayerItem::m_btnChoice)
        .field("m_objChoice", &SocialPlayerItem::m_objChoice)
        .field("m_imgHead", &SocialPlayerItem::m_imgHead)
        .field("m_tName", &SocialPlayerItem::m_tName)
        .field("m_tMoney", &SocialPlayerItem::m_tMoney)
        .field("m_tDiamond", &SocialPlayerItem::m_tDiamond)
        .field("m_goDiamondBG", &SocialPlayerItem::m_goDiamondBG)
        .field("m_goMoneyBG", &SocialPlayerItem::m_goMoneyBG)
        .field("m_btnPrivateChat", &SocialPlayerItem::m_btnPrivateChat)
        .field("m_btnPlayerInfo", &SocialPlayerItem::m_btnPlayerInfo)
        .field("m_btnGift", &SocialPlayerItem::m_btnGift)
        .field("m_btnLike", &SocialPlayerItem::m_btnLike)
        .field("m_btnAddFriend", &SocialPlayerItem::m_btnAddFriend)
        .field("m_LikeAni", &SocialPlayerItem::m_LikeAni)
        .field("m_GiftAni", &SocialPlayerItem::m_GiftAni)
        .field("m_CoinAni", &SocialPlayerItem::m_CoinAni)
        .field("m_GiftSetter", &SocialPlayerItem::m_GiftSetter);
    // The click handlers are published by name, and nothing below attaches them to the buttons.
    // The names are plain strings, so they do not follow when a method is renamed.
    type.method("OnClickChoice", &SocialPlayerItem::OnClickChoice)
        .method("OnClickPlayerInfo", &SocialPlayerItem::OnClickPlayerInfo)
        .method("OnClickLike", &SocialPlayerItem::OnClickLike)
        .method("OnClickGift", &SocialPlayerItem::OnClickGift)
        .method("OnClickAddFriend", &SocialPlayerItem::OnClickAddFriend)
        .method("OnClickPrivateChat", &SocialPlayerItem::OnClickPrivateChat)
        .method("OnClickInvite", &SocialPlayerItem::OnClickInvite);
}

void SocialPlayerItem::Init(int seat, SeatCall onProfile, SeatCall onGift, SeatCall onLike, SeatCall onAddFriend,
                            std::function<void()> onInvite,
                            std::function<void(std::string, std::string)> onPrivateChat) {
    m_PlayerNo = seat;
    m_onProfile = std::move(onProfile);
    m_onGift = std::move(onGift);
    m_onLike = std::move(onLike);
    m_onAddFriend = std::move(onAddFriend);
    m_onInvite = std::move(onInvite);
    m_onPrivateChat = std::move(onPrivateChat);
    hideMenu();
    // A feature that is not in the build has no button.
    if (m_btnPlayerInfo) m_btnPlayerInfo->object().setActive(!hooks().showPlayerPage.empty());
    if (m_btnPrivateChat) m_btnPrivateChat->object().setActive(!hooks().openPrivateChat.empty());
    if (m_btnAddFriend) m_btnAddFriend->object().setActive(!hooks().sendAddFriend.empty());
    // The end of a gift clip is reported through this callback, which moves the gift queue on and
    // frees the gift button.
    if (GiftAni* setter = m_GiftSetter.get())
        setter->Init(base::Callback<>::member(this, &SocialPlayerItem::OnPlayGiveAniOver));
}

void SocialPlayerItem::setUsable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->setInteractable(on);
}

void SocialPlayerItem::hideMenu() {
    // Does nothing unless the menu is open, so callers need not ask first.
    if (m_objChoice && m_menu.shown()) m_menu.hide(*this, *m_objChoice);
}

// ---- showing a player ----

void SocialPlayerItem::SetInfo(const std::shared_ptr<PlayerItemInfo>& player) {
    if (!player) {
        SetNoInfo();
        return;
    }
    setUsable(m_btnChoice, true);
    m_PlayerItemInfo = player;
    // The record is shared with SocialData, so this changes it there too: wire number 3 becomes
    // index 2. `No` is therefore a wire number only until the seat is first drawn.
    player->No = static_cast<uint8_t>(m_PlayerNo);
    if (m_tName) m_tName->setText(player->sNickName());
    // The old listener goes before m_watchedHead is overwritten; afterwards there would be no way
    // back to the record it was added to.
    unwatchHead();
    m_watchedHead = player->m_friendInfo;
    m_headListener = base::Callback<>(lifetime(), [this] { showHead(); });
    // Listens before asking for the download, so a picture that is ready at once is not missed.
    // The showHead call below then paints what there is now, the default head if nothing has
    // loaded yet.
    m_watchedHead->AddEventLoadingHeadEnd(m_headListener);
    m_watchedHead->getHeadDownload();
    showHead();
    setShown(m_goDiamondBG, m_isDiamondMode);
    setShown(m_goMoneyBG, !m_isDiamondMode);
    // The room's value is one number: in a gem machine it is told in diamonds.
    const std::string money = std::to_string(player->Money);
    if (m_tDiamond) m_tDiamond->setText(money);
    if (m_tMoney) m_tMoney->setText(money);
    CheckAddFriendButton();
    setShown(m_PlayerView, true);
    setShown(m_ImgNoPlayer, false);
}

void SocialPlayerItem::SetNoInfo() {
    m_PlayerItemInfo.reset();
    unwatchHead();
    if (m_tName) m_tName->setText("");
    if (m_tMoney) m_tMoney->setText("");
    if (m_tDiamond) m_tDiamond->setText("");
    if (m_imgHead) m_imgHead->setSprite(ui::CPublicUseResource::getDefaultHead());
    setUsable(m_btnChoice, false);
    // The menu's actions concern a player, so it closes when the seat becomes vacant.
    hideMenu();
    setShown(m_ImgNoPlayer, true);
    setShown(m_PlayerView, false);
}

void SocialPlayerItem::showHead() {
    if (!m_imgHead) return;
    // The conditional with nullptr yields a temporary; binding it to a const reference keeps it
    // alive to the end of the function.
    const auto& head = m_PlayerItemInfo ? m_PlayerItemInfo->m_friendInfo->_spriteHead() : nullptr;
    m_imgHead->setSprite(head ? head : ui::CPublicUseResource::getDefaultHead());
}

void SocialPlayerItem::unwatchHead() {
    // Goes by m_watchedHead and not by m_PlayerItemInfo, because SetInfo and SetNoInfo have
    // already changed the latter when they call this. A second call finds null and does nothing.
    if (m_watchedHead) m_watchedHead->RemoveLoadingHeadEnd(m_headListener);
    m_watchedHead.reset();
}

void SocialPlayerItem::OnDestroy() {
    // The friend record is shared and can outlive this item, so it must not keep the item's
    // listener.
    unwatchHead();
}

void SocialPlayerItem::CheckAddFriendButton() {
    // A vacant seat leaves the button as it is; SetInfo asks again when a player is shown.
    if (m_PlayerItemInfo) setUsable(m_btnAddFriend, core::hooks().canAddFriend(m_PlayerItemInfo->sID()));
}

void SocialPlayerItem::ResetLikeButton() {
    m_fLikeTime = 0;
    m_bLike = false;
    setUsable(m_btnLike, true);
}

void SocialPlayerItem::ResetGiftButton() {
    setUsable(m_btnGift, true);
}

void SocialPlayerItem::OnLikeFail() {
    // A refused like gives the button back at once, except during the cool-down of an earlier
    // like, where Update does it when the time is up.
    if (!m_bLike) setUsable(m_btnLike, true);
}

void SocialPlayerItem::Update() {
    if (!m_bLike) return;
    // Counts frame time only while a cool-down runs. ResetLikeButton sets the sum back to 0, so
    // the next cool-down starts from the beginning.
    m_fLikeTime += world().clock().deltaTime();
    if (m_fLikeTime >= kLikeRestSeconds) ResetLikeButton();
}

// ---- animations ----

void SocialPlayerItem::play(engine::Animator* animator, const std::string& state) {
    if (animator) animator->Play(state, 0, 0.0f);
}

void SocialPlayerItem::PlayLikeAnimation() {
    play(m_LikeAni.get(), "GiveLike");
    m_bLike = true;  // a cool-down already running keeps its time
    setUsable(m_btnLike, false);
}

// Called on the sender's seat, so m_PlayerNo is the giver. Target -1 is the local player, who has
// no seat here and so has clips of their own; it is tested before PairClipNumber, which would
// answer 0 for it.
void SocialPlayerItem::PlayReceiveLike(int target) {
    if (target == m_PlayerNo) return;
    if (target == -1) {
        play(m_LikeAni.get(), "ReceiveLike_" + std::to_string(m_PlayerNo));
        return;
    }
    // Seat 0 to seat 2 gives k = 2 and plays "OtherLike_2". A target outside the seats gives 0 and
    // plays nothing.
    if (const int k = SocialData::PairClipNumber(m_PlayerNo, target))
        play(m_LikeAni.get(), "OtherLike_" + std::to_string(k));
}

void SocialPlayerItem::PlaySendGiftAni(int gift) {
    // The gift type is set before the clip starts, so the clip does not begin with the previous
    // gift.
    if (GiftAni* setter = m_GiftSetter.get()) setter->SetGiftType(gift);
    play(m_GiftAni.get(), "GiveGift_" + std::to_string(m_PlayerNo));
    setUsable(m_btnGift, false);
}

void SocialPlayerItem::PlayReceiveGift(int target, int gift) {
    if (target == m_PlayerNo) return;
    // Gifts without a clip are turned away before they can be queued, so playGift never has to
    // deal with clip number 0.
    if (target != -1 && SocialData::PairClipNumber(m_PlayerNo, target) == 0) return;
    // The flag is set by a gift to the local player, and while it is on, later gifts wait in order
    // of arrival. A gift between two other players does not set it, so with the flag off the next
    // gift starts at once.
    if (m_bGetGifeAni) {
        m_animQueue.push_back({target, gift});
        return;
    }
    playGift({target, gift});
}

void SocialPlayerItem::playGift(const animData& gift) {
    if (GiftAni* setter = m_GiftSetter.get()) setter->SetGiftType(gift.iGiftNo);
    if (gift.iTargetNo == -1) {
        m_bGetGifeAni = true;
        play(m_GiftAni.get(), "ReceiveGift_" + std::to_string(m_PlayerNo));
        return;
    }
    play(m_GiftAni.get(), "OtherGift_" + std::to_string(SocialData::PairClipNumber(m_PlayerNo, gift.iTargetNo)));
}

// Plays the next waiting gift, or ends the run when none is left. If a gift to the local player is
// showing and one for seat 1 waits, the first end starts the waiting one with the flag still on,
// so further arrivals queue behind it; the second end finds the queue empty, clears the flag and
// enables the button.
void SocialPlayerItem::OnPlayGiveAniOver() {
    if (!m_animQueue.empty()) {
        // Copied before pop_front, which would leave a reference to the front element dangling.
        const animData next = m_animQueue.front();
        m_animQueue.pop_front();
        playGift(next);
        return;
    }
    setUsable(m_btnGift, true);
    m_bGetGifeAni = false;
}

void SocialPlayerItem::PlayMoneyAnimation() {
    // In diamond mode the seat's value is not coins, so the coin effect is left out.
    if (!m_isDiamondMode) play(m_CoinAni.get(), "social_coin");
}

// ---- buttons ----

void SocialPlayerItem::OnClickChoice() {
    if (!m_objChoice) return;
    // The same button opens and closes the menu; the statistics below count openings only.
    if (m_menu.shown()) {
        hideMenu();
        return;
    }
    m_menu.show(*m_objChoice);
    core::AttributionMgr::SendEvent(Tokens::SocialSystem_ClickTool);
    // Starts the measurement that OnClickLike ends, so it covers the way from the open menu to the
    // like.
    core::AttributionMgr::StartWatchEvent(Tokens::SocialSystem_ClickLike);
}

void SocialPlayerItem::OnClickPlayerInfo() {
    hideMenu();
    if (m_PlayerItemInfo && m_onProfile) m_onProfile(m_PlayerNo);
}

void SocialPlayerItem::OnClickLike() {
    hideMenu();
    if (!m_PlayerItemInfo) return;
    core::AttributionMgr::TrackWatchEvent(Tokens::SocialSystem_ClickLike);
    core::AttributionMgr::EndWatchEvent(Tokens::SocialSystem_ClickLike);
    // Disabled before the request goes out, so a second click cannot send another like while the
    // answer is pending.
    setUsable(m_btnLike, false);
    if (m_onLike) m_onLike(m_PlayerNo);
}

void SocialPlayerItem::OnClickGift() {
    hideMenu();
    if (!m_PlayerItemInfo) return;
    core::AttributionMgr::SendEvent(Tokens::SocialSystem_ClickGift);
    core::AttributionMgr::StartWatchEvent(Tokens::SocialSystem_SendGift);
    // Stays disabled until ResetGiftButton runs or a gift clip ends with nothing left in the
    // queue.
    setUsable(m_btnGift, false);
    if (m_onGift) m_onGift(m_PlayerNo);
}

void SocialPlayerItem::OnClickAddFriend() {
    hideMenu();
    if (!m_PlayerItemInfo) return;
    setUsable(m_btnAddFriend, false);
    if (m_onAddFriend) m_onAddFriend(m_PlayerNo);
}

void SocialPlayerItem::OnClickPrivateChat() {
    hideMenu();
    // The callback takes its strings by value, so it has its own copies even if the seat changes
    // during the call.
    if (m_PlayerItemInfo && m_onPrivateChat) m_onPrivateChat(m_PlayerItemInfo->sID(), m_PlayerItemInfo->sNickName());
}

void SocialPlayerItem::OnClickInvite() {
    // Needs no player, unlike the other callbacks, since the invitation is meant to fill a place
    // and not to reach the person on it.
    if (m_onInvite) m_onInvite();
}

}  // namespace Social

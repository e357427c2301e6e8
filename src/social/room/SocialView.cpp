/*
 * Relays between the room's seats and pop-ups and the owner of the panel. Clicks come up through
 * the callbacks bound in Init and leave through m_actions; show and animation calls go down to one
 * seat or to all of them. A like or a bought gift records its seat, and the gift, in m_iPlayerNo
 * and m_iGiveGiftNo, and DoLikeAnimation and DoGiveGiftAnimation read them back later. Init has to
 * run before a click can get anywhere.
 */
#include "social/room/SocialView.h"

#include "engine/scene/Type.h"
#include "social/room/GiftListView.h"
#include "social/room/InviteListView.h"
#include "social/room/RankView.h"
#include "social/room/SocialPlayerItem.h"

namespace Social {

// None of these is marked required, which is why the methods test each reference before they use
// it.
void SocialView::describe(engine::Type<SocialView>& type) {
    type.field("m_PlayerItemList", &SocialView::m_PlayerItemList)
        .field("m_GiftListView", &SocialView::m_GiftListView)
        .field("m_InviteListView", &SocialView::m_InviteListView)
        .field("m_RankView", &SocialView::m_RankView)
        .field("m_objSocialList", &SocialView::m_objSocialList);
}

// The sign is tested before the cast, as -1 turned into size_t would be a huge index. m_iPlayerNo
// starts at -1, so an animation asked for before any like or gift finds no seat and does nothing.
SocialPlayerItem* SocialView::seat(int index) const {
    return index >= 0 && size_t(index) < m_PlayerItemList.size() ? m_PlayerItemList[size_t(index)].get() : nullptr;
}

GiftListView* SocialView::giftList() const {
    return m_GiftListView.get();
}

InviteListView* SocialView::inviteList() const {
    return m_InviteListView.get();
}

void SocialView::Init(const SocialData& data, Actions actions) {
    m_actions = std::move(actions);
    engine::Ref<SocialView> self(this);
    // Wraps a member function as a seat callback. It carries a Ref and tests it at the call
    // instead of holding a bare this, so a click that finds the Ref empty does nothing.
    const auto bind = [self](void (SocialView::*method)(int)) {
        return [self, method](int seat) {
            if (self) (self.get()->*method)(seat);
        };
    };
    for (size_t i = 0; i < m_PlayerItemList.size(); ++i) {
        SocialPlayerItem* item = m_PlayerItemList[i].get();
        // A skipped slot still uses up its number: with slot 1 empty, the third seat keeps
        // reporting 2, the index that seat() looks up.
        if (!item) continue;
        item->Init(
            int(i), bind(&SocialView::OnClickPlayerInfo), bind(&SocialView::OnClickGiveGift),
            bind(&SocialView::OnClickLike), bind(&SocialView::OnClickAddFriend),
            [self] {
                if (self) self->QueryInviteList();
            },
            [self](std::string id, std::string nickname) {
                if (self) self->OnClickPrivateChat(std::move(id), std::move(nickname));
            });
    }
    if (RankView* ranks = m_RankView.get()) ranks->Initial();
    if (GiftListView* gifts = m_GiftListView.get())
        gifts->Initial([self](int seat, int gift) {
            if (self) self->OnCLickBuyGift(seat, gift);
        });
    if (InviteListView* invites = m_InviteListView.get())
        invites->Initial(&data, [self](std::string id) {
            if (self) self->OnClickSendInvite(std::move(id));
        });
}

void SocialView::setDiamondMode(bool on) {
    for (const auto& item : m_PlayerItemList)
        if (item) item->setDiamondMode(on);
}

// Hides the seats and the rank view only; the gift and invitation lists stay as they are.
// OuttoBonus turns the same two back on.
void SocialView::IntoBonus() {
    if (m_objSocialList) m_objSocialList->setActive(false);
    if (m_RankView) m_RankView->object().setActive(false);
}

void SocialView::OuttoBonus() {
    if (m_objSocialList) m_objSocialList->setActive(true);
    if (m_RankView) m_RankView->object().setActive(true);
}

void SocialView::SetPlayerItemInfo(const SocialData::Seats& seats) {
    object().setActive(true);
    // The shorter list sets the end, so a seat without an entry in `seats` keeps what it showed. A
    // null entry is different: it marks the place as empty and clears the seat.
    for (size_t i = 0; i < m_PlayerItemList.size() && i < seats.size(); ++i) {
        SocialPlayerItem* item = m_PlayerItemList[i].get();
        if (!item) continue;
        if (seats[i]) {
            item->SetInfo(seats[i]);
        } else {
            item->SetNoInfo();
        }
    }
}

void SocialView::CheckPlayerInviteMyself() {
    for (const auto& item : m_PlayerItemList)
        if (item) item->CheckAddFriendButton();
}

void SocialView::OnPlayerGotWin(int index) {
    if (SocialPlayerItem* item = seat(index)) item->PlayMoneyAnimation();
}

// Goes to every seat, not just the one in m_iPlayerNo.
void SocialView::SetLikeEnable() {
    for (const auto& item : m_PlayerItemList)
        if (item) item->OnLikeFail();
}

void SocialView::SetGiftEnable() {
    for (const auto& item : m_PlayerItemList)
        if (item) item->ResetGiftButton();
}

void SocialView::DoLikeAnimation() {
    if (SocialPlayerItem* item = seat(m_iPlayerNo)) item->PlayLikeAnimation();
}

void SocialView::DoGiveGiftAnimation() {
    if (SocialPlayerItem* item = seat(m_iPlayerNo)) item->PlaySendGiftAni(m_iGiveGiftNo);
}

// The seat of `source` plays the clip; `target` is only handed on, so -1 for the local player
// needs no seat here.
void SocialView::DoGetLikeAnimation(int source, int target) {
    if (SocialPlayerItem* item = seat(source)) item->PlayReceiveLike(target);
}

void SocialView::DoGetGiftAnimation(int source, int target, int gift) {
    if (SocialPlayerItem* item = seat(source)) item->PlayReceiveGift(target, gift);
}

void SocialView::ShowInviteList() {
    if (InviteListView* invites = m_InviteListView.get()) invites->ShowList();
}

// Each branch returns at once, so one call closes one pop-up: with the gift list and a seat's menu
// both up, the first call closes the list and the second the menu.
bool SocialView::CloseTopPopup() {
    if (GiftListView* gifts = m_GiftListView.get(); gifts && gifts->isOpen()) {
        gifts->OnClickClose();
        return true;
    }
    if (InviteListView* invites = m_InviteListView.get(); invites && invites->isOpen()) {
        invites->OnClickClose();
        return true;
    }
    if (RankView* ranks = m_RankView.get(); ranks && ranks->boardOpen()) {
        ranks->CloseRank();
        return true;
    }
    for (const auto& item : m_PlayerItemList)
        if (item && item->menuShown()) {
            item->hideMenu();
            return true;
        }
    return false;
}

void SocialView::OnClickPlayerInfo(int index) {
    if (m_actions.onProfile) m_actions.onProfile(index);
}

void SocialView::OnClickLike(int index) {
    // Stored before the action runs, so DoLikeAnimation finds the right seat even if it is called
    // from within the action.
    m_iPlayerNo = index;
    if (m_actions.onLike) m_actions.onLike(index);
}

// Sends nothing yet: the list opens for this seat, and the request leaves only through
// OnCLickBuyGift. The callback given to the list turns the gift buttons of all seats back on.
void SocialView::OnClickGiveGift(int index) {
    engine::Ref<SocialView> self(this);
    if (GiftListView* gifts = m_GiftListView.get())
        gifts->Open(index, [self] {
            if (self) self->SetGiftEnable();
        });
}

void SocialView::OnClickAddFriend(int index) {
    if (m_actions.onAddFriend) m_actions.onAddFriend(index);
}

void SocialView::OnClickPrivateChat(std::string id, std::string nickname) {
    if (m_actions.onPrivateChat) m_actions.onPrivateChat(std::move(id), std::move(nickname));
}

void SocialView::QueryInviteList() {
    if (InviteListView* invites = m_InviteListView.get()) invites->Open();
    if (m_actions.onQueryInvite) m_actions.onQueryInvite();
}

void SocialView::OnCLickBuyGift(int index, int gift) {
    // After a purchase of gift 5 for seat 2, DoGiveGiftAnimation plays gift 5 on seat 2. Likes
    // write the same m_iPlayerNo.
    m_iPlayerNo = index;
    m_iGiveGiftNo = gift;
    if (m_actions.onGift) m_actions.onGift(index, gift);
}

void SocialView::OnClickSendInvite(std::string id) {
    if (m_actions.onSendInvite) m_actions.onSendInvite(std::move(id));
}

}  // namespace Social

/*
 * Builds the outgoing social requests and routes incoming messages by their second byte, and in
 * two cases also by their third, to the registered panel. A seat list that arrives without a panel
 * is stored, and Init delivers it when the next panel registers. The other messages are dropped
 * without a panel, though a like still raises the local player's count.
 */
#include "social/room/RevSocialData.h"

#include "core/player/CPlayerMgr.h"
#include "flow/dispatch/CClientToServer.h"

namespace Social {

namespace {
// The fields go out in a fixed order: main number, sub number, then the id and the gift if given.
// SendGift therefore starts with 18, 2, followed by the id and the gift number.
void send(RevSocialData::C2S sub, const std::string* id = nullptr, std::optional<int> gift = std::nullopt) {
    base::ByteArray message(base::Bytes{RevSocialData::kMain, static_cast<uint8_t>(sub)});
    if (id) message.writeS(*id, true);
    if (gift) message.writeI(*gift, 2);
    flow::CClientToServer::sendMessage(message);
}
}  // namespace

RevSocialData& RevSocialData::Instance() {
    static RevSocialData instance;
    return instance;
}

void RevSocialData::QuerySocialInitial() {
    send(C2S::QuerySocialInitial);
}

void RevSocialData::SendLike(const std::string& id) {
    send(C2S::SendLike, &id);
}

void RevSocialData::SendGift(const std::string& id, int gift) {
    send(C2S::SendGift, &id, gift);
}

void RevSocialData::QueryFriendList() {
    send(C2S::QueryFriendList);
}

void RevSocialData::SendInvitation(const std::string& id) {
    send(C2S::SendInvitation, &id);
}

void RevSocialData::Init(ISocialPanel& controller) {
    m_SocialController = &controller;
    if (!m_WaitData) return;
    // The stored list is moved out and cleared before the panel sees it, so it is delivered once,
    // even if the panel calls back into this object.
    base::ByteArray waiting = std::move(*m_WaitData);
    m_WaitData.reset();
    controller.SetPlayerInfo(waiting);
}

void RevSocialData::RevBeInvitedFrined() {
    if (ISocialPanel* p = panel()) p->GetBeInvitedFrined();
}

void RevSocialData::RevSocialSystemData(const base::ByteArray& message) {
    // The second byte selects the handler, so a shorter message cannot be routed.
    if (message.length() < 2) return;
    // The panel gets its own reader over the whole message, header included, while the caller's
    // message stays untouched.
    base::ByteArray reader(message.bytes());
    ISocialPanel* p = panel();
    const uint8_t third = message.length() > 2 ? message[2] : 0;
    switch (static_cast<S2C>(message[1])) {
        case S2C::GetPlayerInfo:
            if (p) {
                p->SetPlayerInfo(reader);
            } else {
                // A newer seat list replaces one that is still waiting, so the next panel gets the
                // latest.
                m_WaitData = std::move(reader);
            }
            return;
        case S2C::GetLikeResult:
            if (p) p->GetLikeResult(reader);
            return;
        case S2C::GetGiftResult:
            if (p) p->GetGiveGiftResult(reader);
            return;
        case S2C::ReceiveInviteList:
            if (p) p->ReceiveInviteList(reader);
            return;
        case S2C::GetInvitationResult:
            if (p) p->GetInvitationResult(reader);
            return;
        case S2C::EnterRoom:
            if (p) p->NewEnterRoom(reader);
            return;
        case S2C::UpdatePlayerInfo:
            if (!p) return;
            switch (static_cast<UPDATE_ACTION>(third)) {
                case UPDATE_ACTION::ChangeMoney:
                    p->UpdatePlayerMoney(reader);
                    return;
                case UPDATE_ACTION::GotWin:
                    p->UpdatePlayerGotWin(reader);
                    return;
                case UPDATE_ACTION::LeaveRoom:
                    p->PlayerLeaveRoom(reader);
                    return;
            }
            // An update action outside the three known ones is ignored.
            return;
        case S2C::ReceiveGood:
            // A message without a third byte reads as 0 here, which is neither a gift nor a like,
            // so it is ignored.
            if (third == static_cast<uint8_t>(GOOD_CATEGORY::Gift)) {
                if (p) p->ReceiveGift(reader);
            } else if (third == static_cast<uint8_t>(GOOD_CATEGORY::Like)) {
                // Every like notice counts, whoever it was for; the player data's like count corrects it.
                auto& self = core::CPlayerMgr::instance();
                // Raised before the panel is told, so a panel that reads the count while handling
                // the like sees the new value.
                self.set_iLickCount(self._iLickCount() + 1);
                if (p) p->ReceiveLike(reader);
            }
            return;
    }
}

}  // namespace Social

/*
 * Passes traffic both ways between the room's messages and the view. On the way in, a handler lets
 * SocialData parse the message into the shared seats, then repaints the view from them or starts
 * an animation. On the way out, a view callback brings a seat index, which is turned into that
 * seat's player here and sent on through RevSocialData or a hook. Initial has to run first,
 * because the handlers use m_SocialData without a null test. The view may be absent: calls to it
 * are guarded, and the data is still updated.
 */
#include "social/room/SocialController.h"

#include "base/ByteArray.h"
#include "base/Log.h"
#include "core/timers/DelayTimer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "social/Hooks.h"
#include "social/room/RevSocialData.h"
#include "social/room/SocialData.h"
#include "social/room/SocialView.h"
#include "ui/Hooks.h"
#include "ui/SortingOrders.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/msgbox/UIMsgBox.h"

namespace Social {

void SocialController::describe(engine::Type<SocialController>& type) {
    type.field("m_Canvas", &SocialController::m_Canvas).field("m_SocialView", &SocialController::m_SocialView);
}

SocialView* SocialController::view() const {
    return m_SocialView.get();
}

// The order matters: the view gets its data and callbacks first, then RevSocialData gets this
// panel, and after that the first query goes out, so an answer meets a panel that can draw it.
void SocialController::Initial() {
    m_RevSocialData = &RevSocialData::Instance();
    m_SocialData = &SocialData::Instance();
    if (engine::Canvas* canvas = m_Canvas.get()) {
        // Drawn by the lobby's camera, which lives on through the machines.
        if (engine::Component* camera = ui::hooks().lobbyCamera()) {
            canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas->setWorldCamera(camera);
        }
        canvas->setSortingOrder(ui::sorting::kPanels);
    }
    engine::Ref<SocialController> self(this);
    // Wraps a seat method as a callback that holds a ref instead of a bare `this` and tests it at
    // call time, so a click on an emptied ref does nothing. The inner lambda copies both captures,
    // so it does not depend on this local helper.
    const auto seatCall = [self](void (SocialController::*method)(int)) {
        return [self, method](int seat) {
            if (self) (self.get()->*method)(seat);
        };
    };
    SocialView::Actions actions;
    actions.onProfile = seatCall(&SocialController::OpenPlayerInfo);
    actions.onLike = seatCall(&SocialController::GiveLikeToPlayer);
    actions.onAddFriend = seatCall(&SocialController::AddFriend);
    actions.onGift = [self](int seat, int gift) {
        if (self) self->GiveGiftToPlayer(seat, gift);
    };
    actions.onQueryInvite = [self] {
        if (self) self->QueryInviteList();
    };
    actions.onSendInvite = [self](const std::string& id) {
        if (self) self->SendInviteToServer(id);
    };
    actions.onPrivateChat = [self](const std::string& id, const std::string& nickname) {
        if (self) self->SendPrivateChat(id, nickname);
    };
    if (SocialView* view = m_SocialView.get()) {
        // The callbacks are moved out here, so `actions` must not be used after this call.
        view->Init(*m_SocialData, std::move(actions));
        view->setDiamondMode(LobbyMap::CGameMissionInfo::_instance()._isGemMahcineMode());
    }
    m_RevSocialData->Init(*this);
    RevSocialData::QuerySocialInitial();
    m_DelayTimer = UTimer::DelayTimer::AddTimerComponent(object());
    // While a novice guide runs, the seats wait for the end of the game's next bonus game.
    if (!ui::DialogMgr::NoGuideCourse() && !ui::DialogMgr::DoesFinishCourse()) IntoBonus();
}

void SocialController::IntoBonus() {
    if (SocialView* view = m_SocialView.get()) view->IntoBonus();
}

void SocialController::OuttoBonus() {
    if (SocialView* view = m_SocialView.get()) view->OuttoBonus();
}

// Hands over the whole seat array and not just the seat that changed, so a handler need not work
// out the difference. A vacant seat travels as a null pointer.
void SocialController::redraw() {
    if (SocialView* view = m_SocialView.get()) view->SetPlayerItemInfo(m_SocialData->m_PlayerItemInfo);
}

// An empty string stands for "no player": an index outside 0 to 2, a vacant seat, or a call before
// Initial. Callers test for it and send nothing, which covers a player who left between the
// drawing of a button and the click on it.
std::string SocialController::seatId(int seat) const {
    if (!m_SocialData || seat < 0 || seat >= SocialData::kSeats || !m_SocialData->m_PlayerItemInfo[seat]) return {};
    return m_SocialData->m_PlayerItemInfo[seat]->sID();
}

// ---- messages ----

void SocialController::SetPlayerInfo(base::ByteArray& reader) {
    // An exception ends here with a log line and no redraw. The new seats are stored only after a
    // full read, so picture and data still agree. The other handlers have no catch, so an
    // exception from their parsers reaches their caller.
    try {
        m_SocialData->ParsePlayerInfo(reader);
    } catch (const std::exception& e) {
        base::log::error("ex:{}", e.what());
        return;
    }
    redraw();
}

void SocialController::NewEnterRoom(base::ByteArray& reader) {
    m_SocialData->ParseNewEnterRoom(reader);
    redraw();
}

void SocialController::PlayerLeaveRoom(base::ByteArray& reader) {
    m_SocialData->ParseLeaveRoom(reader);
    redraw();
}

void SocialController::UpdatePlayerMoney(base::ByteArray& reader) {
    m_SocialData->ParsePlayerMoney(reader);
    redraw();
}

void SocialController::UpdatePlayerGotWin(base::ByteArray& reader) {
    int seat = -1;
    m_SocialData->ParsePlayerGotWinMoney(reader, seat);
    redraw();
    // The parser gives -1 when the winner sits on no seat; then there is no place for the win
    // effect.
    if (seat < 0) return;
    if (SocialView* view = m_SocialView.get()) view->OnPlayerGotWin(seat);
}

void SocialController::GetLikeResult(base::ByteArray& reader) {
    // Parsed before the view is tested, because the parser itself shows the refusal text, and that
    // must appear even without a view.
    const bool accepted = m_SocialData->ParseLikeResult(reader);
    SocialView* view = m_SocialView.get();
    if (!view) return;
    if (accepted) {
        view->DoLikeAnimation();
    } else {
        view->SetLikeEnable();
    }
}

void SocialController::GetGiveGiftResult(base::ByteArray& reader) {
    const bool accepted = m_SocialData->ParseGiveGiftResult(reader);
    SocialView* view = m_SocialView.get();
    if (!view) return;
    if (accepted) {
        view->DoGiveGiftAnimation();
    } else {
        // The click on the gift button disabled it, so a refusal has to reach the view too, or the
        // button would stay dead.
        view->SetGiftEnable();
    }
}

void SocialController::ReceiveInviteList(base::ByteArray& reader) {
    // The answer cancels the rest that QueryInviteList started, so the player need not sit out the
    // full 3 seconds once the list is here.
    if (m_DelayTimer) m_DelayTimer->CancelDelay();
    m_SocialData->ParseInviteListData(reader);
    if (SocialView* view = m_SocialView.get()) view->ShowInviteList();
}

void SocialController::GetInvitationResult(base::ByteArray& reader) {
    // An accepted invitation shows nothing. The refusal text is fixed, since the parser reads past
    // the server's message number and does not return it.
    if (!m_SocialData->ParseInvitionResult(reader)) ui::UIMsgBox::Show(kInvitationRefused);
}

void SocialController::ReceiveLike(base::ByteArray& reader) {
    int source = 0, target = -1;
    m_SocialData->ParseReceiveLike(reader, source, target);
    if (SocialView* view = m_SocialView.get()) view->DoGetLikeAnimation(source, target);
}

void SocialController::ReceiveGift(base::ByteArray& reader) {
    int source = 0, target = -1, gift = 0;
    // Without a readable gift number the view is not told at all; otherwise it would show gift 0,
    // the starting value.
    if (!m_SocialData->ParseReceiveGift(reader, source, target, gift)) return;
    if (SocialView* view = m_SocialView.get()) view->DoGetGiftAnimation(source, target, gift);
}

void SocialController::GetBeInvitedFrined() {
    if (SocialView* view = m_SocialView.get()) view->CheckPlayerInviteMyself();
}

// ---- actions ----

void SocialController::OpenPlayerInfo(int seat) {
    if (const std::string id = seatId(seat); !id.empty()) hooks().showPlayerPage(id);
}

void SocialController::GiveLikeToPlayer(int seat) {
    if (const std::string id = seatId(seat); !id.empty()) RevSocialData::SendLike(id);
}

void SocialController::GiveGiftToPlayer(int seat, int gift) {
    if (const std::string id = seatId(seat); !id.empty()) RevSocialData::SendGift(id, gift);
}

void SocialController::AddFriend(int seat) {
    // Checks the seat itself instead of going through seatId, since the request needs the whole
    // friend record and not just the id.
    if (seat < 0 || seat >= SocialData::kSeats || !m_SocialData->m_PlayerItemInfo[seat]) return;
    const auto& player = m_SocialData->m_PlayerItemInfo[seat];
    base::log::info("room: asks {} to be a friend", player->sID());
    hooks().sendAddFriend(player->m_friendInfo);
}

void SocialController::SendPrivateChat(const std::string& id, const std::string& nickname) {
    hooks().openPrivateChat(id, nickname);
}

void SocialController::QueryInviteList() {
    // A request inside the rest is dropped, not postponed: one at 0 s goes out and starts the 3
    // seconds, one at 1 s does nothing. Without a timer each call goes out.
    if (m_DelayTimer && m_DelayTimer->bTimerActive()) return;
    // The callback is empty because just the timer's running state is of interest.
    if (m_DelayTimer) m_DelayTimer->DelayTimeToDo(kInviteListRestSeconds, [] {});
    RevSocialData::QueryFriendList();
}

void SocialController::SendInviteToServer(const std::string& id) {
    RevSocialData::SendInvitation(id);
}

}  // namespace Social

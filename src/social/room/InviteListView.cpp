/*
 * Runs the invitation pop-up through its two stages: Open shows the waiting object with the list
 * closed, and ShowList swaps them once the players are there. Initial comes first, because it
 * connects the list's mark reports to the send button and stores the callback that sending uses.
 * The marked id itself lives in the list, from where OnClickSendInvite reads it.
 */
#include "social/room/InviteListView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "social/room/InviteScrollMgr.h"

namespace Social {

void InviteListView::describe(engine::Type<InviteListView>& type) {
    type.field("m_btnSendInvite", &InviteListView::m_btnSendInvite)
        .field("m_InviteScrollMgr", &InviteListView::m_InviteScrollMgr)
        .field("m_objWaiting", &InviteListView::m_objWaiting);
    type.method("OnClickClose", &InviteListView::OnClickClose)
        .method("OnClickSendInvite", &InviteListView::OnClickSendInvite);
}

void InviteListView::Initial(const SocialData* data, std::function<void(std::string)> onSend) {
    m_OnClickSendInviteEvent = std::move(onSend);
    // The list keeps this callback, so it holds a Ref and tests it on each report instead of
    // relying on a bare this.
    engine::Ref<InviteListView> self(this);
    if (InviteScrollMgr* list = m_InviteScrollMgr.get())
        list->Init(data, [self](std::optional<std::string> id) {
            if (self) self->SetInviteButtonState(id);
        });
}

void InviteListView::Open() {
    // The list forgets its former mark only when ShowList reopens it, so the button is locked
    // until a new mark arrives.
    SetInviteButtonState(std::nullopt);
    if (m_objWaiting) m_objWaiting->setActive(true);
    if (InviteScrollMgr* list = m_InviteScrollMgr.get()) list->Close();  // until the list comes
    m_show.show(object());
}

void InviteListView::ShowList() {
    if (m_objWaiting) m_objWaiting->setActive(false);
    if (InviteScrollMgr* list = m_InviteScrollMgr.get()) list->Open();
}

void InviteListView::SetInviteButtonState(const std::optional<std::string>& id) {
    if (m_btnSendInvite) m_btnSendInvite->setInteractable(id.has_value());
}

void InviteListView::OnClickSendInvite() {
    SendInvite(m_InviteScrollMgr ? m_InviteScrollMgr->m_sInvitedID : std::nullopt);
}

void InviteListView::SendInvite(const std::optional<std::string>& id) {
    if (id && m_OnClickSendInviteEvent) m_OnClickSendInviteEvent(*id);
    // The pop-up closes even when no player was marked and nothing was sent.
    OnClickClose();
}

void InviteListView::OnClickClose() {
    // A second close would otherwise restart the closing clip.
    if (!m_show.shown()) return;
    m_show.hide(*this, object());
}

}  // namespace Social

/*
 * Passes each list-level call on to the player places of one row and skips unbound places, so the
 * scrolling list can handle several players as a single recycled view.
 */
#include "social/room/InviteItem.h"

#include "engine/scene/Type.h"

namespace Social {

void InviteItem::describe(engine::Type<InviteItem>& type) {
    type.field("m_AryInvitePlayerItem", &InviteItem::m_AryInvitePlayerItem);
}

void InviteItem::Init() {
    for (const auto& place : m_AryInvitePlayerItem)
        if (place) place->Init();
}

void InviteItem::SetBeSelected(const InvitePlayerItem::MarkCall& callback) {
    for (const auto& place : m_AryInvitePlayerItem)
        if (place) place->SetBeSelected(callback);
}

void InviteItem::SetInfo(const Row& row) {
    // The bound places drive the loop, and the size check keeps a surplus place from reading past
    // the row. With two players in the row, places 0 and 1 show and place 2 closes.
    for (size_t i = 0; i < m_AryInvitePlayerItem.size(); ++i) {
        InvitePlayerItem* place = m_AryInvitePlayerItem[i].get();
        if (!place) continue;
        if (i < row.size() && row[i]) {
            place->Show(row[i]);
        } else {
            place->Close();
        }
    }
}

void InviteItem::ResetSelectState(const std::optional<std::string>& id) {
    for (const auto& place : m_AryInvitePlayerItem)
        if (place) place->CheckSelectState(id);
}

}  // namespace Social

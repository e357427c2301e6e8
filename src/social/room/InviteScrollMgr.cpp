/*
 * Feeds the invitation list from the shared social data and keeps the one marked id. SetData
 * copies the players and packs them into rows, and OnupdateItem puts a row into whichever view the
 * scroller hands over. The mark is stored as an id here, not in the views, because a view shows
 * different players as it is recycled. Presses return through OnClickPlayer, which updates the
 * rows and then tells the pop-up.
 */
#include "social/room/InviteScrollMgr.h"

#include "base/NumberParse.h"
#include "engine/scene/Type.h"
#include "social/room/SocialData.h"
#include "ui/lists/UIScrollOptimize.h"

namespace Social {

void InviteScrollMgr::describe(engine::Type<InviteScrollMgr>& type) {
    type.field("m_objNoData", &InviteScrollMgr::m_objNoData)
        .field("m_scrollOptimize", &InviteScrollMgr::m_scrollOptimize);
}

void InviteScrollMgr::Init(const SocialData* data, MarkCall onMark) {
    m_SocialData = data;
    m_SelectEvent = std::move(onMark);
}

std::vector<InviteItem::Row> InviteScrollMgr::PackInfo(const std::vector<std::shared_ptr<InvitedPlayerInfo>>& players) {
    std::vector<InviteItem::Row> rows;
    for (size_t i = 0; i < players.size(); ++i) {
        // A new row starts at each multiple of the row width. Seven players start rows at 0, 3 and
        // 6, and the last row holds one player and two nulls.
        if (i % InviteItem::kPerRow == 0) rows.emplace_back();
        rows.back()[i % InviteItem::kPerRow] = players[i];
    }
    return rows;
}

void InviteScrollMgr::SetData() {
    m_UnpacklistItemInfo = m_SocialData && m_SocialData->m_InvitedPlayerList
                               ? *m_SocialData->m_InvitedPlayerList
                               : std::vector<std::shared_ptr<InvitedPlayerInfo>>{};
    // The no-data object follows the fresh copy, so a missing list counts as an empty one.
    if (m_objNoData) m_objNoData->setActive(m_UnpacklistItemInfo.empty());
    m_listItemInfo = PackInfo(m_UnpacklistItemInfo);
}

void InviteScrollMgr::setContentHeight() {
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    if (!list) return;
    glm::vec2 size = transform().sizeDelta();
    // The height counts rows, not players: seven players need three item heights. It must be set
    // after SetData has rebuilt the rows.
    size.y = list->_fItemSize() * float(m_listItemInfo.size());
    transform().setSizeDelta(size);
}

void InviteScrollMgr::Open() {
    object().setActive(true);
    // Cleared before the refresh, which hands this id to the rows.
    m_sInvitedID.reset();
    refreshScroll();
}

void InviteScrollMgr::refreshScroll() {
    SetData();
    for (const auto& row : m_ListGiftItem)
        if (row) {
            // Each view keeps its index and gets the new contents for it; a view whose index now
            // lies beyond the list is hidden.
            OnupdateItem(row->m_iCurrentItemNo, &row->object());
            row->ResetSelectState(m_sInvitedID);
        }
    setContentHeight();
}

void InviteScrollMgr::OnPostSetupItems() {
    // The rows must exist before the views are filled, because place() checks each index against
    // their number.
    SetData();
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    if (!list) return;
    engine::Ref<InviteScrollMgr> self(this);
    const InvitePlayerItem::MarkCall mark = [self](std::optional<std::string> id) {
        if (self) self->OnClickPlayer(id);
    };
    for (const engine::Ref<engine::Object>& view : list->items()) {
        if (!view) continue;
        // The view's object name carries its list index; a view whose name does not parse is left
        // out.
        const auto index = base::parseInt32(view->name());
        auto* row = view->getComponent<InviteItem>();
        if (!index || !row) continue;
        row->Init();
        OnupdateItem(*index, view.get());
        row->m_iCurrentItemNo = *index;
        row->SetBeSelected(mark);
        m_ListGiftItem.emplace_back(row);
    }
    setContentHeight();
}

void InviteScrollMgr::OnupdateItem(int index, engine::Object* view) {
    auto* row = view ? view->getComponent<InviteItem>() : nullptr;
    if (!row || !row->place(*view, index, m_listItemInfo.size())) return;
    row->SetInfo(m_listItemInfo[size_t(index)]);
    // Without this, a recycled view would keep the mark state of the players it showed before.
    row->ResetSelectState(m_sInvitedID);
}

void InviteScrollMgr::OnClickPlayer(const std::optional<std::string>& id) {
    m_sInvitedID = id;
    for (const auto& row : m_ListGiftItem)
        if (row) row->ResetSelectState(id);
    if (m_SelectEvent) m_SelectEvent(id);
}

}  // namespace Social

/*
 * Shows the player's post mails page by page in a recycled list and opens one for reading. Show
 * and Refresh copy a page of the whole list into m_listItemInfo, from which the rows are filled,
 * while Read works on the whole list and then refreshes the copy. The rows are registered once in
 * OnPostSetupItems, and OnupdateItem keeps their places current as the list reuses them.
 */
#include "social/mail/CPostScrollMgr.h"

#include <algorithm>

#include "base/NumberParse.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "social/mail/CMailMgr.h"
#include "social/mail/MailPage.h"
#include "social/mail/RewardBox.h"
#include "social/profile/COtherPlayerData.h"
#include "ui/lists/UIScrollOptimize.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Mail {

RewardBox* CPostScrollMgr::box() const {
    return m_RewardBox.get();
}

void CPostScrollMgr::describe(engine::Type<CPostScrollMgr>& type) {
    type.required("m_RewardBox", &CPostScrollMgr::m_RewardBox)
        .field("m_SprSYS", &CPostScrollMgr::m_SprSYS)
        .field("m_SprCS", &CPostScrollMgr::m_SprCS)
        .field("m_SprDefaultHead", &CPostScrollMgr::m_SprDefaultHead)
        .field("m_objNoData", &CPostScrollMgr::m_objNoData)
        .required("m_scrollOptimize", &CPostScrollMgr::m_scrollOptimize)
        .field("m_scrollRect", &CPostScrollMgr::m_scrollRect);
}

// The player's own list by reference, so that Read can pass the stored post on to be marked, not a
// copy.
std::vector<CMailPostPacket>& CPostScrollMgr::whole() const {
    return core::CPlayerMgr::instance().MailData().m_listPostPacket;
}

// MailView calls this without Open when it switches tabs in an open dialog, so it activates the
// page too.
void CPostScrollMgr::setRectEnable() {
    if (m_scrollRect) m_scrollRect->setEnabled(true);
    object().setActive(true);
}

void CPostScrollMgr::Open() {
    object().setActive(true);
}

void CPostScrollMgr::OnPostSetupItems() {
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    if (!list) return;
    engine::Ref<CPostScrollMgr> self(this);
    for (const engine::Ref<engine::Object>& view : list->items()) {
        if (!view) continue;
        // The item's name gives its first place; items without a number or a row component are not
        // registered and get no listeners.
        const auto index = base::parseInt32(view->name());
        auto* row = view->getComponent<CPostItem>();
        if (!index || !row) continue;
        row->m_iCurrentItemNo = *index;
        engine::Ref<CPostItem> item(row);
        if (row->m_btnHead)
            row->m_btnHead->onClick().addListener(base::Callback<>(row->lifetime(), [item] {
                if (item) Social::COtherPlayerData::Show(item->m_sID);
            }));
        // The index is read at click time, since a recycled row changes its mail.
        if (row->m_btnRead)
            row->m_btnRead->onClick().addListener(base::Callback<>(row->lifetime(), [self, item] {
                if (self && item) self->Read(item->m_iCurrentItemNo);
            }));
        m_listRows.emplace_back(row, *index);
    }
    // Needs the rows registered first, otherwise Show skips the rewind.
    Show(1);
}

void CPostScrollMgr::OnupdateItem(int index, engine::Object* view) {
    auto* row = view ? view->getComponent<CPostItem>() : nullptr;
    if (!row) return;
    // Keeps the stored place in step with the list, so that a later Refresh fills this row with
    // the right post.
    for (auto& [ref, k] : m_listRows)
        if (ref.get() == row) k = index;
    fillRow(*row, index);
}

// Place 4 on page index 1 becomes index 4 + 1 * 20 = 24 of the whole list, which the read button
// passes to Read. Places beyond the page's posts are hidden.
void CPostScrollMgr::fillRow(CPostItem& row, int k) {
    row.m_iCurrentItemNo = k + m_iPageIndex * PAGE_MAILCOUNT;
    if (k < 0 || size_t(k) >= m_listItemInfo.size()) {
        row.object().setActive(false);
        return;
    }
    row.Fill(m_listItemInfo[size_t(k)], row.m_iCurrentItemNo,
             SenderSprites{m_SprSYS.shared(), m_SprCS.shared(), nullptr, nullptr, m_SprDefaultHead.shared()});
}

// Pages count from 1 and lower values mean the first. With 25 posts, page 2 copies the five from
// index 20 on.
void CPostScrollMgr::Show(int page) {
    m_iPageIndex = std::max(page, 1) - 1;
    const auto& all = whole();
    m_listItemInfo = mailPage(all, m_iPageIndex, PAGE_MAILCOUNT);
    if (m_objNoData) m_objNoData->setActive(all.empty());
    // A new page starts at its top; the list tells each row its place again.
    if (UITools::UIScrollOptimize* list = m_scrollOptimize.get(); list && !m_listRows.empty()) list->Rewind();
    setContentHeight();
}

// Keeps the page and the row places and renews only what they show.
void CPostScrollMgr::Refresh() {
    const auto& all = whole();
    m_listItemInfo = mailPage(all, m_iPageIndex, PAGE_MAILCOUNT);
    if (m_objNoData) m_objNoData->setActive(all.empty());
    for (auto& [row, k] : m_listRows)
        if (row) fillRow(*row, k);
    setContentHeight();
}

void CPostScrollMgr::setContentHeight() {
    fitContent(m_scrollOptimize.get(), m_listItemInfo.size());
}

// `index` counts in the whole list; one out of range is ignored. The post is marked read even if
// there is no box to show it in.
void CPostScrollMgr::Read(int index) {
    auto& all = whole();
    if (index < 0 || size_t(index) >= all.size()) return;
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    CMailPostPacket& post = all[size_t(index)];
    const std::string text = mailText(post.m_iMsgNum, post.m_sParam, false);
    // Marks the post in the whole list; the rows still show the old page copy until Refresh takes
    // a new one.
    MailReading::markRead(post);
    Refresh();  // the row's unread mark goes
    RewardBox* box = m_RewardBox.get();
    if (!box) return;
    // The box keeps the callback past this call, so it holds a reference that can be tested, not a
    // bare pointer.
    engine::Ref<RewardBox> shown(box);
    box->Show(text, [shown] {
        if (shown) shown->Close();
    });
}

}  // namespace Mail

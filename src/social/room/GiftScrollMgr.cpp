/*
 * Fills the rows of the scrolling gift list and reports the gift whose buy button is clicked.
 * OnPostSetupItems copies the gifts, fills and wires the row objects and sizes the content;
 * OnupdateItem fills a row from that copy. Init has to supply the gift data before the setup, or
 * the copy is empty.
 */
#include "social/room/GiftScrollMgr.h"

#include "base/NumberParse.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "social/room/GiftItem.h"
#include "ui/lists/UIScrollOptimize.h"

namespace Social {

void GiftScrollMgr::describe(engine::Type<GiftScrollMgr>& type) {
    type.field("m_SprGroup", &GiftScrollMgr::m_SprGroup).field("m_scrollOptimize", &GiftScrollMgr::m_scrollOptimize);
}

void GiftScrollMgr::Init(const GiftData* gifts, std::function<void(int)> onBuy) {
    m_GiftData = gifts;
    m_OnClickBuyEvent = std::move(onBuy);
}

void GiftScrollMgr::OnPostSetupItems() {
    m_listItemInfo = m_GiftData ? m_GiftData->m_GiftListData : std::vector<GiftData::Gift>{};
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    if (!list) return;
    for (const engine::Ref<engine::Object>& view : list->items()) {
        if (!view) continue;
        // A row object's name is its list index; one whose name does not parse is skipped.
        const auto index = base::parseInt32(view->name());
        auto* row = view->getComponent<GiftItem>();
        if (!index || !row) continue;
        OnupdateItem(*index, view.get());
        row->m_iCurrentItemNo = *index;
        if (engine::Button* buy = row->buyButton()) {
            engine::Ref<GiftItem> held(row);
            buy->onClick().addListener(base::Callback<>(lifetime(), [this, held] {
                // The number is read at the click, because the row may show another gift by then.
                // A stored 2 is reported as gift 3.
                if (held && m_OnClickBuyEvent) m_OnClickBuyEvent(held->m_iGiftNo + 1);
            }));
        }
        m_ListGiftItem.emplace_back(row);
    }
    glm::vec2 size = transform().sizeDelta();
    // Five gifts with an item size of 100 give a height of 500.
    size.y = list->_fItemSize() * float(m_listItemInfo.size());
    transform().setSizeDelta(size);
}

void GiftScrollMgr::OnupdateItem(int index, engine::Object* view) {
    auto* row = view ? view->getComponent<GiftItem>() : nullptr;
    // When place returns false the row keeps its data and the list is not indexed.
    if (!row || !row->place(*view, index, m_listItemInfo.size())) return;
    const GiftData::Gift& gift = m_listItemInfo[size_t(index)];
    row->m_iGiftNo = gift.m_iNo;
    if (GiftSpriteGroup* pictures = m_SprGroup.get()) row->SetIcon(pictures->getSprGiftIcon(gift.m_iNo));
    row->SetPrice(gift.m_Type, gift.m_iPrice);
}

}  // namespace Social

/*
 * Carries a gift choice from the opened pop-up back to its owner. Initial must come first: it
 * loads the gifts and gives the scroll list its buy handler. Open then stores the seat, and
 * OnClickBuy reports that seat with the gift.
 */
#include "social/room/GiftListView.h"

#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionTokens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "social/room/GiftData.h"
#include "social/room/GiftScrollMgr.h"

namespace Social {

void GiftListView::describe(engine::Type<GiftListView>& type) {
    type.field("m_GiftScrollMgr", &GiftListView::m_GiftScrollMgr);
    type.method("OnClickClose", &GiftListView::OnClickClose);
}

void GiftListView::Initial(std::function<void(int, int)> onBuy) {
    m_GiftData = &GiftData::Instance();
    m_GiftData->LoadGiftList();
    m_OnClickBuyEvent = std::move(onBuy);
    // The scroll list keeps the handler, so it tests a Ref before calling into this view.
    engine::Ref<GiftListView> self(this);
    if (GiftScrollMgr* list = m_GiftScrollMgr.get())
        list->Init(m_GiftData, [self](int gift) {
            if (self) self->OnClickBuy(gift);
        });
}

void GiftListView::Open(int seat, std::function<void()> onClose) {
    m_iPlayerNo = seat;
    m_OnClickCloseEvent = std::move(onClose);
    m_show.show(object());
    if (GiftScrollMgr* list = m_GiftScrollMgr.get()) list->Open();
}

void GiftListView::OnClickClose() {
    if (!m_show.shown()) return;
    m_show.hide(*this, object());
    // Runs a copy, so the callback may call Open and replace the stored one meanwhile.
    if (auto done = m_OnClickCloseEvent) done();
}

void GiftListView::OnClickBuy(int gift) {
    namespace Tokens = core::AttributionTokens::EventTokens;
    core::AttributionMgr::TrackWatchEvent(Tokens::SocialSystem_SendGift);
    core::AttributionMgr::EndWatchEvent(Tokens::SocialSystem_SendGift);
    // Reported before closing, since the close callback could reopen the list for another seat.
    if (m_OnClickBuyEvent) m_OnClickBuyEvent(m_iPlayerNo, gift);
    OnClickClose();
}

}  // namespace Social

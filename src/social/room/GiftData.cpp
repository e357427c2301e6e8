/*
 * Keeps one gift list for the whole program and rebuilds it from the social gift table, leaving it
 * empty when the table pointer is null.
 */
#include "social/room/GiftData.h"

#include "core/tables/CGameDataMgr.h"
#include "core/tables/CSocialGiftList.h"

namespace Social {

GiftData& GiftData::Instance() {
    static GiftData instance;
    return instance;
}

void GiftData::LoadGiftList() {
    LoadGiftList(core::CGameDataMgr::instance().m_SocialGiftList.get());
}

void GiftData::LoadGiftList(const ReadFile::CSocialGiftList* table) {
    m_GiftListData.clear();
    if (!table) return;
    // Table number 3 is stored as 2, ready to index the picture lists.
    for (const ReadFile::SocialGiftData& row : table->_listSocialGiftData())
        m_GiftListData.push_back({int32_t(row._byteNo()) - 1, int32_t(row._eBuyITEM()), row._iMoney()});
}

}  // namespace Social

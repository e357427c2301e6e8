/*
 * Shows the friends, the suggestions and the requests as recycling lists built from the friends
 * manager's dictionaries. `refreshData` brings a list's entries in line with its sources, sorts
 * them where the list wants it and ends in `refreshDraw`, which sizes the content and has `fill`
 * write the entries into the views. Views are reused for other rows, so `wire` attaches the click
 * handlers once at setup, and the handlers read the player from the item when clicked. Finished
 * head pictures only set a flag, which `Update` turns into one redraw. The panels at the end
 * forward the manager's refresh to their lists.
 */
#include "social/friends/FriendLists.h"

#include <algorithm>

#include "base/NumberParse.h"
#include "core/messages/CMessageLibrary.h"
#include "core/util/CTextCalculator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "social/chat/ChatRoomMgr.h"
#include "social/friends/CLobbyPlayerInfoSocialMgr.h"
#include "social/profile/COtherPlayerData.h"
#include "social/profile/CPublicOnlineShow.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/effects/CPublicUseResource.h"
#include "ui/lists/UIScrollOptimize.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Social {

namespace {
using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;
constexpr int kAskRemove = 1110;
constexpr int kBeInvitedText = 1117;
constexpr int kInvitedText = 1118;

// Switches the whole object the component sits on, not only the component; a missing component is
// ignored.
void show(engine::Component* c, bool on) {
    if (c) c->object().setActive(on);
}
}  // namespace

// ---- Items and rows ----

void CFriendsItem::describe(engine::Type<CFriendsItem>& type) {
    type.field("m_onlineShow", &CFriendsItem::m_onlineShow)
        .field("m_imageHead", &CFriendsItem::m_imageHead)
        .field("m_textNickName", &CFriendsItem::m_textNickName)
        .field("m_btnHead", &CFriendsItem::m_btnHead)
        .field("m_btnAddMe", &CFriendsItem::m_btnAddMe)
        .field("m_btnChat", &CFriendsItem::m_btnChat);
}

void CFriendsItem::Awake() {
    // Chat is only the starting mode. The suggestion list switches its items to `ADD_ME` in
    // `wire`, which must run after this or the chat button would come back.
    switchBtnMode(BTN_MODE::Chat);
    if (m_onlineShow) m_onlineShow->setLastOnlineTime(kOnlineDays);
}

void CFriendsItem::switchBtnMode(BTN_MODE mode) {
    m_eMode = mode;
    show(m_btnChat.get(), mode == BTN_MODE::Chat);
    show(m_btnAddMe.get(), mode == BTN_MODE::ADD_ME);
}

void CFriendsItem::setLastOnlineTime(int iDay) {
    if (m_onlineShow) m_onlineShow->setLastOnlineTime(static_cast<uint8_t>(iDay));
    // Must follow the line above, since `isOnline` is asked about the status just set. An item
    // without an online display never gets a usable chat button.
    if (m_btnChat) m_btnChat->setInteractable(m_onlineShow && m_onlineShow->isOnline());
}

void CFriendsItem::setImageHead(const core::SpritePtr& sprite) {
    // A null sprite means the picture has not come yet; the default head stands in until a redraw
    // finds the real one.
    if (m_imageHead) m_imageHead->setSprite(sprite ? sprite : ui::CPublicUseResource::getDefaultHead());
}

void CFriendsGroupItem::describe(engine::Type<CFriendsGroupItem>& type) {
    type.required("m_itemTemplate", &CFriendsGroupItem::m_itemTemplate);
}

void CSuggestionGroupItem::describe(engine::Type<CSuggestionGroupItem>& type) {
    type.base<CFriendsGroupItem>();
}

void CFriendsGroupItem::Awake() {
    // Without a template `m_aryItem` stays empty, and `wire` and `fillItem` pass over the empty
    // slots.
    engine::Transform* from = m_itemTemplate.get();
    if (!from) return;
    // The template itself is never shown; the clones are switched on one by one after they are
    // named and placed.
    from->object().setActive(false);
    const float width = from->sizeDelta().x;
    for (int i = 0; i < m_iItemCount; ++i) {
        engine::Object& item = world().clone(from->object(), &object());
        item.setName(m_sItemName + std::to_string(i));
        item.transform().setLocalScale({1, 1, 1});
        // Item i sits i template widths to the right: with a width of 200 the two items stand at 0
        // and 200.
        item.transform().setAnchoredPosition({float(i) * width, 0});
        item.setActive(true);
        m_aryItem[size_t(i)] = item.getComponent<CFriendsItem>();
    }
}

void CRequestItem::describe(engine::Type<CRequestItem>& type) {
    type.field("m_imageHead", &CRequestItem::m_imageHead)
        .field("m_textMsg", &CRequestItem::m_textMsg)
        .field("m_btnOk", &CRequestItem::m_btnOk)
        .field("m_btnNo", &CRequestItem::m_btnNo)
        .field("m_btnCancel", &CRequestItem::m_btnCancel)
        .field("m_btnHead", &CRequestItem::m_btnHead);
}

// Depends on the type alone: anything other than `TYPE_INVITED` gets the accept and refuse
// buttons.
void CRequestItem::setBtnStatus(const CFriendInfo& record) {
    const bool invited = record._eType() == E_FRIEND_INFO_TYPE::TYPE_INVITED;
    show(m_btnOk.get(), !invited);
    show(m_btnNo.get(), !invited);
    show(m_btnCancel.get(), invited);
}

// ---- The list family ----

void CRelationScrollMgr::describe(engine::Type<CRelationScrollMgr>& type) {
    type.required("m_scrollOptimize", &CRelationScrollMgr::m_scrollOptimize)
        .field("m_imgNoData", &CRelationScrollMgr::m_imgNoData);
}

void CRelationScrollMgr::Awake() {
    // The recycling list on the same object hands its item updates to this list's `OnupdateItem` by itself.
}

void CRelationScrollMgr::OnEnable() {
    // Before the recycling list has set up its items there is nothing to draw into;
    // `OnPostSetupItems` does the first rebuild itself.
    if (m_bSetUp && rebuildWhenShown()) refreshData();
}

void CRelationScrollMgr::Update() {
    if (!m_bRefreshDraw) return;
    // Cleared before the redraw, because drawing can start head downloads. A picture that finishes
    // during the redraw then sets the flag again for the next frame instead of being lost. Five
    // pictures arriving between two updates cost one redraw.
    m_bRefreshDraw = false;
    refreshDraw();
}

void CRelationScrollMgr::OnDestroy() {
    // The records are shared and can outlive this list, so the request is taken off each of them
    // here.
    const base::Callback<> request = redrawRequest();
    for (Entry& entry : m_listData)
        if (entry.m_friendInfo) entry.m_friendInfo->RemoveLoadingHeadEnd(request);
}

base::Callback<> CRelationScrollMgr::redrawRequest() {
    engine::Ref<CRelationScrollMgr> self(this);
    // The callback only raises the flag and draws nothing itself. It is bound to this component's
    // lifetime and also tests the reference, so a late picture does not reach a list that is gone.
    return base::Callback<>(lifetime(), [self] {
        if (self) self->m_bRefreshDraw = true;
    });
}

void CRelationScrollMgr::OnPostSetupItems() {
    m_bSetUp = true;
    // Entries must exist before the loop below fills the views. The draw inside this call still
    // uses each row's initial index 0, since `wire` has not yet set the real one; the loop then
    // fills every numbered view with its own row.
    refreshData();
    if (UITools::UIScrollOptimize* list = m_scrollOptimize.get())
        for (const engine::Ref<engine::Object>& view : list->items()) {
            // A view's name is its row number, so "3" shows row 3. Objects whose name is not a
            // number are no rows and are left alone.
            if (!view) continue;
            const auto index = base::parseInt32(view->name());
            if (!index) continue;
            // `wire` adds click listeners, so it belongs to this setup and not to `fill`, which
            // runs again at each redraw and would add them anew.
            wire(*view);
            fill(*view, *index);
        }
}

void CRelationScrollMgr::OnupdateItem(int index, engine::Object* view) {
    if (view) fill(*view, index);
}

int CRelationScrollMgr::rows() const {
    const int n = int(m_listData.size());
    // Rounds up, so that an odd last player still gets a row: 5 entries at 2 per row give (5 + 1)
    // / 2 = 3 rows.
    return perRow() == 1 ? n : (n + perRow() - 1) / perRow();
}

// The pointer leads into `m_listData` and is good only until the next `refreshData`, which may
// add, erase or reorder entries. Test it or use it at once; don't keep it.
const CRelationScrollMgr::Entry* CRelationScrollMgr::entryOf(const std::string& id) const {
    for (const Entry& entry : m_listData)
        if (entry.m_friendInfo && entry.m_friendInfo->_sID() == id) return &entry;
    return nullptr;
}

void CRelationScrollMgr::sortEntries(std::vector<Entry>& entries) {
    // Stable, so entries that compare equal keep the order they had. Every entry must hold a
    // record, as the comparison dereferences both without a test.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return CFriendInfo::ComparerFirnedInfo(*a.m_friendInfo, *b.m_friendInfo) < 0;
    });
    // The online entries are collected first, since moving them while walking `entries` would
    // disturb the walk.
    std::vector<Entry> online;
    for (const Entry& entry : entries)
        if (entry.m_friendInfo->_bOnline()) online.push_back(entry);
    // Each online entry goes to the very front, ahead of those moved before it. Sorted as A
    // online, B offline, C online, D online, the list becomes A B C D, then C A B D, then D C A B.
    for (const Entry& entry : online) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.m_friendInfo == entry.m_friendInfo; });
        // Copied before the erase, which invalidates `it`.
        Entry moved = *it;
        entries.erase(it);
        entries.insert(entries.begin(), moved);
    }
}

// Merges instead of starting over: known ids keep their place, new ones are appended and vanished
// ones are dropped. The unsorted request list relies on this for its order of arrival.
void CRelationScrollMgr::refreshData() {
    std::vector<std::string> ids;
    for (const CFriendsMgr::Dictionary* source : sources())
        for (const auto& [id, record] : *source) {
            // Collects every id the sources hold now; the second loop drops the entries whose id
            // is not among them.
            ids.push_back(id);
            auto it = std::find_if(m_listData.begin(), m_listData.end(),
                                   [&](const Entry& e) { return e.m_friendInfo && e.m_friendInfo->_sID() == id; });
            // A new entry starts with a copy of the record in all three lists. In the friend and
            // suggestion lists the next rebuild replaces it with the manager's shared record,
            // while the request list stays with its copy.
            if (it == m_listData.end())
                m_listData.push_back({std::make_shared<CFriendInfo>(*record), false});
            else if (!keepsOwnCopy())
                it->m_friendInfo = record;
        }
    const base::Callback<> request = redrawRequest();
    // Runs from the back, so that erasing at i moves only entries already checked.
    for (size_t i = m_listData.size(); i-- > 0;)
        if (std::find(ids.begin(), ids.end(), m_listData[i].m_friendInfo->_sID()) == ids.end()) {
            m_listData[i].m_friendInfo->RemoveLoadingHeadEnd(request);
            m_listData.erase(m_listData.begin() + static_cast<std::ptrdiff_t>(i));
        }
    if (sorted()) sortEntries(m_listData);
    for (Entry& entry : m_listData) {
        // Lets `startHead` ask for the picture again after a rebuild, as the record behind the
        // entry may have been replaced.
        entry.m_bDownloadHead = false;
        entry.m_friendInfo->RemoveLoadingHeadEnd(request);
        entry.m_friendInfo->AddEventLoadingHeadEnd(request);
    }
    refreshDraw();
    if (m_imgNoData) m_imgNoData->setActive(m_listData.empty());
}

void CRelationScrollMgr::refreshDraw() {
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    if (!list) return;
    glm::vec2 size = list->transform().sizeDelta();
    // The content is as tall as all rows together, though only a few views exist: 5 friends with
    // an item size of 100 give 3 rows and a height of 300. A negative item size counts as 0.
    size.y = std::max(list->_fItemSize(), 0.0f) * float(rows());
    list->transform().setSizeDelta(size);
    for (const engine::Ref<engine::Object>& view : list->items())
        if (view && base::parseInt32(view->name())) {
            // The view keeps the index of its last `fill`, so a redraw repeats the row it shows
            // now, which after scrolling need not be the one in its name.
            if (auto* row = view->getComponent<CFriendsGroupItem>())
                fill(*view, row->m_iCurrentBarIdx);
            else if (auto* request = view->getComponent<CRequestItem>())
                fill(*view, request->m_iCurrentItemIdx);
        }
}

void CRelationScrollMgr::startHead(Entry& entry) {
    // Asks once per entry between two rebuilds, however often scrolling or a redraw fills it. Only
    // entries that are actually drawn get here, so pictures are fetched as rows come into view.
    if (entry.m_bDownloadHead) return;
    entry.m_bDownloadHead = true;
    entry.m_friendInfo->playerInfo().getHeadDownload();
}

void CRelationScrollMgr::fillItem(CFriendsItem* item, Entry* entry, bool keepEntry) {
    if (!item) return;
    // A null entry hides the item, as in the right half of the last row when the number of players
    // is odd.
    item->object().setActive(entry != nullptr);
    if (!entry) return;
    const CFriendInfo& record = *entry->m_friendInfo;
    // Only the friend list keeps the record on the item, for its click handlers. The suggestion
    // handlers work from `m_sID` and look the entry up again.
    if (keepEntry) item->m_friendItemInfo = entry->m_friendInfo;
    item->m_sID = record._sID();
    core::CTextCalculator::setShowTextLimit(record._sNickName(), item->m_textNickName.get());
    item->setLastOnlineTime(record._byteOnlineStatus());
    // Requested before the sprite is read, so a picture that is ready at once shows in this same
    // pass; otherwise the default head stays until the redraw.
    startHead(*entry);
    item->setImageHead(record.playerInfo()._spriteHead());
}

// ---- Friends ----

void CFriendScrollMgr::describe(engine::Type<CFriendScrollMgr>& type) {
    type.base<CRelationScrollMgr>();
}

void CFriendScrollMgr::Awake() {
    CRelationScrollMgr::Awake();
    // Climbs from the parent upwards and stops at the nearest dialog view; without one
    // `m_dialogView` stays null and no dialog is started.
    for (engine::Object* up = object().parent(); up && !m_dialogView; up = up->parent())
        m_dialogView = up->getComponent<ui::CGenerallyDialogView>();
}

void CFriendScrollMgr::OnPostSetupItems() {
    CRelationScrollMgr::OnPostSetupItems();
    if (!m_bFirstOpened) return;
    // Cleared before the dialog is looked up, so the opening is tried once only, even when there
    // is no dialog.
    m_bFirstOpened = false;
    ui::CGenerallyDialogView* dialog = m_dialogView.get();
    if (!dialog) return;
    engine::Ref<CFriendScrollMgr> self(this);
    // The dialog starts after the base class has filled the rows, so it opens with the friends
    // already in place. The callback handed to it enables the scroll rect above the list.
    dialog->startShowDialog(base::Callback<>(lifetime(), [self] {
        if (!self || !self->m_scrollOptimize) return;
        if (auto* scroll = self->m_scrollOptimize->object().getComponentInParent<engine::ScrollRect>())
            scroll->setEnabled(true);
    }));
}

std::vector<const CFriendsMgr::Dictionary*> CFriendScrollMgr::sources() const {
    return {&CFriendsMgr::getFriendList()};
}

void CFriendScrollMgr::wire(engine::Object& view) {
    auto* row = view.getComponent<CFriendsGroupItem>();
    if (!row) return;
    // Replaces the default index before the first proper `fill`, so that a later redraw finds the
    // right row.
    row->m_iCurrentBarIdx = base::parseInt32(view.name()).value_or(0);
    for (const engine::Ref<CFriendsItem>& ref : row->m_aryItem) {
        CFriendsItem* item = ref.get();
        if (!item) continue;
        engine::Ref<CFriendsItem> self(item);
        if (item->m_btnHead)
            item->m_btnHead->onClick().addListener(base::Callback<>(item->lifetime(), [self] {
                // The record is read at the click, not captured here: after scrolling the same
                // item stands for another friend. An item not filled yet has none, and the click
                // is ignored.
                if (!self || !self->m_friendItemInfo) return;
                ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
                COtherPlayerData::Show(self->m_friendItemInfo->_sID());
            }));
        if (item->m_btnChat)
            item->m_btnChat->onClick().addListener(base::Callback<>(item->lifetime(), [self] {
                if (!self || !self->m_friendItemInfo) return;
                ChatRoomMgr::_instance().OpenChatRoom(
                    ChatTargetInfo(self->m_friendItemInfo->_sID(), self->m_friendItemInfo->_sNickName()));
            }));
    }
}

void CFriendScrollMgr::fill(engine::Object& view, int index) {
    auto* row = view.getComponent<CFriendsGroupItem>();
    if (!row) return;
    // Stored even when the row is out of range and hidden, so a redraw can bring the view back
    // once the list has grown.
    row->m_iCurrentBarIdx = index;
    const bool inList = index >= 0 && index < rows();
    view.setActive(inList);
    if (!inList) return;
    for (int i = 0; i < CFriendsGroupItem::m_iItemCount; ++i) {
        // The factor 2 must agree with `perRow()` and `m_iItemCount`. With 5 friends, row 2 covers
        // entries 4 and 5; entry 5 does not exist, so its item is hidden.
        const size_t k = size_t(index) * 2 + size_t(i);
        fillItem(row->m_aryItem[size_t(i)].get(), k < m_listData.size() ? &m_listData[k] : nullptr, true);
    }
}

// ---- Suggestions ----

void CSocialSuggestionScrollMgr::describe(engine::Type<CSocialSuggestionScrollMgr>& type) {
    type.base<CRelationScrollMgr>();
}

std::vector<const CFriendsMgr::Dictionary*> CSocialSuggestionScrollMgr::sources() const {
    return {&CFriendsMgr::getSuggestList()};
}

void CSocialSuggestionScrollMgr::Update() {
    // Several `GetNewData` calls between two updates become one rebuild. The flag is cleared
    // first, so a call made during the rebuild counts for the next update.
    if (m_bGetNewData) {
        m_bGetNewData = false;
        refreshData();
    }
    CRelationScrollMgr::Update();
}

void CSocialSuggestionScrollMgr::wire(engine::Object& view) {
    auto* row = view.getComponent<CFriendsGroupItem>();
    if (!row) return;
    row->m_iCurrentBarIdx = base::parseInt32(view.name()).value_or(0);
    engine::Ref<CSocialSuggestionScrollMgr> list(this);
    for (const engine::Ref<CFriendsItem>& ref : row->m_aryItem) {
        CFriendsItem* item = ref.get();
        if (!item) continue;
        item->switchBtnMode(CFriendsItem::BTN_MODE::ADD_ME);
        engine::Ref<CFriendsItem> self(item);
        if (item->m_btnAddMe)
            item->m_btnAddMe->onClick().addListener(base::Callback<>(item->lifetime(), [self, list] {
                // The item keeps its last id even while hidden, so the click counts only if that
                // player is still among this list's entries.
                if (!self || !list || !list->entryOf(self->m_sID)) return;
                ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
                CLobbyPlayerInfoSocialMgr::SendFriendInfo(E_SOCIAL_SEND::ADD_ME, self->m_sID);
            }));
        if (item->m_btnHead)
            item->m_btnHead->onClick().addListener(base::Callback<>(item->lifetime(), [self, list] {
                if (!self || !list || !list->entryOf(self->m_sID)) return;
                ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
                COtherPlayerData::Show(self->m_sID);
            }));
    }
}

void CSocialSuggestionScrollMgr::fill(engine::Object& view, int index) {
    auto* row = view.getComponent<CFriendsGroupItem>();
    if (!row) return;
    row->m_iCurrentBarIdx = index;
    const bool inList = index >= 0 && index < rows();
    view.setActive(inList);
    if (!inList) return;
    for (int i = 0; i < CFriendsGroupItem::m_iItemCount; ++i) {
        const size_t k = size_t(index) * 2 + size_t(i);
        fillItem(row->m_aryItem[size_t(i)].get(), k < m_listData.size() ? &m_listData[k] : nullptr, false);
    }
}

// ---- Requests ----

void CRequestScrollMgr::describe(engine::Type<CRequestScrollMgr>& type) {
    type.base<CRelationScrollMgr>();
}

std::vector<const CFriendsMgr::Dictionary*> CRequestScrollMgr::sources() const {
    // The order of the sources matters only for entries added in the same rebuild. Inviting A and
    // B with invited C gives A B C; a later inviting D is appended after C.
    return {&CFriendsMgr::getBeInviteList(), &CFriendsMgr::getInviteList()};
}

void CRequestScrollMgr::wire(engine::Object& view) {
    auto* row = view.getComponent<CRequestItem>();
    if (!row) return;
    row->m_iCurrentItemIdx = base::parseInt32(view.name()).value_or(0);
    engine::Ref<CRequestItem> self(row);
    engine::Ref<CRequestScrollMgr> list(this);
    // Shared by the refuse and withdraw buttons, since both end in the same request.
    const auto askRemove = [self] {
        if (!self) return;
        ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
        // Copied before the box opens: while it waits for an answer the row may be refilled with
        // another player, and the request must go to the one that was asked about. Nothing is sent
        // unless the box is confirmed.
        const std::string id = self->m_sID;
        ui::UIMsgBox::Show(
            core::CMessageLibrary::GetSystemMsg(kAskRemove), "",
            [id] { CLobbyPlayerInfoSocialMgr::SendFriendInfo(E_SOCIAL_SEND::CANCEL_ADD_FRIEND, id); }, [] {},
            ui::EMsgBoxType::MsgBoxType_OkCancel);
    };
    if (row->m_btnOk)
        row->m_btnOk->onClick().addListener(base::Callback<>(row->lifetime(), [self] {
            if (!self) return;
            ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
            CLobbyPlayerInfoSocialMgr::SendFriendInfo(E_SOCIAL_SEND::ACCEPT_FRIEND, self->m_sID);
        }));
    if (row->m_btnNo) row->m_btnNo->onClick().addListener(base::Callback<>(row->lifetime(), askRemove));
    if (row->m_btnCancel) row->m_btnCancel->onClick().addListener(base::Callback<>(row->lifetime(), askRemove));
    if (row->m_btnHead)
        row->m_btnHead->onClick().addListener(base::Callback<>(row->lifetime(), [self, list] {
            if (!self || !list || !list->entryOf(self->m_sID)) return;
            ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
            COtherPlayerData::Show(self->m_sID);
        }));
}

void CRequestScrollMgr::fill(engine::Object& view, int index) {
    auto* row = view.getComponent<CRequestItem>();
    if (!row) return;
    row->m_iCurrentItemIdx = index;
    // One entry per row here, so the row index is the entry index.
    const bool inList = index >= 0 && index < int(m_listData.size());
    view.setActive(inList);
    if (!inList) return;
    Entry& entry = m_listData[size_t(index)];
    const CFriendInfo& record = *entry.m_friendInfo;
    // The message and the buttons both follow the record's type, so they have to be taken from the
    // same record.
    const int text = record._eType() == E_FRIEND_INFO_TYPE::TYPE_INVITED ? kInvitedText : kBeInvitedText;
    if (row->m_textMsg) row->m_textMsg->setText(core::CMessageLibrary::GetSystemMsg(text, record._sNickName(), false));
    // The button handlers read this id when clicked, so each refill has to renew it together with
    // the text.
    row->m_sID = record._sID();
    row->setBtnStatus(record);
    startHead(entry);
    if (row->m_imageHead) {
        const auto& sprite = record.playerInfo()._spriteHead();
        row->m_imageHead->setSprite(sprite ? sprite : ui::CPublicUseResource::getDefaultHead());
    }
}

// ---- Panels ----

void CLobbyFriendsMgrFriends::describe(engine::Type<CLobbyFriendsMgrFriends>& type) {
    type.base<FriendPanel>();
}

void CLobbyFriendsMgrFriends::refreshData() {
    // Does nothing until a panel has woken or when it has no list; the list then fills itself from
    // the manager at its own setup.
    if (CLobbyFriendsMgrFriends* panel = live(); panel && panel->list()) panel->list()->refreshData();
}

void CLobbyFriendMgrRequest::describe(engine::Type<CLobbyFriendMgrRequest>& type) {
    type.base<FriendPanel>();
}

void CLobbyFriendMgrRequest::refreshData() {
    if (CLobbyFriendMgrRequest* panel = live(); panel && panel->list()) panel->list()->refreshData();
}

void CSociaSuggestionFriendMgr::describe(engine::Type<CSociaSuggestionFriendMgr>& type) {
    type.base<FriendPanel>();
}

void CSociaSuggestionFriendMgr::Awake() {
    // The base class subscribes to the manager's refresh, which has to happen before the query so
    // that the answer finds this panel listening.
    FriendPanel::Awake();
    if (!CFriendsMgr::suggestionListReceived()) CLobbyPlayerInfoSocialMgr::QuerySuggestions();
}

void CSociaSuggestionFriendMgr::refreshData() {
    // Only marks the list, unlike the other two panels, which rebuild at once; the work is done in
    // the list's next `Update`.
    if (CSociaSuggestionFriendMgr* panel = live(); panel && panel->list()) panel->list()->GetNewData();
}

}  // namespace Social

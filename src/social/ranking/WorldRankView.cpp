/*
 * Draws the ranking dialog: page toggles, a list of reused rows, three cards for the leaders and
 * the player's own row. Selecting a toggle raises m_OnAskDataEvent; the manager answers through
 * setRankData, which passes the page to the list, the own row and the cards. Initial must come
 * before the first selectPage, because it gives the view its manager and the toggles their
 * listeners. Head pictures arrive later through callbacks on the player records, and the parts
 * remove their callbacks when they are destroyed. A repeating call rewrites the countdown of the
 * selected page.
 */
#include "social/ranking/WorldRankView.h"

#include <algorithm>
#include <cstdio>

#include "base/Log.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "core/player/CPlayerMgr.h"
#include "core/util/CTextCalculator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "lobby/root/Lobby.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "social/friends/CFriendsMgr.h"
#include "social/profile/COtherPlayerData.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/effects/CPublicUseResource.h"
#include "ui/lists/UIScrollOptimize.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Social {

namespace {
using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;
constexpr int kTopCount = 3;
constexpr int kToday = 0;
constexpr int kThisWeek = 2;
constexpr uint32_t kDay = 86'400;

void write(UITools::UIModifiedCharGenerator* label, const std::string& text) {
    if (label) label->ShowWords(text);
}
std::string grouped(uint64_t value) {
    return base::formatNumber(value, "N0");
}
// Hides the image while no picture is loaded; a later call with the sprite shows it again.
void setHead(engine::Image* image, const std::shared_ptr<Public::CPlayerInfo>& record) {
    if (!image) return;
    core::SpritePtr sprite = record ? record->_spriteHead() : nullptr;
    image->setSprite(sprite);
    image->setEnabled(sprite != nullptr);
}
// A card emptied by SetNull has no entry, and its click does nothing.
void addFriend(const std::shared_ptr<WorldRankPacket>& entry) {
    if (!entry) return;
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    CFriendsMgr::SendAddFriend(entry->m_PlayerInfo);
}
void showPage(const std::string& id) {
    if (id.empty()) return;
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    COtherPlayerData::Show(id);
}
}  // namespace

// ---- Page toggles ----

void CWorlddRankToggleItem::describe(engine::Type<CWorlddRankToggleItem>& type) {
    type.required("m_MainToggle", &CWorlddRankToggleItem::m_MainToggle)
        .field("m_imgAryOn", &CWorlddRankToggleItem::m_imgAryOn)
        .field("m_imgAryOff", &CWorlddRankToggleItem::m_imgAryOff)
        .field("m_bShowTIme", &CWorlddRankToggleItem::m_bShowTIme)
        .field("m_uiTime", &CWorlddRankToggleItem::m_uiTime);
}

void CWorlddRankToggleItem::SetToggleEnable(bool on) {
    for (const auto& image : m_imgAryOn)
        if (image) image->setEnabled(on);
    for (const auto& image : m_imgAryOff)
        if (image) image->setEnabled(!on);
    // The countdown's parent is switched, not the text alone, so whatever surrounds it goes too.
    if (m_bShowTIme && m_uiTime)
        if (engine::Object* holder = m_uiTime->object().parent()) holder->setActive(on);
}

// ---- The list ----

void CRankItem::describe(engine::Type<CRankItem>& type) {
    type.field("m_btnHead", &CRankItem::m_btnHead)
        .field("m_btnAddFriend", &CRankItem::m_btnAddFriend)
        .field("m_imgHead", &CRankItem::m_imgHead)
        .field("m_uiRank", &CRankItem::m_uiRank)
        .field("m_uiScore", &CRankItem::m_uiScore)
        .field("m_uiPrize", &CRankItem::m_uiPrize)
        .field("m_tNickName", &CRankItem::m_tNickName);
}

void VRankScroll::describe(engine::Type<VRankScroll>& type) {
    type.required("m_scrollOptimize", &VRankScroll::m_scrollOptimize);
}

base::Callback<> VRankScroll::headLoaded() {
    // The callback may outlive the list, so it holds a Ref and tests it. It only sets a flag:
    // several pictures loaded in one frame cost one redraw in Update.
    engine::Ref<VRankScroll> self(this);
    return base::Callback<>(lifetime(), [self] {
        if (self) self->m_bReDraw = true;
    });
}

float VRankScroll::contentHeight() const {
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    // The first three entries belong to the cards: ten entries make seven rows, and two make none.
    const float rows = float(std::max<int>(int(m_listItemInfo.size()) - kTopCount, 0));
    return list ? list->_fItemSize() * rows : 0;
}

void VRankScroll::OnPostSetupItems() {
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    if (!list) return;
    // UpdateView saves and restores the scroll position through m_Rect, which is first set here.
    m_Rect = &list->transform();
    // A page may have arrived before the rows existed; it is taken over now.
    if (m_NowWorldRankingData) {
        m_listItemInfo = m_NowWorldRankingData->m_listWorldRankPacket;
        m_bReDraw = true;
    }
    for (const engine::Ref<engine::Object>& view : list->items()) {
        if (!view) continue;
        // Row objects carry their number as their name; objects whose names are not a number are
        // passed over.
        const auto index = base::parseInt32(view->name());
        if (!index) continue;
        auto* row = view->getComponent<CRankItem>();
        if (!row) continue;
        engine::Ref<CRankItem> item(row);
        // The listeners are added once per row and read m_sID and m_packet at the click, so they
        // follow the row when it is reused for another entry.
        if (row->m_btnHead)
            row->m_btnHead->onClick().addListener(base::Callback<>(row->lifetime(), [item] {
                if (item) showPage(item->m_sID);
            }));
        if (row->m_btnAddFriend)
            row->m_btnAddFriend->onClick().addListener(base::Callback<>(row->lifetime(), [item] {
                if (item) addFriend(item->m_packet);
            }));
        OnupdateItem(*index, view.get());
    }
}

void VRankScroll::OnupdateItem(int index, engine::Object* view) {
    auto* row = view ? view->getComponent<CRankItem>() : nullptr;
    if (!row) return;
    // Kept even when the row is hidden below, because redraw uses it to fill the row again once a
    // longer page arrives.
    row->m_iCurrentItemNo = index;
    // Row 0 shows entry 3. With ten entries row 6 shows the last one, entry 9, and row 7 is
    // hidden.
    const size_t at = size_t(index) + kTopCount;
    if (index < 0 || at >= m_listItemInfo.size() || !m_listItemInfo[at]) {
        view->setActive(false);
        return;
    }
    view->setActive(true);
    const std::shared_ptr<WorldRankPacket>& entry = m_listItemInfo[at];
    row->m_packet = entry;
    row->m_sID = entry->m_sPlayerID();
    if (row->m_btnAddFriend) row->m_btnAddFriend->setInteractable(CFriendsMgr::isIdCanAddFriend(row->m_sID));
    if (row->m_tNickName)
        row->m_tNickName->setText(core::CTextCalculator::getTextLimit(entry->m_sNickName(), row->m_tNickName.get()));
    write(row->m_uiRank.get(), std::to_string(entry->m_iRank));
    write(row->m_uiScore.get(), grouped(entry->m_iScore));
    write(row->m_uiPrize.get(), grouped(entry->m_iPrize));
    // The flag lives in the shared entry, so scrolling a row in and out does not start the
    // download or add the callback again.
    if (!entry->m_bDownloadHeaded) {
        entry->m_bDownloadHeaded = true;
        // The callback is added before the download starts, so a picture that comes at once is not
        // missed.
        entry->m_PlayerInfo->AddEventLoadingHeadEnd(headLoaded());
        entry->m_PlayerInfo->getHeadDownload();
    }
    setHead(row->m_imgHead.get(), entry->m_PlayerInfo);
}

void VRankScroll::redraw() {
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    if (!list) return;
    glm::vec2 size = list->transform().sizeDelta();
    // The height follows the new number of entries; otherwise the scroll range would be that of
    // the previous page.
    size.y = contentHeight();
    list->transform().setSizeDelta(size);
    // The name only marks an object as a row. Its entry comes from m_iCurrentItemNo, the last
    // index that OnupdateItem was given for it.
    for (const engine::Ref<engine::Object>& view : list->items())
        if (view && base::parseInt32(view->name()))
            if (auto* row = view->getComponent<CRankItem>()) OnupdateItem(row->m_iCurrentItemNo, view.get());
}

void VRankScroll::Update() {
    if (!m_bReDraw) return;
    m_bReDraw = false;
    redraw();
}

void VRankScroll::UpdateView(const std::shared_ptr<WorldRankingData>& page) {
    engine::Transform* content = m_Rect.get();
    // The position must be saved before the page is swapped, or it would land in the new page.
    // Coming back to a cached page then restores it.
    if (m_NowWorldRankingData && content) m_NowWorldRankingData->m_vecPos = content->anchoredPosition();
    m_NowWorldRankingData = page;
    if (page) {
        m_listItemInfo = page->m_listWorldRankPacket;
        m_bReDraw = true;
    }
    if (content && page) content->setAnchoredPosition(page->m_vecPos);
}

void VRankScroll::OnDestroy() {
    // The records can outlive this list, so its callback is taken off the entries it holds.
    const base::Callback<> callback = headLoaded();
    for (const auto& entry : m_listItemInfo)
        if (entry && entry->m_PlayerInfo) entry->m_PlayerInfo->RemoveLoadingHeadEnd(callback);
}

// ---- The cards ----

void TopItem::describe(engine::Type<TopItem>& type) {
    type.field("m_uiScore", &TopItem::m_uiScore)
        .field("m_uiPrize", &TopItem::m_uiPrize)
        .field("m_tNickName", &TopItem::m_tNickName)
        .field("m_btnHead", &TopItem::m_btnHead)
        .field("m_btnAddFriend", &TopItem::m_btnAddFriend)
        .field("m_imgHead", &TopItem::m_imgHead)
        .field("m_imgBG", &TopItem::m_imgBG);
}

void TopItem::SetNull() {
    write(m_uiScore.get(), "");
    write(m_uiPrize.get(), "");
    if (m_tNickName) m_tNickName->setText("");
    if (m_btnHead) m_btnHead->setInteractable(false);
    if (m_btnAddFriend) m_btnAddFriend->setInteractable(false);
    m_packet = nullptr;
    m_sID.clear();
}

void VTopThree::describe(engine::Type<VTopThree>& type) {
    type.field("m_AryTopItem", &VTopThree::m_AryTopItem).field("m_sprGroupBG", &VTopThree::m_sprGroupBG);
}

base::Callback<> VTopThree::headLoaded() {
    engine::Ref<VTopThree> self(this);
    return base::Callback<>(lifetime(), [self] {
        if (!self) return;
        // One callback serves all the cards and does not say whose picture came, so each card is
        // checked. The id must match, since the card may not yet show the entry in its slot.
        for (size_t i = 0; i < self->m_AryTopItem.size(); ++i) {
            TopItem* card = self->m_AryTopItem[i].get();
            const auto& slot = i < self->m_AryTopPacket.size() ? self->m_AryTopPacket[i] : nullptr;
            if (card && slot && slot->m_sPlayerID() == card->m_sID) setHead(card->m_imgHead.get(), slot->m_PlayerInfo);
        }
    });
}

void VTopThree::emptyCard(size_t i) {
    TopItem* card = m_AryTopItem[i].get();
    if (!card) return;
    if (card->m_imgBG && i < m_sprGroupBG.size()) card->m_imgBG->setSprite(m_sprGroupBG[i].shared());
    if (card->m_imgHead) {
        card->m_imgHead->setSprite(ui::CPublicUseResource::getDefaultHead());
        // setHead may have switched the image off for a player without a picture.
        card->m_imgHead->setEnabled(true);
    }
    card->SetNull();
}

void VTopThree::ShowTopThree(const std::array<std::shared_ptr<WorldRankPacket>, 3>* top) {
    // The entries are copied, so the slots keep them alive and headLoaded compares against the new
    // page.
    m_AryTopPacket = top ? *top : std::array<std::shared_ptr<WorldRankPacket>, 3>{};
    for (size_t i = 0; i < m_AryTopItem.size() && i < m_AryTopPacket.size(); ++i) {
        TopItem* card = m_AryTopItem[i].get();
        const std::shared_ptr<WorldRankPacket>& entry = m_AryTopPacket[i];
        if (!card) continue;
        if (!entry) {
            emptyCard(i);
            continue;
        }
        card->m_packet = entry;
        if (!entry->m_bDownloadHeaded) {
            entry->m_bDownloadHeaded = true;
            entry->m_PlayerInfo->AddEventLoadingHeadEnd(headLoaded());
            entry->m_PlayerInfo->getHeadDownload();
        }
        // ShowTopThree runs for each page, but the listeners must be added once, or one click
        // would act several times.
        if (!card->m_bSetClick) {
            card->m_bSetClick = true;
            engine::Ref<TopItem> item(card);
            if (card->m_btnHead)
                card->m_btnHead->onClick().addListener(base::Callback<>(card->lifetime(), [item] {
                    if (item) showPage(item->m_sID);
                }));
            if (card->m_btnAddFriend)
                card->m_btnAddFriend->onClick().addListener(base::Callback<>(card->lifetime(), [item] {
                    if (item) addFriend(item->m_packet);
                }));
        }
        card->m_sID = entry->m_sPlayerID();
        if (card->m_btnHead) card->m_btnHead->setInteractable(true);
        if (card->m_btnAddFriend) card->m_btnAddFriend->setInteractable(CFriendsMgr::isIdCanAddFriend(card->m_sID));
        if (card->m_tNickName)
            card->m_tNickName->setText(
                core::CTextCalculator::getTextLimit(entry->m_sNickName(), card->m_tNickName.get()));
        write(card->m_uiScore.get(), grouped(entry->m_iScore));
        write(card->m_uiPrize.get(), grouped(entry->m_iPrize));
        // A rank outside 1 to 3 keeps the background of the card's own place.
        const size_t background = entry->m_iRank >= 1 && entry->m_iRank <= kTopCount ? size_t(entry->m_iRank - 1) : i;
        // For example, an entry of rank 1 in the second card takes background 0, so two players
        // who share rank 1 get the same background.
        if (card->m_imgBG && background < m_sprGroupBG.size())
            card->m_imgBG->setSprite(m_sprGroupBG[background].shared());
        // Comes last so that a picture loaded since the request above is drawn now; headLoaded
        // skips the card while its id is still the old one.
        setHead(card->m_imgHead.get(), entry->m_PlayerInfo);
    }
}

void VTopThree::forgetSlots() {
    const base::Callback<> callback = headLoaded();
    for (const auto& slot : m_AryTopPacket)
        if (slot && slot->m_PlayerInfo) slot->m_PlayerInfo->RemoveLoadingHeadEnd(callback);
}

void VTopThree::OnDestroy() {
    forgetSlots();
}

// ---- The own row ----

void PlayerRankItem::describe(engine::Type<PlayerRankItem>& type) {
    type.field("m_uiRank", &PlayerRankItem::m_uiRank)
        .field("m_uiScore", &PlayerRankItem::m_uiScore)
        .field("m_uiPrize", &PlayerRankItem::m_uiPrize)
        .field("m_NickName", &PlayerRankItem::m_NickName)
        .field("m_btnHead", &PlayerRankItem::m_btnHead)
        .field("m_imgHead", &PlayerRankItem::m_imgHead);
}

void PlayerRankItem::showHead() {
    const auto& own = core::CPlayerMgr::instance().m_friendInfo;
    if (m_imgHead && own) {
        core::SpritePtr sprite = own->playerInfo()._spriteHead();
        // The own row falls back to the default picture, where setHead would hide the image.
        m_imgHead->setSprite(sprite ? sprite : ui::CPublicUseResource::getDefaultHead());
    }
}

void PlayerRankItem::Initial() {
    const auto& own = core::CPlayerMgr::instance().m_friendInfo;
    if (!own) return;
    engine::Ref<PlayerRankItem> self(this);
    if (m_btnHead)
        m_btnHead->onClick().addListener(
            base::Callback<>(lifetime(), [] { showPage(core::CPlayerMgr::instance()._sID()); }));
    // Kept in a member so that OnDestroy can remove this very callback from the player's record.
    m_headLoaded = base::Callback<>(lifetime(), [self] {
        if (self) self->showHead();
    });
    own->playerInfo().AddEventLoadingHeadEnd(m_headLoaded);
    own->playerInfo().getHeadDownload();
    // A picture loaded earlier is shown without waiting for the callback.
    showHead();
}

void PlayerRankItem::UpdateData(const PlayerRankData& standing) {
    if (m_NickName) m_NickName->setText(core::CPlayerMgr::instance()._sNickName());
    // Rank 0 means not ranked and is written as 999; an amount of 0 becomes a dash.
    write(m_uiRank.get(), standing.m_iRank <= 0 ? "999" : std::to_string(standing.m_iRank));
    write(m_uiPrize.get(), standing.m_uiPrize == 0 ? "-" : grouped(standing.m_uiPrize));
    write(m_uiScore.get(), standing.m_ulScore == 0 ? "-" : grouped(standing.m_ulScore));
    // Only the first update asks for the picture; later pages would repeat the same request.
    if (!m_bLoadingHead) {
        m_bLoadingHead = true;
        if (const auto& own = core::CPlayerMgr::instance().m_friendInfo) own->playerInfo().getHeadDownload();
    }
}

void PlayerRankItem::OnDestroy() {
    if (const auto& own = core::CPlayerMgr::instance().m_friendInfo; own && m_headLoaded)
        own->playerInfo().RemoveLoadingHeadEnd(m_headLoaded);
}

// ---- The view ----

void WorldRankView::describe(engine::Type<WorldRankView>& type) {
    type.field("m_aryToggleItem", &WorldRankView::m_aryToggleItem)
        .required("m_RankScroll", &WorldRankView::m_RankScroll)
        .required("m_TopThree", &WorldRankView::m_TopThree)
        .required("m_PlayerItem", &WorldRankView::m_PlayerItem);
}

std::string WorldRankView::weekTimeText(uint32_t seconds) {
    char text[32];
    // 93,784 seconds give 1d:02:03:04: one day, then 7,384 left, which is 2 hours, 3 minutes and 4
    // seconds.
    std::snprintf(text, sizeof text, "%ud:%02u:%02u:%02u", seconds / kDay, seconds % kDay / 3600, seconds % 3600 / 60,
                  seconds % 60);
    return text;
}

std::string WorldRankView::dayTimeText(uint32_t seconds) {
    char text[32];
    // 3,725 seconds give 00:01:02:05; the days take two digits and carry no letter here.
    std::snprintf(text, sizeof text, "%02u:%02u:%02u:%02u", seconds / kDay, seconds % kDay / 3600, seconds % 3600 / 60,
                  seconds % 60);
    return text;
}

void WorldRankView::Awake() {
    m_dialogView = object().getComponent<ui::CGenerallyDialogView>();
}

void WorldRankView::Start() {
    if (ui::CGenerallyDialogView* dialog = m_dialogView.get())
        dialog->AddEventOnClickReturnAndCloseButton(base::Callback<>(lifetime(), [this] { setLeaveRankConfig(); }));
    // The countdowns are kept in the manager's cache, so this only rewrites the text once a
    // second.
    invokeRepeating([this] { refreshTimer(); }, 1, 1);
}

void WorldRankView::OnDestroy() {
    // However the dialog goes (closed, or dropped by a scene change), the ranking is no longer shown; the lobby's
    // layout comes back only in the lobby.
    if (ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::LOBBYMAP)
        setLeaveRankConfig();
    else if (m_WorldRankMgr && CWorldRankMgr::exists())
        m_WorldRankMgr->m_bShowRanking = false;
    if (CWorldRankMgr::exists()) CWorldRankMgr::_instance().viewGone(this);
}

void WorldRankView::Initial(CWorldRankMgr* manager) {
    m_WorldRankMgr = manager;
    for (size_t i = 0; i < m_aryToggleItem.size(); ++i) {
        CWorlddRankToggleItem* item = m_aryToggleItem[i].get();
        if (!item || !item->m_MainToggle) continue;
        const int page = int(i);
        item->m_MainToggle->onValueChanged().addListener(
            base::Callback<bool>(lifetime(), [this, page](bool selected) { onToggleValueChanged(selected, page); }));
        // Only page 0 starts with its selected look, matching the page that openRank selects
        // first.
        item->SetToggleEnable(i == 0);
    }
    if (PlayerRankItem* own = m_PlayerItem.get()) own->Initial();
}

void WorldRankView::setShowDialog() {
    // Acts once per view. setLeaveRankConfig undoes both the toolbar and the lobby change.
    if (!m_bFirstOpen) return;
    m_bFirstOpen = false;
    if (Lobby::CLobbyGameToolbar* bar = Lobby::CLobbyGameToolbar::m_toolbar()) bar->setEnterGame(true);
    if (ui::CGenerallyDialogView* dialog = m_dialogView.get())
        dialog->startShowDialog(base::Callback<>(lifetime(), [] {
            if (Lobby::Lobby* lobby = Lobby::Lobby::m_lobby()) lobby->showOnlyInLobbyScene(false);
        }));
}

void WorldRankView::selectPage(int page) {
    if (page < 0 || size_t(page) >= m_aryToggleItem.size()) return;
    // Set without notify, or onToggleValueChanged could raise the event for the same page a second
    // time.
    if (CWorlddRankToggleItem* item = m_aryToggleItem[size_t(page)].get(); item && item->m_MainToggle)
        item->m_MainToggle->setIsOnWithoutNotify(true);
    m_OnAskDataEvent.raise(page);
    m_iToggleIndex = page;
}

void WorldRankView::setLeaveRankConfig() {
    // Both the close button and OnDestroy come here, and the lobby must be restored only once.
    if (m_bLeft) return;
    m_bLeft = true;
    if (Lobby::Lobby* lobby = Lobby::Lobby::m_lobby()) lobby->showOnlyInLobbyScene(true);
    if (Lobby::CLobbyGameToolbar* bar = Lobby::CLobbyGameToolbar::m_toolbar()) bar->setEnterGame(false);
    if (m_WorldRankMgr && CWorldRankMgr::exists()) m_WorldRankMgr->m_bShowRanking = false;
}

void WorldRankView::CloseView() {
    if (ui::CGenerallyDialogView* dialog = m_dialogView.get()) dialog->setCloseDialog();
}

void WorldRankView::setRankData(const std::shared_ptr<WorldRankingData>& page) {
    // A page not cached yet becomes an empty one, so the list, cards and own row are cleared
    // instead of keeping the previous page.
    m_WorldRankData = page ? page : std::make_shared<WorldRankingData>();
    refreshTimer();
    if (VRankScroll* list = m_RankScroll.get()) list->UpdateView(m_WorldRankData);
    if (PlayerRankItem* own = m_PlayerItem.get()) own->UpdateData(m_WorldRankData->m_PlayerData);
    if (VTopThree* cards = m_TopThree.get()) {
        // The old entries must be released first, since ShowTopThree replaces the slots that
        // forgetSlots walks.
        cards->forgetSlots();
        cards->ShowTopThree(&m_WorldRankData->m_AryTopThreeData);
    }
}

void WorldRankView::onToggleValueChanged(bool selected, int i) {
    // Deselecting also calls this, with selected false, and raises no event. The index test stops
    // a second request for the page already shown.
    if (selected && i != m_iToggleIndex) {
        ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_PAG);
        m_OnAskDataEvent.raise(i);
        m_iToggleIndex = i;
    }
    if (CWorlddRankToggleItem* item = m_aryToggleItem[size_t(i)].get()) item->SetToggleEnable(selected);
    // m_iToggleIndex changes only after the event is raised, so the countdown text is written once
    // more for the new page.
    refreshTimer();
}

void WorldRankView::refreshTimer() {
    // The conversion to size_t also turns a negative index into one past the range.
    if (!m_WorldRankMgr || !CWorldRankMgr::exists() || size_t(m_iToggleIndex) >= m_aryToggleItem.size()) return;
    CWorlddRankToggleItem* item = m_aryToggleItem[size_t(m_iToggleIndex)].get();
    if (!item || !item->m_uiTime) return;
    const WorldRankData& cache = m_WorldRankMgr->data();
    // Yesterday and last week are over, so their toggles get no text.
    if (m_iToggleIndex == kThisWeek)
        item->m_uiTime->setText(weekTimeText(cache.m_weekDataCountdown._iCountdownSec()));
    else if (m_iToggleIndex == kToday)
        item->m_uiTime->setText(dayTimeText(cache.m_dailyDataCountdown._iCountdownSec()));
}

}  // namespace Social

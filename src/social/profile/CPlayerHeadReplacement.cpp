/*
 * Shows the icon table as rows of heads and lets the player pick an unlocked one to send to the
 * server. The scroll owns the entries; rows and heads only draw from them, through pointers into
 * its vector. A click goes from head to scroll to dialog, and the dialog keeps the choice, so a
 * rebuilt list can mark it again. Pictures arrive later through listeners; they, like rebuilds and
 * new selections, set a flag that the scroll's next Update turns into one redraw. The player's
 * head changes only in setChangHeadNo, not on confirm.
 */
#include "social/profile/CPlayerHeadReplacement.h"

#include <algorithm>

#include "base/NumberParse.h"
#include "core/player/CPlayerMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CPlayerIconList.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "flow/dispatch/CClientToServer.h"
#include "login/heads/CGetPlayerHeadSprite.h"
#include "login/heads/FbHeadMgr.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/effects/CPublicUseResource.h"
#include "ui/entrance/CHeadLockTip.h"
#include "ui/lists/UIScrollOptimize.h"
#include "ui/loading/UILoading.h"

namespace Social {

namespace {
constexpr const char* kWatch = "head_change";
constexpr const char* kOpened = "head_dialog";
constexpr float kTipBelow = 110;
}  // namespace

// ---- A head ----

void CHeadItem::describe(engine::Type<CHeadItem>& type) {
    type.required("m_imageHead", &CHeadItem::m_imageHead)
        .required("m_imageLock", &CHeadItem::m_imageLock)
        .required("m_imgSelectFrame", &CHeadItem::m_imgSelectFrame)
        .required("m_clickFrame", &CHeadItem::m_clickFrame);
}

void CHeadItem::Show(CHeadReplacementScroll* list, const CHeadItemInfo* info) {
    m_headReplacementScroll = list;
    // Points into the scroll's m_listData, so it holds only until that vector is rebuilt; the
    // redraw that rebuild requests hands out new pointers.
    m_headItemInfo = info;
    // Show runs again on each refill of the row. Without the flag every refill would add a
    // listener, and one click would be handled several times.
    if (!m_bWired) {
        m_bWired = true;
        m_clickFrame->onClick().addListener(base::Callback<>::member(this, &CHeadItem::OnClick));
    }
    if (!info) return;
    m_imageHead->setSprite(info->m_spriteHead ? info->m_spriteHead : ui::CPublicUseResource::getDefaultHead());
    // Reaching the number is enough: with 50 stars a head that needs 50 is open and one that needs
    // 51 shows the lock.
    m_imageLock->setActive(core::CPlayerMgr::instance()._ushortTotalStars() < info->m_iUnlockStar);
    m_imgSelectFrame->setActive(info->m_bSelected);
}

void CHeadItem::OnClick() {
    if (!m_headItemInfo || !m_headReplacementScroll) return;
    m_headReplacementScroll->onPressed(*m_headItemInfo, m_imgSelectFrame->transform());
}

// ---- A row ----

void CHeadItemGroup::describe(engine::Type<CHeadItemGroup>& type) {
    type.required("m_instanceItem", &CHeadItemGroup::m_instanceItem)
        .field("m_fItemWidth", &CHeadItemGroup::m_fItemWidth);
}

void CHeadItemGroup::Awake() {
    m_instanceItem->object().setActive(false);
    for (int i = 0; i < m_iItemNumber; ++i) {
        const std::string name = "Item_" + std::to_string(i);
        // A child already named Item_0 to Item_5 is used where it stands; a missing one is cloned
        // and placed by column, so with a width of 116 column 3 sits at x = 348.
        engine::Object* item = object().findChild(name);
        if (!item) {
            item = &world().clone(m_instanceItem->object(), &object());
            item->setName(name);
            item->transform().setLocalScale({1, 1, 1});
            item->transform().setAnchoredPosition({m_fItemWidth * float(i), 0});
        }
        // A child without the component still takes up its slot, which keeps the vector index
        // equal to the column; Fill skips the empty reference.
        m_aryItem.emplace_back(item->getComponent<CHeadItem>());
    }
}

void CHeadItemGroup::Fill(CHeadReplacementScroll& list, int row) {
    // Stored before the range check, so a row hidden now keeps its number and can appear at a
    // later refill when the list has grown.
    m_iCurrentBarIdx = row;
    const auto& entries = list.entries();
    if (row < 0 || row >= CHeadReplacementScroll::rowsOf(entries.size())) {
        object().setActive(false);
        return;
    }
    object().setActive(true);
    for (int i = 0; i < m_iItemNumber && size_t(i) < m_aryItem.size(); ++i) {
        CHeadItem* item = m_aryItem[size_t(i)].get();
        if (!item) continue;
        // Row 2, column 3 is entry 15. With 14 entries there are three rows, and row 2 shows
        // entries 12 and 13 and hides its other four heads.
        const size_t k = size_t(row) * m_iItemNumber + size_t(i);
        item->object().setActive(k < entries.size());
        if (k >= entries.size()) continue;
        item->object().setName(std::to_string(k));
        item->Show(&list, &entries[k]);
    }
}

// ---- The list ----

void CHeadReplacementScroll::describe(engine::Type<CHeadReplacementScroll>& type) {
    type.required("m_scrollOptimize", &CHeadReplacementScroll::m_scrollOptimize);
}

// Makes the entries anew, without pictures or selection. m_indexItem is taken before the sort, so
// it gives the place in the table's order, not in the sorted list.
void CHeadReplacementScroll::rebuild() {
    m_listData.clear();
    const auto& icons = core::CGameDataMgr::instance().m_playIconList;
    if (icons)
        for (const auto& [number, icon] : icons->getIconList())
            m_listData.push_back(
                {nullptr, icon._byteIconNo(), icon._iUnlockStar(), false, static_cast<uint8_t>(m_listData.size())});
    // Ascending order puts head 0, when the table has it, at the front, where onSocialHead expects
    // it.
    std::stable_sort(m_listData.begin(), m_listData.end(),
                     [](const CHeadItemInfo& a, const CHeadItemInfo& b) { return a.m_byteIconNo < b.m_byteIconNo; });
    // New entries start unselected, so the dialog's current choice is marked again; with no dialog
    // open, none is marked.
    if (CPlayerHeadReplacement* dialog = CPlayerHeadReplacement::open()) setSelectHeadNoChange(dialog->chosen());
    m_bRefreshDraw = true;
}

void CHeadReplacementScroll::OnEnable() {
    rebuild();
}

void CHeadReplacementScroll::OnPostSetupItems() {
    // Must come before the loop, because Fill reads the entries to decide which heads to show.
    rebuild();
    for (const engine::Ref<engine::Object>& view : m_scrollOptimize->items()) {
        if (!view) continue;
        auto* row = view->getComponent<CHeadItemGroup>();
        // The view's name carries its row number. A view whose name is no number, or that has no
        // row component, is left out of m_rows, so Update does not refill it.
        const auto index = base::parseInt32(view->name());
        if (!row || !index) continue;
        m_rows.emplace_back(row);
        row->Fill(*this, *index);
    }
    // Listening starts before the pictures are requested, so none that is reported during a
    // request gets lost. The flag prevents a second registration and tells OnDestroy whether there
    // is one to remove.
    if (!m_bListening) {
        m_bListening = true;
        Login::CGetPlayerHeadSprite::_instance().AddEventLoadHeadEnd(
            Login::CGetPlayerHeadSprite::Listener::member(this, &CHeadReplacementScroll::onHead));
    }
    const core::CPlayerMgr& player = core::CPlayerMgr::instance();
    if (player._bFacebookLogin()) {
        // Head 0 of a social-network account is the account's own picture.
        m_bListeningSocial = true;
        Login::FbHeadMgr::_instance().AddGetHeadCallback(
            Login::FbHeadMgr::Listener::member(this, &CHeadReplacementScroll::onSocialHead));
        Login::FbHeadMgr::_instance().GetFbHead(player._sThirdPartyPictureID());
    }
    for (const CHeadItemInfo& entry : m_listData)
        Login::CGetPlayerHeadSprite::_instance().getHeadNo(entry.m_byteIconNo);
}

void CHeadReplacementScroll::onHead(core::SpritePtr sprite, uint8_t number) {
    // For such an account entry 0 belongs to onSocialHead; without this return the numbered
    // picture could replace the account's own.
    if (number == 0 && core::CPlayerMgr::instance()._bFacebookLogin()) return;
    for (CHeadItemInfo& entry : m_listData)
        if (entry.m_byteIconNo == number) {
            entry.m_spriteHead = std::move(sprite);
            break;
        }
    m_bRefreshDraw = true;
}

void CHeadReplacementScroll::onSocialHead(core::SpritePtr sprite, std::string pictureId) {
    // An answer for a picture id other than the player's current one is dropped, as is an empty
    // picture, which leaves the entry as it was.
    if (!sprite || m_listData.empty() || pictureId != core::CPlayerMgr::instance()._sThirdPartyPictureID()) return;
    m_listData.front().m_spriteHead = std::move(sprite);
    m_bRefreshDraw = true;
}

void CHeadReplacementScroll::setSelectHeadNoChange(uint8_t headNo) {
    // Every entry is rewritten, so the old mark goes as the new one is set; a number that is not
    // in the list leaves none marked.
    for (CHeadItemInfo& entry : m_listData) entry.m_bSelected = entry.m_byteIconNo == headNo;
    m_bRefreshDraw = true;
}

void CHeadReplacementScroll::OnupdateItem(int row, engine::Object* view) {
    if (auto* group = view ? view->getComponent<CHeadItemGroup>() : nullptr) group->Fill(*this, row);
}

void CHeadReplacementScroll::Update() {
    // However many pictures arrive between two updates, the rows are refilled once.
    if (!m_bRefreshDraw) return;
    m_bRefreshDraw = false;
    glm::vec2 size = transform().sizeDelta();
    // The height covers all rows, not just the views that exist: 14 heads make 3 rows, so three
    // times the item size.
    size.y = m_scrollOptimize->_fItemSize() * float(rowsOf(m_listData.size()));
    transform().setSizeDelta(size);
    // Each view is refilled with the row it last showed, so the scroll position stays as it is.
    for (const auto& row : m_rows)
        if (row) row->Fill(*this, row->m_iCurrentBarIdx);
}

void CHeadReplacementScroll::onPressed(const CHeadItemInfo& info, engine::Transform& at) {
    CPlayerHeadReplacement* dialog = CPlayerHeadReplacement::open();
    if (!dialog) return;
    // A locked head only brings up the tip; the choice and the selection frame stay unchanged.
    if (core::CPlayerMgr::instance()._ushortTotalStars() < info.m_iUnlockStar) {
        dialog->showLockTip(at, info.m_iUnlockStar);
        return;
    }
    // Pressing the head already chosen does nothing, so opening the dialog and pressing the
    // current head leaves confirm disabled.
    if (info.m_byteIconNo == dialog->chosen()) return;
    // Only flags inside the entries change here, so info, which refers to one of them, is still
    // valid on the next line.
    setSelectHeadNoChange(info.m_byteIconNo);
    dialog->choose(info.m_byteIconNo);
}

void CHeadReplacementScroll::OnDestroy() {
    m_listData.clear();
    if (m_bListening)
        Login::CGetPlayerHeadSprite::_instance().RemoveEventLoadHeadEnd(
            Login::CGetPlayerHeadSprite::Listener::member(this, &CHeadReplacementScroll::onHead));
    if (m_bListeningSocial)
        Login::FbHeadMgr::_instance().RemoveGetHeadCallback(
            Login::FbHeadMgr::Listener::member(this, &CHeadReplacementScroll::onSocialHead));
}

// ---- The dialog ----

void CPlayerHeadReplacement::describe(engine::Type<CPlayerHeadReplacement>& type) {
    type.required("m_scrollMgr", &CPlayerHeadReplacement::m_scrollMgr)
        .required("m_btnCancel", &CPlayerHeadReplacement::m_btnCancel)
        .required("m_btnConfirm", &CPlayerHeadReplacement::m_btnConfirm)
        .field("m_dialogView", &CPlayerHeadReplacement::m_dialogView)
        .required("m_lockTip", &CPlayerHeadReplacement::m_lockTip);
}

void CPlayerHeadReplacement::Awake() {
    m_headReplacement = this;
    // The choice starts as the player's present head, which is what the list marks through
    // chosen().
    m_byteLastHeadNo = core::CPlayerMgr::instance()._byteHeadNo();
    m_lockTip->object().setActive(false);
    if (!m_dialogView) m_dialogView = object().getComponentInParent<ui::CGenerallyDialogView>(true);
}

void CPlayerHeadReplacement::Start() {
    m_btnCancel->onClick().addListener(base::Callback<>(lifetime(), [this] {
        if (m_dialogView) m_dialogView->setCloseDialog();
    }));
    // Stays disabled until choose() records a pick.
    m_btnConfirm->setInteractable(false);
    m_btnConfirm->onClick().addListener(base::Callback<>::member(this, &CPlayerHeadReplacement::confirmChange));
    if (m_dialogView) m_dialogView->startShowDialog();
    core::AttributionMgr::SendEvent(kOpened);
    core::AttributionMgr::StartWatchEvent(kWatch);
}

void CPlayerHeadReplacement::Update() {
    if (m_lockTip->object().activeSelf() && engine::Input::pointerDown()) m_lockTip->object().setActive(false);
}

void CPlayerHeadReplacement::OnDestroy() {
    // Clears the shared reference only if it is still this dialog; one that goes after a newer one
    // has opened must not unregister the newer.
    if (m_headReplacement.get() == this) m_headReplacement = {};
}

void CPlayerHeadReplacement::choose(uint8_t headNo) {
    m_byteLastHeadNo = headNo;
    m_btnConfirm->setInteractable(true);
}

void CPlayerHeadReplacement::confirmChange() {
    ui::UILoading::ShowSimple();
    // Sends the pick and nothing more: the dialog stays open and the player's head stays the old
    // one until setChangHeadNo runs.
    flow::CClientToServer::sendMessage(base::Bytes{10, 16, m_byteLastHeadNo});
}

void CPlayerHeadReplacement::setChangHeadNo(uint8_t headNo) {
    core::CPlayerMgr::instance().set_byteHeadNo(headNo);
    // Ends the watch begun in Start.
    core::AttributionMgr::TrackWatchEvent(kWatch);
    core::AttributionMgr::EndWatchEvent(kWatch);
    if (CPlayerHeadReplacement* open = m_headReplacement.get())
        if (open->m_dialogView) open->m_dialogView->setCloseDialog();
}

void CPlayerHeadReplacement::showLockTip(engine::Transform& target, int stars) {
    engine::Transform& tip = m_lockTip->transform();
    engine::Object* parent = tip.object().parent();
    // The tip is placed in its parent's space, so the head's world position is converted first;
    // without a parent the world position serves directly. The offset is then applied in that
    // space: y = 40 becomes -70.
    glm::vec3 at = parent ? parent->transform().inverseTransformPoint(target.position()) : target.position();
    at.y -= kTipBelow;
    tip.setLocalPosition(at);
    m_lockTip->object().setActive(true);
    m_lockTip->setUnlockStarValue(stars);
}

}  // namespace Social

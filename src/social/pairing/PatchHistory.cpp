/*
 * Shows the list of past pairings in a window, with buttons to answer a day's questions, see its
 * result, invite the partner or open the partner's profile. Clicks travel outward from the row
 * through the scroll manager to the view, each layer passing on to the callback set by the one
 * above. Records travel the other way: SetPatchHistoryInfo hands them to the scroll manager, which
 * spreads them over a set of reused rows by item number. A row therefore stands for whichever
 * record was last set on it.
 */
#include "social/pairing/PatchHistory.h"

#include <algorithm>

#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/friends/CFriendsMgr.h"
#include "social/pairing/PatchView.h"
#include "social/pairing/PatchWidgets.h"
#include "social/profile/COtherPlayerData.h"
#include "ui/lists/UIScrollOptimize.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace PatchSystem {

namespace {
using namespace widgets;
// Sent ahead of the record number with each ask from this window, to mark it as coming from the
// history.
constexpr int kHistoryMode = PatchView::kHistoryAnswer;
constexpr float kWindowSeconds = 0.2f;
constexpr float kBackdropAlpha = 0.2f;

}  // namespace

// Awake and Set use m_btnAnswer and m_btnShowPatchValue without a null test, so these two must
// stay required.
void HistoryPanelItem::describe(engine::Type<HistoryPanelItem>& type) {
    type.required("m_uiDate", &HistoryPanelItem::m_uiDate)
        .field("m_uiLevel", &HistoryPanelItem::m_uiLevel)
        .field("m_uiMoney", &HistoryPanelItem::m_uiMoney)
        .field("m_tPlayerID", &HistoryPanelItem::m_tPlayerID)
        .field("m_tMatchValue", &HistoryPanelItem::m_tMatchValue)
        .field("m_btnHead", &HistoryPanelItem::m_btnHead)
        .required("m_btnAnswer", &HistoryPanelItem::m_btnAnswer)
        .required("m_btnShowPatchValue", &HistoryPanelItem::m_btnShowPatchValue)
        .field("m_btnSendFriendInvite", &HistoryPanelItem::m_btnSendFriendInvite);
}

// The handlers look up m_PatchHistoryInfo when clicked, so a reused row acts for the record it
// shows now. Before the first Set it is null and clicks do nothing.
void HistoryPanelItem::Awake() {
    onClick(*this, m_btnAnswer.get(), [this] {
        if (m_PatchHistoryInfo && m_AskQuestionEvent)
            m_AskQuestionEvent(m_PatchHistoryInfo->RecordNumber, m_iCurrentItemNo);
    });
    onClick(*this, m_btnShowPatchValue.get(), [this] {
        if (!m_PatchHistoryInfo) return;
        // The day's questions are asked as for answering, then again by the result view, whose ask is in force.
        if (m_AskQuestionEvent) m_AskQuestionEvent(m_PatchHistoryInfo->RecordNumber, m_iCurrentItemNo);
        if (m_ShowResult) m_ShowResult(m_PatchHistoryInfo);
    });
    onClick(*this, m_btnSendFriendInvite.get(), [this] {
        if (!m_PatchHistoryInfo) return;
        Social::CFriendsMgr::SendAddFriend(m_PatchHistoryInfo->PlayerInfo.m_PlayerInfo);
        // Blocks a second request from this row for now; the next Set decides afresh through
        // isIdCanAddFriend.
        m_btnSendFriendInvite->setInteractable(false);
    });
    onClick(*this, m_btnHead.get(), [this] {
        if (!m_PatchHistoryInfo) return;
        ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
        Social::COtherPlayerData::Show(m_PatchHistoryInfo->PlayerInfo.sID());
    });
    // Stays hidden until Set finds a record that both sides have answered.
    m_btnShowPatchValue->object().setActive(false);
}

void HistoryPanelItem::Set(const std::shared_ptr<PatchData::PatchRecordInfo>& record, int index) {
    m_iCurrentItemNo = index;
    m_PatchHistoryInfo = record;
    if (!record) {
        m_head.show(imageOf(m_btnHead.get()), nullptr, lifetime());
        return;
    }
    setText(m_uiDate.get(), PairPersonInfoView::dateText(record->Date));
    setText(m_tMatchValue.get(), "契合度：" + std::to_string(record->PatchValue) + "%");
    setText(m_tPlayerID.get(), record->PlayerInfo.sNickName());
    setText(m_uiLevel.get(), levelWords(record->PlayerInfo.NowLevel));
    setText(m_uiMoney.get(), coinWords(record->PlayerInfo.Money));
    // With both answered, the result button replaces the answer button. If the player has answered
    // and the partner has not (1 and 0), the answer button stays visible but cannot be pressed; if
    // the player has not answered, it can.
    const bool both = record->MeHasAnswer == 1 && record->PairHasAnswer == 1;
    m_btnAnswer->setInteractable(record->MeHasAnswer == 0);
    m_btnAnswer->object().setActive(!both);
    m_btnShowPatchValue->object().setActive(both);
    if (m_btnSendFriendInvite)
        m_btnSendFriendInvite->setInteractable(Social::CFriendsMgr::isIdCanAddFriend(record->PlayerInfo.sID()));
    m_head.show(imageOf(m_btnHead.get()), record->PlayerInfo.m_PlayerInfo, lifetime());
}

void HistoryScrollMgr::describe(engine::Type<HistoryScrollMgr>& type) {
    type.required("m_scrollOptimize", &HistoryScrollMgr::m_scrollOptimize)
        .field("m_objNoData", &HistoryScrollMgr::m_objNoData)
        .field("m_objHolder", &HistoryScrollMgr::m_objHolder);
}

void HistoryScrollMgr::wire(HistoryPanelItem& row) {
    row.m_AskQuestionEvent = [this](uint64_t record, int index) {
        // Remembered so that SendAnswerComplete knows which record the answer belongs to; the
        // event passed on carries the record number alone.
        m_NowIndex = index;
        if (m_AskQuestionEvent) m_AskQuestionEvent(record);
    };
    row.m_ShowResult = [this](const std::shared_ptr<PatchData::PatchRecordInfo>& record) {
        if (m_ShowResult) m_ShowResult(record);
    };
}

void HistoryScrollMgr::Init(std::vector<std::shared_ptr<PatchData::PatchRecordInfo>> records) {
    m_listItemInfo = std::move(records);
    m_scrollOptimize->Rewind();
    if (m_objNoData) m_objNoData->setActive(m_listItemInfo.empty());
    Refresh();
}

void HistoryScrollMgr::Refresh() {
    for (const auto& view : m_scrollOptimize->items()) {
        if (!view) continue;
        auto* row = view->getComponent<HistoryPanelItem>();
        if (!row) continue;
        // A negative number means the row has no place yet, so it is read from the object's name.
        // A name that is no number leaves -1, and OnupdateItem then hides the row.
        if (row->m_iCurrentItemNo < 0) row->m_iCurrentItemNo = base::parseInt32(view->name()).value_or(-1);
        OnupdateItem(row->m_iCurrentItemNo, view.get());
    }
    glm::vec2 size = m_scrollOptimize->transform().sizeDelta();
    // The content is made as tall as the whole list, though fewer rows may exist: 12 records at an
    // item size of 80 give 960. A negative item size counts as 0.
    size.y = std::max(m_scrollOptimize->_fItemSize(), 0.0f) * static_cast<float>(m_listItemInfo.size());
    m_scrollOptimize->transform().setSizeDelta(size);
}

void HistoryScrollMgr::OnPostSetupItems() {
    for (const auto& view : m_scrollOptimize->items())
        if (view)
            if (auto* row = view->getComponent<HistoryPanelItem>()) {
                // Callbacks are assigned, not added, so a repeated setup does not make a click
                // fire twice.
                wire(*row);
                row->m_iCurrentItemNo = base::parseInt32(view->name()).value_or(-1);
            }
    Refresh();
}

// A row outside the list is hidden but keeps its number, so a longer list brings it back. Row 7 is
// hidden for 5 records and shows record 7 again after Init with 10.
void HistoryScrollMgr::OnupdateItem(int index, engine::Object* view) {
    if (!view) return;
    auto* row = view->getComponent<HistoryPanelItem>();
    const bool inList = index >= 0 && index < static_cast<int>(m_listItemInfo.size());
    view->setActive(inList);
    if (!row) return;
    if (inList)
        row->Set(m_listItemInfo[static_cast<size_t>(index)], index);
    else
        row->m_iCurrentItemNo = index;
}

void HistoryScrollMgr::Open() {
    if (m_objHolder) m_objHolder->setActive(true);
    if (m_objNoData) m_objNoData->setActive(false);
}

void HistoryScrollMgr::Close() {
    if (m_objHolder) m_objHolder->setActive(false);
    if (m_objNoData) m_objNoData->setActive(true);
}

void HistoryScrollMgr::SendAnswerComplete() {
    // The range test covers a list that has become shorter since the ask. The records are shared
    // pointers, so the mark is also seen by whoever else holds this record, and no new history
    // answer is needed to update the row.
    if (m_NowIndex >= 0 && m_NowIndex < static_cast<int>(m_listItemInfo.size()))
        m_listItemInfo[static_cast<size_t>(m_NowIndex)]->MeHasAnswer = 1;
    Refresh();
}

void PatchHistoryView::describe(engine::Type<PatchHistoryView>& type) {
    type.base<ui::WindowAniMgr>()
        .required("m_HistoryScrollMgr", &PatchHistoryView::m_HistoryScrollMgr)
        .field("m_goHistoryTip", &PatchHistoryView::m_goHistoryTip)
        .required("m_objWindow", &PatchHistoryView::m_objWindow)
        .required("m_btnPatchHistory", &PatchHistoryView::m_btnPatchHistory)
        .field("m_btnClose", &PatchHistoryView::m_btnClose);
}

// Runs once; a second pass would add the button listeners again. The scroll manager's callbacks
// check the view's own at call time, so those may be set after Init.
void PatchHistoryView::Init() {
    if (m_bInit) return;
    m_bInit = true;
    onClick(*this, m_btnClose.get(), [this] { Close(); });
    onClick(*this, m_btnPatchHistory.get(), [this] { Open(); });
    m_HistoryScrollMgr->m_AskQuestionEvent = [this](uint64_t record) {
        if (m_AskQuestionEvent) m_AskQuestionEvent(kHistoryMode, record);
    };
    m_HistoryScrollMgr->m_ShowResult = [this](const std::shared_ptr<PatchData::PatchRecordInfo>& record) {
        if (m_ShowResult) m_ShowResult(record);
    };
    if (m_goHistoryTip) m_goHistoryTip->setActive(false);
    m_objWindow->setActive(false);
}

void PatchHistoryView::SetPatchHistoryInfo(const std::vector<std::shared_ptr<PatchData::PatchRecordInfo>>& records) {
    m_HistoryScrollMgr->Init(records);
    // The tip lights up when at least one record lacks the player's own answer; the partner's
    // answer does not count. An empty list turns it off.
    const bool unanswered =
        std::any_of(records.begin(), records.end(), [](const auto& r) { return r->MeHasAnswer == 0; });
    if (m_goHistoryTip) m_goHistoryTip->setActive(unanswered);
    m_HistoryScrollMgr->Open();
}

void PatchHistoryView::Open() {
    if (m_AskPatchHistoryEvent) m_AskPatchHistoryEvent();
    // Opening the window counts as having seen the tip; the next SetPatchHistoryInfo works it out
    // again.
    if (m_goHistoryTip) m_goHistoryTip->setActive(false);
    m_objWindow->setActive(true);
    // Keeps the holder of the list off until SetPatchHistoryInfo or SendAnswerComplete opens it.
    m_HistoryScrollMgr->Close();
    // Set before OpenWindow so that the panel does not start at the scale left from last time.
    m_tPanel->setLocalScale(glm::vec3(0.0f));
    OpenWindow(kWindowSeconds, engine::Ease::OutQuad, false, kBackdropAlpha, nullptr);
}

void PatchHistoryView::Close() {
    // Closing a window that is already hidden does nothing, so no closing animation starts for it.
    if (!m_objWindow->activeSelf()) return;
    // The window is switched off when the animation reports its end, not before, or the animation
    // would not be seen. The callback holds its own reference to the window instead of the view,
    // and tests it because the window may be gone by then.
    CloseWindow(kWindowSeconds, engine::Ease::InQuad, true, 0.0f, [window = m_objWindow] {
        if (window) window->setActive(false);
    });
}

void PatchHistoryView::CloseHistoryBtn() {
    m_btnPatchHistory->setInteractable(false);
}

// Marks the record first and then shows the list, so the row appears with its new button state.
void PatchHistoryView::SendAnswerComplete() {
    m_HistoryScrollMgr->SendAnswerComplete();
    m_HistoryScrollMgr->Open();
}

}  // namespace PatchSystem

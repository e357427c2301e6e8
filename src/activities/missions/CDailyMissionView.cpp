/*
 * Draws the daily task page from a snapshot of the mission data. The page hands the tasks to a
 * recycling list, the list keeps a copy and binds each row to one data index, and the row fills
 * its widgets from the task at that index. A click on a row's button travels back up through the
 * list to the function given to initView. Rows must be set up by OnPostSetupItems before a refresh
 * can draw them; until then the list only stores its data.
 */
#include "activities/missions/CDailyMissionView.h"

#include "activities/missions/CRewardItemMgr.h"
#include "base/Log.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/lists/UIScrollOptimize.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Mission {

// ---- Icons ----

void CDailyMissionIconSet::describe(engine::Type<CDailyMissionIconSet>& type) {
    // m_sicIconSet is not registered, because Awake builds it from these two arrays.
    type.field("m_aryIconType", &CDailyMissionIconSet::m_aryIconType)
        .field("m_aryIconSprite", &CDailyMissionIconSet::m_aryIconSprite);
}

// Pairs the two arrays by position and stops at the shorter one: with three types and two
// pictures, the third type has no icon. If a type is listed twice, emplace keeps its first
// picture.
void CDailyMissionIconSet::Awake() {
    m_sicIconSet.clear();
    for (size_t i = 0; i < m_aryIconType.size() && i < m_aryIconSprite.size(); ++i)
        m_sicIconSet.emplace(m_aryIconType[i], m_aryIconSprite[i]);
}

std::shared_ptr<engine::gfx::Sprite> CDailyMissionIconSet::getMissionIcon(int _iMissionTypeNum) {
    // A find, not operator[], so that asking for an unknown type does not add an empty entry to
    // the map.
    const auto found = m_sicIconSet.find(_iMissionTypeNum);
    return found == m_sicIconSet.end() ? nullptr : found->second.shared();
}

// ---- Progress bar ----

void CDailyMissionProgressBar::describe(engine::Type<CDailyMissionProgressBar>& type) {
    type.field("m_imgProgressBar", &CDailyMissionProgressBar::m_imgProgressBar)
        .field("m_charGenerator", &CDailyMissionProgressBar::m_charGenerator);
}

// Shows an empty bar without text. This is not the same as setBarValue(0, 0), which shows a full
// one.
void CDailyMissionProgressBar::init() {
    if (engine::Image* fill = m_imgProgressBar.get()) fill->setFillAmount(0);
    if (UITools::UIModifiedCharGenerator* text = m_charGenerator.get()) text->ShowWords("");
}

// Turns progress into a fill from 0 to 1 and a text: 3 of 12 gives 0.25 and "3/12". Progress
// beyond the target is logged and cut to it, so 7 of 5 is shown as 5 of 5.
void CDailyMissionProgressBar::setBarValue(uint32_t _iNowValue, uint32_t _iMaxValue) {
    if (_iNowValue > _iMaxValue) {
        base::log::info("_iNowValue or _iMaxValue has something wrong!");
        _iNowValue = _iMaxValue;
    }
    // These defaults stand when the target is 0: the bar is full and reads "1/1", and the division
    // below is skipped.
    float fill = 1;
    std::string text = "1/1";
    if (_iMaxValue > 0) {
        fill = static_cast<float>(_iNowValue) / static_cast<float>(_iMaxValue);
        text = base::formatNumber(static_cast<uint64_t>(_iNowValue), "N0") + "/" +
               base::formatNumber(static_cast<uint64_t>(_iMaxValue), "N0");
    }
    if (engine::Image* bar = m_imgProgressBar.get()) bar->setFillAmount(fill);
    if (UITools::UIModifiedCharGenerator* digits = m_charGenerator.get()) digits->ShowWords(text);
}

// ---- A row ----

void CDailyMissionItemView::describe(engine::Type<CDailyMissionItemView>& type) {
    // m_IconSet is left out here because the list supplies it at run time through initItemView.
    type.field("m_imgMissionIcon", &CDailyMissionItemView::m_imgMissionIcon)
        .field("m_textMissionSummary", &CDailyMissionItemView::m_textMissionSummary)
        .field("m_rewardItemMgr", &CDailyMissionItemView::m_rewardItemMgr)
        .field("m_progressBar", &CDailyMissionItemView::m_progressBar)
        .required("m_btnCollect", &CDailyMissionItemView::m_btnCollect)
        .field("m_goCompleteMask", &CDailyMissionItemView::m_goCompleteMask);
}

// The click listener is added here and not in setDailyItemVIew, which runs again each time the row
// is reused for another task.
void CDailyMissionItemView::initItemView(CDailyMissionIconSet* _IconSet) {
    m_IconSet = _IconSet;
    clearItemView();
    if (engine::Button* button = m_btnCollect.get())
        button->onClick().addListener(base::Callback<>::member(this, &CDailyMissionItemView::onClickCollect));
}

// Blanks the widgets only; the row's data index and its active state stay as they are.
void CDailyMissionItemView::clearItemView() {
    if (engine::Image* icon = m_imgMissionIcon.get()) icon->setEnabled(false);
    if (engine::Text* text = m_textMissionSummary.get()) text->setText("");
    if (CRewardItemMgr* rewards = m_rewardItemMgr.get()) rewards->clearRewardItem();
    if (CDailyMissionProgressBar* bar = m_progressBar.get()) bar->init();
    if (engine::Button* button = m_btnCollect.get()) button->setInteractable(false);
    if (engine::Object* mask = m_goCompleteMask.get()) mask->setActive(false);
}

void CDailyMissionItemView::setDailyItemVIew(int _iItemDataIndex, const CDailyMissionItemData* shown) {
    // Stored before the null test, since updateMissionView later asks a hidden row for this index.
    m_iItemDataIndex = _iItemDataIndex;
    object().setActive(shown != nullptr);
    // A hidden row keeps its old widget contents; they are overwritten when a task is shown in it
    // again.
    if (!shown) return;
    const CDailyMissionItemData& task = *shown;
    if (engine::Image* icon = m_imgMissionIcon.get()) {
        std::shared_ptr<engine::gfx::Sprite> picture =
            m_IconSet ? m_IconSet->getMissionIcon(task.iMissionTypeNum) : nullptr;
        // Without a picture the image is switched off, otherwise a reused row would still show the
        // previous task's icon.
        if (picture) icon->setSprite(picture);
        icon->setEnabled(picture != nullptr);
    }
    if (engine::Text* text = m_textMissionSummary.get()) text->setText(task.sMissionSummary);
    if (CRewardItemMgr* rewards = m_rewardItemMgr.get())
        rewards->setRewardItem({task.aryRewardItem.begin(), task.aryRewardItem.end()});
    if (CDailyMissionProgressBar* bar = m_progressBar.get()) bar->setBarValue(task.iNowProgress, task.iTargetProgress);
    // REACHED enables the button and RECEIVED shows the mask; with another status the row has
    // neither. Both are set on each call, so nothing carries over from the row's previous task.
    const bool reached = task.eMissionStatus == EMissionStatus::REACHED;
    if (engine::Button* button = m_btnCollect.get()) button->setInteractable(reached);
    if (engine::Object* mask = m_goCompleteMask.get()) mask->setActive(task.eMissionStatus == EMissionStatus::RECEIVED);
}

// Reports the row's data index, not a mission id; CMissionMgr looks up the id when it sends the
// claim.
void CDailyMissionItemView::onClickCollect() {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    if (!m_uaBtnCallback) return;
    engine::Button* button = m_btnCollect.get();
    // Switched off before the callback so that a second tap does not claim again; the next redraw
    // decides whether it comes back on.
    if (button) button->setInteractable(false);
    // The object passed on is where the reward animation starts; the row itself stands in if there
    // is no button.
    m_uaBtnCallback(m_iItemDataIndex, button ? &button->object() : &object());
}

// ---- The list ----

void CDailyMissionScrollView::describe(engine::Type<CDailyMissionScrollView>& type) {
    type.field("m_missionIconSet", &CDailyMissionScrollView::m_missionIconSet)
        .field("m_rectTransform", &CDailyMissionScrollView::m_rectTransform)
        .field("m_scrollOptimize", &CDailyMissionScrollView::m_scrollOptimize);
}

namespace {
// Binds a row to an index and hides it when the index is outside the data: with five tasks, 4 is
// shown while 5 and -1 are hidden. The sign is tested before the cast, which would turn -1 into a
// huge number.
void show(CDailyMissionItemView& row, int index, const std::vector<CDailyMissionItemData>& data) {
    // A row past the data keeps its index, so that it shows again once the data grows.
    const bool inside = index >= 0 && static_cast<size_t>(index) < data.size();
    row.setDailyItemVIew(index, inside ? &data[static_cast<size_t>(index)] : nullptr);
}
}  // namespace

// Prepares the rows once the list has created them. Each object's name holds its first data index,
// so the one named "3" shows the fourth task; objects with another kind of name or without a row
// component are skipped.
void CDailyMissionScrollView::OnPostSetupItems() {
    if (!m_scrollOptimize) m_scrollOptimize = getComponent<UITools::UIScrollOptimize>();
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    if (!list) return;
    for (const engine::Ref<engine::Object>& item : list->items()) {
        auto* row = item ? item->getComponent<CDailyMissionItemView>() : nullptr;
        const auto index = item ? base::parseInt32(item->name()) : std::nullopt;
        if (!row || !index) continue;
        row->initItemView(m_missionIconSet.get());
        // Looks up the list's callback at the time of the click, so setCollectCallback may be
        // called before or after this set-up.
        row->setBtnCollectCallback([this](int at, engine::Object* button) {
            if (m_uaOnCollectBtnClick) m_uaOnCollectBtnClick(at, button);
        });
        show(*row, *index, m_aryItemData);
    }
    setContentHeight(m_aryItemData.size());
    // Scrolls back to the top and leaves the horizontal position alone.
    if (engine::Transform* content = m_rectTransform.get())
        content->setAnchoredPosition({content->anchoredPosition().x, 0});
    // Set last, and not reached when there is no scroll list, so updateMissionView stays idle
    // until the rows are ready.
    m_bInitScrollView = true;
}

void CDailyMissionScrollView::OnupdateItem(int itemCount, engine::Object* obj) {
    if (auto* row = obj ? obj->getComponent<CDailyMissionItemView>() : nullptr) show(*row, itemCount, m_aryItemData);
}

// Only replaces the stored tasks, with null counting as an empty list; updateMissionView must
// follow to redraw the rows.
void CDailyMissionScrollView::updateItemData(const std::vector<CDailyMissionItemData>* _aryItemData) {
    m_aryItemData = _aryItemData ? *_aryItemData : std::vector<CDailyMissionItemData>{};
}

void CDailyMissionScrollView::updateMissionView() {
    // Nothing is lost by returning early: OnPostSetupItems draws whatever data is stored by then.
    if (!m_bInitScrollView) return;
    if (UITools::UIScrollOptimize* list = m_scrollOptimize.get())
        for (const engine::Ref<engine::Object>& item : list->items())
            if (auto* row = item ? item->getComponent<CDailyMissionItemView>() : nullptr)
                show(*row, row->iDataIndex(), m_aryItemData);
    setContentHeight(m_aryItemData.size());
}

// Locking shrinks the content to no height but keeps the tasks, so unlocking can work the height
// out again from their count.
void CDailyMissionScrollView::lockMissionPage(bool _bLock) {
    setContentHeight(_bLock ? 0 : m_aryItemData.size());
}

void CDailyMissionScrollView::setContentHeight(size_t rows) {
    engine::Transform* content = m_rectTransform ? m_rectTransform.get() : &transform();
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    const float step = list ? list->_fItemSize() : 0;
    // An item size of 120 with five rows gives 600. A missing list or a negative size gives 0, and
    // the width is kept.
    content->setSizeDelta({content->sizeDelta().x, std::max(0.0f, step) * static_cast<float>(rows)});
}

// ---- The page ----

void CDailyMissionView::describe(engine::Type<CDailyMissionView>& type) {
    type.required("m_dailyScrollView", &CDailyMissionView::m_dailyScrollView)
        .field("m_goLockPage", &CDailyMissionView::m_goLockPage)
        .field("m_scrollRect", &CDailyMissionView::m_scrollRect);
}

// The first opening registers the page with CMissionMgr, which calls initView in return; before
// that there is no load callback to run. Later openings run the callback instead.
void CDailyMissionView::setPageState(bool _bPageOn) {
    object().setActive(_bPageOn);
    if (!_bPageOn) return;
    if (m_bFirstOpen) {
        m_bFirstOpen = false;
        CMissionMgr::Instance().onDailyMissionViewInit(*this);
        return;
    }
    if (m_uaPageLoadCallback) m_uaPageLoadCallback(CMissionMgr::EMissionPage::DAILY);
}

void CDailyMissionView::initView(std::function<void(CMissionMgr::EMissionPage)> _uaPageLoadCallback,
                                 std::function<void(int, engine::Object*)> _uaCollectCallback) {
    m_uaPageLoadCallback = std::move(_uaPageLoadCallback);
    if (CDailyMissionScrollView* list = m_dailyScrollView.get())
        list->setCollectCallback(std::move(_uaCollectCallback));
}

// Null leaves the page as it was.
void CDailyMissionView::updateDailyMissionView(const CDailyMissionData* data) {
    if (!data) return;
    CDailyMissionScrollView* list = m_dailyScrollView.get();
    if (list) {
        list->object().setActive(true);
        list->updateItemData(&data->listDailyItemData);
        list->updateMissionView();
    }
    if (engine::Object* locked = m_goLockPage.get()) locked->setActive(data->bMissionLock);
    // Must come after updateMissionView, which sets the full content height and would undo the
    // collapse of a locked page.
    if (list) list->lockMissionPage(data->bMissionLock);
}

void CDailyMissionView::lockScrollRect(bool _bLock) {
    if (engine::ScrollRect* scroll = m_scrollRect.get()) scroll->setEnabled(!_bLock);
}

}  // namespace Mission

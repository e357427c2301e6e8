/*
 * Keeps one reward record per type and draws the records as slots, and looks after the box's title
 * picture. Setting or clearing records touches no view: updateReward is the step that turns them
 * into amounts and shown or hidden slots, so it has to run after a change.
 */
#include "activities/rewardbox/RewardContent.h"

#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace UIRewardBox {

void CRewardItem::describe(engine::Type<CRewardItem>& type) {
    type.required("m_textItemValue", &CRewardItem::m_textItemValue)
        .field("m_rtfItemValue", &CRewardItem::m_rtfItemValue);
}

void CRewardItem::init(const std::string& sItemValue) {
    UITools::UIModifiedCharGenerator* text = m_textItemValue.get();
    if (!text) return;
    text->ShowWords(sItemValue);
    // The width is read after ShowWords so that it fits the new words; the height stays as it was.
    if (engine::Transform* rect = m_rtfItemValue.get())
        rect->setSizeDelta({static_cast<float>(text->GetTextWidth()), rect->sizeDelta().y});
}

void CRewardItem::setDisplay(bool bDisplay) {
    object().setActive(bDisplay);
}

void CRewardContent::describe(engine::Type<CRewardContent>& type) {
    type.field("m_aryRewardItem", &CRewardContent::m_aryRewardItem);
}

void CRewardContent::setContentItems(const Slots& items) {
    // Empty entries are skipped, so an older record of that type survives unless clearContentItem
    // ran first.
    for (const auto& item : items)
        if (item) setContentItem(*item);
}

void CRewardContent::setContentItem(const SRewardItem& item) {
    // The type is the index and the record is replaced, not summed: type 2 lands in the third
    // slot, while 3 fails the range check and is dropped.
    const auto slot = static_cast<size_t>(item.type);
    if (slot < m_aryRewardItemData.size()) m_aryRewardItemData[slot] = item;
}

void CRewardContent::clearContentItem() {
    m_aryRewardItemData = {};
}

void CRewardContent::updateReward() {
    for (size_t i = 0; i < m_aryRewardItemData.size(); ++i) {
        CRewardItem* view = i < m_aryRewardItem.size() ? m_aryRewardItem[i].get() : nullptr;
        if (!view) continue;
        const auto& record = m_aryRewardItemData[i];
        if (!record || record->value == 0) {
            view->setDisplay(false);
            continue;
        }
        view->init(base::formatNumber(static_cast<uint64_t>(record->value), "N0"));
        view->setDisplay(true);
    }
}

void CRewardContent::setActive(bool bActive) {
    object().setActive(bActive);
}

void CTitleTypeMgr::describe(engine::Type<CTitleTypeMgr>& type) {
    type.field("m_sprTitle", &CTitleTypeMgr::m_sprTitle)
        .field("m_imgTitle", &CTitleTypeMgr::m_imgTitle)
        .field("m_eTitleType", &CTitleTypeMgr::m_eTitleType);
}

void CTitleTypeMgr::setTitleType(ETitleType eTitleType) {
    engine::Image* image = m_imgTitle.get();
    // Handled before the equality test: the stored type starts as NULL_TITLE, so returning early
    // there would leave an initially enabled image visible.
    if (eTitleType == ETitleType::NULL_TITLE) {
        if (image) image->setEnabled(false);
        m_eTitleType = ETitleType::NULL_TITLE;
        return;
    }
    if (eTitleType == m_eTitleType) return;
    if (image && !m_sprTitle.empty()) {
        image->setSprite(m_sprTitle.front().shared());
        image->setEnabled(true);
        image->setNativeSize();
    }
    m_eTitleType = eTitleType;
}

}  // namespace UIRewardBox

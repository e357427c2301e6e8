/*
 * Fills a row of reward cells from a list, cloning cells from a template when the list outgrows
 * the row and hiding those it doesn't need. Cell i stands for list entry i, and cells are kept for
 * reuse, so the row can grow but never shrinks. Each cell works out its own width from its picture
 * and text, after which a layout group places the cells and is switched off again.
 */
#include "activities/missions/CRewardItemMgr.h"

#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Mission {

namespace {
constexpr float kCellGap = 8;
}

void CRewardItemView::describe(engine::Type<CRewardItemView>& type) {
    type.field("m_ImgReward", &CRewardItemView::m_ImgReward)
        .field("m_textValue", &CRewardItemView::m_textValue)
        .field("m_rtfTestValue", &CRewardItemView::m_rtfTestValue)
        .field("m_rtfRewardItem", &CRewardItemView::m_rtfRewardItem);
}

void CRewardItemView::setReward(const engine::AssetRef<engine::gfx::Sprite>& _sprItemIcon, uint32_t _iValue) {
    if (engine::Image* image = m_ImgReward.get()) image->setSprite(_sprItemIcon.shared());
    if (UITools::UIModifiedCharGenerator* text = m_textValue.get())
        text->ShowWords(base::formatNumber(static_cast<uint64_t>(_iValue), "n0"));
    // The width depends on the text just set, so the cell is measured last.
    reSize();
}

void CRewardItemView::setItemOn(bool _bActive) {
    object().setActive(_bActive);
}

// Switches only the picture and text components, while setItemOn switches the whole cell object.
void CRewardItemView::setDisplay(bool _bDisplay) {
    if (engine::Image* image = m_ImgReward.get()) image->setEnabled(_bDisplay);
    if (UITools::UIModifiedCharGenerator* text = m_textValue.get()) text->setEnabled(_bDisplay);
}

// The width is the picture, the gap and the scaled text: a picture of 40 and a text of 50 at scale
// 0.5 give 40 + 8 + 25 = 73. The height is kept. Without m_rtfRewardItem the component's own
// transform is resized.
void CRewardItemView::reSize() {
    engine::Transform* cell = m_rtfRewardItem ? m_rtfRewardItem.get() : &transform();
    float width = 0;
    if (engine::Image* image = m_ImgReward.get()) width += image->transform().sizeDelta().x;
    if (UITools::UIModifiedCharGenerator* text = m_textValue.get()) {
        const float scale = text->transform().localScale().x;
        width += kCellGap + text->GetTextWidth() * scale;
        // The text's box takes the unscaled width; the scale counts only towards the cell's total.
        if (engine::Transform* box = m_rtfTestValue.get())
            box->setSizeDelta({text->GetTextWidth(), box->sizeDelta().y});
    }
    cell->setSizeDelta({width, cell->sizeDelta().y});
}

void CRewardItemMgr::describe(engine::Type<CRewardItemMgr>& type) {
    type.field("m_templateRewardItem", &CRewardItemMgr::m_templateRewardItem)
        .field("m_sprRewarCoin", &CRewardItemMgr::m_sprRewarCoin)
        .field("m_sprRewarDiamond", &CRewardItemMgr::m_sprRewarDiamond)
        .field("m_layoutGroup", &CRewardItemMgr::m_layoutGroup)
        .field("m_canvasGroup", &CRewardItemMgr::m_canvasGroup);
}

void CRewardItemMgr::setRewardItem(const std::vector<CRewardItem>& _aryRewardItem) {
    engine::Object* prototype = m_templateRewardItem.get();
    // Each pass adds one entry, so the loop ends once the row is as long as the list. The number
    // of existing cells is the name's suffix: a template named Cell gives Cell0, then Cell1.
    while (prototype && m_listRewardItemView.size() < _aryRewardItem.size()) {
        engine::Object& made = world().clone(*prototype, &object());
        made.setName(prototype->name() + std::to_string(m_listRewardItemView.size()));
        m_listRewardItemView.emplace_back(made.getComponent<CRewardItemView>());
    }
    for (size_t i = 0; i < m_listRewardItemView.size(); ++i) {
        CRewardItemView* cell = m_listRewardItemView[i].get();
        if (!cell) continue;
        // Cells past the end of the list are hidden, as are entries with no amount or no type.
        // Coins 0 and diamonds 5 hide cell 0 and show cell 1.
        const bool shown = i < _aryRewardItem.size() && _aryRewardItem[i].m_iItemValue > 0 &&
                           _aryRewardItem[i].m_eItemType != EItemType::NULL_TYPE;
        cell->setItemOn(shown);
        if (!shown) continue;
        cell->setDisplay(true);
        // Entries of NULL_TYPE were skipped above, so what is not a diamond here is a coin.
        cell->setReward(_aryRewardItem[i].m_eItemType == EItemType::DIAMOND ? m_sprRewarDiamond : m_sprRewarCoin,
                        _aryRewardItem[i].m_iItemValue);
    }
    // The layout places the cells once, in this frame, and stays off so that the cells' own sizes hold.
    if (engine::HorizontalLayoutGroup* layout = m_layoutGroup.get()) {
        layout->setEnabled(true);
        // The call below runs later, when the row may be gone; the reference lets it notice that.
        engine::Ref<engine::HorizontalLayoutGroup> held(layout);
        invoke(
            [held] {
                if (held) held->setEnabled(false);
            },
            0);
    }
    // Made opaque only after the cells have been filled.
    if (engine::CanvasGroup* group = m_canvasGroup.get()) group->setAlpha(1);
}

void CRewardItemMgr::clearRewardItem() {
    // The cells are hidden, not destroyed, and the next setRewardItem uses them again.
    for (const engine::Ref<CRewardItemView>& cell : m_listRewardItemView)
        if (cell) cell->setItemOn(false);
}

int CRewardItemMgr::shownCells() const {
    int shown = 0;
    // Counts the active flag that setItemOn writes and skips entries without a cell.
    for (const engine::Ref<CRewardItemView>& cell : m_listRewardItemView)
        if (cell && cell->object().activeSelf()) ++shown;
    return shown;
}

}  // namespace Mission

#include "ui/lists/CScrollingMenu_OLD.h"

#include <functional>

#include "base/Log.h"
#include "engine/scene/Type.h"
#include "engine/ui/ScrollRect.h"

namespace UITools {

void CScrollingMenu_OLD::describe(engine::Type<CScrollingMenu_OLD>& type) {
    type.base<ScrollingMenuRing>();
}

glm::vec2 CScrollingMenu_OLD::getItemPosition(int iDataIdx) {
    if (iDataIdx < 0) return {0, 0};
    if (size_t(iDataIdx) >= m_v2ItemPosition.size()) {
        size_t length = std::max<size_t>(m_v2ItemPosition.size(), 1);
        while (length <= size_t(iDataIdx)) length *= 2;
        m_v2ItemPosition.resize(length);
    }
    auto& slot = m_v2ItemPosition[size_t(iDataIdx)];
    if (!slot) {
        const float s = float(iDataIdx) * m_fMenuItemSize;
        slot = glm::vec2(s * float(m_iNx), -s * float(m_iNy));
    }
    return *slot;
}

void CScrollingMenu_OLD::resetTopAndBottomLines() {
    m_fTopLine = 0;
    m_fBottomLine = -m_fMenuItemSize * float(m_iItemNum);
}

void CScrollingMenu_OLD::reSizeContent() {
    engine::ScrollRect* scroll = m_scrollRect.get();
    if (scroll) scroll->setEnabled(false);
    m_fContentSize = m_fMenuItemSize * float(getMenuListCount());
    setContentLength(m_fContentSize);
    if (scroll) scroll->setEnabled(true);
}

void CScrollingMenu_OLD::noteRemovalAtEnd() {
    base::log::info("拉到最底的狀況");
}

void CScrollingMenu_OLD::setInitMenuData(std::shared_ptr<DataList> objListItemData, UnityAction uaCallback) {
    loadData(std::move(objListItemData), std::move(uaCallback));
}

void CScrollingMenu_OLD::updateIttemData(int itemIndex, MenuData data) {
    if (!m_objListItemData || itemIndex < 0 || itemIndex >= getMenuListCount()) return;
    (*m_objListItemData)[size_t(itemIndex)] = std::move(data);
    if (AMenuItem* view = viewOf(itemIndex)) bind(*view, itemIndex);
}

void CScrollingMenu_OLD::ghostMove(int target, int distance, bool up, const MenuData& moved, const UnityAction& step) {
    AMenuItem* waiting = viewOf(target);
    AMenuItem* ghost = m_aniHighestItem.get();
    if (!waiting || !ghost) return step();
    waiting->updateItemView(moved);
    waiting->setDisplay(false);
    ghost->updateItemView(moved);
    ghost->setDisplay(true);
    engine::Ref<AMenuItem> waitingRef(waiting), ghostRef(ghost);
    UnityAction landed = [waitingRef, ghostRef, step] {
        if (AMenuItem* w = waitingRef.get()) w->setDisplay(true);
        if (AMenuItem* g = ghostRef.get()) g->setDisplay(false);
        step();
    };
    if (up) {
        ghost->showMoveUp(getItemPosition(target), distance, 0, landed);
    } else {
        ghost->showMoveDown(getItemPosition(target), distance, 0, landed);
    }
}

void CScrollingMenu_OLD::moveItemUp(int itemIndex, int iMoveStep, UnityAction uaCallback) {
    Busy busy(*this);
    beginOperation(std::move(uaCallback));
    const int count = getMenuListCount();
    if (itemIndex < iMoveStep || itemIndex >= count) return complete();
    if (itemIndex < m_iTopDataIdx - iMoveStep || itemIndex > m_iBottomDataIdx + iMoveStep) return complete();
    const int target = itemIndex - iMoveStep;
    const MenuData moved = (*m_objListItemData)[size_t(itemIndex)];

    std::vector<std::function<void(const UnityAction&)>> moves;
    if (target >= m_iTopDataIdx && target <= m_iBottomDataIdx)
        moves.push_back([=, this](const UnityAction& step) { ghostMove(target, iMoveStep, true, moved, step); });
    for (int k = std::max(target + 1, m_iTopDataIdx); k <= std::min(itemIndex, m_iBottomDataIdx); ++k) {
        moves.push_back([=, this](const UnityAction& step) {
            AMenuItem* view = viewOf(k);
            if (!view) return step();
            bind(*view, k);
            view->showMoveDown(getItemPosition(k), 1, 0, step);
        });
    }
    m_objListItemData->erase(m_objListItemData->begin() + itemIndex);
    m_objListItemData->insert(m_objListItemData->begin() + target, moved);
    if (moves.empty()) return complete();
    // The moves bind the list as it is after the reorder: each view shows the item that now has its index.
    const UnityAction step = counter(int(moves.size()));
    for (auto& move : moves) move(step);
}

void CScrollingMenu_OLD::moveItemDown(int itemIndex, int iMoveStep, UnityAction uaCallback) {
    Busy busy(*this);
    beginOperation(std::move(uaCallback));
    const int count = getMenuListCount();
    if (itemIndex < 0 || itemIndex >= count - iMoveStep) return complete();
    if (itemIndex < m_iTopDataIdx - iMoveStep || itemIndex > m_iBottomDataIdx + iMoveStep) return complete();
    const int target = itemIndex + iMoveStep;
    const MenuData moved = (*m_objListItemData)[size_t(itemIndex)];

    std::vector<std::function<void(const UnityAction&)>> moves;
    for (int k = std::max(itemIndex, m_iTopDataIdx); k <= std::min(target - 1, m_iBottomDataIdx); ++k) {
        moves.push_back([=, this](const UnityAction& step) {
            AMenuItem* view = viewOf(k);
            if (!view) return step();
            bind(*view, k);
            view->showMoveUp(getItemPosition(k), 1, 0, step);
        });
    }
    if (target >= m_iTopDataIdx && target <= m_iBottomDataIdx)
        moves.push_back([=, this](const UnityAction& step) { ghostMove(target, iMoveStep, false, moved, step); });
    m_objListItemData->erase(m_objListItemData->begin() + itemIndex);
    m_objListItemData->insert(m_objListItemData->begin() + target, moved);
    if (moves.empty()) return complete();
    const UnityAction step = counter(int(moves.size()));
    for (auto& move : moves) move(step);
}

}  // namespace UITools

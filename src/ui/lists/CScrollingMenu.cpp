#include "ui/lists/CScrollingMenu.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/scene/Type.h"
#include "engine/ui/ScrollRect.h"

namespace UITools {

void CScrollingMenu::describe(engine::Type<CScrollingMenu>& type) {
    type.base<ScrollingMenuRing>();
}

float CScrollingMenu::itemSize(int i) {
    AMenuItem* measure = m_aniLowestItem.get();
    if (!measure || !m_objListItemData || i < 0 || i >= getMenuListCount()) return 0;
    return measure->GetItemSize((*m_objListItemData)[size_t(i)]);
}

glm::vec2 CScrollingMenu::itemPosition(int i) {
    if (i >= 0 && size_t(i) < m_v2ItemPositions.size()) return m_v2ItemPositions[size_t(i)];
    return {m_fDataContentSize * float(m_iNx), -m_fDataContentSize * float(m_iNy)};
}

void CScrollingMenu::resetTopAndBottomLines() {
    if (!m_objListItemData) {
        m_fTopLine = m_fBottomLine = 0;
    } else {
        float sum = 0;
        const int bound = std::min(getMenuListCount(), m_iItemNum);
        for (int i = 0; i < bound; ++i) sum += itemSize(i);
        m_fTopLine = 1;
        m_fBottomLine = -1 - sum - 1;
    }
    base::log::info("resetTopAndBottomLines = {},{}", m_fTopLine, m_fBottomLine);
}

void CScrollingMenu::CountAllItemsPosition() {
    m_v2ItemPositions.clear();
    float s = 0;
    const int count = getMenuListCount();
    m_v2ItemPositions.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        m_v2ItemPositions.emplace_back(s * float(m_iNx), -s * float(m_iNy));
        s += itemSize(i);
    }
    m_fDataContentSize = s;
}

void CScrollingMenu::positionAppended(float size) {
    m_v2ItemPositions.emplace_back(m_fDataContentSize * float(m_iNx), -m_fDataContentSize * float(m_iNy));
    m_fDataContentSize += size;
}

void CScrollingMenu::reSizeContent(float fFixSize, bool bReset) {
    engine::ScrollRect* scroll = m_scrollRect.get();
    if (scroll) scroll->setEnabled(false);
    const float length = bReset ? fFixSize : m_fContentSizeInView + fFixSize;
    m_fContentSizeInView = length;
    setContentLength(length);
    if (scroll) scroll->setEnabled(true);
    if (std::abs(length - m_fDataContentSize) > 0.001f) {
        base::log::warn("m_fContentSizeInView != m_fDataContentSize");
        base::log::warn("m_fContentSizeInView = {} , m_fDataContentSize = {}", length, m_fDataContentSize);
    }
}

void CScrollingMenu::setInitMenuData(std::shared_ptr<DataList> objListItemData, UnityAction uaCallback,
                                     bool bMoveToBottom) {
    loadData(std::move(objListItemData), std::move(uaCallback));
    if (bMoveToBottom) scrollToEnd();
}

void CScrollingMenu::updateIttemData(int itemIndex, MenuData data) {
    if (!m_objListItemData || itemIndex < 0 || itemIndex >= getMenuListCount()) return;
    (*m_objListItemData)[size_t(itemIndex)] = std::move(data);
    CountAllItemsPosition();
    if (AMenuItem* view = viewOf(itemIndex)) {
        bind(*view, itemIndex);
        placeWindow();
    }
    reSizeContent(m_fDataContentSize, true);
}

}  // namespace UITools

/*
 * Lends animations by their index in a list that only grows: a loan moves an index from the free
 * list to the used one, a return moves it back, and a new animation is made only when none is
 * free.
 */
#include "ui/dialog/DlgTweenMgr.h"

#include <algorithm>

namespace ui {

std::shared_ptr<CTweenAnimation> DlgTweenMgr::Require() {
    if (!m_Usable.empty()) {
        const int index = m_Usable.front();
        m_Usable.erase(m_Usable.begin());
        m_Using.push_back(index);
        return m_Resource[size_t(index)];
    }
    m_Resource.push_back(std::make_shared<CTweenAnimation>());
    m_Using.push_back(int(m_Resource.size()) - 1);
    return m_Resource.back();
}

void DlgTweenMgr::Release(const std::shared_ptr<CTweenAnimation>& animation) {
    const auto found = std::find(m_Resource.begin(), m_Resource.end(), animation);
    if (!animation || found == m_Resource.end()) return;
    const int index = int(found - m_Resource.begin());
    // A lent animation may still run for its last holder; the next one must not inherit its completion.
    animation->destroy();
    std::erase(m_Using, index);
    // Returning the same animation twice must not list its index twice, or two later loans would
    // share one object.
    if (std::find(m_Usable.begin(), m_Usable.end(), index) == m_Usable.end()) m_Usable.push_back(index);
}

void DlgTweenMgr::ClearAllRecord() {
    m_Using.clear();
    m_Usable.clear();
    for (size_t i = 0; i < m_Resource.size(); ++i) m_Usable.push_back(int(i));
}

}  // namespace ui

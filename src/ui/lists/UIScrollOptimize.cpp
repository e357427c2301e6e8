/*
 * Runs a long list on a few cloned items: Start makes them and listens to the scroll rect, and
 * each scroll change moves items from one end to the other and raises the update event with their
 * new index. m_iCurrentItemNo is the index of the front item in the deque and m_fDiffPreFramePos
 * is minus that index times the item size, so the two must change together. Rewind resets both and
 * puts the items back in order.
 */
#include "ui/lists/UIScrollOptimize.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace UITools {

void UIScrollOptimize::describe(engine::Type<UIScrollOptimize>& type) {
    type.field("m_itemPtototype", &UIScrollOptimize::m_itemPtototype)
        .field("m_instantateItemCount", &UIScrollOptimize::m_instantateItemCount)
        .field("m_bEnableScrollVect", &UIScrollOptimize::m_bEnableScrollVect)
        .field("m_eDirection", &UIScrollOptimize::m_eDirection)
        .field("m_fItemSize", &UIScrollOptimize::m_fItemSize);
}

float UIScrollOptimize::_fItemSize() {
    // -1 marks a size not known yet. The first call that finds a prototype keeps its size, so a
    // later change to the prototype has no effect.
    if (m_fItemSize != -1) return m_fItemSize;
    if (engine::Transform* proto = m_itemPtototype.get()) {
        const engine::Rect r = proto->rect();
        m_fItemSize = m_eDirection == E_DIRECTION::HORIZONTAL ? r.size.x : r.size.y;
    }
    return m_fItemSize;
}

float UIScrollOptimize::_fAnchorePostion() const {
    const glm::vec2 at = transform().anchoredPosition();
    // Vertical content moves up as the list advances, so y is negated and both directions give a
    // falling position: with a size of 100, item 3 reaches the start at -300.
    return m_eDirection == E_DIRECTION::HORIZONTAL ? at.x : -at.y;
}

void UIScrollOptimize::place(engine::Object& item, float along) {
    m_fTempPos = along;
    item.transform().setAnchoredPosition(m_eDirection == E_DIRECTION::HORIZONTAL ? glm::vec2(along, 0)
                                                                                 : glm::vec2(0, -along));
}

void UIScrollOptimize::Start() {
    engine::Transform* proto = m_itemPtototype.get();
    if (engine::Object* parent = object().parent()) m_scrollRect = parent->getComponentInParent<engine::ScrollRect>();
    if (engine::ScrollRect* scroll = m_scrollRect.get()) {
        const bool horizontal = m_eDirection == E_DIRECTION::HORIZONTAL;
        scroll->setHorizontal(horizontal);
        scroll->setVertical(!horizontal);
        scroll->setContent(&transform());
        scroll->onValueChanged().addListener(base::Callback<glm::vec2>::member(this, &UIScrollOptimize::onScrolled));
        scroll->setEnabled(m_bEnableScrollVect);
    }
    const float size = _fItemSize();
    if (proto) {
        for (int i = 0; i < m_instantateItemCount; ++i) {
            engine::Object& item = world().clone(proto->object(), &object(), false);
            // Rewind sorts by this number, so an item must keep its name.
            item.setName(std::to_string(i));
            place(item, size * float(i));
            m_listItem.emplace_back(item);
            item.setActive(true);
        }
        // Only after the copies: a control that is switched off takes its disabled look, which a copy would keep as
        // its normal one.
        proto->object().setActive(false);
    }
    m_uiScrollStep = object().getComponent<IUIScrollSetup>();
    if (m_uiScrollStep) {
        m_onUpdateItem.add({lifetime(), [this](int index, engine::Object* item) {
                                if (m_uiScrollStep) m_uiScrollStep->OnupdateItem(index, item);
                            }});
        // No update event is raised for the fresh clones; the setup component gets this call
        // instead, once the items exist and its handler is attached.
        m_uiScrollStep->OnPostSetupItems();
    }
}

void UIScrollOptimize::Rewind() {
    Init();
    if (engine::ScrollRect* scroll = m_scrollRect.get()) scroll->stopMovement();
    // At position 0 with the counters reset, neither loop of onScrolled has work to do, so a
    // scroll change reported from here on does not disturb the items placed below.
    transform().setAnchoredPosition({0, 0});
    const float size = _fItemSize();
    // Scrolling leaves the deque rotated. The names are compared as numbers, since as text "10"
    // would come before "2".
    std::sort(m_listItem.begin(), m_listItem.end(), [](const auto& a, const auto& b) {
        const int ia = a ? std::atoi(a->name().c_str()) : 0;
        const int ib = b ? std::atoi(b->name().c_str()) : 0;
        return ia < ib;
    });
    for (size_t i = 0; i < m_listItem.size(); ++i)
        if (engine::Object* item = m_listItem[i].get()) {
            place(*item, size * float(i));
            m_onUpdateItem.raise(static_cast<int>(i), item);
        }
}

void UIScrollOptimize::OnDestroy() {
    if (engine::ScrollRect* scroll = m_scrollRect.get())
        scroll->onValueChanged().removeListener(base::Callback<glm::vec2>::member(this, &UIScrollOptimize::onScrolled));
}

void UIScrollOptimize::onScrolled(glm::vec2) {
    const float s = _fItemSize();
    // A size of zero or less would keep the loops below from ending, and an empty deque has no
    // front to take.
    if (s <= 0 || m_listItem.empty()) return;
    const float p = _fAnchorePostion();
    const int count = int(m_listItem.size());
    // Size 100, 9 items, position -210: -210 is below -200, so item 0 moves to 900 as index 9 and
    // the reference becomes -100; the difference is now -110 and the loop ends. It repeats when
    // one change crosses several items.
    while (p - m_fDiffPreFramePos < -2 * s) {
        m_fDiffPreFramePos -= s;
        engine::Ref<engine::Object> item = m_listItem.front();
        m_listItem.pop_front();
        m_listItem.push_back(item);
        if (item) {
            place(*item, s * float(count) + s * float(m_iCurrentItemNo));
            m_onUpdateItem.raise(m_iCurrentItemNo + count, item.get());
        }
        ++m_iCurrentItemNo;
    }
    // The way back starts at 0, not at two sizes, so an item does not flip between the ends at one
    // position. After the example above, position -90 gives a difference of 10, and the last item
    // returns to the front as index 0. Pulling past the start gives negative indexes.
    while (p - m_fDiffPreFramePos > 0) {
        m_fDiffPreFramePos += s;
        engine::Ref<engine::Object> item = m_listItem.back();
        m_listItem.pop_back();
        m_listItem.push_front(item);
        --m_iCurrentItemNo;
        if (item) {
            place(*item, s * float(m_iCurrentItemNo));
            m_onUpdateItem.raise(m_iCurrentItemNo, item.get());
        }
    }
}

}  // namespace UITools

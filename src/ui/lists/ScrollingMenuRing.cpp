/*
 * Maps a long data list onto a small ring of item views by keeping three things in step: the
 * window of data indexes, the ring node that shows its top, and the two lines. initScrollingMenu
 * builds the ring, loadData fills it, and scroll changes then reach recycle, which moves the
 * window one item at a time. Operations change the list first, then positions, window and content,
 * and start view animations whose end callbacks count down to complete. A Busy scope postpones
 * scroll handling until these values agree again. Removal has two phases, the second started by
 * the end of the exit animation.
 */
#include "ui/lists/ScrollingMenuRing.h"

#include <cmath>

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollRect.h"

namespace UITools {

using engine::Object;
using engine::Transform;

void ScrollingMenuRing::describe(engine::Type<ScrollingMenuRing>& type) {
    type.field("m_scrollRect", &ScrollingMenuRing::m_scrollRect)
        .field("m_templateMenuItem", &ScrollingMenuRing::m_templateMenuItem)
        .field("m_templateBG", &ScrollingMenuRing::m_templateBG)
        .field("m_eDirection", &ScrollingMenuRing::m_eDirection);
}

// The listener is bound to this component, so it has to leave the scroll view's list before the
// component goes.
void ScrollingMenuRing::OnDestroy() {
    if (engine::ScrollRect* scroll = m_scrollRect.get())
        scroll->onValueChanged().removeListener(
            base::Callback<glm::vec2>::member(this, &ScrollingMenuRing::onScrollRectValueChanged));
}

float ScrollingMenuRing::axisLength(const Transform& rect) const {
    return m_eDirection == E_DIRECTION::VERTICAL ? rect.rect().size.y : rect.rect().size.x;
}

void ScrollingMenuRing::initScrollingMenu() {
    engine::ScrollRect* scroll = m_scrollRect.get();
    if (!scroll) return;
    const bool vertical = m_eDirection == E_DIRECTION::VERTICAL;
    // These act as 0/1 factors: recycle multiplies the content's x and y by them, and
    // scrollToStart derives its normalized positions from them, so neither branches on the
    // direction.
    m_iNy = vertical ? 1 : 0;
    m_iNx = vertical ? 0 : 1;
    scroll->setHorizontal(!vertical);
    scroll->setVertical(vertical);
    scroll->onValueChanged().addListener(
        base::Callback<glm::vec2>::member(this, &ScrollingMenuRing::onScrollRectValueChanged));

    Transform* content = scroll->content();
    if (!content) {
        base::log::error("{}: the scrolling menu's scroll view has no content", object().path());
        return;
    }
    m_rtfMenuContent = content;
    content->setRect(true);
    // The anchors and pivot sit at the content's start edge, which makes its anchored position the
    // scrolled distance that recycle reads.
    if (vertical) {
        content->setAnchorMin({0, 1});
        content->setAnchorMax({1, 1});
        content->setPivot({0.5f, 1});
    } else {
        content->setAnchorMin({0, 0});
        content->setAnchorMax({0, 1});
        content->setPivot({0, 0.5f});
    }
    m_fViewSize = axisLength(scroll->transform());

    Object* prototype = m_templateMenuItem.get();
    const float templateSize = prototype ? axisLength(prototype->transform()) : 0.0f;
    // A size of zero would be a divisor in the ring size below.
    if (templateSize <= 0) {
        base::log::error("{}: the scrolling menu needs an item prototype with a size", object().path());
        return;
    }
    readTemplateSize(templateSize);
    // Rounds up and adds the spare views: a view of 500 with items of 120 gives ceil(4.17) + 2 =
    // 7.
    m_iItemNum = int(std::ceil(m_fViewSize / templateSize)) + OUT_VIEW_ITEM;

    engine::World& w = world();
    if (Object* bg = m_templateBG.get(); bg && !content->object().findChild(bg->name())) {
        Object& copy = w.clone(*bg, &content->object(), false);
        // The copy takes the template's name because the findChild test above looks for it;
        // without it a second set-up would add another background.
        copy.setName(bg->name());
        copy.setActive(true);
    }
    // A ring of this size already exists: it is kept, and only its top node and lines start afresh.
    if (int(m_listMenuItem.size()) != m_iItemNum && !makeRing()) return;
    m_topMenuItem = 0;
    resetTopAndBottomLines();
    // A menu without fixed sizes stays unscrollable until loadData switches the scroll view on.
    scroll->setEnabled(fixedSize());
}

bool ScrollingMenuRing::makeRing() {
    engine::World& w = world();
    Object* prototype = m_templateMenuItem.get();
    Transform* content = m_rtfMenuContent.get();
    auto make = [&]() -> AMenuItem* {
        Object& copy = w.clone(*prototype, &content->object(), false);
        AMenuItem* view = copy.getComponent<AMenuItem>();
        if (!view) {
            base::log::error("{}: the menu item prototype has no item view", object().path());
            // The copy is already a child of the content, so a failed one is removed at once
            // rather than left in the list.
            w.destroyImmediate(copy);
            return nullptr;
        }
        view->initItem();
        view->setDisplay(false);
        return view;
    };
    for (auto& view : m_listMenuItem) {
        if (view) w.destroyImmediate(view->object());
    }
    m_listMenuItem.clear();
    // The measuring and highest views are made when missing and survive a rebuild of the ring;
    // they bracket the ring's views in creation order.
    if (!m_aniLowestItem) m_aniLowestItem = make();
    for (int i = 0; i < m_iItemNum; ++i) {
        AMenuItem* view = make();
        if (!view) {
            m_listMenuItem.clear();
            return false;
        }
        if (fixedSize()) view->setItemPosition(itemPosition(i));
        m_listMenuItem.emplace_back(view);
    }
    if (!m_aniHighestItem) m_aniHighestItem = make();
    return true;
}

// ---- operations ----

ScrollingMenuRing::Busy::Busy(ScrollingMenuRing& ring) : m_ring(&ring) {
    ++ring.m_iBusy;
}

// Scopes can nest, so the postponed recycle waits for the outermost one. The flag is cleared
// before recycling so that a scroll change from then on can set it afresh.
ScrollingMenuRing::Busy::~Busy() {
    if (--m_ring->m_iBusy == 0 && m_ring->m_bScrollPending) {
        m_ring->m_bScrollPending = false;
        m_ring->recycle();
    }
}

void ScrollingMenuRing::beginOperation(UnityAction uaCallback) {
    m_uaCallback = std::move(uaCallback);
    lockAll(true);
}

void ScrollingMenuRing::lockAll(bool bLock) {
    for (const auto& view : m_listMenuItem) {
        if (AMenuItem* v = view.get()) v->lockInteractable(bLock);
    }
}

// Unlocks before calling back: the callback may begin an operation that locks the views, and
// unlocking afterwards would undo that.
void ScrollingMenuRing::complete() {
    lockAll(false);
    if (m_uaCallback) {
        UnityAction callback = m_uaCallback;  // It may start the next operation.
        callback();
    }
}

// Tests for exactly zero, so completion happens once. A countdown created with 0 would go to -1
// and not complete, which is why callers with nothing to count call complete themselves.
void ScrollingMenuRing::countStep(const std::shared_ptr<int>& pending) {
    if (--*pending == 0) complete();
}

// Copies of the returned step share one count, so it can be handed to several views. It holds a
// Ref and checks it, so a step arriving after the ring is gone does nothing.
UnityAction ScrollingMenuRing::counter(int count) {
    auto pending = std::make_shared<int>(count);
    engine::Ref<ScrollingMenuRing> self(this);
    return [self, pending] {
        if (ScrollingMenuRing* ring = self.get()) ring->countStep(pending);
    };
}

AMenuItem* ScrollingMenuRing::node(int index) const {
    if (m_listMenuItem.empty()) return nullptr;
    const int n = int(m_listMenuItem.size());
    // The double modulo also wraps negative indexes: in a ring of 7, index -1 gives 6 and index 9
    // gives 2.
    return m_listMenuItem[size_t(((index % n) + n) % n)].get();
}

// The result is not wrapped and must go through node. With data index 10 at ring node 5, data
// index 14 gives 9, which node turns into 2 in a ring of 7.
int ScrollingMenuRing::nodeOfData(int dataIdx) const {
    return m_topMenuItem + (dataIdx - m_iTopDataIdx);
}

AMenuItem* ScrollingMenuRing::viewOf(int dataIdx) const {
    if (dataIdx < m_iTopDataIdx || dataIdx > m_iBottomDataIdx) return nullptr;
    return node(nodeOfData(dataIdx));
}

std::vector<AMenuItem*> ScrollingMenuRing::ringViews() const {
    std::vector<AMenuItem*> out;
    for (const auto& view : m_listMenuItem) out.push_back(view.get());
    return out;
}

void ScrollingMenuRing::bind(AMenuItem& view, int dataIdx) {
    // The caller's list is shared: it may have shrunk behind the menu's back.
    if (!m_objListItemData || dataIdx < 0 || size_t(dataIdx) >= m_objListItemData->size()) return;
    view.updateItemView((*m_objListItemData)[size_t(dataIdx)]);
}

// Callers pair this with moveTopAndBottomLines of the opposite sign. A vertical shift of 80 takes
// y from 300 to 380 and the content top value from -300 to -380, so the lines must also fall by
// 80.
void ScrollingMenuRing::shiftContent(float amount) {
    Transform* content = m_rtfMenuContent.get();
    if (!content) return;
    glm::vec2 at = content->anchoredPosition();
    if (m_eDirection == E_DIRECTION::VERTICAL) {
        at.y += amount;
    } else {
        at.x -= amount;  // Items lie to the right: the content goes left by what was added before them.
    }
    content->setAnchoredPosition(at);
}

void ScrollingMenuRing::setContentLength(float length) {
    Transform* content = m_rtfMenuContent.get();
    if (!content) return;
    glm::vec2 size = content->sizeDelta();
    (m_eDirection == E_DIRECTION::VERTICAL ? size.y : size.x) = length;
    content->setSizeDelta(size);
}

void ScrollingMenuRing::scrollToStart() {
    if (engine::ScrollRect* scroll = m_scrollRect.get()) {
        // A vertical menu gets 1 for its vertical position, the top; a horizontal one gets 0 for
        // its horizontal position, the left end.
        scroll->setVerticalNormalizedPosition(float(m_iNy));
        scroll->setHorizontalNormalizedPosition(float(1 - m_iNx));
    }
}

void ScrollingMenuRing::scrollToEnd() {
    if (engine::ScrollRect* scroll = m_scrollRect.get()) {
        scroll->setVerticalNormalizedPosition(0);
        scroll->setHorizontalNormalizedPosition(1);
    }
}

// Moves views without binding them, which is enough when the window still names the same items and
// just their places changed.
void ScrollingMenuRing::placeWindow() {
    for (int k = m_iTopDataIdx; k <= m_iBottomDataIdx; ++k) {
        if (AMenuItem* view = node(nodeOfData(k))) view->setItemPosition(itemPosition(k));
    }
}

void ScrollingMenuRing::moveTopAndBottomLines(float fMove) {
    m_fTopLine += fMove;
    m_fBottomLine += fMove;
}

void ScrollingMenuRing::loadData(std::shared_ptr<DataList> list, UnityAction uaCallback) {
    Busy busy(*this);
    beginOperation(std::move(uaCallback));
    engine::ScrollRect* scroll = m_scrollRect.get();
    if (scroll && !fixedSize()) scroll->setEnabled(false);
    m_objListItemData = list ? std::move(list) : std::make_shared<DataList>();
    scrollToStart();
    // Lines, positions and content length are reset before the loop below asks itemPosition for
    // the new places.
    resetTopAndBottomLines();
    positionsChanged();
    contentReset();

    m_iTopDataIdx = 0;
    // A bottom index one below the top means an empty window; the loop raises it with each item it
    // binds.
    m_iBottomDataIdx = -1;
    const int count = getMenuListCount();
    UnityAction step = counter(m_iItemNum);
    for (int i = 0; i < int(m_listMenuItem.size()); ++i) {
        AMenuItem* view = m_listMenuItem[size_t(i)].get();
        if (!view) continue;
        if (i < count) {
            bind(*view, i);
            view->setDisplay(true);
            view->showIn(itemPosition(i), i, step);
            m_iBottomDataIdx = i;
        } else {
            // Views beyond the data still count their step, or the operation would wait for them.
            // A ring of 7 with 4 items gets 4 steps from animations and 3 from here.
            view->setDisplay(false);
            step();
        }
    }
    m_topMenuItem = 0;
    if (scroll) scroll->setEnabled(true);
}

void ScrollingMenuRing::onScrollRectValueChanged(glm::vec2) {
    if (m_iBusy > 0) {
        // The menu's own moves are looked at once the operation has set its window and lines.
        m_bScrollPending = true;
        return;
    }
    recycle();
}

// Compares the visible range with the lines and rebinds views until the lines cover it or the data
// ends. It reads the content position itself, so it can run late for a postponed scroll change.
void ScrollingMenuRing::recycle() {
    Transform* content = m_rtfMenuContent.get();
    if (!content || !m_objListItemData || m_listMenuItem.empty()) return;
    const glm::vec2 at = content->anchoredPosition();
    // Both directions end up negative towards the end: vertical content at y = 300 and horizontal
    // content at x = -300 both give -300.
    m_fNowContentTopValue = float(m_iNx) * at.x - float(m_iNy) * at.y;
    m_fNowContentBottomValue = m_fNowContentTopValue - m_fViewSize;
    const int count = getMenuListCount();

    if (m_fTopLine < m_fNowContentTopValue) {
        // With items of 100, a top line of -300 and a content top of -250, one earlier item is
        // bound, the line rises to -200 and the loop stops.
        while (m_iTopDataIdx > 0 && m_fNowContentTopValue > m_fTopLine) {
            const bool full = m_iBottomDataIdx - m_iTopDataIdx + 1 >= m_iItemNum;
            --m_iTopDataIdx;
            if (full) --m_iBottomDataIdx;
            // In a full ring the node before the top is the one that showed the old bottom item,
            // so its view is free to take the new top item.
            m_topMenuItem = prev(m_topMenuItem);
            AMenuItem* view = node(m_topMenuItem);
            if (!view) return;
            bind(*view, m_iTopDataIdx);
            view->setDisplay(true);
            view->showIn(itemPosition(m_iTopDataIdx), 0, {});
            moveTopAndBottomLines(itemSize(m_iTopDataIdx));
        }
    }
    if (m_fNowContentBottomValue < m_fBottomLine) {
        while (m_iBottomDataIdx < count - 1 && m_fNowContentBottomValue < m_fBottomLine) {
            ++m_iBottomDataIdx;
            if (m_iBottomDataIdx - m_iTopDataIdx + 1 > m_iItemNum) ++m_iTopDataIdx;
            // The node that showed the old top item is reused for the new bottom one, and the next
            // node becomes the top.
            m_bottomMenuItem = m_topMenuItem;
            AMenuItem* view = node(m_bottomMenuItem);
            if (!view) return;
            bind(*view, m_iBottomDataIdx);
            view->setDisplay(true);
            view->showIn(itemPosition(m_iBottomDataIdx), 0, {});
            m_topMenuItem = next(m_topMenuItem);
            moveTopAndBottomLines(-itemSize(m_iTopDataIdx));
        }
    }
}

// Needs a data list to be set already, since the push goes straight into it. The item is added
// before the hooks are asked for its size and place, so that its index exists.
void ScrollingMenuRing::addItem(MenuData objItemData, UnityAction uaCallback) {
    Busy busy(*this);
    beginOperation(std::move(uaCallback));
    const int i = getMenuListCount();
    m_objListItemData->push_back(std::move(objItemData));
    const float z = itemSize(i);
    positionAppended(z);
    contentChangedBy(z);
    if (!fixedSize()) {
        if (engine::ScrollRect* scroll = m_scrollRect.get()) scroll->setVerticalNormalizedPosition(0);
    }
    // The ring is already full, so the item has no view yet; recycle binds one when scrolling
    // reaches it.
    if (i >= m_iItemNum) {
        complete();
        return;
    }
    // The window starts at 0 here, but its first node need not be the ring's first one.
    AMenuItem* view = node(nodeOfData(i));
    if (!view) return complete();
    bind(*view, i);
    view->setDisplay(true);
    view->showIn(itemPosition(i), 0, counter(1));
    m_iBottomDataIdx = i;
    if (!fixedSize()) m_fBottomLine -= z;
}

void ScrollingMenuRing::addItems(const DataList& objItemData, UnityAction uaCallback) {
    Busy busy(*this);
    beginOperation(std::move(uaCallback));
    if (objItemData.empty()) return complete();
    UnityAction step = counter(int(objItemData.size()));
    float total = 0;
    int shown = 0;
    for (const MenuData& item : objItemData) {
        const int i = getMenuListCount();
        m_objListItemData->push_back(item);
        const float z = itemSize(i);
        positionAppended(z);
        total += z;
        // Items beyond the ring count their step at once. With a ring of 7 and 5 items present,
        // adding 4 animates indexes 5 and 6, while 7 and 8 are just counted.
        AMenuItem* view = i < m_iItemNum ? node(nodeOfData(i)) : nullptr;
        if (!view) {
            step();
            continue;
        }
        bind(*view, i);
        view->setDisplay(true);
        view->showIn(itemPosition(i), shown++, step);
        m_iBottomDataIdx = i;
    }
    // The length changes once by the sum, after the positions of the new items are known.
    contentChangedBy(total);
}

// Three cases follow from where the index lies: above the window the same items stay on screen,
// inside it the later views move down, and below it just the content length changes. An index
// equal to the count is refused, so appending goes through addItem.
void ScrollingMenuRing::insertItem(int iInsertIndex, MenuData objItemData, UnityAction uaCallback) {
    Busy busy(*this);
    beginOperation(std::move(uaCallback));
    if (iInsertIndex < 0 || iInsertIndex >= getMenuListCount()) return complete();
    m_objListItemData->insert(m_objListItemData->begin() + iInsertIndex, std::move(objItemData));
    positionsChanged();
    const float z = itemSize(iInsertIndex);
    // A window that does not yet fill the ring has a free node, so it grows by one instead of
    // dropping its last item.
    if (m_iTopDataIdx == 0 && m_iBottomDataIdx < m_iItemNum - 1) ++m_iBottomDataIdx;

    if (iInsertIndex < m_iTopDataIdx) {
        // The items on screen now have indexes one higher: an insert at 3 turns a window of 10 to
        // 16 into 11 to 17. The top node moves to the end of the ring, and the loop below binds
        // the window to the changed nodes.
        ++m_iTopDataIdx;
        ++m_iBottomDataIdx;
        shiftContent(z);
        if (AMenuItem* view = node(m_topMenuItem)) {
            bind(*view, m_iBottomDataIdx);
            view->setDisplay(true);
            view->setItemPosition(itemPosition(m_iBottomDataIdx));
        }
        m_topMenuItem = next(m_topMenuItem);
        moveTopAndBottomLines(-z);
        // Every view of the window is put in place at once, each counting its step: the operation completes here.
        for (int k = m_iTopDataIdx; k <= m_iBottomDataIdx; ++k) {
            if (AMenuItem* view = node(nodeOfData(k))) {
                bind(*view, k);
                view->setDisplay(true);
                view->setItemPosition(itemPosition(k));
            }
        }
        complete();
    } else if (iInsertIndex <= m_iBottomDataIdx) {
        // Allows one step per index of the window; views before the insertion do not move and are
        // counted directly.
        UnityAction step = counter(m_iBottomDataIdx - m_iTopDataIdx + 1);
        for (int k = m_iTopDataIdx; k <= m_iBottomDataIdx; ++k) {
            AMenuItem* view = node(nodeOfData(k));
            if (!view || k < iInsertIndex) {
                step();
                continue;
            }
            bind(*view, k);
            view->setDisplay(true);
            if (k == iInsertIndex) {
                view->showIn(itemPosition(k), 1, step);
            } else {
                view->showMoveDown(itemPosition(k), 1, 0, step);
            }
        }
    } else {
        complete();
    }
    contentChangedBy(z);
}

// An item outside the window just changes the list and the geometry. One inside it is hidden while
// the measuring view plays its exit, and finishRemoval then closes the gap.
void ScrollingMenuRing::removeItem(int itemIndex, UnityAction uaCallback) {
    Busy busy(*this);
    beginOperation(std::move(uaCallback));
    const int count = getMenuListCount();
    if (itemIndex < 0 || itemIndex >= count) return complete();
    const float z = itemSize(itemIndex);
    MenuData removed = std::move((*m_objListItemData)[size_t(itemIndex)]);
    m_objListItemData->erase(m_objListItemData->begin() + itemIndex);

    if (itemIndex < m_iTopDataIdx || itemIndex > m_iBottomDataIdx) {
        // Only the list changes; the window keeps naming the same items and the visible ones stay on screen.
        positionsChanged();
        if (itemIndex < m_iTopDataIdx) {
            --m_iTopDataIdx;
            --m_iBottomDataIdx;
            shiftContent(-z);
            moveTopAndBottomLines(z);
            placeWindow();
        }
        contentChangedBy(-z);
        return complete();
    }

    // Looked up before the top index changes below, as nodeOfData depends on it.
    AMenuItem* hidden = node(nodeOfData(itemIndex));
    bool moveViewUp = false, disableBottomItem = false;
    // No item follows the window to fill the gap. With 10 items and a window of 3 to 9, it becomes
    // 2 to 8 and an earlier item enters; with 5 items at 0 to 4, it shrinks to 0 to 3 and the last
    // view is switched off later.
    if (m_iBottomDataIdx == count - 1) {
        noteRemovalAtEnd();
        if (m_iTopDataIdx > 0) {
            --m_iTopDataIdx;
            moveViewUp = true;
        } else {
            disableBottomItem = true;
        }
        --m_iBottomDataIdx;
    }
    if (hidden) hidden->setDisplay(false);
    // Must be read before the positions are rebuilt without the removed item.
    const glm::vec2 removedAt = itemPosition(itemIndex);
    positionsChanged();

    engine::Ref<ScrollingMenuRing> self(this);
    engine::Ref<AMenuItem> hiddenRef(hidden);
    UnityAction secondPhase = [self, hiddenRef, itemIndex, z, moveViewUp, disableBottomItem] {
        if (ScrollingMenuRing* ring = self.get())
            ring->finishRemoval(hiddenRef.get(), itemIndex, z, moveViewUp, disableBottomItem);
    };
    AMenuItem* measure = m_aniLowestItem.get();
    if (!measure) return secondPhase();
    measure->updateItemView(removed);
    measure->setDisplay(true);
    measure->showOut(removedAt, 0, secondPhase);
}

void ScrollingMenuRing::finishRemoval(AMenuItem* hidden, int itemIndex, float z, bool moveViewUp,
                                      bool disableBottomItem) {
    Busy busy(*this);
    if (hidden) hidden->setDisplay(true);
    if (moveViewUp) {
        shiftContent(-z);
        // Node and top index step back together, so the other indexes keep their nodes and the
        // former bottom view takes the entering item.
        m_topMenuItem = prev(m_topMenuItem);
        if (AMenuItem* view = node(m_topMenuItem)) {
            bind(*view, m_iTopDataIdx);
            view->setDisplay(true);
            view->setItemPosition(itemPosition(m_iTopDataIdx));
        }
        moveTopAndBottomLines(z);
    }
    if (AMenuItem* measure = m_aniLowestItem.get()) measure->setDisplay(false);

    const int length = m_iBottomDataIdx - m_iTopDataIdx + 1;
    engine::Ref<ScrollingMenuRing> self(this);
    // Counts by itself instead of using counter because the content must shrink after the moves
    // end and before the operation completes.
    auto pending = std::make_shared<int>(length);
    UnityAction step = [self, pending, z] {
        ScrollingMenuRing* ring = self.get();
        if (!ring || --*pending != 0) return;
        ring->contentChangedBy(-z);
        ring->complete();
    };
    std::vector<std::pair<engine::Ref<AMenuItem>, int>> window;
    // The views are collected before any step runs: the last step calls back, and an operation
    // started there may change the window.
    for (int k = m_iTopDataIdx; k <= m_iBottomDataIdx; ++k) window.emplace_back(node(nodeOfData(k)), k);
    if (disableBottomItem) {
        // After the removal, the node just past the window is the one that showed the last item.
        if (AMenuItem* after = node(m_topMenuItem + length)) after->setDisplay(false);
    }
    // With no views left, no step would ever run, so the end is handled here.
    if (length == 0) {
        contentChangedBy(-z);
        complete();
        return;
    }
    for (auto& [ref, k] : window) {
        AMenuItem* view = ref.get();
        if (!view) {
            step();
        } else if (k < itemIndex) {
            // The content shift moved everything down by z. Views before the gap animate to their
            // places, while later items are set one place earlier, which cancels the shift and
            // leaves them still on screen.
            if (moveViewUp) {
                view->showMoveDown(itemPosition(k), 1, 1, step);
            } else {
                step();
            }
        } else {
            bind(*view, k);
            if (moveViewUp) {
                view->setItemPosition(itemPosition(k), 1, step);
            } else {
                view->showMoveUp(itemPosition(k), 1, 1, step);
            }
        }
    }
}

}  // namespace UITools

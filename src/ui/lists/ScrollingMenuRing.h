#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lists/AMenuItem.h"

namespace UITools {

enum class E_DIRECTION { VERTICAL, HORIZONTAL };

/// The recycling ring that the two scrolling menus share: a data list of any length shown through a fixed ring of
/// item views cloned once from a prototype, a window of data indexes bound to consecutive ring nodes, two lines
/// (the edges of the bound block, in scroll coordinates: along the axis from the content's start, negative towards
/// its end) that the visible range is checked against at every scroll change, and animated appends, inserts and
/// removals whose end callbacks are counted before the operation completes. While an operation runs the ring's
/// views are locked. The menus differ in how they size items, place them and move the lines (the virtual hooks).
class ScrollingMenuRing : public engine::Component {
public:
    static constexpr int OUT_VIEW_ITEM = 2;
    using DataList = std::vector<MenuData>;

    static void describe(engine::Type<ScrollingMenuRing>& type);

    /// What content sets with the scene: the scroll view, the item prototype, the direction and a background.
    void configure(engine::ScrollRect& scroll, engine::Object& prototype, E_DIRECTION direction = E_DIRECTION::VERTICAL,
                   engine::Object* background = nullptr) {
        m_scrollRect = scroll;
        m_templateMenuItem = prototype;
        m_eDirection = direction;
        m_templateBG = background;
    }
    /// Builds the ring once for the scroll view and prototype; a second call with the same ring size makes nothing.
    void initScrollingMenu();
    void addItem(MenuData objItemData, UnityAction uaCallback);
    void addItems(const DataList& objItemData, UnityAction uaCallback);
    /// Before an existing index; an index outside the list completes at once with no change.
    void insertItem(int iInsertIndex, MenuData objItemData, UnityAction uaCallback);
    void removeItem(int itemIndex, UnityAction uaCallback);
    /// Replaces one item without animation; an index outside the list is ignored.
    virtual void updateIttemData(int itemIndex, MenuData data) = 0;
    int getMenuListCount() const { return m_objListItemData ? int(m_objListItemData->size()) : 0; }
    void moveTopAndBottomLines(float fMove);

    /// The data list, shared with the caller that handed it in.
    const std::shared_ptr<DataList>& data() const { return m_objListItemData; }
    int itemNum() const { return m_iItemNum; }
    int topDataIdx() const { return m_iTopDataIdx; }
    int bottomDataIdx() const { return m_iBottomDataIdx; }
    float topLine() const { return m_fTopLine; }
    float bottomLine() const { return m_fBottomLine; }
    /// The ring's views in ring order (the measuring and highest views are not in it).
    std::vector<AMenuItem*> ringViews() const;
    /// The ring view bound to a data index of the window, or null.
    AMenuItem* viewOf(int dataIdx) const;
    engine::ScrollRect* scrollRect() const { return m_scrollRect.get(); }

protected:
    void OnDestroy() override;

    /// The length of item `i` along the axis, and its place in content coordinates.
    virtual float itemSize(int i) = 0;
    virtual glm::vec2 itemPosition(int i) = 0;
    /// The nominal size read from the prototype at set-up.
    virtual void readTemplateSize(float size) = 0;
    virtual void resetTopAndBottomLines() = 0;
    /// Replaces the ring with `m_iItemNum` fresh views (and the measuring and highest views when missing); false
    /// when the prototype has no item view.
    bool makeRing();
    /// Positions after the list changed (a rebuild where they are kept), and one more at the end.
    virtual void positionsChanged() {}
    virtual void positionAppended(float /*size*/) {}
    /// The content's length after it changed by `delta` (the fixed-size menu recomputes it from the count).
    virtual void contentChangedBy(float delta) = 0;
    virtual void contentReset() = 0;
    /// The fixed-size menu puts each ring view at its ring index's place when it is made, leaves the scroll view
    /// on from set-up and through loads, and neither scrolls to the end nor lowers the bottom line on an append.
    virtual bool fixedSize() const = 0;
    virtual void noteRemovalAtEnd() {}

    void loadData(std::shared_ptr<DataList> list, UnityAction uaCallback);
    void onScrollRectValueChanged(glm::vec2 value);
    /// The recycling step: views leaving the visible range at one end are bound to the items entering at the other.
    void recycle();
    void finishRemoval(AMenuItem* hidden, int itemIndex, float z, bool moveViewUp, bool disableBottomItem);
    /// Marks the menu's own calls: scroll changes they cause are handled once they have set their window and lines.
    class Busy {
    public:
        explicit Busy(ScrollingMenuRing& ring);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        ScrollingMenuRing* m_ring;
    };
    /// Stores the callback and locks the ring: the start of every animated operation.
    void beginOperation(UnityAction uaCallback);
    void complete();
    /// One end of a counted operation: completes when `count` steps have been counted.
    UnityAction counter(int count);
    void countStep(const std::shared_ptr<int>& pending);
    void lockAll(bool bLock);
    int next(int node) const { return (node + 1) % int(m_listMenuItem.size()); }
    int prev(int node) const { return (node + int(m_listMenuItem.size()) - 1) % int(m_listMenuItem.size()); }
    AMenuItem* node(int index) const;
    int nodeOfData(int dataIdx) const;
    void bind(AMenuItem& view, int dataIdx);
    /// Moves the content along the axis by `amount` (a vertical menu adds it to y), keeping items in place on
    /// screen when a change above the window shifts them.
    void shiftContent(float amount);
    float axisLength(const engine::Transform& rect) const;
    void setContentLength(float length);
    void scrollToStart();
    void scrollToEnd();
    void placeWindow();

    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::Object> m_templateMenuItem;  // An inactive prototype whose root carries an AMenuItem.
    engine::Ref<engine::Object> m_templateBG;
    E_DIRECTION m_eDirection = E_DIRECTION::VERTICAL;

    int m_iNy = 1, m_iNx = 0;
    float m_fViewSize = 0;
    int m_iItemNum = 0;
    engine::Ref<engine::Transform> m_rtfMenuContent;
    std::vector<engine::Ref<AMenuItem>> m_listMenuItem;
    int m_topMenuItem = 0;
    int m_bottomMenuItem = 0;
    engine::Ref<AMenuItem> m_aniLowestItem;
    engine::Ref<AMenuItem> m_aniHighestItem;
    std::shared_ptr<DataList> m_objListItemData;
    int m_iTopDataIdx = 0, m_iBottomDataIdx = -1;
    float m_fTopLine = 0, m_fBottomLine = 0;
    float m_fNowContentTopValue = 0, m_fNowContentBottomValue = 0;
    UnityAction m_uaCallback;
    int m_iBusy = 0;
    bool m_bScrollPending = false;
};

}  // namespace UITools

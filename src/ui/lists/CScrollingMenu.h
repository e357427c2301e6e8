#pragma once
#include <memory>
#include <vector>

#include "ui/lists/ScrollingMenuRing.h"

namespace UITools {

/// The recycling list whose items may differ in size (a chat message of three lines is taller than one of one): each
/// item's place is the sum of the sizes before it, measured through one hidden view, and the lines keep a margin of
/// one pixel at each end.
class CScrollingMenu : public ScrollingMenuRing {
public:
    static void describe(engine::Type<CScrollingMenu>& type);

    /// Replaces all data (the list is adopted, not copied) and shows the first items with a cascaded show-in;
    /// `bMoveToBottom` then jumps to the end. Scrolling is off until then.
    void setInitMenuData(std::shared_ptr<DataList> objListItemData, UnityAction uaCallback, bool bMoveToBottom);
    void updateIttemData(int itemIndex, MenuData data) override;

    const std::vector<glm::vec2>& itemPositions() const { return m_v2ItemPositions; }
    float dataContentSize() const { return m_fDataContentSize; }

protected:
    float itemSize(int i) override;
    glm::vec2 itemPosition(int i) override;
    void readTemplateSize(float) override {}
    void resetTopAndBottomLines() override;
    void positionsChanged() override { CountAllItemsPosition(); }
    void positionAppended(float size) override;
    void contentChangedBy(float delta) override { reSizeContent(delta, false); }
    void contentReset() override { reSizeContent(m_fDataContentSize, true); }
    bool fixedSize() const override { return false; }

private:
    void CountAllItemsPosition();
    void reSizeContent(float fFixSize, bool bReset);

    std::vector<glm::vec2> m_v2ItemPositions;
    float m_fDataContentSize = 0;
    float m_fContentSizeInView = 0;
};

}  // namespace UITools

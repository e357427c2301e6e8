#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "ui/lists/ScrollingMenuRing.h"

namespace UITools {

/// The earlier recycling list, for items that all have the template's size: places come from the index, the lines
/// have no margins, and one item can be moved several places up or down.
class CScrollingMenu_OLD : public ScrollingMenuRing {
public:
    static void describe(engine::Type<CScrollingMenu_OLD>& type);

    void setInitMenuData(std::shared_ptr<DataList> objListItemData, UnityAction uaCallback);
    void updateIttemData(int itemIndex, MenuData data) override;
    glm::vec2 getItemPosition(int iDataIdx);
    /// Moves one item `iMoveStep` places towards the start (up) or the end (down); a ghost view plays the move.
    void moveItemUp(int itemIndex, int iMoveStep, UnityAction uaCallback);
    void moveItemDown(int itemIndex, int iMoveStep, UnityAction uaCallback);

    float menuItemSize() const { return m_fMenuItemSize; }

protected:
    float itemSize(int) override { return m_fMenuItemSize; }
    glm::vec2 itemPosition(int i) override { return getItemPosition(i); }
    void readTemplateSize(float size) override { m_fMenuItemSize = size; }
    void resetTopAndBottomLines() override;
    void contentChangedBy(float) override { reSizeContent(); }
    void contentReset() override { reSizeContent(); }
    bool fixedSize() const override { return true; }
    void noteRemovalAtEnd() override;

private:
    void reSizeContent();
    /// Binds the ghost to the moved item and lets it travel to `target` while the view there waits hidden.
    void ghostMove(int target, int distance, bool up, const MenuData& moved, const UnityAction& step);

    float m_fMenuItemSize = 0;
    std::vector<std::optional<glm::vec2>> m_v2ItemPosition;
    float m_fContentSize = 0;
};

}  // namespace UITools

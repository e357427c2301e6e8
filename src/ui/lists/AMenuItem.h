#pragma once
#include <any>
#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"

namespace UITools {

/// A data item of a scrolling menu: whatever its item views know how to show.
using MenuData = std::any;
/// A completion without arguments; empty reports nothing.
using UnityAction = std::function<void()>;

/// Base of the item views of the scrolling menus. A view sits with its top-left corner at a position from the
/// content's top-left corner ((x, y) puts it x to the right and -y below). An operation given an end callback calls
/// it exactly once, when its animation has ended; `iShowOrder` is the view's rank among the views one menu
/// operation animates together, by which a view may stagger its start.
class AMenuItem : public engine::Component {
public:
    static void describe(engine::Type<AMenuItem>& type);

    /// Caches the view's rectangle and pins it by its top-left corner; derived views extend it.
    virtual void initItem();
    virtual void updateItemAni() {}
    /// The length along the scroll axis that the data item needs; it must depend on the data alone.
    virtual float GetItemSize(const MenuData& objData) = 0;
    virtual void lockInteractable(bool bLock) = 0;
    virtual void updateItemView(const MenuData& objData) = 0;
    virtual void showIn(glm::vec2 v2Target, int iShowOrder, UnityAction uaEndCallback) = 0;
    virtual void showOut(glm::vec2 v2Target, int iShowOrder, UnityAction uaEndCallback) = 0;
    /// Comes up into the target from `iMoveDistance` places further down (towards the end).
    virtual void showMoveUp(glm::vec2 v2Target, int iMoveDistance, int iShowOrder, UnityAction uaEndCallback) = 0;
    /// Comes down into the target from `iMoveDistance` places further up.
    virtual void showMoveDown(glm::vec2 v2Target, int iMoveDistance, int iShowOrder, UnityAction uaEndCallback) = 0;
    virtual void setItemPosition(glm::vec2 v2Target, int iShowOrder, UnityAction uaEndCallback) = 0;

    engine::Transform& rtfMenuItem() const;
    /// Puts the view at the position at once.
    void setItemPosition(glm::vec2 v2Pos);
    void setDisplay(bool bDisplay);

protected:
    float m_fItemHeight = 0;
    float m_fItemWidth = 0;
};

}  // namespace UITools

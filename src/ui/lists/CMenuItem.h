#pragma once
#include <optional>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/lists/AMenuItem.h"

namespace UITools {

/// A ready-made item of a scrolling menu that shows a text: in a vertical menu it slides in sideways and fades
/// (`CMenuItem`); in a horizontal one it drops in from above (`CMenuItem_H`). Each show stops the running one and
/// moves for `m_fShowTime` after `m_fOrderIntervalTime` per place of its show order, easing out.
class CMenuItem : public AMenuItem {
public:
    static void describe(engine::Type<CMenuItem>& type);

    void initItem() override;
    /// The item's own height: the menu measures nothing else with it.
    float GetItemSize(const MenuData& objData) override;
    void lockInteractable(bool) override {}
    void updateItemView(const MenuData& objData) override;
    void showIn(glm::vec2 v2Target, int iShowOrder, UnityAction uaEndCallback) override;
    void showOut(glm::vec2 v2Target, int iShowOrder, UnityAction uaEndCallback) override;
    void showMoveUp(glm::vec2 v2Target, int iMoveDistance, int iShowOrder, UnityAction uaEndCallback) override;
    void showMoveDown(glm::vec2 v2Target, int iMoveDistance, int iShowOrder, UnityAction uaEndCallback) override;
    /// Goes there at once and reports.
    void setItemPosition(glm::vec2 v2Target, int iShowOrder, UnityAction uaEndCallback) override;
    using AMenuItem::setItemPosition;

    bool animating() const { return m_seqAni.isPlaying(); }

protected:
    void OnDestroy() override;
    /// True for the horizontal item.
    virtual bool horizontal() const { return false; }
    /// Starts a show: from `from` to `to` along one axis; `fadeTo` is the alpha it fades to (none: no fade).
    void play(glm::vec2 from, int axis, float to, std::optional<float> fadeFrom, std::optional<float> fadeTo,
              int iShowOrder, UnityAction uaEndCallback);

    engine::Ref<engine::Text> m_textTest;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    float m_fShowTime = 0.2f;
    float m_fOrderIntervalTime = 0.05f;
    UnityAction m_uaEndCallback;
    engine::Sequence m_seqAni;
};

/// The item of a horizontal menu: it drops in from above and has no fade.
class CMenuItem_H : public CMenuItem {
public:
    static void describe(engine::Type<CMenuItem_H>& type);

    float GetItemSize(const MenuData& objData) override;
    void showIn(glm::vec2 v2Target, int iShowOrder, UnityAction uaEndCallback) override;
    void showOut(glm::vec2 v2Target, int iShowOrder, UnityAction uaEndCallback) override;
    void showMoveUp(glm::vec2 v2Target, int iMoveDistance, int iShowOrder, UnityAction uaEndCallback) override;
    void showMoveDown(glm::vec2 v2Target, int iMoveDistance, int iShowOrder, UnityAction uaEndCallback) override;

protected:
    bool horizontal() const override { return true; }
};

}  // namespace UITools

#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "ui/lists/AMenuItem.h"

namespace engine {
class Transform;
}

namespace Lobby {

/// What the items of both machine lists share: pinned by their top-left corner, hidden until shown, and the same
/// show animations: the scaled part grows in, the item rises out, or slides in sideways by the places it moves.
class MachineMenuItem : public UITools::AMenuItem {
public:
    static void describe(engine::Type<MachineMenuItem>& type);

    void initItem() override;
    float GetItemSize(const UITools::MenuData&) override { return m_fItemWidth; }
    void lockInteractable(bool) override {}
    void showIn(glm::vec2 v2Target, int iShowOrder, UITools::UnityAction uaEndCallback) override;
    void showOut(glm::vec2 v2Target, int iShowOrder, UITools::UnityAction uaEndCallback) override;
    void showMoveUp(glm::vec2 v2Target, int iMoveDistance, int iShowOrder, UITools::UnityAction uaEndCallback) override;
    void showMoveDown(glm::vec2 v2Target, int iMoveDistance, int iShowOrder,
                      UITools::UnityAction uaEndCallback) override;
    void setItemPosition(glm::vec2 v2Target, int iShowOrder, UITools::UnityAction uaEndCallback) override;
    using AMenuItem::setItemPosition;

protected:
    void OnDestroy() override;
    /// Stops the running show, keeps the end callback and starts `tween` after this item's place in the order.
    void play(engine::Tween tween, int iShowOrder, UITools::UnityAction uaEndCallback);

    float m_fShowTime = 0.2f;
    float m_fOrderIntervalTime = 0.05f;
    engine::Ref<engine::Transform> m_AniRtf;  // the part that scales in
    engine::Sequence m_seqAni;
    UITools::UnityAction m_uaEndCallback;
};

}  // namespace Lobby

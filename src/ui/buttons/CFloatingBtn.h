#pragma once
#include <glm/glm.hpp>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"

namespace UITools {

/// A button the player drags inside a rectangle of its parent, that springs to the rectangle's left or right edge
/// when let go. Its clicks reach `AddSafeOnClickEvent` handlers, never while a drag runs.
class CFloatingBtn : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    static void describe(engine::Type<CFloatingBtn>& type);

    void AddSafeOnClickEvent(base::Callback<> onClick) { m_OnClick.add(std::move(onClick)); }
    void OnStartDrag();
    void OnDrag();
    void OnDradDone();
    bool dragging() const { return m_bDraging; }
    /// The allowed area: x, y, width and height in the parent's local space.
    void setMoveRange(glm::vec4 range) { RectMoveRange = range; }

    void OnBeginDrag(engine::PointerEventData&) override { OnStartDrag(); }
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData&) override { OnDradDone(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void onButtonClick();
    void dragTo(glm::vec2 screenPoint);

    engine::Ref<engine::Canvas> m_canvasMovePlatform;
    engine::Ref<engine::Transform> m_rtfBtn;
    glm::vec4 RectMoveRange{0.0f};  // x, y, width, height in the parent's local space.
    engine::Ref<engine::Button> m_btnFlotting;
    base::Event<> m_OnClick;
    bool m_bDraging = false;
    engine::Tween m_spring;
};

}  // namespace UITools

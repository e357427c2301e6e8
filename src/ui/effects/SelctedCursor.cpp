/*
 * Swings the object's scale between two sizes, with m_State giving the direction. Start fills in
 * sizes left at zero and the span between them; Update moves CurrentSize by a share of that span
 * and turns at either end.
 */
#include "ui/effects/SelctedCursor.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

void SelctedCursor::describe(engine::Type<SelctedCursor>& type) {
    type.field("MinSize", &SelctedCursor::MinSize)
        .field("MaxSize", &SelctedCursor::MaxSize)
        .field("m_fSpeed", &SelctedCursor::m_fSpeed);
}

void SelctedCursor::Start() {
    m_recTransform = &transform();
    // Settled before MaxSize, whose default is derived from it: a MinSize of 3 gives a MaxSize of
    // 6.
    if (MinSize == glm::vec2(0.0f)) MinSize = {1, 1};
    if (MaxSize == glm::vec2(0.0f)) MaxSize = MinSize * 2.0f;
    DSize = MaxSize - MinSize;
    CurrentSize = MinSize;
    m_State = 0;
}

void SelctedCursor::Update() {
    SpeedSize = DSize * m_fSpeed * world().clock().deltaTime();
    if (m_State == 0) {
        CurrentSize += SpeedSize;
        // x alone decides the turn, and y is set to its end value along with it. At speed 0.2 one
        // way takes 5 seconds.
        if (CurrentSize.x >= MaxSize.x) {
            CurrentSize = MaxSize;
            m_State = 1;
        }
    } else {
        CurrentSize -= SpeedSize;
        if (CurrentSize.x <= MinSize.x) {
            CurrentSize = MinSize;
            m_State = 0;
        }
    }
    if (engine::Transform* t = m_recTransform.get()) t->setLocalScale({CurrentSize.x, CurrentSize.y, 0});
}

}  // namespace ui

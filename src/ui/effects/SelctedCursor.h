#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// A pulsing selection mark: its scale swings between `MinSize` and `MaxSize` (1 and twice that when left at zero),
/// `m_fSpeed` of the span a second.
class SelctedCursor : public engine::Component {
public:
    static void describe(engine::Type<SelctedCursor>& type);
    glm::vec2 currentSize() const { return CurrentSize; }

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec2 MinSize{0.0f}, MaxSize{0.0f};
    float m_fSpeed = 0.2f;
    glm::vec2 DSize{0.0f}, SpeedSize{0.0f}, CurrentSize{0.0f};
    int m_State = 0;  // 0 growing, 1 shrinking.
    engine::Ref<engine::Transform> m_recTransform;
};

}  // namespace ui

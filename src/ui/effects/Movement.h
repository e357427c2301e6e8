#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// Drifts its object along its local x axis one unit a second, turning at -600 and 600.
class Movement : public engine::Component {
public:
    static constexpr float kTurn = 600;
    static void describe(engine::Type<Movement>& type);

protected:
    void Start() override { RT = &transform(); }
    void Update() override;

private:
    engine::Ref<engine::Transform> RT;
    int Vec = 0;  // Not 0: moving left.
};

}  // namespace ui

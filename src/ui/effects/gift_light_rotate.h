#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// Turns its object about its own z axis, 80 degrees a second.
class gift_light_rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 80;
    static void describe(engine::Type<gift_light_rotate>&);

protected:
    void Update() override;
};

}  // namespace ui

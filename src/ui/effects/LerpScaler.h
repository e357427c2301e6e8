#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// Breathes its object between its own scale and `maxScale` while `repeatable`: each pass grows in
/// `duration / speed` seconds and shrinks back in as long (2.5 s each with the defaults).
class LerpScaler : public engine::Component {
public:
    static void describe(engine::Type<LerpScaler>& type);

protected:
    void Start() override { startTask(run()); }

private:
    engine::Task run();
    engine::Task RepeatLerp(glm::vec3 from, glm::vec3 to);

    glm::vec3 minScale{1.0f};
    glm::vec3 maxScale{1.0f};
    bool repeatable = false;
    float speed = 2;
    float duration = 5;
};

}  // namespace ui

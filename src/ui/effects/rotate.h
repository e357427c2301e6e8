#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// Turns its object about the screen's axis, `m_fSpeed` degrees a second, while enabled.
class rotate : public engine::Component {
public:
    static void describe(engine::Type<rotate>& type);
    float speed() const { return m_fSpeed; }

protected:
    void Update() override;

private:
    float m_fSpeed = 42;
};

}  // namespace ui

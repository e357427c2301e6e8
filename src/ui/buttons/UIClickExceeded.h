#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// Reports a press anywhere outside a rectangle (a menu closes when the player presses beside it).
class UIClickExceeded : public engine::Component {
public:
    static void describe(engine::Type<UIClickExceeded>& type);

    /// Sets the rectangle that counts as inside and takes its place on the screen now.
    void setClickRange(engine::Transform* tfClickRange);
    void setOnClickExceeded(std::function<void()> actionClickExceeded) {
        m_actionClickExceeded = std::move(actionClickExceeded);
    }
    /// The inside area in screen pixels from the bottom-left.
    engine::Rect area() const { return m_rect; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> m_tfRange;
    std::function<void()> m_actionClickExceeded;
    engine::Rect m_rect;
};

}  // namespace ui

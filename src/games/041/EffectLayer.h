#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Canvas.h"

namespace GameService041 {

/// Machine 041's effect layer: when it starts, the canvas of its own object takes a drawing order of its own, -1,
/// below the canvases that keep the default order, whatever its parent's. An object without a canvas is left alone.
class EffectLayer : public engine::Component {
public:
    static void describe(engine::Type<EffectLayer>& type);
    engine::Canvas* canvas() const { return m_Canvas.get(); }

private:
    void Start() override;
    engine::Ref<engine::Canvas> m_Canvas;
};

}  // namespace GameService041

#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

/// Clips everything below it to its rectangle (its world bounds, for a rotated one). Nested masks intersect.
/// Hits outside the rectangle miss what it clips.
class RectMask2D : public Component {
public:
    static void describe(Type<RectMask2D>&);
};

}  // namespace engine

#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

void ContentSizeFitter::fit(int axis) {
    const FitMode mode = axis == 0 ? m_horizontalFit : m_verticalFit;
    if (mode == FitMode::Unconstrained) return;
    Transform& t = transform();
    if (!t.isRect()) t.setRect(true);
    const float wanted =
        mode == FitMode::MinSize ? layout::minSize(object(), axis) : layout::preferredSize(object(), axis);
    if (std::abs(t.rect().size[axis] - wanted) > 1e-4f) t.setSizeWithCurrentAnchors(axis, wanted);
}

}  // namespace engine

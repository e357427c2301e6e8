/*
 * Resizes the object's rectangle to the minimum or preferred size its layout reports, one axis per
 * call, and leaves an unconstrained axis alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace engine {

void ContentSizeFitter::describe(Type<ContentSizeFitter>& type) {
    type.field("m_horizontalFit", &ContentSizeFitter::m_horizontalFit)
        .field("m_verticalFit", &ContentSizeFitter::m_verticalFit);
}

void ContentSizeFitter::fit(int axis) {
    const FitMode mode = axis == 0 ? m_horizontalFit : m_verticalFit;
    if (mode == FitMode::Unconstrained) return;
    Transform& t = transform();
    if (!t.isRect()) t.setRect(true);
    const float wanted =
        mode == FitMode::MinSize ? layout::minSize(object(), axis) : layout::preferredSize(object(), axis);
    // The tolerance avoids a resize for mere rounding noise: 100.00005 against 100 is left as it
    // is.
    if (std::abs(t.rect().size[axis] - wanted) > 1e-4f) t.setSizeWithCurrentAnchors(axis, wanted);
}

}  // namespace engine

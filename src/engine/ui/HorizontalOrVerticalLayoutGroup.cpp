/*
 * Lays children out in a single row or column, with one algorithm serving both axes. For each
 * axis, calcAlongAxis first turns the children's sizes into the group's minimum, preferred and
 * flexible totals, and setChildrenAlongAxis then divides the actual extent using those totals.
 * Both get their figures from childSizes, so what is measured and what is placed follow the same
 * rules. The totals must be up to date before children are placed.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace engine {

void HorizontalLayoutGroup::describe(Type<HorizontalLayoutGroup>& type) {
    type.base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::describe(Type<VerticalLayoutGroup>& type) {
    type.base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayout::describe(Type<VerticalLayout>& type) {
    type.base<VerticalLayoutGroup>().field("m_fitHeight", &VerticalLayout::m_fitHeight);
}

void HorizontalOrVerticalLayoutGroup::describe(Type<HorizontalOrVerticalLayoutGroup>& type) {
    type.base<LayoutGroup>()
        .field("m_spacing", &HorizontalOrVerticalLayoutGroup::m_spacing)
        .field("m_childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::m_childForceExpandWidth)
        .field("m_childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::m_childForceExpandHeight)
        .field("m_childControlWidth", &HorizontalOrVerticalLayoutGroup::m_childControlWidth)
        .field("m_childControlHeight", &HorizontalOrVerticalLayoutGroup::m_childControlHeight);
}

// A controlled child reports its layout sizes. Any other child counts with its current size as
// both minimum and preferred, so it neither shrinks nor grows by itself.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::childSizes(const Transform& child,
                                                                                        int axis) const {
    const bool control = axis == 0 ? m_childControlWidth : m_childControlHeight;
    const bool expand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    ChildSizes sizes{};
    if (control) {
        sizes = {layout::minSize(child.object(), axis), layout::preferredSize(child.object(), axis),
                 layout::flexibleSize(child.object(), axis)};
    } else {
        const float current = child.rect().size[axis];
        sizes = {current, current, 0};
    }
    // Force expand gives the child a share of at least 1 but keeps a larger share of its own.
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis) {
    const float pad = padding(axis);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    const bool across = m_vertical != (axis == 1);  // The axis the children do not follow each other along.
    const auto children = layoutChildren();
    for (Transform* child : children) {
        const ChildSizes s = childSizes(*child, axis);
        if (across) {
            // Across the line the children overlap in extent, so the largest one decides instead
            // of the sum.
            totalMin = std::max(s.min + pad, totalMin);
            totalPreferred = std::max(s.preferred + pad, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + m_spacing;
            totalPreferred += s.preferred + m_spacing;
            totalFlexible += s.flexible;
        }
    }
    // Each child added a spacing, but the last has no gap after it. Three children of 50 with
    // spacing 10 and padding 20 give 20 + 180 - 10 = 190.
    if (!across && !children.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    setLayoutInput(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis) {
    const float extent = size()[axis];
    const bool control = axis == 0 ? m_childControlWidth : m_childControlHeight;
    const float alignment = anchorFraction(m_childAlignment, axis);
    const bool across = m_vertical != (axis == 1);
    const auto children = layoutChildren();
    if (across) {
        const float inner = extent - padding(axis);
        for (Transform* child : children) {
            const ChildSizes s = childSizes(*child, axis);
            // A flexible child takes the whole inner extent, any other stops at its preferred
            // size, and neither goes below its minimum. With inner 200, minimum 50 and preferred
            // 120 the result is 120, or 200 when flexible.
            const float required = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? extent : s.preferred));
            const float start = startOffset(axis, required);
            if (control) {
                setChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its slot: 60 in a slot of 100 at
                // fraction 0.5 moves by 20.
                const float offset = (required - child->rect().size[axis]) * alignment;
                setChildAlongAxis(*child, axis, start + offset);
            }
        }
        return;
    }
    float position = float(axis == 0 ? m_padding.m_left : m_padding.m_top);
    float perFlexible = 0;
    const float surplus = extent - m_totalPreferred[axis];
    if (surplus > 0) {
        // With nobody to take the spare room, the block of children is aligned as a whole;
        // otherwise the room is split by share, so 60 spare over shares 1 and 2 gives 20 and 40.
        if (m_totalFlexible[axis] == 0) {
            position = startOffset(axis, m_totalPreferred[axis] - padding(axis));
        } else {
            perFlexible = surplus / m_totalFlexible[axis];
        }
    }
    float minToPreferred = 0;
    // Equal totals would divide by zero. Otherwise this is how far the extent lies between them:
    // 150 between 100 and 200 gives 0.5. Below the minimum it stays 0, so children keep their
    // minimum sizes and run past the group.
    if (m_totalMin[axis] != m_totalPreferred[axis]) {
        minToPreferred =
            std::clamp((extent - m_totalMin[axis]) / (m_totalPreferred[axis] - m_totalMin[axis]), 0.0f, 1.0f);
    }
    for (Transform* child : children) {
        const ChildSizes s = childSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (control) {
            setChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offset = (childSize - child->rect().size[axis]) * alignment;
            setChildAlongAxis(*child, axis, position + offset);
        }
        position += childSize + m_spacing;
    }
}

void VerticalLayout::setLayoutVertical() {
    if (m_fitHeight) {
        // The height is changed before the base class places the children, because placement reads
        // the group's size. The tolerance avoids resizing for rounding differences.
        Transform& t = transform();
        if (std::abs(t.rect().size.y - preferredHeight()) > 1e-4f) t.setSizeWithCurrentAnchors(1, preferredHeight());
    }
    VerticalLayoutGroup::setLayoutVertical();
}

}  // namespace engine

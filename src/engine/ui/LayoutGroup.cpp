/*
 * Shared arithmetic for layout groups: it picks the children to place, stores the sizes the group
 * asks for, and converts a distance from the left or top edge into a child's anchored position. A
 * derived group reports its totals through setLayoutInput, then finds its start with startOffset
 * and places children with setChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

// Smaller differences are not written back, so rounding noise in a repeated layout does not touch
// the transforms.
constexpr float kSlack = 1e-4f;

}  // namespace

void LayoutGroup::describe(Type<LayoutGroup>& type) {
    type.field("m_padding", &LayoutGroup::m_padding).field("m_childAlignment", &LayoutGroup::m_childAlignment);
}

std::vector<Transform*> LayoutGroup::layoutChildren() const {
    std::vector<Transform*> out;
    for (Object* child : object().children()) {
        if (!child->activeInHierarchy() || layout::ignored(*child)) continue;
        // Despite being const, this changes children: a plain transform becomes a rect, since
        // placing it needs anchors and a size.
        if (!child->transform().isRect()) child->transform().setRect(true);
        out.push_back(&child->transform());
    }
    return out;
}

glm::vec2 LayoutGroup::size() const {
    return transform().rect().size;
}

void LayoutGroup::setLayoutInput(float min, float preferred, float flexible, int axis) {
    m_totalMin[axis] = min;
    m_totalPreferred[axis] = preferred;
    m_totalFlexible[axis] = flexible;
}

float LayoutGroup::startOffset(int axis, float requiredSpace) const {
    const float required = requiredSpace + padding(axis);
    // With width 200, padding 10 + 10 and content 100, the surplus is 80; a fraction of 0.5 starts
    // the content at 10 + 40 = 50. Content that is too large makes the surplus negative and shifts
    // the start back.
    const float surplus = size()[axis] - required;
    const float start = float(axis == 0 ? m_padding.m_left : m_padding.m_top);
    return start + surplus * anchorFraction(m_childAlignment, axis);
}

void LayoutGroup::setChildAlongAxis(Transform& child, int axis, float position, std::optional<float> size) {
    // Anchored at the parent's top-left: x grows to the right, y downwards from the top.
    const glm::vec2 topLeft(0.0f, 1.0f);
    if (child.anchorMin() != topLeft || child.anchorMax() != topLeft) {
        // Changing the anchors changes what sizeDelta means, so the size is read first and
        // restored after.
        const glm::vec2 keep = child.rect().size;
        child.setAnchorMin(topLeft);
        child.setAnchorMax(topLeft);
        child.setSizeDelta(keep);
    }
    glm::vec2 delta = child.sizeDelta();
    if (size && std::abs(delta[axis] - *size) > kSlack) {
        delta[axis] = *size;
        child.setSizeDelta(delta);
    }
    const float extent = child.sizeDelta()[axis];
    glm::vec2 anchored = child.anchoredPosition();
    // The anchored position is that of the pivot. At position 10, extent 40 and pivot 0.5, x
    // becomes 30 and y becomes -30.
    anchored[axis] = axis == 0 ? position + extent * child.pivot().x : -position - extent * (1.0f - child.pivot().y);
    if (std::abs(anchored[axis] - child.anchoredPosition()[axis]) > kSlack) child.setAnchoredPosition(anchored);
}

}  // namespace engine

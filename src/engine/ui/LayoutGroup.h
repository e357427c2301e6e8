#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Transform;

/// Base of the groups that place their active children (those not ignoring layout): padding, child alignment, and
/// the sizes the group itself asks for.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    static void describe(Type<LayoutGroup>& type);

    float minWidth() const override { return m_totalMin[0]; }
    float preferredWidth() const override { return m_totalPreferred[0]; }
    float flexibleWidth() const override { return m_totalFlexible[0]; }
    float minHeight() const override { return m_totalMin[1]; }
    float preferredHeight() const override { return m_totalPreferred[1]; }
    float flexibleHeight() const override { return m_totalFlexible[1]; }

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;

protected:
    std::vector<Transform*> layoutChildren() const;
    void setLayoutInput(float min, float preferred, float flexible, int axis);
    /// Where content of `requiredSpace` (padding excluded) starts along an axis: from the left, or from the top.
    float startOffset(int axis, float requiredSpace) const;
    /// Anchors the child at the top-left and puts it `position` from the left (or top), with a size when given.
    static void setChildAlongAxis(Transform& child, int axis, float position, std::optional<float> size = {});
    float padding(int axis) const { return float(axis == 0 ? m_padding.horizontal() : m_padding.vertical()); }
    glm::vec2 size() const;

    glm::vec2 m_totalMin{0}, m_totalPreferred{0}, m_totalFlexible{0};
};

}  // namespace engine

#pragma once
#include <array>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"

namespace engine {

/// Every object's placement: position, rotation (a quaternion; Euler angles in degrees, applied z, then x, then y)
/// and scale relative to the parent, and, for objects laid out in rectangles, the rectangle data (anchors, pivot,
/// anchored position, size). It is the object's first component and cannot be removed.
///
/// Scale may be negative, and a zero scale on an axis (z for flat screens) is ordinary: going from world to local
/// space then maps that axis to 0 instead of failing.
class Transform final : public Component {
public:
    // Local placement.
    glm::vec3 localPosition() const;
    void setLocalPosition(glm::vec3 position);
    glm::quat localRotation() const { return m_rotation; }
    void setLocalRotation(glm::quat rotation);
    /// Each angle in [0, 360). Reads back what was set (modulo 360) until the rotation changes otherwise.
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 localScale() const { return m_scale; }
    void setLocalScale(glm::vec3 scale);

    // World placement.
    glm::vec3 position() const;
    void setPosition(glm::vec3 position);
    glm::quat rotation() const;
    void setRotation(glm::quat rotation);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    /// The world scale, ignoring rotation and shear.
    glm::vec3 lossyScale() const;

    const glm::mat4& localToWorld() const;
    /// The inverse of localToWorld, with zero scales mapping to 0.
    glm::mat4 worldToLocal() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    glm::vec3 transformDirection(glm::vec3 local) const;  // Rotation only.
    glm::vec3 inverseTransformDirection(glm::vec3 world) const;
    glm::vec3 transformVector(glm::vec3 local) const;  // Rotation and scale.
    glm::vec3 inverseTransformVector(glm::vec3 world) const;
    void translate(glm::vec3 delta);      // In local axes of the parent.
    void rotate(glm::vec3 eulerDegrees);  // About the object's own axes.

    // Rectangle data. An object without it is laid out as a point; `setRect(true)` gives it a rectangle.
    bool isRect() const { return m_isRect; }
    void setRect(bool isRect);
    glm::vec2 anchorMin() const { return m_anchorMin; }
    void setAnchorMin(glm::vec2 anchor);
    glm::vec2 anchorMax() const { return m_anchorMax; }
    void setAnchorMax(glm::vec2 anchor);
    glm::vec2 pivot() const { return m_pivot; }
    void setPivot(glm::vec2 pivot);
    /// Position of the pivot relative to the anchor reference point.
    glm::vec2 anchoredPosition() const { return m_anchored; }
    void setAnchoredPosition(glm::vec2 position);
    /// Size relative to the distance between the anchors.
    glm::vec2 sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(glm::vec2 size);
    /// Lower-left and upper-right corners relative to the anchors.
    glm::vec2 offsetMin() const;
    void setOffsetMin(glm::vec2 offset);
    glm::vec2 offsetMax() const;
    void setOffsetMax(glm::vec2 offset);
    /// The resolved rectangle in local space (its origin is the pivot).
    Rect rect() const;
    /// Sets the size along one axis (0 x, 1 y) keeping the anchors.
    void setSizeWithCurrentAnchors(int axis, float size);
    /// Corners of the rectangle in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> worldCorners() const;

    /// Change counters for caches: the rectangle (size, pivot, anchors, including changes of an ancestor's
    /// rectangle), the world placement, and the ancestry (re-parenting of the object or an ancestor). Each grows
    /// whenever the thing it counts may have changed.
    uint64_t rectRevision() const { return m_rectRevision; }
    uint64_t placementRevision() const;
    uint64_t ancestryRevision() const { return m_ancestryRevision; }

    Transform* parentTransform() const;

private:
    friend class Object;
    friend class World;
    void markPlacementDirty();
    void markRectDirty();
    void markAncestryChanged();
    Rect parentRect() const;
    glm::vec2 anchorReference() const;  // In the parent's local space.
    void updateWorld() const;

    glm::vec3 m_position{0};  // z always; x and y unless the transform is a rectangle.
    glm::quat m_rotation{1, 0, 0, 0};
    glm::vec3 m_scale{1};
    glm::vec3 m_euler{0};  // As last set, for stable read-back.
    bool m_eulerValid = true;

    bool m_isRect = false;
    glm::vec2 m_anchorMin{0.5f}, m_anchorMax{0.5f}, m_pivot{0.5f};
    glm::vec2 m_anchored{0}, m_sizeDelta{100, 100};

    mutable glm::mat4 m_world{1};
    mutable bool m_worldDirty = true;
    mutable uint64_t m_placementRevision = 0;
    uint64_t m_rectRevision = 0;
    uint64_t m_ancestryRevision = 0;
};

}  // namespace engine

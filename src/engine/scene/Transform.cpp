/*
 * Stores placement relative to the parent and derives world values on demand. Setters mark the
 * cached world matrix dirty down the tree, and the next read recomputes it, parents first. A
 * rectangle's local position comes from its anchors, pivot and parent rectangle, so changes to
 * these take the wider `markRectDirty` path, which also reaches components and child rectangles.
 * Revision numbers let a reader tell that something has changed since it last looked.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"

namespace engine {
namespace {

uint64_t g_revision = 0;  // Shared by all revision counters, so that a new value always differs from old ones.
uint64_t nextRevision() {
    return ++g_revision;
}

constexpr float kFullTurn = 360.0f;
constexpr float kSnapToZero = 1e-4f;  // Below this short of a full turn an angle reads as 0, not 359.9999.

float normalizeDegrees(float degrees) {
    float a = std::fmod(degrees, kFullTurn);
    // `fmod` keeps the sign: -90 becomes 270, and -450 gives -90 and then also 270.
    if (a < 0) a += kFullTurn;
    if (a >= kFullTurn - kSnapToZero) a = 0;
    return a;
}

glm::vec3 normalizeDegrees(glm::vec3 degrees) {
    return {normalizeDegrees(degrees.x), normalizeDegrees(degrees.y), normalizeDegrees(degrees.z)};
}

/// Rotation about z, then x, then y.
glm::quat quatFromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first, which gives the z, x, y order that `eulerFromQuat` takes
    // apart.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 eulerFromQuat(glm::quat q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
    // Rounding can push the sine slightly past 1, for which `asin` would give NaN.
    float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // Looking straight up or down: put all the turn into y.
        // Here y and z turn about the same line and only their combination can be recovered: x 90,
        // y 30, z 10 reads back as x 90, y 20, z 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return normalizeDegrees(glm::degrees(glm::vec3(x, y, z)));
}

float safeInverse(float v) {
    // A zero scale has no inverse; 0 keeps the results finite, flattening that axis.
    return v == 0.0f ? 0.0f : 1.0f / v;
}
glm::vec3 safeInverse(glm::vec3 v) {
    return {safeInverse(v.x), safeInverse(v.y), safeInverse(v.z)};
}

}  // namespace

Transform* Transform::parentTransform() const {
    Object* parent = object().parent();
    return parent ? &parent->transform() : nullptr;
}

// ---- local placement ----

Rect Transform::parentRect() const {
    Transform* parent = parentTransform();
    // Under no parent rectangle the anchors contribute nothing: the position is the anchored one
    // and the size is the size delta.
    if (!parent || !parent->m_isRect) return {};
    return parent->rect();
}

glm::vec2 Transform::anchorReference() const {
    Rect parent = parentRect();
    // The pivot picks the point between the anchors: anchors 0.25 and 0.75 with pivot 0.5 give
    // 0.5, which in a parent from -100 with size 200 lies at 0.
    glm::vec2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return parent.position + parent.size * anchor;
}

glm::vec3 Transform::localPosition() const {
    if (!m_isRect) return m_position;
    glm::vec2 xy = anchorReference() + m_anchored;
    // For a rectangle only z is read from `m_position`; its x and y are unused.
    return {xy.x, xy.y, m_position.z};
}

void Transform::setLocalPosition(glm::vec3 position) {
    if (m_isRect) {
        // The inverse of `localPosition`. What is stored is the distance from the anchors, so the
        // object moves when the parent's rectangle changes later.
        m_anchored = glm::vec2(position) - anchorReference();
        m_position.z = position.z;
    } else {
        m_position = position;
    }
    markPlacementDirty();
}

void Transform::setLocalRotation(glm::quat rotation) {
    m_rotation = glm::normalize(rotation);
    // The remembered angles no longer describe this rotation.
    m_eulerValid = false;
    markPlacementDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    // Many angle triples give one rotation, so the angles last set are returned while they hold: x
    // 100 would otherwise read back as (80, 180, 180).
    return m_eulerValid ? m_euler : eulerFromQuat(m_rotation);
}

void Transform::setLocalEulerAngles(glm::vec3 degrees) {
    m_euler = normalizeDegrees(degrees);
    m_eulerValid = true;
    m_rotation = quatFromEuler(m_euler);
    markPlacementDirty();
}

void Transform::setLocalScale(glm::vec3 scale) {
    m_scale = scale;
    markPlacementDirty();
}

// ---- world placement ----

void Transform::updateWorld() const {
    if (!m_worldDirty) return;
    glm::mat4 local =
        glm::translate(glm::mat4(1), localPosition()) * glm::mat4_cast(m_rotation) * glm::scale(glm::mat4(1), m_scale);
    Transform* parent = parentTransform();
    // Asking the parent cleans every ancestor first, so a clean transform has no dirty ancestor.
    // `markPlacementDirty` relies on this when it stops early.
    m_world = parent ? parent->localToWorld() * local : local;
    m_worldDirty = false;
    // Counted when recomputed, not when set: several moves between two reads raise it once.
    m_placementRevision = nextRevision();
}

const glm::mat4& Transform::localToWorld() const {
    updateWorld();
    return m_world;
}

uint64_t Transform::placementRevision() const {
    updateWorld();  // Computing now makes the next change propagate and bump the count again.
    return m_placementRevision;
}

glm::mat4 Transform::worldToLocal() const {
    // Inverts each part in reverse order instead of inverting the matrix, so that a zero scale
    // still gives finite values.
    glm::mat4 inverseLocal = glm::scale(glm::mat4(1), safeInverse(m_scale)) *
                             glm::mat4_cast(glm::conjugate(m_rotation)) *
                             glm::translate(glm::mat4(1), -localPosition());
    Transform* parent = parentTransform();
    return parent ? inverseLocal * parent->worldToLocal() : inverseLocal;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorld()[3]);
}

void Transform::setPosition(glm::vec3 position) {
    Transform* parent = parentTransform();
    setLocalPosition(parent ? parent->inverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
    Transform* parent = parentTransform();
    // Composed from the quaternions, since scale in the world matrix would distort the rotation.
    return parent ? parent->rotation() * m_rotation : m_rotation;
}

void Transform::setRotation(glm::quat rotation) {
    Transform* parent = parentTransform();
    // For unit quaternions the conjugate is the inverse, so this removes the parent's share.
    setLocalRotation(parent ? glm::conjugate(parent->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const {
    // Without a parent local and world angles agree, and this path keeps the angles as they were
    // set.
    if (!parentTransform()) return localEulerAngles();
    return eulerFromQuat(rotation());
}

void Transform::setEulerAngles(glm::vec3 degrees) {
    if (!parentTransform()) {
        setLocalEulerAngles(degrees);
        return;
    }
    setRotation(quatFromEuler(degrees));
}

glm::vec3 Transform::lossyScale() const {
    Transform* parent = parentTransform();
    // Multiplies axis by axis and ignores rotation between levels, so it is approximate under a
    // rotated, unevenly scaled chain.
    return parent ? parent->lossyScale() * m_scale : m_scale;
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    Transform* parent = parentTransform();
    glm::vec3 inParent = parent ? parent->inverseTransformPoint(world) : world;
    // Undoes position, then rotation, then scale, the reverse of how `updateWorld` applies them.
    return (glm::conjugate(m_rotation) * (inParent - localPosition())) * safeInverse(m_scale);
}

glm::vec3 Transform::transformDirection(glm::vec3 local) const {
    return rotation() * local;
}

glm::vec3 Transform::inverseTransformDirection(glm::vec3 world) const {
    return glm::conjugate(rotation()) * world;
}

glm::vec3 Transform::transformVector(glm::vec3 local) const {
    // The 0 leaves out translation; scale still applies, unlike in `transformDirection`.
    return glm::vec3(localToWorld() * glm::vec4(local, 0));
}

glm::vec3 Transform::inverseTransformVector(glm::vec3 world) const {
    Transform* parent = parentTransform();
    glm::vec3 inParent = parent ? parent->inverseTransformVector(world) : world;
    return (glm::conjugate(m_rotation) * inParent) * safeInverse(m_scale);
}

void Transform::translate(glm::vec3 delta) {
    setLocalPosition(localPosition() + delta);
}

void Transform::rotate(glm::vec3 eulerDegrees) {
    // Multiplying on the right turns about the object's own axes.
    setLocalRotation(m_rotation * quatFromEuler(eulerDegrees));
}

// ---- rectangles ----

void Transform::setRect(bool isRect) {
    if (isRect == m_isRect) return;
    // Read in the old mode and written back in the new one, so the object stays where it was.
    glm::vec3 keep = localPosition();
    m_isRect = isRect;
    setLocalPosition(keep);
    markRectDirty();
}

void Transform::setAnchorMin(glm::vec2 anchor) {
    m_anchorMin = anchor;
    markRectDirty();
}

void Transform::setAnchorMax(glm::vec2 anchor) {
    m_anchorMax = anchor;
    markRectDirty();
}

void Transform::setPivot(glm::vec2 pivot) {
    m_pivot = pivot;
    markRectDirty();
}

void Transform::setAnchoredPosition(glm::vec2 position) {
    m_anchored = position;
    markPlacementDirty();
}

void Transform::setSizeDelta(glm::vec2 size) {
    m_sizeDelta = size;
    markRectDirty();
}

glm::vec2 Transform::offsetMin() const {
    return m_anchored - m_sizeDelta * m_pivot;
}

glm::vec2 Transform::offsetMax() const {
    return m_anchored + m_sizeDelta * (glm::vec2(1) - m_pivot);
}

void Transform::setOffsetMin(glm::vec2 offset) {
    glm::vec2 change = offset - offsetMin();
    m_sizeDelta -= change;
    // Keeps the upper-right corner fixed. With pivot 0.5, size delta 100 and anchored 0, moving
    // the offset from -50 to -30 gives size delta 80 and anchored 10, and the upper offset stays
    // 50.
    m_anchored += change * (glm::vec2(1) - m_pivot);
    markRectDirty();
}

void Transform::setOffsetMax(glm::vec2 offset) {
    glm::vec2 change = offset - offsetMax();
    m_sizeDelta += change;
    // The mirror case: the lower-left corner stays fixed.
    m_anchored += change * m_pivot;
    markRectDirty();
}

Rect Transform::rect() const {
    // Anchors 0 and 1 in a parent 200 wide with size delta -20 give 180; at pivot 0.5 the
    // rectangle then starts at -90, as the pivot is the local origin.
    glm::vec2 size = parentRect().size * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-m_pivot * size, size};
}

void Transform::setSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) return;
    float spread = parentRect().size[axis] * (m_anchorMax[axis] - m_anchorMin[axis]);
    // Only the part the anchors do not supply is stored: 150 wanted with a spread of 200 gives
    // -50.
    m_sizeDelta[axis] = size - spread;
    markRectDirty();
}

std::array<glm::vec3, 4> Transform::worldCorners() const {
    Rect r = rect();
    // Clockwise from the lower left, in the rectangle's own axes.
    return {transformPoint({r.xMin(), r.yMin(), 0}), transformPoint({r.xMin(), r.yMax(), 0}),
            transformPoint({r.xMax(), r.yMax(), 0}), transformPoint({r.xMax(), r.yMin(), 0})};
}

// ---- change propagation ----

void Transform::markPlacementDirty() {
    if (m_worldDirty) return;  // Then every descendant is dirty too.
    m_worldDirty = true;
    for (Object* child : object().children()) child->transform().markPlacementDirty();
}

void Transform::markRectDirty() {
    m_rectRevision = nextRevision();
    for (const auto& component : object().components()) component->rectChanged();
    m_worldDirty = false;  // Force the walk: rectangle children move with their parent's rectangle.
    markPlacementDirty();
    for (Object* child : object().children()) {
        Transform& t = child->transform();
        // Other children do not depend on this rectangle's size, so the placement walk above is
        // enough for them.
        if (t.m_isRect) t.markRectDirty();
    }
}

void Transform::markAncestryChanged() {
    m_ancestryRevision = nextRevision();
    for (const auto& component : object().components()) component->ancestryChanged();
    // Goes through the whole subtree, as a new ancestor concerns every descendant.
    for (Object* child : object().children()) child->transform().markAncestryChanged();
}

}  // namespace engine

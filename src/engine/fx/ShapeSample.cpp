/*
 * Picks a start position and heading for one new particle from an emitter shape. Four random
 * values are drawn first, the shape's case turns them into a point and a direction around the
 * origin, and an optional random heading is blended in. The shape's own scale, rotation and offset
 * come last, so the cases needn't know about them, except those that use the scale as their size.
 */
#include "engine/fx/ShapeSample.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine::fxdetail {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

glm::vec3 outwardOr(glm::vec3 v, glm::vec3 fallback) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : fallback;
}

}  // namespace

ShapeSample sampleShape(const ParticleShape& shape, ParticleRandom& random) {
    // The initialisers run left to right, so each letter has a fixed place in the random sequence.
    // Drawing before the test below makes a disabled shape use up four values too.
    const float a = random.value(), b = random.value(), c = random.value(), d = random.value();
    ShapeSample s;
    if (!shape.m_enabled) return s;
    const float thickness = std::clamp(shape.m_radiusThickness, 0.0f, 1.0f);
    switch (shape.m_shapeType) {
        case ShapeType::Point:
            break;
        case ShapeType::Circle: {
            const float angle = a * shape.m_arc * kDegrees;
            // Uniform over the ring's area between (1 - thickness) and 1 of the radius.
            const float inner = (1.0f - thickness) * (1.0f - thickness);
            // The root offsets the larger area further out: with full thickness, b = 0.25 gives
            // half the radius. Thickness 0 makes `inner` 1, so every point lies on the rim.
            const float r = shape.m_radius * std::sqrt(inner + (1.0f - inner) * b);
            s.direction = {std::cos(angle), std::sin(angle), 0.0f};
            s.position = s.direction * r;
            break;
        }
        case ShapeType::Edge:
            s.position = {(a * 2.0f - 1.0f) * shape.m_radius, 0.0f, 0.0f};
            break;
        case ShapeType::Cone: {
            // u in [-1, 1], kept off the centre by (1 - thickness); the spread follows the place on the base.
            float u = a * 2.0f - 1.0f;
            const float sign = u < 0 ? -1.0f : 1.0f;
            // With thickness 0.5, a = 0.75 gives u = 0.5, moved out to 0.75: three quarters of
            // both the radius and the angle.
            u = sign * ((1.0f - thickness) + thickness * std::abs(u));
            const float angle = u * shape.m_angle * kDegrees;
            s.position = {u * shape.m_radius, 0.0f, 0.0f};
            s.direction = {std::sin(angle), std::cos(angle), 0.0f};
            break;
        }
        case ShapeType::Box:
            s.position = glm::vec3(a - 0.5f, b - 0.5f, c - 0.5f) * shape.m_scale;
            break;
        case ShapeType::Rectangle:
        case ShapeType::Sprite: {
            glm::vec2 min = -0.5f * glm::vec2(shape.m_scale), max = 0.5f * glm::vec2(shape.m_scale);
            if (shape.m_shapeType == ShapeType::Sprite && shape.m_sprite) {
                const gfx::Rect bounds = shape.m_sprite->localBounds();
                min = bounds.min * glm::vec2(shape.m_scale);
                max = bounds.max * glm::vec2(shape.m_scale);
            }
            s.position = {min.x + (max.x - min.x) * a, min.y + (max.y - min.y) * b, 0.0f};
            // Heads away from the local origin, which need not be the middle of a sprite's bounds;
            // a point on the origin heads up.
            s.direction = outwardOr(s.position, {0.0f, 1.0f, 0.0f});
            break;
        }
    }
    if (shape.m_randomDirection > 0.0f) {
        const float angle = d * 2.0f * 3.14159265358979f;
        const glm::vec3 any{std::cos(angle), std::sin(angle), 0.0f};
        // Blending two opposite directions halfway gives zero length, so the random one is used
        // then.
        s.direction = outwardOr(glm::mix(s.direction, any, std::clamp(shape.m_randomDirection, 0.0f, 1.0f)), any);
    }
    // These shapes already contain the scale; applying it again would turn a scale of 2 into 4.
    const bool sized = shape.m_shapeType == ShapeType::Box || shape.m_shapeType == ShapeType::Rectangle ||
                       shape.m_shapeType == ShapeType::Sprite;
    const glm::quat rotation(shape.m_rotation * kDegrees);
    s.position = rotation * (sized ? s.position : s.position * shape.m_scale) + shape.m_position;
    // Rotated only, so the scale and offset leave its length alone.
    s.direction = rotation * s.direction;
    return s;
}

}  // namespace engine::fxdetail

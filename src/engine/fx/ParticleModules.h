#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/fx/MinMaxCurve.h"
#include "engine/fx/MinMaxGradient.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/TypeFwd.h"

// The settings of a particle system, one record per module, as content writes them inside the component's fields.
// Units: seconds, degrees, and the system's own units (scaled by its transform as its scaling mode says).

namespace engine {

/// Where living particles are kept: in the system's own space (they move with it) or in the world (they stay where
/// they were emitted when it moves).
enum class SimulationSpace { Local, World };

/// Which scale applies to positions, speeds and sizes: the whole hierarchy's, the object's own, or the hierarchy's
/// to the emitter shape alone.
enum class ScalingMode { Hierarchy, Local, Shape };

/// What a system does once it has fully stopped (not emitting, every particle dead).
enum class StopAction { None, Disable, Destroy, Callback };

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// Shapes lie in the x-y plane (the screen plane of a 2D camera); "up" is +y.
enum class ShapeType {
    Point,      // At the centre, moving up.
    Circle,     // Inside a circle (or the arc of one), moving outward.
    Edge,       // Along a line on x of length 2 × radius, moving up.
    Cone,       // From a base of width 2 × radius, moving up and spreading by up to `angle` from the axis.
    Box,        // Inside a box of size `scale`, moving up.
    Rectangle,  // Inside a rectangle of size `scale` (x, y), moving outward from its centre.
    Sprite,     // Inside the rectangle of `sprite` (its world bounds around the pivot), moving outward.
};

struct ParticleBurst {
    float m_time = 0;  // Seconds into each loop of the duration.
    MinMaxCurve m_count{30};
    int m_cycles = 1;  // Times it fires; 0 repeats for the whole duration.
    float m_interval = 0.01f;
    float m_probability = 1;

    static void describe(Type<ParticleBurst>& type);
};

struct ParticleEmission {
    bool m_enabled = true;
    MinMaxCurve m_rateOverTime{10};     // Particles a second; a curve runs over the duration.
    MinMaxCurve m_rateOverDistance{0};  // Particles a unit the system moves (world space).
    std::vector<ParticleBurst> m_bursts;

    static void describe(Type<ParticleEmission>& type);
};

struct ParticleShape {
    bool m_enabled = true;
    ShapeType m_shapeType = ShapeType::Cone;
    float m_radius = 1;
    float m_radiusThickness = 1;  // 0 emits from the rim only, 1 from the whole area.
    float m_arc = 360;            // Degrees of a circle, counter-clockwise from +x.
    float m_angle = 25;           // Half the opening of a cone, degrees.
    glm::vec3 m_position{0.0f};
    glm::vec3 m_rotation{0.0f};  // Euler degrees.
    glm::vec3 m_scale{1.0f};
    float m_randomDirection = 0;  // 0 keeps the shape's direction, 1 is any direction.
    AssetRef<gfx::Sprite> m_sprite;

    static void describe(Type<ParticleShape>& type);
};

/// A velocity added to each particle's own over its life (curves over the life), and a speed away from the centre.
struct VelocityOverLifetime {
    bool m_enabled = false;
    MinMaxCurve m_x{0}, m_y{0}, m_z{0};
    MinMaxCurve m_radial{0};
    SimulationSpace m_space = SimulationSpace::Local;

    static void describe(Type<VelocityOverLifetime>& type);
};

/// Slows particles above a speed limit: `m_dampen` is the part of the excess taken off each 1/30 s.
struct LimitVelocityOverLifetime {
    bool m_enabled = false;
    MinMaxCurve m_limit{1};
    float m_dampen = 0.5f;
    float m_drag = 0;  // A part of the speed lost a second, at any speed.

    static void describe(Type<LimitVelocityOverLifetime>& type);
};

struct ColorOverLifetime {
    bool m_enabled = false;
    MinMaxGradient m_color;  // Multiplies the start colour.

    static void describe(Type<ColorOverLifetime>& type);
};

struct SizeOverLifetime {
    bool m_enabled = false;
    MinMaxCurve m_size{1};  // Multiplies the start size.

    static void describe(Type<SizeOverLifetime>& type);
};

struct RotationOverLifetime {
    bool m_enabled = false;
    MinMaxCurve m_angularVelocity{45};  // Degrees a second, counter-clockwise.

    static void describe(Type<RotationOverLifetime>& type);
};

enum class SheetMode {
    Grid,     // The renderer's picture cut into `tiles` (columns, rows), read left to right, top row first.
    Sprites,  // The listed pictures, in order.
};

/// Frames of a picture over each particle's life: `m_frameOverTime` (0..1 of the frames) runs `m_cycles` times.
struct TextureSheetAnimation {
    bool m_enabled = false;
    SheetMode m_mode = SheetMode::Grid;
    glm::ivec2 m_tiles{1, 1};
    std::vector<AssetRef<gfx::Sprite>> m_sprites;
    MinMaxCurve m_frameOverTime = MinMaxCurve::curve(ParticleCurve::linear(0, 1));
    MinMaxCurve m_startFrame{0};  // Frames added at the start (random between two for spread).
    float m_cycles = 1;

    static void describe(Type<TextureSheetAnimation>& type);
    int frameCount() const;
};

}  // namespace engine

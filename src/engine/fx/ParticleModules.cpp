/*
 * Registers the settings of the particle modules with the type system, pairing a field name with a
 * member pointer. The module structs are themselves fields of `ParticleSystem`, whose simulation
 * reads the values directly and applies most range limits at the point of use.
 */
#include "engine/fx/ParticleModules.h"

#include "engine/scene/Type.h"

namespace engine {

// Values are registered unchecked; `emitOver` raises a tiny interval to 1 ms and treats a cycle
// count of 0 or less as repeating.
void ParticleBurst::describe(Type<ParticleBurst>& type) {
    type.field("m_time", &ParticleBurst::m_time)
        .field("m_count", &ParticleBurst::m_count)
        .field("m_cycles", &ParticleBurst::m_cycles)
        .field("m_interval", &ParticleBurst::m_interval)
        .field("m_probability", &ParticleBurst::m_probability);
}

// Bursts nest as records described by `ParticleBurst::describe`.
void ParticleEmission::describe(Type<ParticleEmission>& type) {
    type.field("m_enabled", &ParticleEmission::m_enabled)
        .field("m_rateOverTime", &ParticleEmission::m_rateOverTime)
        .field("m_rateOverDistance", &ParticleEmission::m_rateOverDistance)
        .field("m_bursts", &ParticleEmission::m_bursts);
}

void ParticleShape::describe(Type<ParticleShape>& type) {
    type.field("m_enabled", &ParticleShape::m_enabled)
        .field("m_shapeType", &ParticleShape::m_shapeType)
        .field("m_radius", &ParticleShape::m_radius)
        .field("m_radiusThickness", &ParticleShape::m_radiusThickness)
        .field("m_arc", &ParticleShape::m_arc)
        .field("m_angle", &ParticleShape::m_angle)
        .field("m_position", &ParticleShape::m_position)
        .field("m_rotation", &ParticleShape::m_rotation)
        .field("m_scale", &ParticleShape::m_scale)
        .field("m_randomDirection", &ParticleShape::m_randomDirection)
        .field("m_sprite", &ParticleShape::m_sprite);
}

// `ageParticle` samples all four curves with one blend per particle.
void VelocityOverLifetime::describe(Type<VelocityOverLifetime>& type) {
    type.field("m_enabled", &VelocityOverLifetime::m_enabled)
        .field("m_x", &VelocityOverLifetime::m_x)
        .field("m_y", &VelocityOverLifetime::m_y)
        .field("m_z", &VelocityOverLifetime::m_z)
        .field("m_radial", &VelocityOverLifetime::m_radial)
        .field("m_space", &VelocityOverLifetime::m_space);
}

// Drag is applied before the limit, and `m_dampen` is clamped to 0..1 when used.
void LimitVelocityOverLifetime::describe(Type<LimitVelocityOverLifetime>& type) {
    type.field("m_enabled", &LimitVelocityOverLifetime::m_enabled)
        .field("m_limit", &LimitVelocityOverLifetime::m_limit)
        .field("m_dampen", &LimitVelocityOverLifetime::m_dampen)
        .field("m_drag", &LimitVelocityOverLifetime::m_drag);
}

// `spawn` stores the start colour and `ageParticle` leaves it alone, so this gradient never
// accumulates in the particle.
void ColorOverLifetime::describe(Type<ColorOverLifetime>& type) {
    type.field("m_enabled", &ColorOverLifetime::m_enabled).field("m_color", &ColorOverLifetime::m_color);
}

void SizeOverLifetime::describe(Type<SizeOverLifetime>& type) {
    type.field("m_enabled", &SizeOverLifetime::m_enabled).field("m_size", &SizeOverLifetime::m_size);
}

// Unlike colour and size, this is integrated into the particle's stored rotation.
void RotationOverLifetime::describe(Type<RotationOverLifetime>& type) {
    type.field("m_enabled", &RotationOverLifetime::m_enabled)
        .field("m_angularVelocity", &RotationOverLifetime::m_angularVelocity);
}

// `m_mode` decides whether `frameCount` uses `m_tiles` or `m_sprites`. `m_startFrame` is drawn at
// birth even while the module is disabled.
void TextureSheetAnimation::describe(Type<TextureSheetAnimation>& type) {
    type.field("m_enabled", &TextureSheetAnimation::m_enabled)
        .field("m_mode", &TextureSheetAnimation::m_mode)
        .field("m_tiles", &TextureSheetAnimation::m_tiles)
        .field("m_sprites", &TextureSheetAnimation::m_sprites)
        .field("m_frameOverTime", &TextureSheetAnimation::m_frameOverTime)
        .field("m_startFrame", &TextureSheetAnimation::m_startFrame)
        .field("m_cycles", &TextureSheetAnimation::m_cycles);
}

}  // namespace engine

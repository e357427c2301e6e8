#pragma once
#include <memory>

#include "engine/gfx/RenderWorld.h"
#include "engine/gfx/Sprite.h"

namespace engine {

class Component;

/// Registers "engine::ParticleSystem", "engine::ParticleSystemRenderer", "engine::TrailRenderer" and the
/// enumerations of their settings.
void registerFxTypes();

namespace fx {
/// A white round light, opaque at the centre and fading smoothly to nothing at the rim: what particles show when
/// no picture is given.
std::shared_ptr<gfx::Sprite> softLight();
}  // namespace fx

namespace fxdetail {
/// A particle or trail renderer draws in the space of the canvas it lives under (over the screen for an overlay
/// canvas), and in the world otherwise.
gfx::RenderSpace renderSpaceOf(const Component& renderer);
}  // namespace fxdetail

}  // namespace engine

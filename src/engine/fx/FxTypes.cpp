/*
 * Registers the particle and trail components with their enumerations, and gives effects two
 * helpers: a built-in round light sprite and the choice of render space. The sprite is computed
 * pixel by pixel on first use and then shared by every caller. The render space is found by
 * walking up the parents of a renderer's object.
 */
#include "engine/fx/FxTypes.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/gfx/BaseRenderer.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace engine {

// Each enumerator is paired with its text. The registered type names need not match the C++ ones:
// SheetMode goes in as ParticleSystemAnimationMode and TrailTextureMode as LineTextureMode.
void registerFxTypes() {
    registerEnum<SimulationSpace>("engine::ParticleSystemSimulationSpace",
                                  {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
    registerEnum<ScalingMode>(
        "engine::ParticleSystemScalingMode",
        {{"Hierarchy", ScalingMode::Hierarchy}, {"Local", ScalingMode::Local}, {"Shape", ScalingMode::Shape}});
    registerEnum<StopAction>("engine::ParticleSystemStopAction", {{"None", StopAction::None},
                                                                  {"Disable", StopAction::Disable},
                                                                  {"Destroy", StopAction::Destroy},
                                                                  {"Callback", StopAction::Callback}});
    registerEnum<ShapeType>("engine::ParticleSystemShapeType", {{"Point", ShapeType::Point},
                                                                {"Circle", ShapeType::Circle},
                                                                {"Edge", ShapeType::Edge},
                                                                {"Cone", ShapeType::Cone},
                                                                {"Box", ShapeType::Box},
                                                                {"Rectangle", ShapeType::Rectangle},
                                                                {"Sprite", ShapeType::Sprite}});
    registerEnum<SheetMode>("engine::ParticleSystemAnimationMode",
                            {{"Grid", SheetMode::Grid}, {"Sprites", SheetMode::Sprites}});
    registerEnum<ParticleRenderMode>("engine::ParticleSystemRenderMode", {{"Billboard", ParticleRenderMode::Billboard},
                                                                          {"Stretch", ParticleRenderMode::Stretch}});
    registerEnum<ParticleSortMode>("engine::ParticleSystemSortMode",
                                   {{"None", ParticleSortMode::None},
                                    {"OldestInFront", ParticleSortMode::OldestInFront},
                                    {"YoungestInFront", ParticleSortMode::YoungestInFront}});
    registerEnum<TrailTextureMode>("engine::LineTextureMode",
                                   {{"Stretch", TrailTextureMode::Stretch}, {"Tile", TrailTextureMode::Tile}});
    registerType<ParticleSystemRenderer>("engine::ParticleSystemRenderer");
    registerType<ParticleSystem>("engine::ParticleSystem");
    registerType<TrailRenderer>("engine::TrailRenderer");
}

namespace fx {

std::shared_ptr<gfx::Sprite> softLight() {
    // The static runs the lambda once, even when threads race to the first call, and keeps the
    // sprite until the program ends. Callers share one object, so a change made through one
    // pointer shows everywhere.
    static const std::shared_ptr<gfx::Sprite> sprite = [] {
        constexpr int kSide = 64;
        // The colour is white in every pixel, and only the alpha shapes the light.
        gfx::Image image({kSide, kSide}, gfx::Color32(255, 255, 255, 0));
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Samples the pixel's centre, mapped to -1..1. Column 0 gives -0.984 and column 63
                // gives 0.984, so the picture is symmetric.
                const float dx = (float(x) + 0.5f) / kSide * 2.0f - 1.0f;
                const float dy = (float(y) + 0.5f) / kSide * 2.0f - 1.0f;
                // In the corners the distance reaches about 1.39. Without the limit of 1 the
                // squared halo would rise again outside the rim.
                const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
                // A bright core in a wide halo, both reaching 0 at the rim.
                const float halo = (1.0f - r) * (1.0f - r);
                const float core = std::exp(-r * r * 18.0f);
                // The weights add up to 1, so the peak is full alpha. At r = 0.5 the halo is 0.25
                // and the core about 0.011, which gives 0.1425 and a stored alpha of 36.
                const float a = std::clamp(0.55f * halo + 0.45f * core, 0.0f, 1.0f);
                image.set(x, y, gfx::Color32(255, 255, 255, uint8_t(std::lround(a * 255.0f))));
            }
        }
        auto s = gfx::Sprite::whole(gfx::Texture::create(image, "fx/soft-light"), "fx/soft-light");
        s->pixelsPerUnit = float(kSide);  // One unit across, so the start size is the diameter.
        return s;
    }();
    return sprite;
}

}  // namespace fx

namespace fxdetail {

// The renderer's own object is not looked at, since the walk starts at its parent. With no canvas
// above, the result stays World.
gfx::RenderSpace renderSpaceOf(const Component& renderer) {
    // The outermost canvas decides (a nested one draws as part of it); sprites and other systems above do not.
    gfx::RenderSpace space = gfx::RenderSpace::World;
    for (const Object* node = renderer.object().parent(); node; node = node->parent()) {
        for (gfx::IRenderable* r : node->getComponents<gfx::IRenderable>()) {
            // Particle systems, sprites and the like are renderables too, but they must not decide
            // the space for what lies under them.
            if (dynamic_cast<BaseRenderer*>(r)) continue;
            space = r->renderSpace();
            // This leaves only the component loop. The walk goes on to the root, and each canvas
            // further up overwrites the space found below it, so the outermost one wins.
            break;
        }
    }
    return space;
}

}  // namespace fxdetail

}  // namespace engine

#pragma once
#include <memory>
#include <vector>

#include "engine/gfx/BaseRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Vertex.h"
#include "engine/scene/Ref.h"

namespace engine {

class ParticleSystem;

enum class ParticleRenderMode {
    Billboard,  // Quads facing the camera, turned by the particle's rotation.
    Stretch,    // Quads along the particle's motion on screen: sparks and streaks.
};

enum class ParticleSortMode { None, OldestInFront, YoungestInFront };

/// Draws the particles of the `ParticleSystem` on its object as quads of `m_sprite` (a soft round light without one),
/// all in one draw call for the system (one per picture texture when a sprite sheet spans several), at the
/// system's place on the sorting scale (`m_sortingLayer`, `m_sortingOrder`), so a system can sit between two
/// canvases or above a canvas's own pictures. Under a canvas drawn over the screen it draws in that pass too.
/// Additive light comes from a material with blend "Additive".
class ParticleSystemRenderer : public BaseRenderer {
public:
    static void describe(Type<ParticleSystemRenderer>& type);

    ParticleRenderMode renderMode() const { return m_renderMode; }
    void setRenderMode(ParticleRenderMode mode) { m_renderMode = mode; }
    ParticleSortMode sortMode() const { return m_sortMode; }
    void setSortMode(ParticleSortMode mode) { m_sortMode = mode; }
    /// The picture of each particle; null draws the built-in soft light.
    const std::shared_ptr<gfx::Sprite>& sprite() const { return m_sprite.shared(); }
    void setSprite(std::shared_ptr<gfx::Sprite> sprite) { m_sprite.set(AssetName{}, std::move(sprite)); }
    /// Stretched quads are size × length scale + speed × velocity scale long.
    void setStretch(float lengthScale, float velocityScale) {
        m_lengthScale = lengthScale;
        m_velocityScale = velocityScale;
    }

    // gfx::IRenderable
    gfx::RenderSpace renderSpace() const override;
    void submit(const gfx::RenderContext& context) override;

private:
    struct Batch {
        std::shared_ptr<gfx::Texture> texture;
        std::vector<gfx::Vertex> vertices;
        std::vector<uint32_t> indices;
    };
    Batch& batchFor(const std::shared_ptr<gfx::Texture>& texture);

    ParticleRenderMode m_renderMode = ParticleRenderMode::Billboard;
    ParticleSortMode m_sortMode = ParticleSortMode::None;
    AssetRef<gfx::Sprite> m_sprite;
    float m_lengthScale = 2;
    float m_velocityScale = 0;
    std::vector<Batch> m_batches;  // Kept between frames so drawing does not allocate.
};

}  // namespace engine

#pragma once
#include <memory>

#include "engine/gfx/BaseRenderer.h"
#include "engine/gfx/Sprite.h"

namespace engine {

/// A sprite in the world: its rectangle of `pixelsPerUnit` pixels to a world unit around its pivot, placed by the
/// object's transform, tinted by `color` (which may exceed 1) and mirrored about the pivot by the flips. Sprites of
/// one atlas with one material share a draw call.
class SpriteRenderer : public BaseRenderer {
public:
    static void describe(Type<SpriteRenderer>& type);

    const std::shared_ptr<gfx::Sprite>& sprite() const { return m_sprite.shared(); }
    void setSprite(std::shared_ptr<gfx::Sprite> sprite) { m_sprite.set(AssetName{}, std::move(sprite)); }
    glm::vec4 color() const { return m_color; }
    void setColor(glm::vec4 color) { m_color = color; }
    bool flipX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void setFlipY(bool flip) { m_flipY = flip; }

    /// The four corners in world units (bottom-left, top-left, top-right, bottom-right); all at the object's position
    /// without a sprite.
    std::array<glm::vec3, 4> worldCorners() const;

    void submit(const gfx::RenderContext& context) override;

private:
    AssetRef<gfx::Sprite> m_sprite;
    glm::vec4 m_color{1.0f};
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine

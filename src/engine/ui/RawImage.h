#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A whole texture (a video frame, a render target, a downloaded picture) through a window of texture coordinates:
/// x, y, width, height. A window beyond 0..1 repeats the texture when its wrap mode is `Repeat`. Content gives it a
/// picture of a bundle (`m_sprite`): the window then runs over that picture alone, 0..1 from its bottom-left corner
/// to its top-right, and a texture set by code takes its place.
class RawImage : public Graphic {
public:
    static void describe(Type<RawImage>& type);

    const std::shared_ptr<gfx::Texture>& texture() const { return m_texture; }
    void setTexture(std::shared_ptr<gfx::Texture> texture);
    glm::vec4 uvRect() const { return m_uvRect; }
    void setUvRect(glm::vec4 rect);

    const std::shared_ptr<gfx::Sprite>& sprite() const { return m_sprite.shared(); }
    void setSprite(std::shared_ptr<gfx::Sprite> sprite);

    std::shared_ptr<gfx::Texture> mainTexture() const override;

protected:
    void populateMesh(UiMesh& mesh) override;

private:
    std::shared_ptr<gfx::Texture> m_texture;  // Set by code.
    AssetRef<gfx::Sprite> m_sprite;           // Named by content.
    glm::vec4 m_uvRect{0, 0, 1, 1};
};

}  // namespace engine

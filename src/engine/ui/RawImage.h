#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

/// A whole texture (a video frame, a render target, a downloaded picture) through a window of texture coordinates:
/// x, y, width, height. A window beyond 0..1 repeats the texture when its wrap mode is `Repeat`.
class RawImage : public Graphic {
public:
    static void describe(Type<RawImage>& type);

    const std::shared_ptr<gfx::Texture>& texture() const { return m_texture; }
    void setTexture(std::shared_ptr<gfx::Texture> texture);
    glm::vec4 uvRect() const { return m_uvRect; }
    void setUvRect(glm::vec4 rect);

    std::shared_ptr<gfx::Texture> mainTexture() const override { return m_texture; }

protected:
    void populateMesh(UiMesh& mesh) override;

private:
    std::shared_ptr<gfx::Texture> m_texture;  // Set by code; content has no textures of its own.
    glm::vec4 m_uvRect{0, 0, 1, 1};
};

}  // namespace engine

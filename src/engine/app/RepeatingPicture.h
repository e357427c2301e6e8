#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

/// Gives the raw image on its object a picture of its own, cut from a sprite of a bundle, that repeats through the
/// image's texture window, and moves that window by `m_scroll` (picture widths and heights a second): a pattern
/// that runs for ever from one tile.
class RepeatingPicture : public Component {
public:
    static void describe(Type<RepeatingPicture>& type);
    /// A texture of the sprite's pixels alone that repeats (an atlas page cannot repeat one picture of it); null
    /// without the page's pixels.
    static std::shared_ptr<gfx::Texture> repeatingTexture(const gfx::Sprite& sprite);

protected:
    void Awake() override;
    void Update() override;

private:
    AssetRef<gfx::Sprite> m_sprite;
    glm::vec2 m_scroll{0.0f};
};

}  // namespace engine

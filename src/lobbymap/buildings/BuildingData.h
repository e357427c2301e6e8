#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/TypeFwd.h"

namespace LobbyMap {

/// The pictures of one page's landmark, as the map content sets them: the first sprite sets the placement, the
/// further ones are layers placed at their offsets.
struct BuildingLogoGroup {
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprite;
    std::vector<glm::vec2> m_v2Offset;

    static void describe(engine::Type<BuildingLogoGroup>& type);
};

/// One page's landmark as the manager computes it: its sprites, its standing and its waiting position (the logo's
/// local space, world units).
struct BuildingData {
    std::shared_ptr<engine::gfx::Texture> m_texture;
    std::vector<std::shared_ptr<engine::gfx::Sprite>> m_Sprite;  // empty: the page has no building
    glm::vec3 TopPos{0.0f};
    glm::vec3 ButtomPos{0.0f};
    std::vector<glm::vec2> m_v2Offset;
};

}  // namespace LobbyMap

#pragma once
#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace LobbyMap {

/// The root of a map-texture bundle: the atlas of six map pages and the decoration group of those pages. The
/// atlas is a grid of 12 x 4 cells, two pages to a row from the top; content gives it as one picture per page
/// (`m_Pages`, six cells wide each), and the atlas is laid out from them on first use.
class MapTexture : public engine::Component {
public:
    static void describe(engine::Type<MapTexture>& type);

    static constexpr int kPagesPerRow = 2;
    static constexpr int kRows = 4;

    /// The atlas texture; none without pages.
    const std::shared_ptr<engine::gfx::Texture>& m_Texture();
    /// Whether every page's pixels are at hand, so that laying the atlas out waits for no decode.
    bool pagesDecoded() const;
    /// The atlas (laid out now) and the pictures its pages lie on, which the decorations draw too.
    std::vector<std::shared_ptr<engine::gfx::Texture>> pictures();
    engine::Object* decorationGroup() const { return m_DecorationGroup.get(); }

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_Pages;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SmallLogo;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_RoundLogo;

private:
    engine::Ref<engine::Object> m_DecorationGroup;  // holds one BigMap
    std::shared_ptr<engine::gfx::Texture> m_atlas;
};

}  // namespace LobbyMap

#pragma once
#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Object;
}

namespace GameService016 {

/// A holder of pictures that another object lends its list to.
class SpriteAdd : public engine::Component {
public:
    static void describe(engine::Type<SpriteAdd>& type);
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprite;
};

/// The game's pictures, on the game root's canvas: the upper and lower half of each colour and level (index
/// 4 × (colour − 1) + level, 20 + level for the bonus doll), the run pictures (8 × (colour − 1) + length − 3, plus 4
/// for a diagonal) and the burst's frames. The lower halves come from the holder `m_pSpriteObj` when it has any.
class SpriteGroup : public engine::Component {
public:
    static void describe(engine::Type<SpriteGroup>& type);
    /// The group of the game that `from` belongs to, none outside the game.
    static SpriteGroup* Find(const engine::Object& from);

    /// A half of `color` at `level`; none for an index out of range or an empty entry.
    std::shared_ptr<engine::gfx::Sprite> half(bool upper, int color, int level) const;
    /// The run picture at `index`, none out of range.
    std::shared_ptr<engine::gfx::Sprite> line(int index) const;
    const std::vector<engine::AssetRef<engine::gfx::Sprite>>& boom() const { return m_Boom; }

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprDollUpbody, m_sprDollDownBody, m_Line, m_Boom;
    engine::Ref<engine::Object> m_pSpriteObj;

private:
    void Awake() override;
};

}  // namespace GameService016

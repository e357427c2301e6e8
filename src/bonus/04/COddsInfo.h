#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "bonus/04/rules/PenguinData.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace BonusGame04 {

using SpriteList = std::vector<std::shared_ptr<engine::gfx::Sprite>>;

/// The pictures that spell each odds label: a sheet of piece pictures (digits and signs in each level's colours,
/// and whole pictures for the richest odds) and, per level and odds, which pieces make the label.
class COddsInfo : public engine::Component {
public:
    static void describe(engine::Type<COddsInfo>& type);

    /// Builds the per-level maps from the sheet; an index outside the sheet leaves that piece empty.
    void initOddsInfo();
    /// The piece pictures of one value; empty for a level outside the maps or a value without pieces.
    const SpriteList& getOddsInfoSpriteAry(int _iLevel, int _iOdds);

private:
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryOddsInfo;
    std::array<std::map<int, SpriteList>, kLevels> m_dicAryOddsInfo;
    SpriteList m_sprOddsInfoBuffer;
};

}  // namespace BonusGame04

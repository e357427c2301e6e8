#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine::gfx {
struct Sprite;
}

namespace Lobby {

/// The pictures of the machine-mode screen: machine titles (named after their game number) and VIP level icons.
class MachineSpriteMgr : public engine::Component {
public:
    static void describe(engine::Type<MachineSpriteMgr>& type);

    /// The first title whose name ends in the game number written with at least two digits (game 3: "...03").
    std::shared_ptr<engine::gfx::Sprite> GetGameTitleSprite(int32_t gameNo) const;
    /// The icon of a VIP level; none outside the list.
    std::shared_ptr<engine::gfx::Sprite> GetVipSprite(int32_t level) const;

private:
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spGameTitle;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spVip;
};

}  // namespace Lobby

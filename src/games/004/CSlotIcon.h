#pragma once
#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace GameService004 {

/// The symbol pictures, indexed by symbol (0 the empty cell).
class CSlotIcon : public engine::Component {
public:
    static void describe(engine::Type<CSlotIcon>& type);

    /// The picture of a symbol; none outside the list.
    std::shared_ptr<engine::gfx::Sprite> getIcon(int symbol) const;
    /// A picture of a symbol from 1 to the last, drawn from the reels' random source.
    std::shared_ptr<engine::gfx::Sprite> getRadomIcon() const;
    int count() const { return static_cast<int>(m_SlotIcon.size()); }

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SlotIcon;
};

}  // namespace GameService004

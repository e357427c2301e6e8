#pragma once
#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace GameService029 {

/// The symbol pictures by cell value (15: the last five are the wilds x1 to x5).
class CSlotIcon : public engine::Component {
public:
    static void describe(engine::Type<CSlotIcon>& type);
    static constexpr int kWilds = 5;

    std::shared_ptr<engine::gfx::Sprite> getIcon(int symbol) const;
    /// A picture drawn from the reels' random source: among all with wilds, among all but the last five without.
    std::shared_ptr<engine::gfx::Sprite> getRadomIcon(bool withWild) const;
    int count() const { return static_cast<int>(m_SlotIcon.size()); }

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SlotIcon;
};

}  // namespace GameService029

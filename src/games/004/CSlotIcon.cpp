/*
 * Looks up a symbol's picture by index and draws random ones, both through one bounds check.
 */
#include "games/004/CSlotIcon.h"

#include "engine/scene/Type.h"
#include "slot/reels/ReelRandom.h"

namespace GameService004 {

void CSlotIcon::describe(engine::Type<CSlotIcon>& type) {
    type.field("m_SlotIcon", &CSlotIcon::m_SlotIcon);
}

std::shared_ptr<engine::gfx::Sprite> CSlotIcon::getIcon(int symbol) const {
    if (symbol < 0 || symbol >= count()) return nullptr;
    return m_SlotIcon[symbol].shared();
}

std::shared_ptr<engine::gfx::Sprite> CSlotIcon::getRadomIcon() const {
    // With fewer than two pictures the range starting at 1 holds no symbol, so picture 0 is tried.
    if (count() < 2) return getIcon(0);
    return getIcon(slot::reelRandomRange(1, count()));
}

}  // namespace GameService004

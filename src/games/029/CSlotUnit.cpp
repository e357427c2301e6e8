/*
 * Turns symbol numbers into sprites and shows them in single reel cells. A cell is handed a sprite
 * picked by number or at random, and its height is set from outside through its anchored position.
 * A symbol number outside the list gives a null sprite.
 */
#include "games/029/CSlotUnit.h"

#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "games/029/CSlotIcon.h"
#include "slot/reels/ReelRandom.h"

namespace GameService029 {

void CSlotIcon::describe(engine::Type<CSlotIcon>& type) {
    type.field("m_SlotIcon", &CSlotIcon::m_SlotIcon);
}

std::shared_ptr<engine::gfx::Sprite> CSlotIcon::getIcon(int symbol) const {
    if (symbol < 0 || symbol >= count()) return nullptr;
    return m_SlotIcon[size_t(symbol)].shared();
}

// Leaving the wilds out only shortens the range by kWilds, so they must stay the last entries of
// the list; with kWilds or fewer entries this gives null.
std::shared_ptr<engine::gfx::Sprite> CSlotIcon::getRadomIcon(bool withWild) const {
    const int choices = withWild ? count() : count() - kWilds;
    if (choices <= 0) return nullptr;
    return getIcon(slot::reelRandomRange(0, choices));
}

void CSlotUnit::describe(engine::Type<CSlotUnit>& type) {
    type.required("m_imgIcon", &CSlotUnit::m_imgIcon);
}

void CSlotUnit::setIcon(std::shared_ptr<engine::gfx::Sprite> sprite) {
    if (m_imgIcon) m_imgIcon->setSprite(std::move(sprite));
}

std::shared_ptr<engine::gfx::Sprite> CSlotUnit::icon() const {
    return m_imgIcon ? m_imgIcon->sprite() : nullptr;
}

float CSlotUnit::getPositionY() const {
    return transform().anchoredPosition().y;
}

void CSlotUnit::setPositionY(float y) {
    transform().setAnchoredPosition({0, y});
}

void CSlotUnit::switchIconDisplay(bool shown) {
    if (m_imgIcon) m_imgIcon->setEnabled(shown);
}

bool CSlotUnit::iconShown() const {
    return m_imgIcon && m_imgIcon->enabled();
}

}  // namespace GameService029

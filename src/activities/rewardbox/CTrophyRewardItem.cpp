/*
 * Fills one reward cell and makes it visible.
 */
#include "activities/rewardbox/CTrophyRewardItem.h"

#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace activities {

void CTrophyRewardItem::describe(engine::Type<CTrophyRewardItem>& type) {
    type.required("m_imgIcon", &CTrophyRewardItem::m_imgIcon)
        .required("m_textAmount", &CTrophyRewardItem::m_textAmount);
}

// A null icon or an amount of 0 leaves the picture or text the cell already had, so a reused cell
// keeps its former content there; it is activated either way.
void CTrophyRewardItem::setReward(std::shared_ptr<engine::gfx::Sprite> icon, uint32_t amount) {
    if (icon && m_imgIcon) m_imgIcon->setSprite(std::move(icon));
    if (amount > 0 && m_textAmount) m_textAmount->setText(base::formatNumber(uint64_t{amount}, "N0"));
    object().setActive(true);
}

}  // namespace activities

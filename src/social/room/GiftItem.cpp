/*
 * Fills one gift row with its picture, its price and the button looks of its currency, and hands
 * out gift pictures by index. Sprite lookups here go through pick, which answers null for an index
 * outside the set or an entry without a sprite.
 */
#include "social/room/GiftItem.h"

#include <string>

#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Social {

namespace {
std::shared_ptr<engine::gfx::Sprite> pick(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& set,
                                          int32_t index) {
    return index >= 0 && size_t(index) < set.size() ? set[size_t(index)].shared() : nullptr;
}
}  // namespace

void GiftItem::describe(engine::Type<GiftItem>& type) {
    type.field("m_imgIcon", &GiftItem::m_imgIcon)
        .field("m_uiPrice", &GiftItem::m_uiPrice)
        .field("m_btnBuyGift", &GiftItem::m_btnBuyGift)
        .field("m_sBuyNormal", &GiftItem::m_sBuyNormal)
        .field("m_sBuyPress", &GiftItem::m_sBuyPress)
        .field("m_sBuyDisable", &GiftItem::m_sBuyDisable)
        .field("m_imgCurrency", &GiftItem::m_imgCurrency)
        .field("m_sprCurrency", &GiftItem::m_sprCurrency);
}

engine::Button* GiftItem::buyButton() const {
    return m_btnBuyGift.get();
}

void GiftItem::SetIcon(std::shared_ptr<engine::gfx::Sprite> picture) {
    // A null picture leaves the icon as it was.
    if (m_imgIcon && picture) m_imgIcon->setSprite(std::move(picture));
}

void GiftItem::SetPrice(int32_t currency, int32_t price) {
    // Currency 2 reads entry 1 of each set; currency 0 gives -1, for which pick returns null.
    const int32_t set = currency - 1;
    if (engine::Button* button = m_btnBuyGift.get()) {
        // The normal look is the target graphic's own sprite, so it is set there and not through
        // the button. The cast yields null when the graphic is not an Image.
        auto* target = dynamic_cast<engine::Image*>(button->targetGraphic());
        if (auto normal = pick(m_sBuyNormal, set); normal && target) target->setSprite(normal);
        // One pressed picture serves the first two states. Unlike the normal sprite, these are
        // passed on even when null.
        button->setStateSprites(pick(m_sBuyPress, set), pick(m_sBuyPress, set), pick(m_sBuyDisable, set));
    }
    if (auto icon = pick(m_sprCurrency, set); icon && m_imgCurrency) m_imgCurrency->setSprite(icon);
    if (m_uiPrice) m_uiPrice->ShowWords(std::to_string(price));
}

void GiftSpriteGroup::describe(engine::Type<GiftSpriteGroup>& type) {
    type.field("m_sprGiftIcon", &GiftSpriteGroup::m_sprGiftIcon);
}

std::shared_ptr<engine::gfx::Sprite> GiftSpriteGroup::getSprGiftIcon(int32_t index) const {
    return pick(m_sprGiftIcon, index);
}

}  // namespace Social

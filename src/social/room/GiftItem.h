#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/room/ListRow.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace Social {

/// One row of the gift list: the gift's picture and its price button in the gift's currency.
class GiftItem : public engine::Component, public ListRow {
public:
    static void describe(engine::Type<GiftItem>& type);

    void SetIcon(std::shared_ptr<engine::gfx::Sprite> picture);
    /// Currency 1 coins, 2 diamonds: the button takes that currency's pictures; the price is plain digits.
    void SetPrice(int32_t currency, int32_t price);
    engine::Button* buyButton() const;

    int32_t m_iGiftNo = 0;  // the gift's table number - 1

private:
    engine::Ref<engine::Image> m_imgIcon;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiPrice;
    engine::Ref<engine::Button> m_btnBuyGift;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sBuyNormal, m_sBuyPress, m_sBuyDisable;  // by currency - 1
    engine::Ref<engine::Image> m_imgCurrency;                          // the coin or diamond on the button
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprCurrency;  // by currency - 1
};

/// The gift pictures of the list's rows, by gift number - 1.
class GiftSpriteGroup : public engine::Component {
public:
    static void describe(engine::Type<GiftSpriteGroup>& type);
    std::shared_ptr<engine::gfx::Sprite> getSprGiftIcon(int32_t index) const;

private:
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprGiftIcon;
};

}  // namespace Social

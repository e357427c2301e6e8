#pragma once
#include <memory>
#include <vector>

#include "bonus/03/PokerTypes.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace Bonus03 {

/// The card pictures: centre pictures (one per suit for number cards, then jack, queen, king), suit signs, number
/// signs in black and red, the card front and the card back.
class CPokerSprite : public engine::Component {
public:
    enum class EPokerFace { SPADES = 0, HEARTS = 1, DIAMONDS = 2, CLUBS = 3, JACK = 4, QUEEN = 5, KING = 6 };
    enum class EPokerColor { BLACK = 0, RED = 1 };

    static void describe(engine::Type<CPokerSprite>& type);

    using SpritePtr = std::shared_ptr<engine::gfx::Sprite>;
    SpritePtr face(const SPokerCard& card) const;
    SpritePtr suit(ECardSuit suit) const;
    SpritePtr number(const SPokerCard& card) const;
    SpritePtr front() const { return m_sprCardFont.shared(); }
    SpritePtr back() const { return m_sprCardBack.shared(); }

private:
    static SpritePtr at(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& list, int i);

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryPokerFace;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprArySuit;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryNum_Black;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryNum_Red;
    engine::AssetRef<engine::gfx::Sprite> m_sprCardFont;
    engine::AssetRef<engine::gfx::Sprite> m_sprCardBack;
};

}  // namespace Bonus03

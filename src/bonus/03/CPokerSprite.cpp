/*
 * Looks up the sprites for a card from lists indexed by suit or point. All list lookups go through
 * `at`, so a short list gives a null sprite and not an access out of range.
 */
#include "bonus/03/CPokerSprite.h"

#include "engine/scene/Type.h"

namespace Bonus03 {

void CPokerSprite::describe(engine::Type<CPokerSprite>& type) {
    type.field("m_sprAryPokerFace", &CPokerSprite::m_sprAryPokerFace)
        .field("m_sprArySuit", &CPokerSprite::m_sprArySuit)
        .field("m_sprAryNum_Black", &CPokerSprite::m_sprAryNum_Black)
        .field("m_sprAryNum_Red", &CPokerSprite::m_sprAryNum_Red)
        .field("m_sprCardFont", &CPokerSprite::m_sprCardFont)
        .field("m_sprCardBack", &CPokerSprite::m_sprCardBack);
}

CPokerSprite::SpritePtr CPokerSprite::at(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[size_t(i)].shared() : nullptr;
}

// Points 11 to 13 share one picture across the suits: a queen, point 12, gives 4 + 12 - 11 = 5.
// Other points use the suit's number as index, so the `ECardSuit` values must match the first four
// `EPokerFace` entries.
CPokerSprite::SpritePtr CPokerSprite::face(const SPokerCard& card) const {
    if (card.m_iPoint >= 11 && card.m_iPoint <= 13)
        return at(m_sprAryPokerFace, static_cast<int>(EPokerFace::JACK) + card.m_iPoint - 11);
    return at(m_sprAryPokerFace, static_cast<int>(card.m_eSuit));
}

CPokerSprite::SpritePtr CPokerSprite::suit(ECardSuit suit) const {
    return at(m_sprArySuit, static_cast<int>(suit));
}

CPokerSprite::SpritePtr CPokerSprite::number(const SPokerCard& card) const {
    const bool red = card.m_eSuit == ECardSuit::HEARTS || card.m_eSuit == ECardSuit::DIAMONDS;
    // Points 1 to 13 map to 0 to 12. Any other point falls back to index 0, so 14 shows the same
    // sign as 1.
    const int index = card.m_iPoint >= 1 && card.m_iPoint <= 13 ? card.m_iPoint - 1 : 0;
    return at(red ? m_sprAryNum_Red : m_sprAryNum_Black, index);
}

}  // namespace Bonus03

/*
 * Draws one card by putting sprites from a `CPokerSprite` set onto four images. `setCard` chooses
 * the number, suit and centre pictures, while `setFaceUp` chooses front or back and shows or hides
 * those three. Neither does the other's work, so a card can change while it lies face down.
 */
#include "bonus/03/CCard.h"

#include "engine/scene/Type.h"

namespace Bonus03 {

void CCard::describe(engine::Type<CCard>& type) {
    type.required("m_imgBG", &CCard::m_imgBG)
        .field("m_imgFace", &CCard::m_imgFace)
        .field("m_imgSuit", &CCard::m_imgSuit)
        .field("m_imgNum", &CCard::m_imgNum)
        .field("m_pokerSprite", &CCard::m_pokerSprite);
}

void CCard::setFaceUp(bool up) {
    m_bFaceUp = up;
    for (engine::Image* part : {m_imgFace.get(), m_imgSuit.get(), m_imgNum.get()})
        if (part) part->object().setActive(up);
    // The background serves both sides and stays active; only its sprite changes.
    if (CPokerSprite* sprites = m_pokerSprite.get())
        if (engine::Image* bg = m_imgBG.get()) bg->setSprite(up ? sprites->front() : sprites->back());
}

void CCard::setCard(const SPokerCard& card, CPokerSprite* sprites) {
    // Null keeps the set the card already has.
    if (sprites) m_pokerSprite = sprites;
    m_card = card;
    CPokerSprite* set = m_pokerSprite.get();
    // The card value is stored even without a set, so `card()` is right while the pictures stay as
    // they were.
    if (!set) return;
    if (engine::Image* num = m_imgNum.get()) num->setSprite(set->number(card));
    if (engine::Image* suit = m_imgSuit.get()) suit->setSprite(set->suit(card.m_eSuit));
    if (engine::Image* face = m_imgFace.get()) face->setSprite(set->face(card));
}

void CCard::setCard(const CCard& other) {
    // The set is taken over first because both calls below read their sprites from it.
    m_pokerSprite = other.m_pokerSprite.get();
    setCard(other.m_card, nullptr);
    setFaceUp(other.m_bFaceUp);
}

}  // namespace Bonus03

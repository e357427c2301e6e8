/*
 * Keeps the fan of shown cards, which turn about a common point. `addCard` copies the dealt card
 * onto a flying card and `putCard` moves it in. While slots are free, the cards spread and
 * `addNewCardToDeck` fills the next slot. When the fan is full, a second sequence turns the oldest
 * card to the pile, and `setAllCardsFace` shifts the cards down before the last slot is filled.
 * One callback slot serves the whole path, so a card must settle before the next is added.
 */
#include "bonus/03/CShowedCards.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace Bonus03 {

namespace {
void setAngle(engine::Object& o, float degrees) {
    o.transform().setLocalEulerAngles({0, 0, degrees});
}
// Maps angles above 180 to negative ones, in line with `angleOf`: 345 becomes -15. Without this, a
// turn towards a pile could go the long way round.
float angle(const engine::Object& o) {
    float z = o.transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}
}  // namespace

void CShowedCards::describe(engine::Type<CShowedCards>& type) {
    type.field("m_aryShowedCards", &CShowedCards::m_aryShowedCards)
        .required("m_newCard", &CShowedCards::m_newCard)
        .field("m_aryFoldedCard", &CShowedCards::m_aryFoldedCard)
        .field("m_fAddCardTime", &CShowedCards::m_fAddCardTime);
}

void CShowedCards::init() {
    m_iCardCount = 0;
    m_iFoldCount = 0;
    for (const auto& slot : m_aryShowedCards)
        if (slot) slot->object().setActive(false);
    for (const auto& pile : m_aryFoldedCard)
        if (pile) pile->object().setActive(false);
    if (CCard* card = m_newCard.get()) card->object().setActive(false);
}

// Slot 0 has the largest angle and each later slot lies 15 degrees lower. With a first angle of
// 15, slots 0, 1 and 2 lie at 15, 0 and -15.
float CShowedCards::angleOf(int slot) const {
    return m_fFirstCardAngle - INTERVAL_ANGLE * static_cast<float>(slot);
}

void CShowedCards::addCard(const CCard& dealt, base::Callback<> done) {
    m_Callback = std::move(done);
    CCard* card = m_newCard.get();
    if (!card) {
        base::Callback<> callback = std::move(m_Callback);
        callback();
        return;
    }
    engine::Object& flying = card->object();
    flying.transform().setPosition(dealt.transform().position());
    // The flying card is reused and still has the angle of its last flight, so it is set upright
    // again.
    setAngle(flying, 0);
    card->setCard(dealt);
    flying.setActive(true);
    putCard();
}

void CShowedCards::putCard() {
    CCard* card = m_newCard.get();
    engine::Object& flying = card->object();
    const int slots = static_cast<int>(m_aryShowedCards.size());
    const int n = m_iCardCount;
    auto move = engine::tween::sequence(*this);
    move.append(
        engine::tween::moveLocal(flying.transform(), {0, 0, 0}, m_fAddCardTime).setEase(engine::Ease::OutCubic));
    if (n < slots) {
        // `n` cards are in the fan and the new one makes n + 1, so half of `n` steps centres them.
        // For n = 3 the first angle is 22.5 and the cards end at 22.5, 7.5, -7.5 and -22.5.
        m_fFirstCardAngle = static_cast<float>(n) * INTERVAL_ANGLE * 0.5f;
        for (int i = 0; i < n; ++i)
            if (CCard* slot = m_aryShowedCards[size_t(i)].get())
                move.join(engine::tween::rotateLocal(slot->transform(), {0, 0, angleOf(i)}, m_fAddCardTime));
        move.join(engine::tween::rotateLocal(flying.transform(), {0, 0, angleOf(n)}, m_fAddCardTime));
        move.appendCallback([self = engine::Ref<CShowedCards>(this)] {
            if (self) self->addNewCardToDeck();
        });
        // Kept in a member so that `tweens()` can hand the running sequence to the base class.
        m_seqPutCardAni = move;
        return;
    }
    // Full: the oldest card folds onto the pile while the others move one slot on.
    move.join(engine::tween::rotateLocal(flying.transform(), {0, 0, angleOf(slots - 1)}, m_fAddCardTime));
    auto fold = engine::tween::sequence(*this);
    // The next pile picture, staying on the last one: three pictures give 0, 1, 2, 2 and so on.
    // With no pictures this is -1, which the tests below skip.
    const int pile = std::min(m_iFoldCount, static_cast<int>(m_aryFoldedCard.size()) - 1);
    if (CCard* first = m_aryShowedCards.empty() ? nullptr : m_aryShowedCards[0].get()) {
        // The oldest card turns to the pile picture's own angle or, without one, to one step
        // beyond slot 0.
        const float pileAngle = pile >= 0 && m_aryFoldedCard[size_t(pile)]
                                    ? angle(m_aryFoldedCard[size_t(pile)]->object())
                                    : angleOf(0) + INTERVAL_ANGLE;
        fold.append(engine::tween::rotateLocal(first->transform(), {0, 0, pileAngle}, m_fAddCardTime));
    }
    // The first angle stays as it was when the last slot was filled. With five slots it is 30, so
    // the card in slot 1 turns from 15 to 30.
    for (int i = 1; i < slots; ++i)
        if (CCard* slot = m_aryShowedCards[size_t(i)].get())
            fold.join(engine::tween::rotateLocal(slot->transform(), {0, 0, angleOf(i - 1)}, m_fAddCardTime));
    fold.appendCallback([self = engine::Ref<CShowedCards>(this), pile] {
        if (!self) return;
        // The pile picture appears only now, when the oldest card has reached its angle.
        if (pile >= 0 && self->m_aryFoldedCard[size_t(pile)])
            self->m_aryFoldedCard[size_t(pile)]->object().setActive(true);
        if (self->m_iFoldCount < static_cast<int>(self->m_aryFoldedCard.size())) ++self->m_iFoldCount;
        self->setAllCardsFace();
    });
    m_seqPutCardAni = move;
    m_seqFoldAni = fold;
}

void CShowedCards::setAllCardsFace() {
    const int slots = static_cast<int>(m_aryShowedCards.size());
    // After the turn, each slot takes the next slot's card and goes back to its own angle, so the
    // fan looks unchanged while slot 0's old card drops out. The loop must run upwards: each card
    // is read before its slot is overwritten.
    for (int i = 0; i + 1 < slots; ++i) {
        CCard* to = m_aryShowedCards[size_t(i)].get();
        CCard* from = m_aryShowedCards[size_t(i + 1)].get();
        if (!to || !from) continue;
        to->setCard(*from);
        setAngle(to->object(), angleOf(i));
    }
    --m_iCardCount;  // The last slot is filled again below; the count stays.
    addNewCardToDeck();
}

// The count is also the index of the next free slot. The slot takes the flying card's picture and
// final angle before that card is hidden, so the swap does not show.
void CShowedCards::addNewCardToDeck() {
    CCard* card = m_newCard.get();
    const int n = m_iCardCount;
    if (card && n < static_cast<int>(m_aryShowedCards.size()))
        if (CCard* slot = m_aryShowedCards[size_t(n)].get()) {
            slot->setCard(*card);
            setAngle(slot->object(), angleOf(n));
            slot->object().setActive(true);
        }
    if (card) card->object().setActive(false);
    ++m_iCardCount;
    // The callback runs last, with the count raised and the slot empty, so it may add the next
    // card straight away.
    base::Callback<> callback = std::move(m_Callback);
    m_Callback = {};
    callback();
}

}  // namespace Bonus03

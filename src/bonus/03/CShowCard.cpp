/*
 * Plays the dealer's animations and passes the dealt card on to the fan. `showCard` lays the card
 * face down, `flipCard` turns it during the animation and `onDrawCardAniEnd` runs the caller's
 * callback. `addCardToShowed` then waits on a timer before `moveToFan` copies the card over. The
 * animation and the move to the fan keep separate callbacks, so one does not overwrite the other.
 * `init` must come first, as it gives the top card its sprites.
 */
#include "bonus/03/CShowCard.h"

#include "engine/scene/Type.h"

namespace Bonus03 {

void CShowCard::describe(engine::Type<CShowCard>& type) {
    type.required("m_aniShowCard", &CShowCard::m_aniShowCard)
        .required("m_TopCard", &CShowCard::m_TopCard)
        .required("m_showedCards", &CShowCard::m_showedCards)
        .method("onStartAniEnd", &CShowCard::onStartAniEnd)
        .method("flipCard", &CShowCard::flipCard)
        .method("onDrawCardAniEnd", &CShowCard::onDrawCardAniEnd)
        .method("doCallback", &CShowCard::doCallback);
}

void CShowCard::init(CPokerSprite* sprites) {
    if (engine::Animator* animator = m_aniShowCard.get()) animator->setEnabled(false);
    if (CCard* card = m_TopCard.get()) {
        card->setSpriteSet(sprites);
        card->setFaceUp(false);
        card->object().setActive(false);
    }
    if (CShowedCards* fan = m_showedCards.get()) fan->init();
}

void CShowCard::playStart(base::Callback<> done) {
    // Held until `onStartAniEnd`. The opening and the deal share this slot, so one has to end
    // before the other starts.
    m_showCardCallback = std::move(done);
    if (engine::Animator* animator = m_aniShowCard.get()) {
        animator->setEnabled(true);
        animator->Play("Start", 0, 0);
    }
}

void CShowCard::showCard(const SPokerCard& card, bool win, base::Callback<> done) {
    m_showCardCallback = std::move(done);
    if (CCard* top = m_TopCard.get()) {
        // The pictures are set while the card is still face down, so `flipCard` only has to turn
        // it. Null keeps the sprite set from `init`.
        top->setCard(card, nullptr);
        top->setFaceUp(false);
        top->object().setActive(true);
    }
    if (engine::Animator* animator = m_aniShowCard.get()) {
        animator->setEnabled(true);
        // Set before the state starts, so the animation has the result from its first frame.
        animator->SetBool("bWin", win);
        animator->Play("ShowCard", 0, 0);
    }
}

void CShowCard::onStartAniEnd() {
    doCallback();
}

void CShowCard::flipCard() {
    if (CCard* top = m_TopCard.get()) top->setFaceUp(true);
}

void CShowCard::onDrawCardAniEnd() {
    doCallback();
}

void CShowCard::doCallback() {
    // Moved out first, since the callback may start the next deal and store a new one in the same
    // slot.
    base::Callback<> done = std::move(m_showCardCallback);
    m_showCardCallback = {};
    done();
}

void CShowCard::addCardToShowed(base::Callback<> done, float delay) {
    m_fanCallback = std::move(done);
    // The timer's function holds a `Ref` and tests it, so nothing runs if the component is gone
    // when the delay ends.
    engine::Ref<CShowCard> self(this);
    m_showCardTimer.delayToCallback(delay, [self] {
        if (self) self->moveToFan();
    });
}

void CShowCard::moveToFan() {
    CCard* top = m_TopCard.get();
    CShowedCards* fan = m_showedCards.get();
    // The slot is emptied before `done` goes on, as `done` can run inside `addCard` when the fan
    // has no card to fly.
    base::Callback<> done = std::move(m_fanCallback);
    m_fanCallback = {};
    // Without a top card or a fan there is nothing to move, and the caller continues at once.
    if (!top || !fan) {
        done();
        return;
    }
    fan->addCard(*top, std::move(done));
    // Hidden only after `addCard`, which has by then copied the card's position, value and side to
    // the fan's own flying card.
    top->object().setActive(false);
}

void CShowCard::Update() {
    // The timer advances only here, so skipping the call is enough to hold a running delay.
    if (m_bTimerActive) m_showCardTimer.UpdateTween(false);
}

// Stops both the animation and the delay. The fan's tweens are not touched here.
void CShowCard::pauseAnimation() {
    if (engine::Animator* animator = m_aniShowCard.get()) animator->setSpeed(0);
    m_bTimerActive = false;
}

void CShowCard::unPauseAnimation() {
    if (engine::Animator* animator = m_aniShowCard.get()) animator->setSpeed(1);
    m_bTimerActive = true;
}

}  // namespace Bonus03

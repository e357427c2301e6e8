#pragma once
#include "base/Callback.h"
#include "bonus/03/CCard.h"
#include "bonus/03/CShowedCards.h"
#include "bonus/IBonusPause.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/tween/CVirtualTween.h"

namespace Bonus03 {

/// The dealer's spot: its animation "Start" opens the game and "ShowCard" deals a card face down and turns it up
/// (`flipCard`); a dealt card then moves into the fan after a delay counted on its own clock, 1/30 s a frame.
class CShowCard : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<CShowCard>& type);

    void init(CPokerSprite* sprites);
    void playStart(base::Callback<> done);
    /// Deals `card`, as a right (winning look) or a wrong one; `done` when the deal has ended.
    void showCard(const SPokerCard& card, bool win, base::Callback<> done);
    void addCardToShowed(base::Callback<> done, float delay);

    void onStartAniEnd();
    void flipCard();
    void onDrawCardAniEnd();
    void doCallback();

    void pauseAnimation() override;
    void unPauseAnimation() override;

    CCard* topCard() const { return m_TopCard.get(); }
    CShowedCards* fan() const { return m_showedCards.get(); }

protected:
    void Update() override;

private:
    void moveToFan();

    engine::Ref<engine::Animator> m_aniShowCard;
    engine::Ref<CCard> m_TopCard;
    engine::Ref<CShowedCards> m_showedCards;
    AcTween::CVirtualTween m_showCardTimer;
    base::Callback<> m_showCardCallback;
    base::Callback<> m_fanCallback;
    bool m_bTimerActive = true;
};

}  // namespace Bonus03

#pragma once
#include <vector>

#include "base/Callback.h"
#include "bonus/03/CCard.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Bonus03 {

/// The fan of shown cards. A new card flies in from the dealer's spot and the fan spreads its cards about the middle
/// at 15-degree steps; once all slots are used, each new card pushes the oldest onto the folded pile.
class CShowedCards : public Bonus::TweenAnimator {
public:
    static constexpr float INTERVAL_ANGLE = 15.0f;

    static void describe(engine::Type<CShowedCards>& type);

    void init();
    /// The dealt card's copy joins the fan; `done` when it has settled.
    void addCard(const CCard& dealt, base::Callback<> done);

    int count() const { return m_iCardCount; }
    int folded() const { return m_iFoldCount; }
    float angleOf(int slot) const;

protected:
    std::vector<engine::Tween*> tweens() override { return {&m_seqPutCardAni, &m_seqFoldAni}; }

private:
    void putCard();
    void addNewCardToDeck();
    void setAllCardsFace();

    std::vector<engine::Ref<CCard>> m_aryShowedCards;
    engine::Ref<CCard> m_newCard;
    std::vector<engine::Ref<engine::Image>> m_aryFoldedCard;
    float m_fAddCardTime = 1.0f;
    int m_iCardCount = 0;
    int m_iFoldCount = 0;
    float m_fFirstCardAngle = 0;
    base::Callback<> m_Callback;
    engine::Tween m_seqPutCardAni;
    engine::Tween m_seqFoldAni;
};

}  // namespace Bonus03

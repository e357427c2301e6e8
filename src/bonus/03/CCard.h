#pragma once
#include <memory>

#include "bonus/03/CPokerSprite.h"
#include "bonus/03/PokerTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace Bonus03 {

/// One card on the table: its front or back, and face up its number, suit sign and centre picture.
class CCard : public engine::Component {
public:
    static void describe(engine::Type<CCard>& type);

    void setFaceUp(bool up);
    void setCard(const SPokerCard& card, CPokerSprite* sprites);
    /// The pictures of another card, copied.
    void setCard(const CCard& other);
    void setSpriteSet(CPokerSprite* sprites) { m_pokerSprite = sprites; }
    bool faceUp() const { return m_bFaceUp; }
    const SPokerCard& card() const { return m_card; }

private:
    engine::Ref<engine::Image> m_imgBG, m_imgFace, m_imgSuit, m_imgNum;
    engine::Ref<CPokerSprite> m_pokerSprite;
    SPokerCard m_card;
    bool m_bFaceUp = true;
};

}  // namespace Bonus03

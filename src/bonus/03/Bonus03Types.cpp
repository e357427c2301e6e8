/*
 * Enters the card game's ten component classes in the engine's type registry, each under its C++
 * name with the namespace in front. The name is a plain string, so renaming a class does not
 * change it.
 */
#include "bonus/03/Bonus03Types.h"

#include "bonus/03/CCard.h"
#include "bonus/03/COddsBar.h"
#include "bonus/03/CPokerSprite.h"
#include "bonus/03/CShowCard.h"
#include "bonus/03/CShowedCards.h"
#include "bonus/03/CWashScore.h"
#include "bonus/03/CWin.h"
#include "bonus/03/PokerGame.h"
#include "bonus/03/PokerGameView.h"
#include "engine/scene/Type.h"

namespace Bonus03 {

void registerBonus03Types() {
    engine::registerType<PokerGame>("Bonus03::PokerGame");
    engine::registerType<PokerGameView>("Bonus03::PokerGameView");
    engine::registerType<CPokerSprite>("Bonus03::CPokerSprite");
    engine::registerType<CCard>("Bonus03::CCard");
    engine::registerType<CShowCard>("Bonus03::CShowCard");
    engine::registerType<CShowedCards>("Bonus03::CShowedCards");
    engine::registerType<COddsBar>("Bonus03::COddsBar");
    engine::registerType<CWashScore>("Bonus03::CWashScore");
    engine::registerType<CWin>("Bonus03::CWin");
    // `CWinScore` has no include of its own name above; its declaration comes in through one of
    // the other headers.
    engine::registerType<CWinScore>("Bonus03::CWinScore");
}

}  // namespace Bonus03

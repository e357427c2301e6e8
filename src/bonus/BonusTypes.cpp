/*
 * Registers the bonus components with the engine under fixed names, first those shared by the
 * bonuses, then each mini-game's through its own function.
 */
#include "bonus/BonusTypes.h"

#include "bonus/01/Bonus01Types.h"
#include "bonus/02/Bonus02Types.h"
#include "bonus/03/Bonus03Types.h"
#include "bonus/04/Bonus04Types.h"
#include "bonus/05/BonusGame05Types.h"
#include "bonus/06/Bonus06Types.h"
#include "bonus/07/Bonus07Types.h"
#include "bonus/BonusHelp.h"
#include "bonus/BonusSelector.h"
#include "bonus/BonusSoundMgr.h"
#include "bonus/CutscenesAni.h"
#include "bonus/common/CountUpLabel.h"
#include "bonus/common/EndWait.h"
#include "bonus/common/IdleAutoPlay.h"
#include "engine/scene/Type.h"

namespace Bonus {

void registerBonusTypes() {
    // The string is the class name with its namespace; a new shared component needs its header
    // above and a line here.
    engine::registerType<BonusSelector>("Bonus::BonusSelector");
    engine::registerType<CutscenesAni>("Bonus::CutscenesAni");
    engine::registerType<BonusHelp>("Bonus::BonusHelp");
    engine::registerType<BonusSoundMgr>("Bonus::BonusSoundMgr");
    engine::registerType<IdleAutoPlay>("Bonus::IdleAutoPlay");
    engine::registerType<EndWait>("Bonus::EndWait");
    engine::registerType<CountUpLabel>("Bonus::CountUpLabel");
    // Each mini-game registers its own components, one line each.
    Bonus01::registerBonus01Types();
    Bonus02::registerBonus02Types();
    Bonus03::registerBonus03Types();
    // Games 4 and 5 use the namespace prefix BonusGame where the others use Bonus, and game 5 has
    // it in its function name too.
    BonusGame04::registerBonus04Types();
    BonusGame05::registerBonusGame05Types();
    Bonus06::registerBonus06Types();
    Bonus07::registerBonus07Types();
}

}  // namespace Bonus

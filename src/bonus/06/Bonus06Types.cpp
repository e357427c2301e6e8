/*
 * Enters the eight scene components of the cup game in the engine's type registry, each under its
 * name with the Bonus06 prefix; CAcMoveTween_v2 is left out because it is a tween class, not a
 * component.
 */
#include "bonus/06/Bonus06Types.h"

#include "bonus/06/CupAni.h"
#include "bonus/06/CupGame.h"
#include "bonus/06/CupGameView.h"
#include "bonus/06/CupsMgr.h"
#include "bonus/06/OddsMgr.h"
#include "bonus/06/ScoreMgr.h"
#include "bonus/06/SunAni.h"
#include "bonus/06/SunsMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace Bonus06 {

void registerBonus06Types() {
    engine::registerType<CupGame>("Bonus06::CupGame");
    engine::registerType<CupGameView>("Bonus06::CupGameView");
    engine::registerType<OddsMgr>("Bonus06::OddsMgr");
    engine::registerType<CupsMgr>("Bonus06::CupsMgr");
    engine::registerType<CupAni>("Bonus06::CupAni");
    engine::registerType<ScoreMgr>("Bonus06::ScoreMgr");
    engine::registerType<SunsMgr>("Bonus06::SunsMgr");
    engine::registerType<SunAni>("Bonus06::SunAni");
}

}  // namespace Bonus06

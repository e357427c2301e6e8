/*
 * Makes the seven component classes of the shooting gallery known to the engine's type registry,
 * each under its namespace-qualified name. The name strings are passed separately from the class,
 * so renaming a class leaves its registered name unchanged unless both are edited.
 */
#include "bonus/07/Bonus07Types.h"

#include "bonus/07/AniMgr.h"
#include "bonus/07/Board.h"
#include "bonus/07/Round.h"
#include "bonus/07/ShootGameController.h"
#include "bonus/07/ShootGameView.h"
#include "bonus/07/ShootingGame.h"
#include "bonus/07/ShowScore.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace Bonus07 {

void registerBonus07Types() {
    engine::registerType<ShootingGame>("Bonus07::ShootingGame");
    engine::registerType<ShootGameController>("Bonus07::ShootGameController");
    engine::registerType<ShootGameView>("Bonus07::ShootGameView");
    engine::registerType<Round>("Bonus07::Round");
    engine::registerType<Board>("Bonus07::Board");
    engine::registerType<AniMgr>("Bonus07::AniMgr");
    engine::registerType<ShowScore>("Bonus07::ShowScore");
}

}  // namespace Bonus07

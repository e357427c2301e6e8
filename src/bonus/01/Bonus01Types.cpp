/*
 * Registers the three component classes of this bonus game with the engine, each under its
 * namespace-qualified name.
 */
#include "bonus/01/Bonus01Types.h"

#include "bonus/01/DiceAni.h"
#include "bonus/01/DiceGame.h"
#include "bonus/01/GameView.h"
#include "engine/scene/Type.h"

namespace Bonus01 {

void registerBonus01Types() {
    engine::registerType<DiceGame>("Bonus01::DiceGame");
    engine::registerType<GameView>("Bonus01::GameView");
    engine::registerType<DiceAni>("Bonus01::DiceAni");
}

}  // namespace Bonus01

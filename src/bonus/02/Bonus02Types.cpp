/*
 * Makes the colour-ball game's component classes known to the engine under namespace-qualified
 * names. A new component of this game needs its own line here, and the string must stay unique and
 * match the name used elsewhere.
 */
#include "bonus/02/Bonus02Types.h"

#include "bonus/02/ColorAnis.h"
#include "bonus/02/ColorGame.h"
#include "bonus/02/ColorView.h"
#include "engine/scene/Type.h"

namespace Bonus02 {

void registerBonus02Types() {
    engine::registerType<ColorGame>("Bonus02::ColorGame");
    engine::registerType<ColorView>("Bonus02::ColorView");
    engine::registerType<ScoreAni>("Bonus02::ScoreAni");
    engine::registerType<LotteryAni>("Bonus02::LotteryAni");
    engine::registerType<RollingBallAni>("Bonus02::RollingBallAni");
    engine::registerType<WinAni>("Bonus02::WinAni");
    engine::registerType<GameOverAni>("Bonus02::GameOverAni");
    engine::registerType<SelectCircle>("Bonus02::SelectCircle");
}

}  // namespace Bonus02

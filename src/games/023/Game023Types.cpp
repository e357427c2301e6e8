/*
 * Ties the C++ component types to the names the engine knows them by, one call for each type. The
 * name is a separate string, so renaming a class does not change it. BonusData is absent because
 * it is a plain class and not an engine component.
 */
#include "games/023/Game023Types.h"

#include "engine/scene/Type.h"
#include "games/023/Bonus.h"
#include "games/023/GameServiceMain.h"
#include "games/023/Machine.h"
#include "games/023/SoundMgr.h"
#include "games/023/View.h"

namespace GameService023 {

void registerGame023Types() {
    engine::registerType<SpriteGroup>("GameService023::SpriteGroup");
    engine::registerType<PlayUnit>("GameService023::PlayUnit");
    engine::registerType<CBarMachine>("GameService023::CBarMachine");
    engine::registerType<LineArrow>("GameService023::LineArrow");
    engine::registerType<LineAni>("GameService023::LineAni");
    engine::registerType<SoundMgr>("GameService023::SoundMgr");
    engine::registerType<FreeGameAni>("GameService023::FreeGameAni");
    engine::registerType<GameServiceView>("GameService023::GameServiceView");
    // From here to BonusController come the bonus types, each with a static describe that lists
    // its fields or methods by name. A new bonus component needs both that function and a line
    // here.
    engine::registerType<WheelAni>("GameService023::WheelAni");
    engine::registerType<CenterNumAni>("GameService023::CenterNumAni");
    engine::registerType<Fist>("GameService023::Fist");
    engine::registerType<WinScore>("GameService023::WinScore");
    engine::registerType<BonusAniMgr>("GameService023::BonusAniMgr");
    engine::registerType<BonusView_66>("GameService023::BonusView_66");
    engine::registerType<BonusController>("GameService023::BonusController");
    engine::registerType<GameServiceController>("GameService023::GameServiceController");
    engine::registerType<GameServiceMain>("GameService023::GameServiceMain");
}

}  // namespace GameService023

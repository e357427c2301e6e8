/*
 * Ties each of the game's component classes to the string by which the engine's type registry
 * knows it. The strings are written out by hand, so renaming a class does not change its
 * registered name.
 */
#include "games/032/Game032Types.h"

#include "engine/scene/Type.h"
#include "games/032/Gamble.h"
#include "games/032/GameService032Main.h"
#include "games/032/Machine.h"
#include "games/032/SoundMgr.h"
#include "games/032/View.h"

namespace GameService032 {

// The names follow the C++ spelling exactly, "GameSerivice32View" included; a lookup has to use
// the same spelling.
void registerGame032Types() {
    engine::registerType<SpriteGroup>("GameService032::SpriteGroup");
    engine::registerType<PlayUnit>("GameService032::PlayUnit");
    engine::registerType<CBarMachine>("GameService032::CBarMachine");
    engine::registerType<LineAni>("GameService032::LineAni");
    engine::registerType<SoundMgr>("GameService032::SoundMgr");
    engine::registerType<GameSerivice32View>("GameService032::GameSerivice32View");
    // The base IRateGame has no entry: its ShowBattle and ShowResult are pure virtual, so only the
    // three machines' screens can be created.
    engine::registerType<RateGame_61>("GameService032::RateGame_61");
    engine::registerType<RateGame_62>("GameService032::RateGame_62");
    engine::registerType<RateGame_63>("GameService032::RateGame_63");
    engine::registerType<RateResultAni>("GameService032::RateResultAni");
    engine::registerType<RateView>("GameService032::RateView");
    engine::registerType<RateMgr>("GameService032::RateMgr");
    engine::registerType<GameService032Controller>("GameService032::GameService032Controller");
    engine::registerType<GameService032Main>("GameService032::GameService032Main");
}

}  // namespace GameService032

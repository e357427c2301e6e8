/*
 * Registers game 017's eleven component types with the engine, each under a name written out by
 * hand.
 */
#include "games/017/Game017Types.h"

#include "engine/scene/Type.h"
#include "games/017/GameService017Main.h"
#include "games/017/Machine.h"
#include "games/017/SoundMgr.h"
#include "games/017/View.h"

namespace GameService017 {

// The names are plain strings, so renaming a class does not rename its entry here; whatever looks
// a type up by name needs exactly this spelling, GameSerivice17View included.
void registerGame017Types() {
    engine::registerType<SpriteGroup>("GameService017::SpriteGroup");
    engine::registerType<PlayUnit>("GameService017::PlayUnit");
    engine::registerType<Lock>("GameService017::Lock");
    engine::registerType<LineMgr>("GameService017::LineMgr");
    engine::registerType<CBarMachine>("GameService017::CBarMachine");
    engine::registerType<SoundMgr>("GameService017::SoundMgr");
    engine::registerType<BgAni>("GameService017::BgAni");
    engine::registerType<BgEffect>("GameService017::BgEffect");
    engine::registerType<GameSerivice17View>("GameService017::GameSerivice17View");
    engine::registerType<GameService17Controller>("GameService017::GameService17Controller");
    engine::registerType<GameService017Main>("GameService017::GameService017Main");
}

}  // namespace GameService017

/*
 * Registers game 009's scene classes with the engine, from the sprite holder and cell parts up to
 * the controller and the entry, each under its full name as a string.
 */
#include "games/009/Game009Types.h"

#include "engine/scene/Type.h"
#include "games/009/GameService009Main.h"
#include "games/009/Machine.h"
#include "games/009/SoundMgr.h"
#include "games/009/View.h"

namespace GameService009 {

// The string is separate from the template argument, so renaming a class does not change the name
// it is registered under.
void registerGame009Types() {
    engine::registerType<SpriteGroup>("GameService009::SpriteGroup");
    engine::registerType<CellBlast>("GameService009::CellBlast");
    engine::registerType<CellGlow>("GameService009::CellGlow");
    engine::registerType<PlayUnit>("GameService009::PlayUnit");
    engine::registerType<CBarMachine>("GameService009::CBarMachine");
    engine::registerType<Arrow>("GameService009::Arrow");
    engine::registerType<SoundMgr>("GameService009::SoundMgr");
    engine::registerType<GameSerivice09View>("GameService009::GameSerivice09View");
    engine::registerType<GameService09Controller>("GameService009::GameService09Controller");
    engine::registerType<GameService009Main>("GameService009::GameService009Main");
}

}  // namespace GameService009

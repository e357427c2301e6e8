/*
 * Ties the game's component classes to name strings through engine::registerType. Each string
 * repeats its class name letter for letter, the spelling GameSerivice12View included, so class and
 * string have to be changed together. A new component class needs its own call here to be
 * registered with the others.
 */
#include "games/012/Game012Types.h"

#include "engine/scene/Type.h"
#include "games/012/GameService012Main.h"
#include "games/012/Machine.h"
#include "games/012/SoundMgr.h"
#include "games/012/View.h"

namespace GameService012 {

void registerGame012Types() {
    engine::registerType<SpriteGroup>("GameService012::SpriteGroup");
    engine::registerType<CellFlash>("GameService012::CellFlash");
    engine::registerType<CellWinFX>("GameService012::CellWinFX");
    engine::registerType<PlayUnit>("GameService012::PlayUnit");
    engine::registerType<CBarMachine>("GameService012::CBarMachine");
    engine::registerType<LineAni>("GameService012::LineAni");
    engine::registerType<FreeGameAni>("GameService012::FreeGameAni");
    engine::registerType<SoundMgr>("GameService012::SoundMgr");
    engine::registerType<GameSerivice12View>("GameService012::GameSerivice12View");
    engine::registerType<GameService012Controller>("GameService012::GameService012Controller");
    engine::registerType<GameService012Main>("GameService012::GameService012Main");
}

}  // namespace GameService012

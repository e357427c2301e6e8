/*
 * Registers six types of the sushi bar game with the engine, each under its namespace-qualified
 * name as a string literal, which does not follow a class rename.
 */
#include "games/015/Game015Types.h"

#include "engine/scene/Type.h"
#include "games/015/CGameService015Game.h"
#include "games/015/CGameService015View.h"

namespace GameService015 {

void registerGame015Types() {
    engine::registerType<CGameService15ResourceMgr>("GameService015::CGameService15ResourceMgr");
    engine::registerType<SoundMgr>("GameService015::SoundMgr");
    // The cell's mover, CLocalMoveY, has no entry here because it is a plain tween held by value
    // in the cell, not a component.
    engine::registerType<CGameService015Unit>("GameService015::CGameService015Unit");
    engine::registerType<CGameService015UnitsMgr>("GameService015::CGameService015UnitsMgr");
    engine::registerType<CGameService015View>("GameService015::CGameService015View");
    engine::registerType<CGameService015Game>("GameService015::CGameService015Game");
}

}  // namespace GameService015

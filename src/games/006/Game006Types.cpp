/*
 * Makes game 006's machine enum and its component classes known to the engine by name, all in one
 * call.
 */
#include "games/006/Game006Types.h"

#include "engine/scene/Type.h"
#include "games/006/GameService006Controller.h"
#include "games/006/GameService006Main.h"
#include "games/006/PlayUnit.h"
#include "games/006/Reels.h"
#include "games/006/SoundMgr.h"

namespace GameService006 {

void registerGame006Types() {
    // Enumerator names are written out as text, paired with their values.
    engine::registerEnum<E_GAMENO>(
        "GameService006::E_GAMENO",
        {{"GAME_DEFAULT", E_GAMENO::GAME_DEFAULT}, {"GAME_39", E_GAMENO::GAME_39}, {"GAME_84", E_GAMENO::GAME_84}});
    // The text is independent of the C++ name: renaming a class in code leaves its registered name
    // as it was, so the two have to be changed together if they are to keep matching.
    engine::registerType<SpriteGroup>("GameService006::SpriteGroup");
    engine::registerType<PlayUnit>("GameService006::PlayUnit");
    engine::registerType<CBarUnit>("GameService006::CBarUnit");
    engine::registerType<CBarManager>("GameService006::CBarManager");
    engine::registerType<SoundMgr>("GameService006::SoundMgr");
    engine::registerType<GameService006Controller>("GameService006::GameService006Controller");
    engine::registerType<GameService006Main>("GameService006::GameService006Main");
}

}  // namespace GameService006

/*
 * Registers the game's component types with the engine in one function, each under a fixed text
 * name; the text is separate from the C++ identifier, so renaming a class does not change the name
 * it is registered under.
 */
#include "games/014/Game014Types.h"

#include "engine/scene/Type.h"
#include "games/014/GameService14Main.h"
#include "games/014/PlayMachine.h"
#include "games/014/Reels.h"
#include "games/014/SoundMgr.h"

namespace GameService014 {

void registerGame014Types() {
    engine::registerType<UnitEffect>("GameService014::UnitEffect");
    engine::registerType<PlayUnit>("GameService014::PlayUnit");
    engine::registerType<CBarUnit>("GameService014::CBarUnit");
    engine::registerType<CBarManager>("GameService014::CBarManager");
    engine::registerType<SoundMgr>("GameService014::SoundMgr");
    engine::registerType<PlayMachine>("GameService014::PlayMachine");
    engine::registerType<GameService14Main>("GameService014::GameService14Main");
}

}  // namespace GameService014

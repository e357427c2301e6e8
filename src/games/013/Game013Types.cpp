/*
 * Defines the scratch shader and registers the game's component types with the engine under fixed
 * name strings.
 */
#include "games/013/Game013Types.h"

#include "engine/scene/Type.h"
#include "games/013/GameRoot.h"
#include "games/013/NormalGame.h"
#include "games/013/ScratchView.h"

namespace GameService013 {

// Has to run before the engine is asked for one of these types by name. The names are plain
// strings, so renaming a class in C++ does not change the name it is registered under.
void registerGame013Types() {
    defineScratchShader();
    engine::registerType<SpritePool>("GameService013::SpritePool");
    engine::registerType<ScratchBtn>("GameService013::ScratchBtn");
    engine::registerType<ScratchCardLayout>("GameService013::ScratchCardLayout");
    engine::registerType<TableNum>("GameService013::TableNum");
    engine::registerType<ScrachNumManager>("GameService013::ScrachNumManager");
    // Registered without the namespace prefix that the other names carry.
    engine::registerType<AirPort_Win>("AirPort_Win");
    engine::registerType<SoundMgr>("GameService013::SoundMgr");
    engine::registerType<LinesManager>("GameService013::LinesManager");
    engine::registerType<NormalGame>("GameService013::NormalGame");
    engine::registerType<GameMainProcess>("GameService013::GameMainProcess");
    engine::registerType<ScratchView>("GameService013::ScratchView");
    engine::registerType<GameRoot>("GameService013::GameRoot");
}

}  // namespace GameService013

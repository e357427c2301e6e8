/*
 * Registers the game's eight scene classes with the engine under their namespace-qualified names.
 */
#include "games/018/Game018Types.h"

#include "engine/scene/Type.h"
#include "games/018/AniMgr.h"
#include "games/018/GameService18Controller.h"
#include "games/018/GameService18Main.h"
#include "games/018/Reels.h"
#include "games/018/SoundMgr.h"

namespace GameService018 {

void registerGame018Types() {
    // The name is a plain string that the compiler does not check against the class, so renaming a
    // class leaves its registered name unchanged until the string is edited too.
    engine::registerType<SpriteGroup>("GameService018::SpriteGroup");
    engine::registerType<PlayUnit>("GameService018::PlayUnit");
    engine::registerType<CBarUnit>("GameService018::CBarUnit");
    engine::registerType<CBarManager>("GameService018::CBarManager");
    engine::registerType<AniMgr>("GameService018::AniMgr");
    engine::registerType<SoundMgr>("GameService018::SoundMgr");
    engine::registerType<GameService18Controller>("GameService018::GameService18Controller");
    engine::registerType<GameService18Main>("GameService018::GameService18Main");
}

}  // namespace GameService018

/*
 * Ties this game's machine enum and its scene component classes to the names they are registered
 * under. One call does it all, and each name carries the GameService011 prefix, which keeps it
 * apart from a class of the same short name in another game.
 */
#include "games/011/Game011Types.h"

#include "engine/scene/Type.h"
#include "games/011/AniUnit.h"
#include "games/011/GameService11Controler.h"
#include "games/011/GameService11Main.h"
#include "games/011/LineAniData.h"
#include "games/011/Reels.h"
#include "games/011/SoundMgr.h"

namespace GameService011 {

void registerGame011Types() {
    // Each text stands beside the enumerator it names, so a new machine needs its pair added here
    // as well as in the enum.
    engine::registerEnum<GAMENO>("GameService011::GAMENO", {{"GAME_11", GAMENO::GAME_11},
                                                            {"GAME_22", GAMENO::GAME_22},
                                                            {"GAME_33", GAMENO::GAME_33},
                                                            {"GAME_52", GAMENO::GAME_52},
                                                            {"GAME_76", GAMENO::GAME_76},
                                                            {"GAME_OTHER", GAMENO::GAME_OTHER}});
    // SkinUnit gets no name of its own here; the skins reach its fields through the base each one
    // declares in describe.
    engine::registerType<SpriteGroup>("GameService011::SpriteGroup");
    engine::registerType<AniUnit>("GameService011::AniUnit");
    engine::registerType<AniUnit_11>("GameService011::AniUnit_11");
    engine::registerType<AniUnit_22>("GameService011::AniUnit_22");
    engine::registerType<AniUnit_52>("GameService011::AniUnit_52");
    engine::registerType<AniUnit_76>("GameService011::AniUnit_76");
    engine::registerType<PlayUnit>("GameService011::PlayUnit");
    engine::registerType<CBarUnit>("GameService011::CBarUnit");
    engine::registerType<CBarManager>("GameService011::CBarManager");
    engine::registerType<LineAniData>("GameService011::LineAniData");
    engine::registerType<SoundMgr>("GameService011::SoundMgr");
    engine::registerType<GameService11Controler>("GameService011::GameService11Controler");
    engine::registerType<GameService11Main>("GameService011::GameService11Main");
}

}  // namespace GameService011

/*
 * Gives the engine the text name of each component type that game 007 uses, so that the types can
 * be found by that name. A single function does this in one pass: the game-number enum first, then
 * the types from the cells and their skins up to the controller and the entry. Classes such as
 * PlayUnit name their own fields in describe().
 */
#include "games/007/Game007Types.h"

#include "engine/scene/Type.h"
#include "games/007/AniUnit.h"
#include "games/007/GameService007Controller.h"
#include "games/007/GameService007Main.h"
#include "games/007/Presentation.h"
#include "games/007/Reels.h"
#include "games/007/SoundMgr.h"

namespace GameService007 {

void registerGame007Types() {
    // PlayUnit::describe exposes m_GameNo, which holds this enum, and PlayUnit::Init switches on
    // it to pick the skin of a cell. A new enumerator therefore needs an entry here and a case
    // there.
    engine::registerEnum<PlayUnit::GAMENO>("GameService007::PlayUnit::GAMENO",
                                           {{"GAME_07", PlayUnit::GAMENO::GAME_07},
                                            {"GAME_26", PlayUnit::GAMENO::GAME_26},
                                            {"GAME_31", PlayUnit::GAMENO::GAME_31},
                                            {"GAME_38", PlayUnit::GAMENO::GAME_38}});
    engine::registerType<SpriteGroup>("GameService007::SpriteGroup");
    engine::registerType<AniUnit>("GameService007::AniUnit");
    engine::registerType<IconEffect>("GameService007::IconEffect");
    // These are the skins that PlayUnit::Init looks for, one for each enumerator; a cell without
    // its own falls back to the plain AniUnit.
    engine::registerType<AniUnit_07>("GameService007::AniUnit_07");
    engine::registerType<AniUnit_26>("GameService007::AniUnit_26");
    engine::registerType<AniUnit_31>("GameService007::AniUnit_31");
    engine::registerType<AniUnit_38>("GameService007::AniUnit_38");
    engine::registerType<PlayUnit>("GameService007::PlayUnit");
    engine::registerType<CBarUnit>("GameService007::CBarUnit");
    engine::registerType<PlayBarUnit>("GameService007::PlayBarUnit");
    engine::registerType<CBarManager>("GameService007::CBarManager");
    engine::registerType<PlayBarManager>("GameService007::PlayBarManager");
    engine::registerType<SoundMgr>("GameService007::SoundMgr");
    engine::registerType<LineAniData>("GameService007::LineAniData");
    engine::registerType<Round>("GameService007::Round");
    engine::registerType<FlagAni>("GameService007::FlagAni");
    engine::registerType<BgEffect>("GameService007::BgEffect");
    engine::registerType<CShaderT01>("GameService007::CShaderT01");
    engine::registerType<GameService007Controller>("GameService007::GameService007Controller");
    engine::registerType<GameService007Main>("GameService007::GameService007Main");
}

}  // namespace GameService007

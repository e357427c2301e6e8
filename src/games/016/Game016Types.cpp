/*
 * Hands the component classes of game 016 to the engine's type registration, pairing a class with
 * its name as text.
 */
#include "games/016/Game016Types.h"

#include "engine/scene/Type.h"
#include "games/016/CGameService16Main.h"
#include "games/016/DollClose.h"
#include "games/016/DollPlate.h"
#include "games/016/SpriteGroup.h"

namespace GameService016 {

// The names are written by hand and not derived from the template arguments. The compiler catches
// a renamed class here, but not a string that no longer matches it, so the two have to be changed
// together.
void registerGame016Types() {
    engine::registerType<SoundMgr>("GameService016::SoundMgr");
    engine::registerType<SpriteAdd>("GameService016::SpriteAdd");
    engine::registerType<SpriteGroup>("GameService016::SpriteGroup");
    engine::registerType<Doll>("GameService016::Doll");
    engine::registerType<JumpEffect>("GameService016::JumpEffect");
    engine::registerType<BoomEffect>("GameService016::BoomEffect");
    engine::registerType<DollUnit>("GameService016::DollUnit");
    engine::registerType<LineCheckRule>("GameService016::LineCheckRule");
    engine::registerType<LineCheck>("GameService016::LineCheck");
    engine::registerType<LineShower>("GameService016::LineShower");
    engine::registerType<PlateChangeEffect>("GameService016::PlateChangeEffect");
    engine::registerType<DollClose>("GameService016::DollClose");
    engine::registerType<BonusDoll>("GameService016::BonusDoll");
    engine::registerType<DollPlate>("GameService016::DollPlate");
    engine::registerType<CGameService16Main>("GameService016::CGameService16Main");
}

}  // namespace GameService016

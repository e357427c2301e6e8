/*
 * Makes game 010's component classes known to the engine's type registry under their qualified
 * names.
 */
#include "games/010/Game010Types.h"

#include "engine/scene/Type.h"
#include "games/010/ChangeBackground.h"
#include "games/010/DisplayObj.h"
#include "games/010/GameService010Main.h"
#include "games/010/LinePosData.h"
#include "games/010/NormalGame.h"
#include "games/010/SlotBar.h"
#include "games/010/SoundMgr.h"
#include "games/010/SpriteGroup.h"

namespace GameService010 {

// The strings are the names under which the types are registered, so they must stay in step with
// whatever refers to a component by name. Renaming a class in C++ does not change its string, and
// a new component needs its own line here.
void registerGame010Types() {
    engine::registerType<SpriteGroup>("GameService010::SpriteGroup");
    engine::registerType<SlotUnit>("GameService010::SlotUnit");
    engine::registerType<SlotBar>("GameService010::SlotBar");
    engine::registerType<DisplayObj>("GameService010::DisplayObj");
    engine::registerType<ParticleMoving>("GameService010::ParticleMoving");
    engine::registerType<LinePosData>("GameService010::LinePosData");
    engine::registerType<ChangeBackground>("GameService010::ChangeBackground");
    engine::registerType<SoundMgr>("GameService010::SoundMgr");
    engine::registerType<NormalGame>("GameService010::NormalGame");
    engine::registerType<GameService010Main>("GameService010::GameService010Main");
}

}  // namespace GameService010

/*
 * Registers the ten component types of the game with the engine, each under its
 * namespace-qualified name. The names are written out as strings, so renaming a class does not
 * change the name it is registered under. MachineTheme is not among them; GameRoot reaches it
 * through its own m_Themes field.
 */
#include "games/003/Game003Types.h"

#include "engine/scene/Type.h"
#include "games/003/FxSets.h"
#include "games/003/GameRoot.h"
#include "games/003/NormalGame.h"
#include "games/003/SlotBar.h"
#include "games/003/SoundMgr.h"
#include "games/003/SpritePool.h"

namespace GameService003 {

void registerGame003Types() {
    engine::registerType<SpritePool>("GameService003::SpritePool");
    engine::registerType<SlotUnit>("GameService003::SlotUnit");
    engine::registerType<SlotBar>("GameService003::SlotBar");
    engine::registerType<Game08LineFX>("GameService003::Game08LineFX");
    engine::registerType<CGame03LineVfxMgr>("GameService003::CGame03LineVfxMgr");
    engine::registerType<CGame03WildMgr>("GameService003::CGame03WildMgr");
    engine::registerType<CGame08WildMgr>("GameService003::CGame08WildMgr");
    engine::registerType<SoundMgr>("GameService003::SoundMgr");
    engine::registerType<NormalGame>("GameService003::NormalGame");
    engine::registerType<GameRoot>("GameService003::GameRoot");
}

}  // namespace GameService003

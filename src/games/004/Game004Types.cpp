/*
 * Gives each of the game's components the string name under which the engine knows it. One call
 * registers them all, and a lookup by name depends on it having run first.
 */
#include "games/004/Game004Types.h"

#include "engine/scene/Type.h"
#include "games/004/CRewardLineAni.h"
#include "games/004/CShineIconFx.h"
#include "games/004/CSlotColumn.h"
#include "games/004/CSlotIcon.h"
#include "games/004/CSlotMachine.h"
#include "games/004/CSlotRoot.h"
#include "games/004/CSlotUnit.h"
#include "games/004/Decorations.h"
#include "games/004/GameService004_Game.h"
#include "games/004/GameService004_View.h"
#include "games/004/SoundMgr.h"

namespace GameService004 {

// The names are written out by hand and do not follow a renamed class, so whatever refers to a
// component by name depends on these exact strings. A new component needs its own line here. The
// prefix is the namespace: the lights and the pipe are under Game004, while FadeAnimate, declared
// in the same header, is under GameService004.
void registerGame004Types() {
    engine::registerType<CSlotIcon>("GameService004::CSlotIcon");
    engine::registerType<CSlotUnit>("GameService004::CSlotUnit");
    engine::registerType<CSlotColumn>("GameService004::CSlotColumn");
    engine::registerType<CSlotRoot>("GameService004::CSlotRoot");
    engine::registerType<SoundMgr>("GameService004::SoundMgr");
    engine::registerType<CSlotMachine>("GameService004::CSlotMachine");
    engine::registerType<CLineSpriteMgr>("GameService004::CLineSpriteMgr");
    engine::registerType<CRewardLineAni>("GameService004::CRewardLineAni");
    engine::registerType<CShineIconFx>("GameService004::CShineIconFx");
    engine::registerType<CAniIconFX>("GameService004::CAniIconFX");
    engine::registerType<FadeAnimate>("GameService004::FadeAnimate");
    engine::registerType<GameService004_View>("GameService004::GameService004_View");
    engine::registerType<GameService004_Game>("GameService004::GameService004_Game");
    engine::registerType<Game004::LightAni>("Game004::LightAni");
    engine::registerType<Game004::LightAniMgr>("Game004::LightAniMgr");
    engine::registerType<Game004::ExhaustPipeAni>("Game004::ExhaustPipeAni");
}

}  // namespace GameService004

/*
 * Registers the game's scene component types with the engine, each under its C++ name qualified by
 * the namespace. The interfaces and EffectMgrBase are left out: the latter leaves Init, PlayStop,
 * PlayWildFrame, PlayWinFrame and PlayGonGon pure virtual, so it cannot be instantiated.
 */
#include "games/033/Game033Types.h"

#include "engine/scene/Type.h"
#include "games/033/Effects.h"
#include "games/033/GameServiceMain.h"
#include "games/033/Machine.h"
#include "games/033/SoundMgr.h"
#include "games/033/View.h"

namespace GameService033 {

// A new concrete component needs its own line here. The string must match the class's qualified
// name in the same form as its neighbours.
void registerGame033Types() {
    engine::registerType<SpriteGroup>("GameService033::SpriteGroup");
    engine::registerType<AniCallBack>("GameService033::AniCallBack");
    engine::registerType<AniCallBackMgr>("GameService033::AniCallBackMgr");
    engine::registerType<EffectMgr>("GameService033::EffectMgr");
    engine::registerType<EffectMgr_88>("GameService033::EffectMgr_88");
    engine::registerType<AniUnit>("GameService033::AniUnit");
    engine::registerType<AniUnit_88>("GameService033::AniUnit_88");
    engine::registerType<PlayUnit>("GameService033::PlayUnit");
    engine::registerType<SlotBar>("GameService033::SlotBar");
    engine::registerType<CBarMachine>("GameService033::CBarMachine");
    engine::registerType<SoundMgr>("GameService033::SoundMgr");
    engine::registerType<GameServiceView>("GameService033::GameServiceView");
    engine::registerType<GameServiceController>("GameService033::GameServiceController");
    engine::registerType<GameServiceMain>("GameService033::GameServiceMain");
}

}  // namespace GameService033

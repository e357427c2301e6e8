/*
 * Gives the engine a string name for each of these component classes in one call. The name is
 * separate from the C++ type in the template argument and the compiler does not compare the two,
 * so renaming a class leaves its registered name as it was.
 */
#include "games/029/Game029Types.h"

#include "engine/scene/Type.h"
#include "games/029/CRewardLine.h"
#include "games/029/CSlotIcon.h"
#include "games/029/CSlotMachine.h"
#include "games/029/CSlotRow.h"
#include "games/029/CSlotUnit.h"
#include "games/029/GameService029_Game.h"
#include "games/029/GameService029_View.h"
#include "games/029/IconFX.h"
#include "games/029/Presentation.h"

namespace GameService029 {

void registerGame029Types() {
    engine::registerType<CSlotIcon>("GameService029::CSlotIcon");
    engine::registerType<CSlotUnit>("GameService029::CSlotUnit");
    engine::registerType<CSlotRow>("GameService029::CSlotRow");
    engine::registerType<CSlotRowMgr>("GameService029::CSlotRowMgr");
    engine::registerType<CSlotMachine>("GameService029::CSlotMachine");
    // This name carries no namespace prefix, unlike the others here, so a lookup has to use it
    // bare.
    engine::registerType<CRewardLine>("CRewardLine");
    engine::registerType<CIconFX>("GameService029::CIconFX");
    engine::registerType<CIconFX45>("GameService029::CIconFX45");
    engine::registerType<CFbxIconFX>("GameService029::CFbxIconFX");
    engine::registerType<Game45BGFX>("GameService029::Game45BGFX");
    engine::registerType<SoundMgr>("GameService029::SoundMgr");
    engine::registerType<GameService029_View>("GameService029::GameService029_View");
    engine::registerType<GameService029_Game>("GameService029::GameService029_Game");
}

}  // namespace GameService029

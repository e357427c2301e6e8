/*
 * Pairs the win-show types with the text names the engine is to know them by, in one run of calls
 * that keeps no state. The type is the template argument and the name a separate literal, so the
 * compiler does not notice when the two drift apart. It has to run before anything looks one of
 * these types up by name.
 */
#include "slot/show/ShowTypes.h"

#include "engine/scene/Type.h"
#include "slot/show/CGameControlBigWin.h"
#include "slot/show/CGameControlWinEffect.h"
#include "slot/show/CGameUnlockLevelEffect.h"
#include "slot/show/CLineManager.h"
#include "slot/show/CShowLineBaseMeshEffect.h"
#include "slot/show/CellFxSets.h"
#include "slot/show/ComboScore.h"
#include "slot/show/DisplayObj.h"
#include "slot/show/GameHelp.h"
#include "slot/show/SpeedUpWinEffect.h"
#include "slot/show/TextureAnimation.h"

namespace slot {

void registerShowTypes() {
    engine::registerType<CShowLineBaseMeshEffect>("slot::CShowLineBaseMeshEffect");
    engine::registerType<CLineManager>("slot::CLineManager");
    engine::registerType<CGameControlWinEffect>("slot::CGameControlWinEffect");
    engine::registerType<CSlotWinWithFireWork>("slot::CSlotWinWithFireWork");
    engine::registerType<YouWin>("slot::YouWin");
    engine::registerType<ComboScore>("slot::ComboScore");
    engine::registerType<CBigWinFBShare>("slot::CBigWinFBShare");
    engine::registerType<CGameControlBigWin>("slot::CGameControlBigWin");
    engine::registerType<GameHelp>("slot::GameHelp");
    // `GameHelpBasic` adds nothing to `GameHelp` but its own `describe`, yet it needs its own
    // line, since a registration covers just the type given as template argument.
    engine::registerType<GameHelpBasic>("slot::GameHelpBasic");
    engine::registerType<GameHelpSetter>("slot::GameHelpSetter");
    engine::registerType<CGameUnlockLevelEffect>("slot::CGameUnlockLevelEffect");
    engine::registerType<CLerpMove>("slot::CLerpMove");
    engine::registerType<UVSpeed01>("slot::UVSpeed01");
    engine::registerType<COdder>("slot::COdder");
    engine::registerType<BgCreator>("slot::BgCreator");
    // `Mahcine` is how the class is spelled, here and in the next line, and the literal has to
    // match it letter for letter.
    engine::registerType<CUnlockMahcineSpriteMgr>("slot::CUnlockMahcineSpriteMgr");
    engine::registerType<CUnlockMahcineAni>("slot::CUnlockMahcineAni");
    engine::registerType<TextureAnimation>("slot::TextureAnimation");
    engine::registerType<SpeedUpWinEffect>("slot::SpeedUpWinEffect");
    engine::registerType<SlotUnitFXMgr>("slot::SlotUnitFXMgr");
    engine::registerType<CWildFXMgr>("slot::CWildFXMgr");
    engine::registerType<DisplayObj>("slot::DisplayObj");
}

}  // namespace slot

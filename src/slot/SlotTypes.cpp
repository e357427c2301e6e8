/*
 * Fills the engine's type registry with the slot components, pairing each C++ class with a string
 * name. The single function below runs straight through without branches and keeps no state of its
 * own. The component headers are included so that each call has the full class at hand.
 */
#include "slot/SlotTypes.h"

#include "engine/scene/Type.h"
#include "slot/game/GameFramework.h"
#include "slot/mission/CMissionInfo.h"
#include "slot/mission/CMissionTarget.h"
#include "slot/mission/CUILoadMissionIcon.h"
#include "slot/mission/UITaskBar.h"
#include "slot/mission/UITaskLimitTip.h"
#include "slot/mission/UITaskPrompt.h"
#include "slot/mission/UITaskTip.h"
#include "slot/mission/UITaskUnit.h"
#include "slot/panel/CBetBtns.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/panel/UIAllButton.h"
#include "slot/panel/UIFreeSpinCongeratulations.h"
#include "slot/panel/UIFreeSpinTip.h"
#include "slot/panel/UIGameControlDoubleBetting.h"
#include "slot/panel/UIInfo.h"
#include "slot/panel/UITotalBet.h"
#include "slot/panel/UITotalDoubleBet.h"
#include "slot/show/CButtonClick.h"
#include "slot/show/UIWin.h"
#include "slot/sound/MachineSound.h"

namespace slot {

// Each string is "slot::" plus the class name exactly as the code spells it, as in
// UIFreeSpinCongeratulations. The compiler does not compare the two: after a class is renamed, an
// old string still builds and the type stays known by its old name. Lookups by these names need
// this call to have run first.
void registerSlotTypes() {
    engine::registerType<GameFramework>("slot::GameFramework");
    engine::registerType<CGameControlMgr>("slot::CGameControlMgr");
    engine::registerType<CGameGemControlMgr>("slot::CGameGemControlMgr");
    engine::registerType<UIGameControlDoubleBetting>("slot::UIGameControlDoubleBetting");
    engine::registerType<UITotalDoubleBet>("slot::UITotalDoubleBet");
    engine::registerType<CBetBtns>("slot::CBetBtns");
    engine::registerType<UIAllButton>("slot::UIAllButton");
    engine::registerType<UITotalBet>("slot::UITotalBet");
    engine::registerType<UIInfo>("slot::UIInfo");
    engine::registerType<UIWin>("slot::UIWin");
    engine::registerType<UIFreeSpinTip>("slot::UIFreeSpinTip");
    engine::registerType<UIFreeSpinCongeratulations>("slot::UIFreeSpinCongeratulations");
    engine::registerType<CButtonClick>("slot::CButtonClick");
    engine::registerType<UITaskUnit>("slot::UITaskUnit");
    engine::registerType<UITaskBar>("slot::UITaskBar");
    engine::registerType<UITaskTip>("slot::UITaskTip");
    engine::registerType<UITaskPrompt>("slot::UITaskPrompt");
    engine::registerType<UITaskLimitTip>("slot::UITaskLimitTip");
    engine::registerType<CMissionTarget>("slot::CMissionTarget");
    engine::registerType<CMissionInfo>("slot::CMissionInfo");
    engine::registerType<CUILoadMissionIcon>("slot::CUILoadMissionIcon");
    engine::registerType<MachineSound>("slot::MachineSound");
}

}  // namespace slot

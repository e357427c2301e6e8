/*
 * Makes the board walk's component classes known to the engine, each under a name that carries the
 * namespace. The calls run straight through and create no component themselves.
 */
#include "bonus/05/BonusGame05Types.h"

#include "bonus/05/CAniWithCallback.h"
#include "bonus/05/CBtnShine.h"
#include "bonus/05/CGridMgr.h"
#include "bonus/05/CGridNum.h"
#include "bonus/05/CMapView.h"
#include "bonus/05/CPlaneMove.h"
#include "bonus/05/CRichGame.h"
#include "bonus/05/CRichView.h"
#include "bonus/05/CSpark.h"
#include "bonus/05/CStarAni.h"
#include "bonus/05/CTargetGrid.h"
#include "bonus/05/CWheel.h"
#include "bonus/05/CWheelStep.h"
#include "bonus/05/CYouWinAni.h"
#include "bonus/05/Score.h"
#include "engine/scene/Type.h"

namespace BonusGame05 {

// The name is a plain literal that nothing ties to the template argument, so a renamed class keeps
// its registered name until the string is edited too. A new component of this bonus needs its own
// line here to be registered by this call.
void registerBonusGame05Types() {
    engine::registerType<CAniWithCallback>("BonusGame05::CAniWithCallback");
    engine::registerType<CBtnShine>("BonusGame05::CBtnShine");
    engine::registerType<CSpark>("BonusGame05::CSpark");
    engine::registerType<CWheelStep>("BonusGame05::CWheelStep");
    engine::registerType<CWheel>("BonusGame05::CWheel");
    engine::registerType<CGridNum>("BonusGame05::CGridNum");
    engine::registerType<CTargetGrid>("BonusGame05::CTargetGrid");
    engine::registerType<CGridMgr>("BonusGame05::CGridMgr");
    engine::registerType<CMapView>("BonusGame05::CMapView");
    engine::registerType<CPlaneMove>("BonusGame05::CPlaneMove");
    engine::registerType<CStarAni>("BonusGame05::CStarAni");
    engine::registerType<Score>("BonusGame05::Score");
    engine::registerType<CYouWinAni>("BonusGame05::CYouWinAni");
    engine::registerType<CRichView>("BonusGame05::CRichView");
    engine::registerType<CRichGame>("BonusGame05::CRichGame");
}

}  // namespace BonusGame05

#include "bonus/04/Bonus04Types.h"

#include "bonus/04/CBG.h"
#include "bonus/04/CBackGroundAni.h"
#include "bonus/04/CFlowingPosition.h"
#include "bonus/04/CInfoRunAni.h"
#include "bonus/04/CLevelUpAni.h"
#include "bonus/04/CLifeAni.h"
#include "bonus/04/CLifeUI.h"
#include "bonus/04/COdds.h"
#include "bonus/04/COddsInfo.h"
#include "bonus/04/COddsViewInfo.h"
#include "bonus/04/CPenguin.h"
#include "bonus/04/CPenguinGame.h"
#include "bonus/04/CPenguinView.h"
#include "bonus/04/CReadyAni.h"
#include "bonus/04/CScoreAni.h"
#include "bonus/04/CSpeedIndicator.h"
#include "bonus/04/CStartBtnAni.h"
#include "bonus/04/CWinAni.h"
#include "bonus/04/CWinScore.h"
#include "engine/scene/Type.h"

namespace BonusGame04 {

void registerBonus04Types() {
    engine::registerType<CBackGroundAni>("CBackGroundAni");
    engine::registerType<CBG>("BonusGame04::CBG");
    engine::registerType<COddsInfo>("BonusGame04::COddsInfo");
    engine::registerType<COdds>("BonusGame04::COdds");
    engine::registerType<COddsViewInfo>("BonusGame04::COddsViewInfo");
    engine::registerType<CInfoRunAni>("BonusGame04::CInfoRunAni");
    engine::registerType<CPenguin>("BonusGame04::CPenguin");
    engine::registerType<CSpeedIndicator>("BonusGame04::CSpeedIndicator");
    engine::registerType<CReadyAni>("BonusGame04::CReadyAni");
    engine::registerType<CLifeUI>("BonusGame04::CLifeUI");
    engine::registerType<CLifeAni>("BonusGame04::CLifeAni");
    engine::registerType<CLevelUpAni>("BonusGame04::CLevelUpAni");
    engine::registerType<CWinScore>("BonusGame04::CWinScore");
    engine::registerType<CWinAni>("BonusGame04::CWinAni");
    engine::registerType<CScoreAni>("BonusGame04::CScoreAni");
    engine::registerType<CStartBtnAni>("BonusGame04::CStartBtnAni");
    engine::registerType<CFlowingPosition>("BonusGame04::CFlowingPosition");
    engine::registerType<CPenguinView>("BonusGame04::CPenguinView");
    engine::registerType<CPenguinGame>("BonusGame04::CPenguinGame");
}

}  // namespace BonusGame04

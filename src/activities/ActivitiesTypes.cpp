/*
 * Pairs the classes and two enums of the activities screens with text names by handing each to the
 * engine's type registration. It is one straight list of calls, with no branches and no results
 * checked. The names are string literals apart from the C++ names, so the compiler does not notice
 * when a class is renamed and its text is not. Each text occurs once in the list.
 */
#include "activities/ActivitiesTypes.h"

#include "activities/banners/BannerPermanentButton.h"
#include "activities/banners/BannerView.h"
#include "activities/entrance/BonusEntranceView.h"
#include "activities/entrance/CWheelEntrance.h"
#include "activities/festival/FestivalBanner.h"
#include "activities/festival/FestivalGame.h"
#include "activities/freespin/FreeSpinViews.h"
#include "activities/lockbuttons/CLockButtonMgr.h"
#include "activities/lotto/CLottoViewAwardMgr.h"
#include "activities/lotto/CLottoViewMachine.h"
#include "activities/lotto/CLottoViewMgr.h"
#include "activities/missions/CAchievementPage.h"
#include "activities/missions/CDailyMissionView.h"
#include "activities/missions/CMissionEffect.h"
#include "activities/missions/CMissionView.h"
#include "activities/missions/CRewardItemMgr.h"
#include "activities/rewardbox/COpenAni.h"
#include "activities/rewardbox/CTrophyRewardItem.h"
#include "activities/rewardbox/CUIRewardBox.h"
#include "activities/rewardbox/RewardContent.h"
#include "activities/signin/CSignRewardControl.h"
#include "activities/trial/GameExperience.h"
#include "activities/wheel/CSpecialBonusRoulette.h"
#include "activities/wheel/CWheelSpeedUpMgr.h"
#include "engine/scene/Type.h"

namespace activities {

// A new class needs its header among the includes above, since it is named here as a template
// argument, and a line of its own in this function. Nothing here remembers an earlier run, so a
// second call would make every registration again.
void registerActivitiesTypes() {
    using UIRewardBox::ETitleType;
    // The text "NULL" stands for NULL_TITLE because NULL is a macro in C++ and cannot name an
    // enumerator. It is the one value in the two enums whose text differs from its enumerator, so
    // it cannot be derived from the code's spelling.
    engine::registerEnum<ETitleType>("UIRewardBox::ETitleType",
                                     {{"NULL", ETitleType::NULL_TITLE},
                                      {"NORMAL", ETitleType::NORMAL},
                                      {"SERIALNUM_EXCHANGE", ETitleType::SERIALNUM_EXCHANGE}});
    engine::registerType<CUIRewardBox>("CUIRewardBox");
    engine::registerType<CEasterBannerView>("CEasterBannerView");
    engine::registerType<CValentineDayBannerView>("CValentineDayBannerView");
    engine::registerType<CEasterButtonMgr>("CEasterButtonMgr");
    engine::registerType<CFestivalButtonMgr>("CFestivalButtonMgr");
    // The Easter and Valentine variants are separate classes with separate texts. One line covers
    // one class only, so a further variant needs its own line for each of its classes.
    engine::registerType<CEasterGiftBox>("CEasterGiftBox");
    engine::registerType<CValentineGiftBox>("CValentineGiftBox");
    engine::registerType<CEasterGiftMgr>("CEasterGiftMgr");
    engine::registerType<CValentineGiftMgr>("CValentineGiftMgr");
    engine::registerType<CEasterGiftOpenView>("CEasterGiftOpenView");
    engine::registerType<CValentineGiftOpenView>("CValentineGiftOpenView");
    engine::registerType<CGiftOpenAniRelay>("CGiftOpenAniRelay");
    engine::registerType<CFestivalGameView>("CFestivalGameView");
    // Text and class agree letter for letter, "Activite" included. Respelling just one of them
    // still compiles, but the two would no longer match.
    engine::registerType<CFestivalActiviteControl>("CFestivalActiviteControl");
    // From here on some texts carry a namespace path. The path is part of the name:
    // "CLobbyFreeSpinView" alone would be a different text from the one registered here.
    engine::registerType<Lobby::FreeSpin::CLobbyFreeSpinView>("Lobby::FreeSpin::CLobbyFreeSpinView");
    engine::registerType<Lobby::FreeSpin::CLobbyFreeSpinButtonMgr>("Lobby::FreeSpin::CLobbyFreeSpinButtonMgr");
    engine::registerType<Lobby::GameExperience::GameExperienceView>("Lobby::GameExperience::GameExperienceView");
    engine::registerType<Lobby::GameExperience::GameExperienceButtonMgr>(
        "Lobby::GameExperience::GameExperienceButtonMgr");
    engine::registerType<COpenAni>("COpenAni");
    // COpenAni is registered without a prefix and the next three with "UIRewardBox::", following
    // how each class is named from inside this namespace. A prefix copied to the wrong line would
    // compile as well.
    engine::registerType<UIRewardBox::CRewardContent>("UIRewardBox::CRewardContent");
    engine::registerType<UIRewardBox::CRewardItem>("UIRewardBox::CRewardItem");
    engine::registerType<UIRewardBox::CTitleTypeMgr>("UIRewardBox::CTitleTypeMgr");
    engine::registerType<CSignRewardControl>("CSignRewardControl");
    engine::registerType<CSignPrizeItemView>("CSignPrizeItemView");
    engine::registerType<CSignMyseryBoxView>("CSignMyseryBoxView");
    engine::registerType<CSignBoxAniRelay>("CSignBoxAniRelay");
    engine::registerType<CSpecialBonusRoulette>("CSpecialBonusRoulette");
    engine::registerType<CWheelGameView>("CWheelGameView");
    engine::registerType<CLobbyRouletteItem>("CLobbyRouletteItem");
    engine::registerType<CWheelGameSound>("CWheelGameSound");
    engine::registerType<CWheelSpeedUpMgr>("CWheelSpeedUpMgr");
    engine::registerType<CSpeedUpBuyItem>("CSpeedUpBuyItem");
    engine::registerType<BonusEntranceView>("BonusEntranceView");
    engine::registerType<CWheelEntrance>("CWheelEntrance");
    engine::registerType<CWheelEffect>("CWheelEffect");
    engine::registerType<CTrophyRewardItem>("CTrophyRewardItem");
    engine::registerType<Lobby::CLottoDialogView>("Lobby::CLottoDialogView");
    engine::registerType<Lobby::CLottoViewMgr>("Lobby::CLottoViewMgr");
    engine::registerType<Lobby::CLottoViewButton>("Lobby::CLottoViewButton");
    engine::registerType<Lobby::CLottoViewMachine>("Lobby::CLottoViewMachine");
    engine::registerType<Lobby::CLottoViewUnitBall>("Lobby::CLottoViewUnitBall");
    engine::registerType<Lobby::CLottoViewWinningNumber>("Lobby::CLottoViewWinningNumber");
    engine::registerType<Lobby::CLottoViewAwardMgr>("Lobby::CLottoViewAwardMgr");
    engine::registerType<Lobby::CLottoViewUnitAward>("Lobby::CLottoViewUnitAward");
    engine::registerType<Lobby::CLottoViewAwardLotteries>("Lobby::CLottoViewAwardLotteries");
    engine::registerType<Lobby::CLottoViewAwardSwitcher>("Lobby::CLottoViewAwardSwitcher");
    engine::registerType<Lobby::CLottoViewUnitWinningCount>("Lobby::CLottoViewUnitWinningCount");
    // This is the one class whose text is shorter than its C++ name: the leading "Lobby::" is left
    // out, while the Lotto classes above keep it. Making it uniform would change the registered
    // name.
    engine::registerType<Lobby::LottoCollect::CAniEndCallBack>("LottoCollect::CAniEndCallBack");
    // This text includes the outer namespace "activities::", which the text of ETitleType does
    // not, so the two enums follow no common naming rule. In the value list, too, case is kept as
    // in the enumerators: "AdvertisingAndOpenUrl" is mixed case among upper-case names.
    engine::registerEnum<EBannerDataType>("activities::EBannerDataType",
                                          {{"ADVERTISING", EBannerDataType::ADVERTISING},
                                           {"STOREDVALUE", EBannerDataType::STOREDVALUE},
                                           {"LIMITED_TIME", EBannerDataType::LIMITED_TIME},
                                           {"FB_BINDING", EBannerDataType::FB_BINDING},
                                           {"FB_PRESS_LIKE", EBannerDataType::FB_PRESS_LIKE},
                                           {"AdvertisingAndOpenUrl", EBannerDataType::AdvertisingAndOpenUrl}});
    engine::registerType<BannerView>("BannerView");
    engine::registerType<CLockButton>("CLockButton");
    engine::registerType<CLockButtonMgr>("CLockButtonMgr");
    engine::registerType<Mission::CMissionEffect>("Mission::CMissionEffect");
    engine::registerType<Mission::CTogglePage>("Mission::CTogglePage");
    engine::registerType<Mission::CDailyTitle>("Mission::CDailyTitle");
    engine::registerType<Mission::CMissionView>("Mission::CMissionView");
    engine::registerType<Mission::CRewardItemView>("Mission::CRewardItemView");
    // The prefix keeps similar names apart: the reward items of Mission are registered here, and
    // "UIRewardBox::CRewardItem" further up is another class.
    engine::registerType<Mission::CRewardItemMgr>("Mission::CRewardItemMgr");
    engine::registerType<Mission::CDailyMissionIconSet>("Mission::CDailyMissionIconSet");
    engine::registerType<Mission::CDailyMissionProgressBar>("Mission::CDailyMissionProgressBar");
    engine::registerType<Mission::CDailyMissionItemView>("Mission::CDailyMissionItemView");
    engine::registerType<Mission::CDailyMissionScrollView>("Mission::CDailyMissionScrollView");
    engine::registerType<Mission::CDailyMissionView>("Mission::CDailyMissionView");
    engine::registerType<Lobby::CTrophyItem>("Lobby::CTrophyItem");
    // "CTrothyScrollMgr" is spelled this way in both the class and its text, unlike "CTrophyItem"
    // just above, so a search for one spelling finds only one of the two.
    engine::registerType<Lobby::CTrothyScrollMgr>("Lobby::CTrothyScrollMgr");
    engine::registerType<Lobby::CLobbyPlayerInfoAchievementMgr>("Lobby::CLobbyPlayerInfoAchievementMgr");
    // No call in this list takes anything from an earlier one, and the list does not follow the
    // order of the includes: this class comes last although its header is the first of the banner
    // headers.
    engine::registerType<BannerPermanentButton>("BannerPermanentButton");
}

}  // namespace activities

// The lobby's daily round: the lobby's arrival starts the sign-in; the main service hands the sign-in, the wheel and
// the speed-up offers their replies; the player data's wheel figures reach the open entrance and speed-up page.
#include "app/DailyWiring.h"

#include <functional>

#include "activities/banners/Banner.h"
#include "activities/entrance/BonusEntranceView.h"
#include "activities/entrance/CWheelEntrance.h"
#include "activities/lockbuttons/CLockButtonMgr.h"
#include "activities/lotto/CLotto.h"
#include "activities/missions/CAchievementPage.h"
#include "activities/missions/CMissionMgr.h"
#include "activities/signin/CSignRewardMgr.h"
#include "activities/wheel/CSpecialBonusRoulette.h"
#include "activities/wheel/CWheelGameMgr.h"
#include "activities/wheel/CWheelSpeedUpMgr.h"
#include "core/Hooks.h"
#include "core/registry/LoginResets.h"
#include "engine/scene/Object.h"
#include "flow/Hooks.h"
#include "lobby/Hooks.h"
#include "ui/Hooks.h"

namespace app {

namespace {
bool& settingsBanners() {
    static bool on = true;
    return on;
}
}  // namespace

void readSettingsBanners(bool on) {
    settingsBanners() = on;
}

// The daily missions and the trophies: the main service's [14] replies and pushes, the day's turn, the dialog's
// screen once loaded, and the login's notice marks behind the toolbar's red dot.
void connectMissions() {
    using Lobby::CLobbyPlayerInfoAchievementMgr;
    flow::Hooks& main = flow::hooks();
    main.setDailyMissionInit.add([](base::ByteArray& reader) { CMissionMgr::Instance().setDailyMissionInit(reader); });
    main.updateDailyMissionFlag.add(
        [](base::ByteArray& reader) { CMissionMgr::Instance().updateDailyMissionFlag(reader); });
    main.setDailyMissionGetReward.add(
        [](base::ByteArray& reader) { CMissionMgr::Instance().setDailyMissionGetReward(reader); });
    main.updateMissionNotice.add([](int page, bool on) {
        CMissionMgr::Instance().updateNotice(static_cast<CMissionMgr::EMissionPage>(page), on);
    });
    main.updateMissionToolbarNotice.add([] { CMissionMgr::Instance().updateToolbarNotice(); });
    main.receiveInquiryData.add(
        [](base::ByteArray& reader) { CLobbyPlayerInfoAchievementMgr::ReceiveInquiryData(reader); });
    main.receiveGetRewardData.add(
        [](base::ByteArray& reader) { CLobbyPlayerInfoAchievementMgr::ReceiveGetRewardData(reader); });
    main.reviceCompleteAchievement.add(
        [](int number) { CLobbyPlayerInfoAchievementMgr::ReviceCompleteAchievement(number); });
    main.toolbarLoginInfo.add([] {
        CMissionMgr::Instance().initPageFlag();
        CMissionMgr::Instance().updateToolbarNotice();
    });
    // The toolbar's level-locked buttons follow the player's level.
    Lobby::hooks().initLockButtons.add([](int level) {
        if (activities::CLockButtonMgr* locks = activities::CLockButtonMgr::_instance()) locks->initData(level);
    });
    Lobby::hooks().refreshLockButtons.add([](int level) {
        if (activities::CLockButtonMgr* locks = activities::CLockButtonMgr::_instance()) locks->RefreshStatus(level);
    });
    core::hooks().dailyMissionDayChanged.add([] { CMissionMgr::Instance().setDailyMissionChangeDay(); });
    ui::hooks().prepareMission.add([](engine::Object* dialog) {
        if (dialog) CMissionMgr::Instance().onEndBundleLoad(*dialog);
    });
}

void connectDaily() {
    connectMissions();
    using activities::BonusEntranceView;
    using activities::CSignRewardMgr;
    using activities::CWheelGameMgr;
    using activities::CWheelSpeedUpMgr;
    Lobby::hooks().checkSignIn.add([] { CSignRewardMgr::_instance().checkSignLoginAndRevRewardData(); });
    flow::Hooks& main = flow::hooks();
    main.revSignReward.add([](base::ByteArray& reader) { CSignRewardMgr::_instance().revSignReward(reader); });
    main.initWheelData.add([](base::ByteArray& reader) { CWheelGameMgr::Instance().initWheelData(reader); });
    main.openWheel.add([] {
        // The wheel opens over the entrance, which stays (its window hidden, so that its frame and close button do
        // not show through) to play the ticket of six turns that closing the wheel asks for; a wheel opened without
        // the entrance has nothing to play it on and asks nothing.
        std::function<void()> onClose;
        if (BonusEntranceView* entrance = BonusEntranceView::instance()) {
            engine::Ref<engine::Object> window(entrance->object().findChild("Window"));
            if (window) window->setActive(false);
            onClose = [window] {
                if (window) window->setActive(true);
                BonusEntranceView::CheckAndGetLottoTicket();
            };
        }
        CWheelGameMgr::Instance().openWheel(std::move(onClose));
    });
    // The ticket of six turns plays on the open entrance; without one, the next player data brings the count.
    main.showLottoRewardEffect.add([] {
        if (BonusEntranceView* entrance = BonusEntranceView::instance()) entrance->showLottoRewardEffect();
    });
    main.setDiamondSpinData.add([](base::ByteArray& reader) { CWheelGameMgr::Instance().setDiamondSpinData(reader); });
    // The lotto: its replies while it is open; the toolbar's home button asks it before it closes it.
    main.snedToLotto.add([](const base::ByteArray& message) { Lobby::CLotto::SnedToLotto(message); });
    Lobby::hooks().lottoShown.connect([] { return Lobby::CLotto::isShowLotto(); });
    Lobby::hooks().lottoAskClose.connect([] { return Lobby::CLotto::AskClose(); });
    Lobby::hooks().closeLotto.add([] { Lobby::CLotto::Close(); });
    main.revSpeedUpInfo.add([](base::ByteArray& reader) { CWheelSpeedUpMgr::revSpeedUpInfo(reader); });
    core::Hooks& player = core::hooks();
    player.bonusEntranceShown.connect([] { return BonusEntranceView::instance() != nullptr; });
    const auto openWheelButton = []() -> activities::CWheelEntrance* {
        BonusEntranceView* entrance = BonusEntranceView::instance();
        return entrance ? entrance->wheelEntrance() : nullptr;
    };
    player.refreshWheelEntrance.add([openWheelButton] {
        if (activities::CWheelEntrance* wheel = openWheelButton()) wheel->refreshAll();
    });
    player.refreshWheelPlayCount.add([openWheelButton] {
        if (activities::CWheelEntrance* wheel = openWheelButton()) wheel->refeshWheelTimes();
    });
    player.refreshLottoEntrance.add([] {
        if (BonusEntranceView* entrance = BonusEntranceView::instance()) entrance->refreshLotto();
    });
    player.updateSpeedUpEndTime.add([] { CWheelSpeedUpMgr::updateEndtime(); });
    core::LoginResets::instance().set(core::LoginReset::CSignRewardMgr, [] { CSignRewardMgr::doDestroy(); });
    // The server banners: the server's list waits for the lobby's arrival, the settings' row is read at its wake.
    using activities::Banner;
    main.receiveBanner.add([](base::ByteArray& message) { Banner::_instance().receive(message); });
    player.receiveBanner.add([](std::vector<std::string> row) {
        if (settingsBanners()) Banner::_instance().receive(row);
    });
    core::LoginResets::instance().set(core::LoginReset::Banner, [] { Banner::doDestroy(); });
}

}  // namespace app

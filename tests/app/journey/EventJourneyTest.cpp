// The lobby's events in the real client against the practice server: a Valentine's festival from its banner to the
// gift on the map, the gift game and its prize in the wallet; the free-spin event's Play into its machine, where
// the machine spends the event's free spins; the machine trial's Play Now into the offered machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FreshRun.h"
#include "activities/festival/CFestivalActivitesDataMgr.h"
#include "activities/festival/FestivalGame.h"
#include "activities/freespin/CLobbyFreeSpinMgr.h"
#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "lobbymap/gifts/ActivitiesContainerMgr.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"

namespace {

using app::Journey;
using app::signedIn;
using Step = activities::CFestivalActiviteControl::E_STEP;

constexpr double kServerSeconds = 120;

class EventJourney : public FreshRun {
protected:
    EventJourney() {
        LobbyMap::ActivitiesContainerMgr::setRandomSource([] { return 2; });  // a decoration in sight
    }
    ~EventJourney() override { LobbyMap::ActivitiesContainerMgr::setRandomSource(nullptr); }
    std::unique_ptr<Journey> open(const std::string& lines) {
        std::ofstream(home / "config" / "settings.ini") << lines;
        auto game = std::make_unique<Journey>(options());
        EXPECT_TRUE(guestSignsIn(*game, signedIn));
        return game;
    }
};

TEST_F(EventJourney, AValentinesGiftIsFoundOnTheMapAndItsPrizeLandsInTheWallet) {
    auto game = open("practice-festival = 2\n");
    game->readyFor("BtnGo", kServerSeconds);
    EXPECT_EQ(activities::CFestivalActivitesDataMgr::_getEventIndex(), 2);
    const std::string number = activities::CFestivalActivitesDataMgr::_instance().activities().front()->m_sPrizeNumber;
    game->press("BtnGo");
    // The map's holder hangs the gift on a decoration of the player's map block.
    const LobbyMap::ActivitiesContainer* held = nullptr;
    ASSERT_TRUE(game->until(
        [&] {
            const auto* holder = LobbyMap::ActivitiesContainerMgr::Instance();
            held = holder ? holder->find(number) : nullptr;
            return held && held->gift() && held->gift()->activeInHierarchy();
        },
        30));
    EXPECT_EQ(held->mapIndex(), 0);
    const std::string gift = held->gift()->name() + "/Box";
    game->waitFor(gift, 30).frames(30).press(gift);  // it bobs, so it never stands still
    game->readyFor("giftBox2/BtnClick", kServerSeconds).press("giftBox2/BtnClick");
    auto* control = game->client().world().findObjectOfType<activities::CFestivalActiviteControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(game->until([&] { return control->step() == Step::WAIT_CLICK_ACCEPT; }, 10));
    auto* view = game->client().world().findObjectOfType<activities::CFestivalGameView>();
    ASSERT_TRUE(view && view->activity());
    const UIRewardBox::SRewardItem prize = *view->activity()->getPrizeRewardItem();
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    const uint32_t coins = player._iMoney(), diamonds = player._iGamePoint();
    const uint16_t tickets = player._iLotteryTicket();
    game->readyFor("BtnAccept", 10).press("BtnAccept");
    ASSERT_TRUE(game->until(
        [&] {
            switch (prize.type) {
                case UIRewardBox::ERewardType::DIAMOND:
                    return player._iGamePoint() == diamonds + prize.value;
                case UIRewardBox::ERewardType::LOTTERY_TICKET:
                    return player._iLotteryTicket() == tickets + prize.value;
                default:
                    return player._iMoney() == coins + prize.value;
            }
        },
        kServerSeconds))
        << "the prize is in the wallet";
    ASSERT_TRUE(game->until(
        [&] { return game->client().world().findObjectOfType<activities::CFestivalGameView>() == nullptr; }, 10))
        << "accepting closes the gift game";
    EXPECT_TRUE(activities::CFestivalActivitesDataMgr::_instance().activities().empty());
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

TEST_F(EventJourney, TheFreeSpinEventsPlayEntersItsMachineWhichSpendsTheEventsFreeSpins) {
    auto game = open("practice-free-spin-event = 3\n");
    game->readyFor("BtnPlay", kServerSeconds);
    EXPECT_EQ(Lobby::FreeSpin::CLobbyFreeSpinMgr::_instaince()._byteFreeSpin(), 10);
    game->press("BtnPlay");
    ASSERT_TRUE(game->until([] { return ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::GAME; }, kServerSeconds));
    EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance()._eGameMode(), LobbyMap::CGameMissionInfo::EGameMode::TestMode);
    ASSERT_TRUE(game->until([] { return Lobby::FreeSpin::CLobbyFreeSpinMgr::_instaince()._byteFreeSpin() < 10; },
                            kServerSeconds))
        << "the machine spends them";
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

TEST_F(EventJourney, TheTrialsPlayNowEntersTheOfferedMachineAtThreeStars) {
    auto game = open("practice-trial = 5\n");
    game->readyFor("BtnPlayNow", kServerSeconds).press("BtnPlayNow");
    ASSERT_TRUE(game->until([] { return ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::GAME; }, kServerSeconds));
    EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance()._iCurrentGameNo(), 5);
    EXPECT_EQ(LobbyMap::MapInfoMgr::iCurrentNumStar(), 3);
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

}  // namespace

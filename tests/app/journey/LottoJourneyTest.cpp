// The lotto in the real client against the practice server: the bonus entrance's lotto door opens it over the map
// under the toolbar's game layout; a ticket draw plays its balls, its prize lands in the wallet, and the home button
// leaves for the entrance again; a draw without a match offers the again draw, and the back key asks before the
// lotto closes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FreshRun.h"
#include "activities/entrance/BonusEntranceView.h"
#include "activities/lotto/CLotto.h"
#include "activities/lotto/CLottoViewMgr.h"
#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/World.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"

namespace {

using app::Journey;

constexpr double kBundleSeconds = 120;

bool signedIn() {
    const Login::CLoginMainProcess* scene = Login::CLoginMainProcess::m_logMainProcess();
    return scene && const_cast<Login::CLoginMainProcess*>(scene)->protocol().lobbyNumber() == 1;
}

class LottoJourney : public FreshRun {
protected:
    /// Signs in as a new guest and opens the lotto from the bonus entrance.
    void openLotto(Journey& game) {
        ASSERT_TRUE(guestSignsIn(game, signedIn));
        game.readyFor("downBarDynamic/BonusPlace/BtnBonus", kBundleSeconds).press("downBarDynamic/BonusPlace/BtnBonus");
        game.readyFor("Window/BtnLotto", 20).press("Window/BtnLotto");
        game.readyFor("Buttons/BtnDraw", kBundleSeconds);
        ASSERT_TRUE(Lobby::CLotto::isShowLotto());
    }
    Lobby::CLottoViewMgr* screen(Journey& game) {
        return game.client().world().findObjectOfType<Lobby::CLottoViewMgr>();
    }
};

}  // namespace

TEST_F(LottoJourney, ATicketDrawPaysItsPrizeIntoTheWalletAndHomeLeavesForTheEntrance) {
    settings("practice-lotto-tickets = 2\npractice-lotto-matches = 2\n");
    Journey game(options());
    openLotto(game);
    EXPECT_EQ(core::CPlayerMgr::instance()._iLotteryTicket(), 2);
    const uint32_t before = core::CPlayerMgr::instance()._iMoney();
    game.press("Buttons/BtnDraw");
    Lobby::CLottoViewMgr* view = screen(game);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(game.until([&] { return view->matches() == 2; }, 30)) << "two balls match the ticket";
    ASSERT_TRUE(game.until([&] { return core::CPlayerMgr::instance()._iMoney() == before + 100'000; }, 30))
        << "the two-number prize lands in the wallet";
    game.readyFor("Buttons/BtnDraw", 20);
    EXPECT_EQ(core::CPlayerMgr::instance()._iLotteryTicket(), 1);
    game.press("upBar/BtnHome");
    ASSERT_TRUE(game.until([] { return !Lobby::CLotto::isShowLotto(); }, 20)) << "home closes the lotto";
    game.waitFor("Window/BtnWheel", 20);
    EXPECT_NE(activities::BonusEntranceView::instance(), nullptr) << "the entrance opens again";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(LottoJourney, AMissOffersTheAgainDrawAndTheBackKeyAsksBeforeTheLottoCloses) {
    settings("practice-lotto-tickets = 1\npractice-lotto-matches = 0\n");
    Journey game(options());
    openLotto(game);
    game.press("Buttons/BtnDraw");
    game.readyFor("Buttons/BtnAgain", 30);
    EXPECT_FALSE(game.driver().ready("Buttons/BtnDraw", 0.5).ok) << "no ticket is left";
    game.key("escape").waitFor("BtnOk", 20).frames(10).press("BtnOk");
    ASSERT_TRUE(game.until([] { return !Lobby::CLotto::isShowLotto(); }, 20)) << "OK leaves the lotto";
    game.waitFor("Window/BtnWheel", 20);
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

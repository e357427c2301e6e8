// The mailbox in the real client against the practice server: the welcome mails wait at the first login with the
// toolbar's dot on; one mail and then the page are collected into the wallet, the customer-service mail opens in
// its box before it is claimed, and a notice opened is marked read; the practice mail brings a new count.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FreshRun.h"
#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/settings/Preferences.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "server/store/Store.h"
#include "social/mail/CMailMgr.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"

namespace {

using app::Journey;

constexpr double kBundleSeconds = 120;
constexpr const char* kRows = "GuiderFrame/RewardscrollPanel/contectItem/";

using app::signedIn;

bool mailDot() {
    return Lobby::CLobbyToolbarPingingTipMgr::getToolBarUpTip(Lobby::E_LOBBY_PINYING::MAIL);
}

size_t rewardMails() {
    return core::CPlayerMgr::instance().MailData().m_listRewardPacket.size();
}

class MailJourney : public FreshRun {
protected:
    std::unique_ptr<Journey> signIn() {
        auto game = std::make_unique<Journey>(options());
        EXPECT_TRUE(guestSignsIn(*game, signedIn));
        game->readyFor("BtnMail", kBundleSeconds);
        return game;
    }
};

}  // namespace

TEST_F(MailJourney, TheWelcomeMailsAreCollectedOneAndThenAPageAndANoticeIsRead) {
    settings("practice-mail = 20\n");
    auto game = signIn();
    ASSERT_TRUE(game->until(mailDot, 30)) << "the welcome mails light the toolbar's dot";

    game->press("BtnMail").readyFor(std::string(kRows) + "0/btnGetReward", kBundleSeconds);
    ASSERT_EQ(rewardMails(), 6u);
    EXPECT_EQ(game->text("GuiderFrame/PageBar/Count"), "1/1");

    // The welcome mail: 50,000 coins and 20 diamonds.
    const uint32_t coins = core::CPlayerMgr::instance()._iMoney();
    game->press(std::string(kRows) + "0/btnGetReward");
    ASSERT_TRUE(game->until([] { return rewardMails() == 5; }, 30));
    ASSERT_TRUE(game->until([&] { return core::CPlayerMgr::instance()._iMoney() == coins + 50'000; }, 30))
        << "the coins land in the wallet";

    // The customer-service mail opens in its box; the box's button claims it. (The page redraws from its top once
    // the wash has ended.)
    game->frames(90).drag("GuiderFrame/RewardscrollPanel", 0, 300).frames(20);
    game->readyFor("btnGetRewardSYS", 10).press("btnGetRewardSYS");
    game->readyFor("GuiderFrame/RewardBox/Card/BtnGet", 10);
    EXPECT_EQ(rewardMails(), 5u) << "nothing is claimed until the box's button";
    game->press("GuiderFrame/RewardBox/Card/BtnGet");
    ASSERT_TRUE(game->until([] { return rewardMails() == 4; }, 30));

    // The page: every mail left.
    game->readyFor("GuiderFrame/BtnAllReceive", 20).press("GuiderFrame/BtnAllReceive");
    ASSERT_TRUE(game->until([] { return rewardMails() == 0; }, 30));
    game->waitFor("GuiderFrame/RewardscrollPanel/NoData", 20);

    // A notice opened is read for good.
    game->press("GuiderFrame/Tabs/TabPost").readyFor("GuiderFrame/PostscrollPanel/contectItem/0/BtnRead", 20);
    game->press("GuiderFrame/PostscrollPanel/contectItem/0/BtnRead").readyFor("GuiderFrame/RewardBox/Card/BtnGet");
    const auto& posts = core::CPlayerMgr::instance().MailData().m_listPostPacket;
    ASSERT_FALSE(posts.empty());
    EXPECT_TRUE(posts[0].m_bView);
    EXPECT_EQ(core::Preferences::store().getInt(std::to_string(posts[0].m_longMailNum)), 1);
    game->press("GuiderFrame/RewardBox/Card/BtnGet").frames(10).press("GuiderFrame/BtnClose").frames(20);

    // The practice mail comes with a new count, which lights the dot again.
    Mail::CMailMgr::_instance().m_bRewardTip = false;
    ASSERT_TRUE(game->until([] { return Mail::CMailMgr::_instance().m_iRewardCount() == 1; }, 60));
    EXPECT_TRUE(mailDot());
    EXPECT_TRUE(game->loggedErrors().empty());
}

TEST_F(MailJourney, AClaimOfAMailTheServerNoLongerHoldsIsRefusedWithItsReasonAndCreditsNothing) {
    auto game = signIn();
    game->press("BtnMail").readyFor(std::string(kRows) + "0/btnGetReward", kBundleSeconds);
    const size_t before = rewardMails();
    ASSERT_GT(before, 0u);
    const uint64_t number = core::CPlayerMgr::instance().MailData().m_listRewardPacket[0].m_longMailNum;
    {
        // Claimed meanwhile from another device: the server keeps it as claimed.
        server::store::Store store(home / "data" / "server" / server::store::Store::kFileName,
                                   server::store::Store::Opening::BesideTheServer);
        store.execute("UPDATE mail SET claimed = 1 WHERE id = ?", {static_cast<int64_t>(number)});
    }
    const uint32_t coins = core::CPlayerMgr::instance()._iMoney();
    game->press(std::string(kRows) + "0/btnGetReward").readyFor("Ok/BtnOk", 30);
    EXPECT_EQ(game->text("Message/Content/Text"), core::CMessageLibrary::GetSystemMsg(7));
    game->press("Ok/BtnOk").frames(20);
    EXPECT_FALSE(ui::UILoading::IsShow());
    EXPECT_EQ(rewardMails(), before) << "a refused claim takes nothing away";
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), coins);
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

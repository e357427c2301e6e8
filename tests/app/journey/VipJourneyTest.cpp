// The VIP ladder in the real client against the practice server: practice-vip raises the new player to VIP 3 with
// the level-up view, which closes by a press once it has played; the own profile's VIP page lights level 3, and a
// transfer whose cost equals the player's coins goes through and lands in the wallet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FreshRun.h"
#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "social/vip/CVipMgr.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"

namespace {

using app::Journey;

constexpr double kBundleSeconds = 120;
constexpr const char* kVip = "Window/Pages/Vip/";

using app::signedIn;

class VipJourney : public FreshRun {};

}  // namespace

TEST_F(VipJourney, ARiseToVip3PlaysItsViewAndATransferOfAllTheCoinsGoesThrough) {
    std::ofstream(home / "config" / "settings.ini") << "practice-vip = 3\n";
    Journey game(options());
    ASSERT_TRUE(guestSignsIn(game, signedIn));

    game.waitFor("previplevelup/Body/Show/New", kBundleSeconds);
    EXPECT_EQ(core::CPlayerMgr::instance()._VipLv(), 3);
    // The rise plays for 2.2 s; then a press anywhere closes it and the toolbar takes presses again.
    game.frames(80).press("previplevelup/Back");
    game.readyFor("upBar/BtnPlayerInfo", 30).press("upBar/BtnPlayerInfo");
    game.readyFor("Window/Tabs/Toggle_Vip", kBundleSeconds).press("Window/Tabs/Toggle_Vip");
    game.waitFor(std::string(kVip) + "Levels/Level3/Select", 10);
    EXPECT_EQ(Vip::CVipMgr::_instance().GetVipLv(), 3u);

    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    const uint32_t coins = player._iMoney();
    ASSERT_EQ(coins % 10'000, 0u) << "the new player's coins buy whole diamonds at 10,000 each";
    ASSERT_TRUE(Vip::CVipMgr::_instance()._iCanTranserDimoandNum) << "the allowance came with the login's data";

    // A wallet shown higher than the server keeps it (a figure not yet refreshed): the server refuses the trade
    // with its reason and nothing changes hands.
    player.set_iMoney(coins + 10'000);
    game.press(std::string(kVip) + "BtnTransfer").readyFor(std::string(kVip) + "Transfer/Card/BtnConfirm", 20);
    game.press(std::string(kVip) + "Transfer/Card/Input")
        .type(std::to_string(coins / 10'000 + 1))
        .key("return")
        .frames(5);
    game.press(std::string(kVip) + "Transfer/Card/BtnConfirm").readyFor("OkCancel/BtnOk", 10).press("OkCancel/BtnOk");
    game.readyFor("Ok/BtnOk", 30);
    EXPECT_EQ(game.text("Message/Content/Text"), core::CMessageLibrary::GetSystemMsg(22));
    game.press("Ok/BtnOk").frames(20);
    EXPECT_EQ(player._iGamePoint(), 0u);
    EXPECT_FALSE(ui::UILoading::IsShow());
    player.set_iMoney(coins);

    if (!game.client().world().find(std::string(kVip) + "Transfer/Card/BtnConfirm") ||
        !game.client().world().find(std::string(kVip) + "Transfer/Card/BtnConfirm")->activeInHierarchy())
        game.press(std::string(kVip) + "BtnTransfer").readyFor(std::string(kVip) + "Transfer/Card/BtnConfirm", 20);
    game.press(std::string(kVip) + "Transfer/Card/Input").key("end");
    for (int i = 0; i < 4; ++i) game.key("backspace");
    game.type(std::to_string(coins / 10'000)).key("return").frames(5);
    game.press(std::string(kVip) + "Transfer/Card/BtnConfirm").readyFor("OkCancel/BtnOk", 10).press("OkCancel/BtnOk");
    ASSERT_TRUE(game.until([&] { return core::CPlayerMgr::instance()._iGamePoint() == coins / 10'000; }, 30))
        << "the diamonds come with the player data that follows the transfer";
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), 0u);
    EXPECT_TRUE(game.loggedErrors().empty());
}

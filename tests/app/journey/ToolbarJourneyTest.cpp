// The toolbar in the real client against the practice server: over the map after a guest's sign-in, over a machine
// with its home button, and the way back from the machine to the map through it.
#include <gtest/gtest.h>

#include <filesystem>

#include "FreshRun.h"
#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "lobby/carousel/EnhanceScrollView.h"
#include "lobby/notice/NotificationLogger.h"
#include "lobby/root/Lobby.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/LevelEnums.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"
#include "login/scene/CLoginMainProcess.h"
#include "slot/core/CGameControlStructure.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"

namespace {

using app::Journey;
using Lobby::CLobbyGameToolbar;

constexpr double kBundleSeconds = 120;

/// Frames until `done`, for `limit` frames of game time and at least as long of wall time (the server and the
/// downloads keep the wall clock's pace).
template <class F>
bool frameUntil(Journey& game, F done, int limit = 3000) {
    return game.until(done, limit / 30.0);
}

using app::signedIn;

class ToolbarJourney : public FreshRun {};

TEST_F(ToolbarJourney, TheHomeButtonLeavesAMachineForTheMap) {
    Journey game(options());
    ASSERT_TRUE(guestSignsIn(game, signedIn));
    game.waitFor("ScrolledMap/P04/P04_LSector", kBundleSeconds).frames(10);
    CLobbyGameToolbar* toolbar = CLobbyGameToolbar::m_toolbar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(core::CGameMgr::_instacne().UIMgr().m_gameToolbar.get(), toolbar);
    game.waitFor("upBar/imageMoney");
    EXPECT_EQ(toolbar->moneyInView(), core::CPlayerMgr::instance()._iMoney());
    EXPECT_FALSE(game.driver().run("click upBar/BtnHome").ok) << "no home button over the map";
    // The carousel holds the world ranking's card, which the toolbar adds when it starts, beside its own.
    auto* ring = toolbar->object().getComponentInChildren<Lobby::EnhanceScrollView>(true);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->_iItemCount(), 5);
    EXPECT_EQ(ring->listEnhanceItems.back()->object().name().rfind("WorldRank", 0), 0u)
        << ring->listEnhanceItems.back()->object().name();

    // Level 1's Play enters its machine (without the level's dialog in the build, the press consents at once).
    const bool dialog = !LobbyMap::hooks().openMissionDialog.empty();
    if (!dialog)
        LobbyMap::hooks().openMissionDialog.add([](LobbyMap::ELevelType) {
            LobbyMap::LobbyMapMessageCenter::_Instance().SendLobbyMapMessage(LobbyMap::eCommandType::ENTER_GAME, "");
        });
    game.waitFor("Level00", kBundleSeconds).frames(15).press("Level00");
    if (dialog) game.waitFor("BtnPlay", kBundleSeconds).frames(15).press("BtnPlay");
    game.waitFor("BtnSpin", kBundleSeconds);
    ASSERT_TRUE(frameUntil(game, [] { return flow::GameNetworkMgr::revLoginData(); }));
    ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));
    EXPECT_TRUE(Lobby::Lobby::_bEnterGame());
    game.waitFor("upBar/BtnHome").frames(10);

    // Another player's big win slides in over the upper bar, clear of the reels, and stops short of the edge.
    Lobby::NotificationLogger::_instance().addData({"Captain Reel just won 25,000 coins on Dolphin Reef!",
                                                    Lobby::NotificationLogger::E_PUSH_TYPE::Congratulation, nullptr},
                                                   Lobby::NotificationLogger::E_PUSH_TYPE::Congratulation);
    game.frames(45).shot(testing::TempDir() + "toolbar-notice.png");
    engine::Object* banner = engine::World::current()->find("Notice/Banner");
    ASSERT_NE(banner, nullptr);
    const engine::Transform& t = banner->transform();
    EXPECT_LE(-t.anchoredPosition().y + t.rect().size.y, 80) << "within the upper bar's 80 px";
    EXPECT_FLOAT_EQ(t.anchoredPosition().x, -t.rect().size.x)
        << "wholly out of its window, which ends short of the edge";
    game.frames(200);

    game.press("upBar/BtnHome");
    game.waitFor("ScrolledMap/P04/P04_LSector", kBundleSeconds).frames(10);
    EXPECT_FALSE(Lobby::Lobby::_bEnterGame());
    EXPECT_EQ(slot::CGameControlStructure::_gamecontrolstructure(), nullptr);
    EXPECT_EQ(CLobbyGameToolbar::m_toolbar(), toolbar) << "the same toolbar lives on over the map";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

}  // namespace

// Machine mode and the settings in the real client against the practice server: the lists with their unlocks and
// ranks, a machine entered from them, and a settings switch that lasts across a restart.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "KeptPlayer.h"
#include "app/Journey.h"
#include "assets/jobs/CAssetBundleData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "base/DiskTrouble.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/platform/System.h"
#include "engine/scene/World.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "lobby/carousel/EnhanceScrollView.h"
#include "lobby/machine/GameMachine.h"
#include "lobby/machine/MachineModeMgr.h"
#include "lobby/machine/MachineModeView.h"
#include "lobby/root/Lobby.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "server/store/Players.h"
#include "server/store/Store.h"
#include "slot/core/CGameControlStructure.h"
#include "social/room/SocialData.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/MsgBoxData.h"
#include "ui/msgbox/UIMsgBox.h"

namespace {

using app::Journey;
namespace fs = std::filesystem;

/// Frames until `done`, for `limit` frames of game time and at least as long of wall time (the server and the
/// downloads keep the wall clock's pace).
template <class F>
bool frameUntil(Journey& game, F done, int limit = 3000) {
    return game.until(done, limit / 30.0);
}

std::string shotPath(const std::string& name) {
    return testing::TempDir() + "machinemode-" + name + ".png";
}

using app::signedIn;

class MachineModeJourney : public ::testing::Test {
protected:
    MachineModeJourney() { fs::create_directories(home / "config"); }
    Journey::Options options() const {
        Journey::Options o;
        o.client.home = home;
        return o;
    }
    /// A guest signs in (or is signed in again by itself) and stands in the lobby with its map.
    static void toLobby(Journey& game, bool firstTime) {
        ASSERT_TRUE(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }));
        if (firstTime) {
            game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
            game.waitFor("BtnAccept").frames(12).press("BtnAccept");
        }
        ASSERT_TRUE(frameUntil(game, signedIn));
        ASSERT_TRUE(frameUntil(game, [] { return Lobby::Lobby::m_lobby() && Lobby::Lobby::m_lobby()->bundleReady(); }));
        game.waitFor("Level00", 120);
        ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));
    }
    const testkit::TempDir m_home;  // This run's own, removed with the fixture.
    const fs::path home = m_home.path();
};

bool onScreen(std::string_view name) {
    return engine::World::current()->find(name) != nullptr;
}

Lobby::GameMachine* machineItem(int game) {
    Lobby::MachineModeView* view = Lobby::MachineModeMgr::_instance().view();
    if (!view) return nullptr;
    for (auto* item : view->object().getComponentsInChildren<Lobby::GameMachine>(false))
        if (item->data() && item->data()->iGameNo == game) return item;
    return nullptr;
}

TEST_F(MachineModeJourney, TheListsShowUnlocksAndRanksAndEnterAMachine) {
    Journey game(options());
    toLobby(game, true);
    Lobby::MachineModeMgr& mode = Lobby::MachineModeMgr::_instance();
    mode.OpenMachineModeView(nullptr, false);
    game.waitFor("Body/Normal/List", 60).frames(3).shot(shotPath("opening"));
    ASSERT_TRUE(frameUntil(game, [] { return machineItem(3) != nullptr; }));
    game.frames(4).shot(shotPath("growing"));
    game.frames(30).shot(shotPath("normal"));
    ASSERT_TRUE(mode.machineModeData() && mode.machineModeData()->_bDataReady);
    EXPECT_FALSE(mode.machineModeData()->find(3)->bLock) << "game 3 opens at stage 1";
    EXPECT_TRUE(mode.machineModeData()->find(4)->bLock);
    // Only a machine whose game the server serves is for sale.
    EXPECT_TRUE(mode.machineModeData()->find(4)->bHasGame);
    EXPECT_FALSE(mode.machineModeData()->find(32)->bHasGame) << "the practice server has no game for machine 32 yet";

    game.press("Machine003/Card/Ranks/Podium/BtnRanks").frames(3).shot(shotPath("ranks-opening"));
    game.frames(20).shot(shotPath("ranks"));

    game.press("Machine003/Card/Switch/BtnPlay");
    ASSERT_TRUE(frameUntil(game, [] { return flow::CLoadSceneProcess::_sCurrentSence() == "GameService003"; }));
    const LobbyMap::CGameMissionInfo& context = LobbyMap::CGameMissionInfo::_instance();
    EXPECT_EQ(context._eGameMode(), LobbyMap::CGameMissionInfo::EGameMode::Machine);
    EXPECT_EQ(context._iCurrentGameNo(), 3);
    EXPECT_FALSE(LobbyMap::MapInfoMgr::bStandAlonePlay());
    game.waitFor("BtnSpin", 60).frames(10).shot(shotPath("machine"));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(MachineModeJourney, ASettingsSwitchLastsAcrossARestart) {
    // Where the account part's buttons stand: the shown ones close up, centred, whichever are offered.
    const auto heightOf = [](Journey& game, const char* name) {
        return game.client().world().find(std::string("Window/Account/") + name)->transform().localPosition().y;
    };
    float pitch = 0, middle = 0;
    {
        Journey game(options());
        toLobby(game, true);
        // A desktop that can open addresses: Home Page opens the game's page.
        std::vector<std::string> opened;
        engine::platform::setLauncher([&](const std::vector<std::string>& arguments) {
            opened.push_back(arguments.back());
            return true;
        });
        ui::DialogViewSetUp::openLobbySetting();
        game.waitFor("Window/Music/Switch", 60).frames(2).shot(shotPath("settings-opening"));
        game.frames(15).shot(shotPath("settings"));
        pitch = heightOf(game, "BtnBindOrChange") - heightOf(game, "BtnHelp");
        middle = (heightOf(game, "BtnBindOrChange") + heightOf(game, "BtnHomePage")) / 2;
        EXPECT_NEAR(heightOf(game, "BtnHelp") - heightOf(game, "BtnHomePage"), pitch, 0.5f);
        game.press("Window/Account/BtnHomePage").frames(2);
        engine::platform::setLauncher({});
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened[0].starts_with("https://")) << opened[0];
        EXPECT_TRUE(core::CGameMgr::_instacne()._sysSettingMgr()._musicSwitch()) << "on when nothing is stored";
        game.press("Window/Music/Switch").press("Window/Messages/Switch").frames(5).shot(shotPath("settings-off"));
        EXPECT_FALSE(core::CGameMgr::_instacne()._sysSettingMgr()._musicSwitch());
        EXPECT_FALSE(core::CGameMgr::_instacne()._sysSettingMgr()._MsgPush());
        game.press("Window/BtnClose").frames(20);
        EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
    }
    Journey again(options());
    toLobby(again, false);
    EXPECT_FALSE(core::CGameMgr::_instacne()._sysSettingMgr()._musicSwitch());
    EXPECT_TRUE(core::CGameMgr::_instacne()._sysSettingMgr()._soundSwitch());
    // This time the desktop has no address opener: Home Page, which could do nothing, is not offered.
    const testkit::TempDir noOpener;
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", noOpener.path().c_str(), 1);
    ui::DialogViewSetUp::openLobbySetting();
    again.waitFor("Window/Music/MarkOff", 60).frames(15).shot(shotPath("settings-again"));
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(again.text("Window/Account/Version"), "Version 2.17.02");
    EXPECT_FALSE(onScreen("Window/Account/BtnHomePage"));
    EXPECT_TRUE(onScreen("Window/Account/GameId")) << "the rest of the account part stays";
    EXPECT_NEAR(heightOf(again, "BtnBindOrChange") - heightOf(again, "BtnHelp"), pitch, 0.5f);
    EXPECT_NEAR((heightOf(again, "BtnBindOrChange") + heightOf(again, "BtnHelp")) / 2, middle, 0.5f)
        << "the two buttons left close up about the same middle: no gap where Home Page stood";
}

TEST_F(MachineModeJourney, ALockedMachineOpensItsUnlockPanelAndTheVipRoomsOpenOnce) {
    Journey game(options());
    toLobby(game, true);
    Lobby::MachineModeMgr& mode = Lobby::MachineModeMgr::_instance();
    mode.OpenMachineModeView(nullptr, false);
    ASSERT_TRUE(frameUntil(game, [] { return machineItem(4) != nullptr; }));
    game.frames(30).press("Machine004/Card/Switch/BtnToUnlock").frames(3).shot(shotPath("unlock-opening"));
    game.frames(15).shot(shotPath("unlock"));
    EXPECT_EQ(game.text("Machine004/Card/Unlock/Panel/Level"), "Unlocks at level 6");
    // A new guest holds no diamonds: the box says so at once, with OK alone, and asks nothing of the server.
    ASSERT_EQ(core::CPlayerMgr::instance()._iGamePoint(), 0u);
    game.press("Machine004/Card/Unlock/Panel/BtnUnlock").frames(15).shot(shotPath("unlock-poor"));
    EXPECT_EQ(game.text("Body/Message/Content/Text"), "You do not have enough diamonds.");
    EXPECT_FALSE(game.driver().run("click BtnCancel").ok) << "no purchase is offered";
    game.press("Ok/BtnOk").frames(15);
    core::CPlayerMgr::instance().set_iGamePoint(100);
    game.press("Machine004/Card/Unlock/Panel/BtnUnlock").frames(15).shot(shotPath("unlock-ask"));
    EXPECT_EQ(game.text("Body/Message/Content/Text"), "Unlock this machine for 5 diamonds?");
    game.press("BtnCancel").frames(10);
    // A machine whose game does not exist yet tells at which level it opens, and offers no unlock to pay.
    ASSERT_FALSE(mode.machineModeData()->find(32)->bHasGame) << "the practice server has no game for machine 32";
    for (int i = 0; i < 12 && !onScreen("Machine032/Card/Switch/BtnToUnlock"); ++i)
        game.drag("Body/Normal/List", -400, 0).frames(40);
    ASSERT_TRUE(frameUntil(game, [] { return machineItem(32) != nullptr; }));
    game.press("Machine032/Card/Switch/BtnToUnlock").frames(18).shot(shotPath("unlock-no-game"));
    EXPECT_TRUE(onScreen("Machine032/Card/Unlock/Panel/Level"));
    EXPECT_FALSE(onScreen("Machine032/Card/Unlock/Panel/BtnUnlock"));
    EXPECT_FALSE(onScreen("Machine032/Card/Unlock/Panel/Price"));
    mode.CloseMachineModeView(nullptr);
    game.frames(10);

    // The stage of the VIP rooms, reached while the notice waits: the switch's lock bursts open once.
    core::CPlayerMgr::instance().set_ushortGameStage(static_cast<uint16_t>(mode.unlockVipMachineLevel()));
    core::CGameMgr::_instacne()._sysSettingMgr()._ShowUnLockVipMachine(true);
    mode.CheckVipUnLock();
    ASSERT_TRUE(frameUntil(game, [] { return machineItem(3) != nullptr; }));
    game.frames(14).shot(shotPath("vip-unlocking"));
    game.frames(40).shot(shotPath("vip-unlocked"));
    EXPECT_FALSE(core::CGameMgr::_instacne()._sysSettingMgr()._ShowUnLockVipMachine()) << "the notice plays once";
    game.press("Body/Switch/BtnVip").frames(8).shot(shotPath("vip-growing"));
    game.frames(30).shot(shotPath("vip"));
    EXPECT_TRUE(mode.view()->vipListShown());
    game.press("Body/Switch/BtnNormal").frames(30);
    EXPECT_FALSE(mode.view()->vipListShown());
}

TEST_F(MachineModeJourney, TheVipRoomOfGame003HasItsOwnServiceAndIsPlayedForDiamonds) {
    {
        Journey first(options());
        toLobby(first, true);
    }
    // The guest, as the practice server keeps it, now stands where the VIP rooms open, with diamonds to bet.
    journey::changeNewestPlayer(home, [](server::store::PlayerRecord& guest) {
        guest.level = 15;
        guest.diamonds = 2'000;
    });
    Journey game(options());
    toLobby(game, false);
    Lobby::MachineModeMgr& mode = Lobby::MachineModeMgr::_instance();
    mode.OpenMachineModeView(nullptr, false);
    // Once the unlocked list is in (it shows the normal list), the switch leads to the VIP rooms.
    ASSERT_TRUE(frameUntil(game, [&] { return mode.machineModeData() && mode.machineModeData()->_bDataReady; }));
    game.waitFor("Body/Switch/BtnVip", 60).frames(30).press("Body/Switch/BtnVip");
    game.waitFor("VipMachine057/Card/BtnPlay", 60).frames(30).shot(shotPath("vip-room"));
    game.press("VipMachine057/Card/BtnPlay");
    ASSERT_TRUE(frameUntil(game, [] { return flow::CLoadSceneProcess::_sCurrentSence() == "GameService057"; }));
    EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance()._eGameMode(), LobbyMap::CGameMissionInfo::EGameMode::GemMahcine);
    EXPECT_EQ(core::CGameDataMgr::getGameNoToServiceNo(), 25'057) << "the room's own service";
    game.waitFor("BtnSpin", 60);
    ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->_iBetMoney(), 20) << "the room's own default bet, in diamonds";
    // The room's seats count in diamonds: the diamond label shows the seat's value.
    const auto seated = [] {
        for (int i = 0; i < Social::SocialData::kSeats; ++i)
            if (Social::SocialData::Instance().m_PlayerItemInfo[size_t(i)]) return i;
        return -1;
    };
    ASSERT_TRUE(frameUntil(game, [&] {
        return seated() >= 0 && game.client().world().find("SocialList/Seat" + std::to_string(seated()) + "/Player");
    })) << "the room's seats, as this machine's panel shows them";
    const std::string seat = "SocialList/Seat" + std::to_string(seated());
    game.waitFor(seat + "/Player/DiamondBG");
    EXPECT_EQ(game.text(seat + "/Player/DiamondBG/Value"),
              std::to_string(Social::SocialData::Instance().m_PlayerItemInfo[size_t(seated())]->Money));
    const uint32_t coins = core::CPlayerMgr::instance()._iMoney();
    game.frames(10).press("BtnSpin").frames(12).shot(shotPath("vip-spinning"));
    EXPECT_EQ(core::CPlayerMgr::instance()._iGamePoint(), 2'000u - 20u);
    ASSERT_TRUE(frameUntil(game, [] { return !slot::CGameControlStructure::isPlaying(); }));
    EXPECT_EQ(core::CPlayerMgr::instance()._iGamePoint(), core->scoreCorrection()._iServerFinalMoney());
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), coins) << "the coins stay as they were";
    game.frames(10).shot(shotPath("vip-after"));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(MachineModeJourney, TestModeListsEveryMachineAndEntersARunningOne) {
    Journey game(options());
    ASSERT_TRUE(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.waitFor("BtnLogin", 20);
    for (int tap = 0; tap < 5; ++tap) game.press("BtnVersion").frames(2);
    game.waitFor("TestPanel/TogTestMode").press("TestPanel/TogTestMode").frames(2);
    game.press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
    game.waitFor("BtnAccept").frames(12).press("BtnAccept");
    ASSERT_TRUE(frameUntil(game, signedIn));
    game.waitFor("Content/0/Game0", 120);
    ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));
    game.frames(10).shot(shotPath("testlist"));
    EXPECT_EQ(game.text("Content/0/Game0"), "Game003\nGameService003\n[Dolphin Reef]");
    game.press("Content/0/Game0");
    ASSERT_TRUE(frameUntil(game, [] { return flow::CLoadSceneProcess::_sCurrentSence() == "GameService003"; }));
    EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance()._eGameMode(), LobbyMap::CGameMissionInfo::EGameMode::TestMode);
    EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance()._iCurrentGameNo(), 3);
    // The home button leads back to the list, which enters the machine again.
    ASSERT_TRUE(frameUntil(game, [] { return flow::GameNetworkMgr::revLoginData(); }, 9000)) << "the game login";
    game.waitFor("BtnSpin", 60);
    ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));
    game.frames(30).press("upBar/BtnHome");
    game.waitFor("Content/0/Game0", 120);
    ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));
    game.frames(30).press("Content/0/Game0");
    ASSERT_TRUE(frameUntil(game, [] { return flow::CLoadSceneProcess::_sCurrentSence() == "GameService003"; }));
    game.waitFor("BtnSpin", 60);
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(MachineModeJourney, TheCarouselTurnsByItselfAndByItsArrows) {
    Journey game(options());
    toLobby(game, true);
    // The carousel's template placed on the lobby's canvas under a name of its own (the toolbar holds one too).
    engine::Ref<engine::Object> placed;
    auto job = assets::CAssetBundleData::create(
        "lobbycarousel", assets::CAssetBundleData::EDownloadCompleteType::TEMPLATE,
        [&placed](const assets::CAssetBundleData::Data& reply) {
            engine::Object* carousel = reply.m_result.instance.get();
            Lobby::Lobby* root = Lobby::Lobby::m_lobby();
            engine::Object* canvas = root ? root->object().findChild("Canvas") : nullptr;
            if (!carousel || !canvas) return;
            carousel->setParent(canvas, false);
            carousel->setName("CarouselUnderTest");
            carousel->transform().setLocalScale(glm::vec3(1.0f));
            placed = carousel;
        },
        false, true);
    assets::CExcutionStatusManager::_Instance().addData(job, assets::CExcutionStatusManager::ESceneType::OTHER);
    ASSERT_TRUE(frameUntil(game, [&] { return static_cast<bool>(placed); }));
    game.frames(10).shot(shotPath("carousel"));
    engine::Object* ringObject = placed->findChild("Carousel/Window/Ring");
    Lobby::EnhanceScrollView* ring = ringObject ? ringObject->getComponent<Lobby::EnhanceScrollView>() : nullptr;
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->_iItemCount(), 4);
    engine::Object* first = &ring->curCenterItem->object();
    game.press("CarouselUnderTest/Carousel/BtnRight").frames(3).shot(shotPath("carousel-turning"));
    game.frames(10);
    EXPECT_NE(&ring->curCenterItem->object(), first);
    engine::Object* second = &ring->curCenterItem->object();
    // Five seconds of rest on the real clock, then it turns on its own.
    EXPECT_TRUE(frameUntil(game, [&] { return &ring->curCenterItem->object() != second; }, 100000));
    game.frames(10).shot(shotPath("carousel-turned"));
    game.drag("CarouselUnderTest/Carousel/Window/Ring", -160, 0).frames(12).shot(shotPath("carousel-dragged"));
    EXPECT_TRUE(ring->canChangeItem);
    // The card in the middle has nowhere to turn: a press on it says what it stands for.
    engine::Object* middle = &ring->curCenterItem->object();
    game.press("CarouselUnderTest/Carousel/Window/Ring/" + middle->name()).frames(15).shot(shotPath("carousel-note"));
    EXPECT_EQ(&ring->curCenterItem->object(), middle);
    EXPECT_NE(game.text("Body/Message/Content/Text"), "");
}

TEST_F(MachineModeJourney, AGuestLinksAnAccountAndThenChangesAccount) {
    Journey game(options());
    toLobby(game, true);
    ui::DialogViewSetUp::openLobbySetting();
    game.waitFor("Account/BtnBindOrChange", 60).frames(15);
    EXPECT_EQ(engine::World::current()->find("Account/BtnChangeAccount"), nullptr)
        << "a guest is offered the link, not the change";
    game.press("Account/BtnBindOrChange").waitFor("Settings/BtnBindAccount", 20).frames(5);
    game.press("Settings/BtnBindAccount").waitFor("InputName", 20).frames(3);
    game.press("InputName").type("reef_tester").press("InputPassword").type("coral-2026").shot(shotPath("link-form"));
    game.press("BtnSubmit");
    game.waitFor("BtnOk", 60).frames(15).shot(shotPath("linked"));
    game.press("BtnOk").frames(10);
    game.waitFor("Account/BtnChangeAccount", 20).shot(shotPath("settings-linked"));

    game.press("Account/BtnChangeAccount").waitFor("BtnCancel", 20).frames(15).press("BtnOk");
    ASSERT_TRUE(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }));
    EXPECT_EQ(Lobby::Lobby::m_lobby(), nullptr) << "the lobby of the first login is gone";
    EXPECT_EQ(core::CGameMgr::_instacne()._sysSettingMgr().eAutoLogin(), core::EAutoLogin::NOT);
    game.waitFor("BtnLogin", 30).press("BtnLogin").waitFor("BtnPlayNow", 20).frames(5).shot(shotPath("logged-out"));
    // And in again, by the way the window offers.
    game.press("BtnPlayNow");
    ASSERT_TRUE(frameUntil(game, [] { return Lobby::Lobby::m_lobby() && Lobby::Lobby::m_lobby()->bundleReady(); }));
    game.waitFor("Level00", 120);
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

// The back key closes the top dialog only, and only one its rules let go: the account window over the settings is a
// dialog of its own, on top (its sign-in page goes back a page, its settings page closes); a box with OK alone, machine
// mode and the Top Winners of its cards stay.
TEST_F(MachineModeJourney, TheBackKeyActsOnTheTopDialogAsItsRulesAllow) {
    Journey game(options());
    toLobby(game, true);
    ui::DialogViewSetUp::openLobbySetting();
    game.waitFor("Account/BtnBindOrChange", 60).frames(15);
    game.press("Account/BtnBindOrChange").waitFor("Settings/BtnBindAccount", 20).frames(5);
    game.press("Settings/BtnBindAccount").waitFor("InputName", 20).frames(5);
    game.key("escape").frames(5).shot(shotPath("back-from-sign-in"));
    EXPECT_FALSE(onScreen("InputName")) << "the sign-in page went back";
    EXPECT_TRUE(onScreen("Settings/BtnBindAccount")) << "to the account settings";
    EXPECT_TRUE(onScreen("Account/GameId")) << "the settings dialog underneath stays";

    game.key("escape").frames(15).shot(shotPath("back-from-account"));
    EXPECT_FALSE(onScreen("Settings/BtnBindAccount")) << "the account settings closed";
    EXPECT_EQ(game.text("Body/Message/Content/Text"),
              "Nothing changed: you are still signed in with the same account.");
    game.key("escape").frames(15);
    EXPECT_TRUE(onScreen("Ok/BtnOk")) << "a box with OK alone stays";
    game.press("Ok/BtnOk").frames(15);
    EXPECT_TRUE(onScreen("Account/GameId")) << "the settings dialog stays";
    game.key("escape").frames(20);
    EXPECT_FALSE(onScreen("Account/GameId")) << "and closes to the back key once it is on top";

    Lobby::MachineModeMgr& mode = Lobby::MachineModeMgr::_instance();
    mode.OpenMachineModeView(nullptr, false);
    ASSERT_TRUE(frameUntil(game, [] { return machineItem(3) != nullptr; }));
    game.frames(30).press("Machine003/Card/Ranks/Podium/BtnRanks").frames(20);
    ASSERT_TRUE(onScreen("Machine003/Card/Ranks/Leaderboard/Caption"));
    game.key("escape").frames(20);
    EXPECT_TRUE(onScreen("Machine003/Card/Ranks/Leaderboard/Caption")) << "Top Winners stays";
    EXPECT_NE(mode.view(), nullptr) << "machine mode stays";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

// Switch account opens the sign-in window over the map, a dialog on top: the back key takes its sign-in page back to
// the ways in, which stay (one must be chosen), and never closes the settings underneath.
TEST_F(MachineModeJourney, TheBackKeyOnTheSignInWindowOverTheMapGoesBackAPageAndLeavesTheSettings) {
    Journey game(options());
    toLobby(game, true);
    ui::DialogViewSetUp::openLobbySetting();
    game.waitFor("Account/BtnBindOrChange", 60).frames(15);
    game.press("Account/BtnBindOrChange").waitFor("Settings/BtnSwitchAccount", 20).frames(5);
    game.press("Settings/BtnSwitchAccount").waitFor("Choose/BtnSignIn", 20).frames(5);
    game.press("Choose/BtnSignIn").waitFor("InputName", 20).frames(5);
    game.key("escape").frames(5).shot(shotPath("back-over-the-map"));
    EXPECT_FALSE(onScreen("InputName")) << "the sign-in page went back";
    EXPECT_TRUE(onScreen("Choose/BtnPlayNow")) << "to the ways in";
    EXPECT_TRUE(onScreen("Account/GameId")) << "the settings dialog underneath stays";
    game.key("escape").frames(15);
    EXPECT_TRUE(onScreen("Choose/BtnPlayNow")) << "the ways in stay";
    EXPECT_TRUE(onScreen("Account/GameId"));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

// A disk that takes no more writes, the practice server's or the client's own: the player is told which folder and
// why, the OK ends the game, and what was saved before is all there at the next start.
TEST_F(MachineModeJourney, AFullDiskIsToldEndsTheGameAndLosesNothingSavedBefore) {
    struct Room {  // the disk has room again when the test ends, whichever way it ends
        ~Room() { base::DiskTrouble::clear(); }
    } room;
    {
        Journey first(options());
        toLobby(first, true);
    }
    auto onlyGuest = [&] {
        server::store::Store store(home / "data" / "server" / server::store::Store::kFileName);
        const auto row = store.queryOne("SELECT COUNT(*), MAX(id) FROM players");
        return row ? std::pair{row->integer(0), row->integer(1)} : std::pair<int64_t, int64_t>{};
    };
    const int64_t guest = onlyGuest().second;
    ASSERT_NE(guest, 0);
    const auto endsWithTheBox = [](Journey& game, const std::string& folder, const std::string& cause) {
        ASSERT_TRUE(frameUntil(game, [] { return ui::UIMsgBox::IsShow(); }, 1800)) << "no word of the full disk";
        const std::string text = ui::UIMsgBox::_Instance()->currentRecord()->_SMsgBoxInfo().m_sMessage;
        EXPECT_NE(text.find(folder), std::string::npos) << text;
        EXPECT_NE(text.find(cause), std::string::npos) << text;
        game.readyFor("BtnOk").press("BtnOk");
        EXPECT_TRUE(frameUntil(game, [&game] { return game.client().quitting(); }, 60)) << "the OK ends the game";
    };
    {
        // The server's database is full from the first change on.
        Journey::Options o = options();
        o.client.serverArguments = {"--fail-writes-after", "0"};
        Journey game(o);
        ASSERT_TRUE(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }));
        endsWithTheBox(game, (home / "data" / "server").string(), "database or disk is full");
    }
    {
        // The client's own folder fills up under a signed-in player: a switch of the settings cannot be kept.
        Journey game(options());
        toLobby(game, false);
        ui::DialogViewSetUp::openLobbySetting();
        game.waitFor("Window/Music/Switch", 60).frames(15);
        base::DiskTrouble::inject(ENOSPC);
        // The settings are kept as they close. Another write of the client's (on a thread of its own) may fail
        // first, and its box then covers the button between its press and its release.
        game.press("Window/Music/Switch");
        if (!game.driver().run("click Window/BtnClose").ok)
            EXPECT_TRUE(ui::UIMsgBox::IsShow()) << "the close button took no click, and no box covers it";
        endsWithTheBox(game, (home / "data").string(), std::strerror(ENOSPC));
    }
    base::DiskTrouble::clear();
    {
        // It fills up as the player enters a level: the files of that machine cannot be kept, and the scene change
        // under way must not take the box with it.
        Journey game(options());
        toLobby(game, false);
        game.readyFor("Level00").press("Level00").readyFor("BtnPlay");
        base::DiskTrouble::inject(ENOSPC);
        game.press("BtnPlay");
        endsWithTheBox(game, (home / "data").string(), std::strerror(ENOSPC));
    }
    base::DiskTrouble::clear();  // Room again, once the game has gone.
    {
        Journey again(options());
        toLobby(again, false);
        EXPECT_TRUE(core::CGameMgr::_instacne()._sysSettingMgr()._musicSwitch()) << "the switch as it was last saved";
        EXPECT_TRUE(again.loggedErrors().empty()) << again.loggedErrors().front();
    }
    EXPECT_EQ(onlyGuest(), (std::pair<int64_t, int64_t>{1, guest})) << "the same guest, signed in by itself";
}

}  // namespace

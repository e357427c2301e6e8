// A machine played against the practice server: the panel after the game login, a spin that takes the bet and
// ends on the server's wallet, and auto spin by holding the spin button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/Journey.h"
#include "assets/bundles/PackLoader.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "flow/protocol/MyMainController.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "games/006/GameService006Controller.h"
#include "games/041/EffectLayer.h"
#include "lobby/machine/MachineModeMgr.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/panel/UIFreeSpinCongeratulations.h"
#include "slot/show/CGameControlWinEffect.h"
#include "slot/show/UIWin.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/MsgBoxData.h"

namespace {

using app::Journey;
using slot::CGameControlStructure;

/// Frames until `done`, for `limit` frames of game time and at least as long of wall time (the server and the
/// downloads keep the wall clock's pace).
template <class F>
bool frameUntil(Journey& game, F done, int limit = 3000) {
    return game.until(done, limit / 30.0);
}

std::string shotPath(const std::string& name) {
    return testing::TempDir() + "machine-" + name + ".png";
}

using app::signedIn;

/// A client on `home`, whose settings file holds `settings`.
Journey::Options optionsOn(const testkit::TempDir& home, const std::string& settings) {
    std::filesystem::create_directories(home / "config");
    std::ofstream(home / "config" / "settings.ini") << settings;
    Journey::Options options;
    options.client.home = home.path();
    return options;
}

/// Machine mode's view stands over the lobby.
bool inMachineMode() {
    const Lobby::MachineModeMgr* mode = Lobby::MachineModeMgr::existing();
    return mode && mode->view() && flow::CLoadSceneProcess::_sCurrentSence() == "preLobby";
}

/// A guest signs in.
void signIn(Journey& game) {
    ASSERT_TRUE(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
    game.waitFor("BtnAccept").frames(12).press("BtnAccept");
    ASSERT_TRUE(frameUntil(game, signedIn));
}

/// A guest signs in, and the client enters game 003 right after the login (the settings' start-game).
void enterMachine(Journey& game) {
    signIn(game);
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(frameUntil(game, [] { return core::CPlayerMgr::instance()._iMoney() > 0; })) << "the player's coins";
    game.waitFor("BtnSpin", 60);
    ASSERT_TRUE(frameUntil(game, [] { return flow::GameNetworkMgr::revLoginData(); })) << "the game login";
    ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); })) << "the overlay goes with the game login";
}

/// An object's rectangle as a share of its screen (0 to 1 from the lower left), so that rectangles of different
/// canvases compare.
struct Box {
    glm::vec2 min, max;
    bool overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool holds(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

Box screenBox(engine::Object& o) {
    const auto screen = o.root().transform().worldCorners();
    const glm::vec2 origin(screen[0]), span = glm::vec2(screen[2]) - origin;
    const auto c = o.transform().worldCorners();
    return {(glm::vec2(c[0]) - origin) / span, (glm::vec2(c[2]) - origin) / span};
}

/// The first active object of that name below `from`, depth first.
engine::Object* activeNamed(engine::Object& from, std::string_view name) {
    for (engine::Object* c : from.children()) {
        if (!c->activeInHierarchy()) continue;
        if (c->name() == name) return c;
        if (engine::Object* found = activeNamed(*c, name)) return found;
    }
    return nullptr;
}

/// The text of the message box that is open or waiting, or empty.
std::string messageBox() {
    for (const auto* list : {&ui::DialogMgr::opened(), &ui::DialogMgr::waiting()})
        for (const auto& record : *list)
            if (auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(record)) return box->_SMsgBoxInfo().m_sMessage;
    return {};
}

/// A user that takes the game's service over in the registry, as any later registration under its number does.
struct Squatter : net::ServiceUser {
    void receive(const base::ByteArray&) override {}
};

}  // namespace

TEST(MachineJourney, ASpinTakesTheBetAndEndsOnTheServersWallet) {
    const testkit::TempDir home;
    Journey game(optionsOn(home, "start-game = 3\n"));
    enterMachine(game);
    game.frames(10).shot(shotPath("idle"));
    auto* core = CGameControlStructure::_gamecontrolstructure();
    const uint32_t before = core::CPlayerMgr::instance()._iMoney();
    const int32_t bet = core->_iBetMoney();
    game.press("BtnSpin").frames(12).shot(shotPath("spinning"));
    EXPECT_TRUE(CGameControlStructure::isPlaying());
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), before - uint32_t(bet));
    ASSERT_TRUE(frameUntil(game, [] { return !CGameControlStructure::isPlaying(); }));
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), core->scoreCorrection()._iServerFinalMoney());
    game.shot(shotPath("after"));

    game.hold("BtnSpin", 1.6);
    EXPECT_TRUE(core->_bAutoSpin());
    game.frames(6).shot(shotPath("auto"));
    game.press("BtnAuto");
    ASSERT_TRUE(frameUntil(game, [] { return !CGameControlStructure::isPlaying(); }));
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), core->scoreCorrection()._iServerFinalMoney());
    EXPECT_GE(core->scoreCorrection()._iGamePlayCount(), 2);

    // Entered over the lobby as machine mode enters one, the machine has the toolbar, and its home button leads
    // back to machine mode.
    ASSERT_NE(Lobby::CLobbyGameToolbar::m_toolbar(), nullptr);
    game.waitFor("upBar/BtnHome").frames(10).press("upBar/BtnHome");
    ASSERT_TRUE(frameUntil(game, inMachineMode)) << "machine mode over the lobby";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

// Machine 41 wears game 006 over a pond on an effect layer of its own: the pond's canvas draws below the machine's,
// a spin whose scatters pay shows its cell effects and count-up over it and ends on the server's wallet, and home
// leads back to machine mode.
TEST(MachineJourney, Machine041PlaysGame006OverItsPondAndLeavesByHome) {
    const testkit::TempDir home;
    Journey game(optionsOn(home, "start-game = 41\npractice-scatters = on\n"));
    enterMachine(game);
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService041");
    auto* layer = game.client().world().findObjectOfType<GameService041::EffectLayer>();
    ASSERT_TRUE(layer && layer->canvas()) << "the pond stands on the effect layer's canvas";
    EXPECT_EQ(layer->canvas()->sortingOrder(), -1);
    auto* controller = game.client().world().findObjectOfType<GameService006::GameService006Controller>();
    ASSERT_NE(controller, nullptr);
    game.frames(20).shot(shotPath("machine041-idle"));
    game.press("BtnSpin").frames(12).shot(shotPath("machine041-spinning"));
    bool effect = false;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            if (!effect && controller->presenting()) {
                effect = true;
                game.frames(20).shot(shotPath("machine041-effect"));
            }
            return !CGameControlStructure::isPlaying();
        },
        60 * 60))
        << "the spin and its scatters played out";
    EXPECT_TRUE(effect) << "the scatters were shown";
    auto* core = CGameControlStructure::_gamecontrolstructure();
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), core->scoreCorrection()._iServerFinalMoney());

    game.waitFor("upBar/BtnHome").frames(10).press("upBar/BtnHome");
    ASSERT_TRUE(frameUntil(game, inMachineMode)) << "machine mode over the lobby";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

// The practice server dies under a player in a machine, after a spin: the closed line is seen at once, the client
// starts its server again, and within seconds the player reads the lost-connection message (not after the minute a
// silent line is given, with SPIN grey and the reels still); its OK leads to the sign-in, which brings the player
// back into a machine that spins.
TEST(MachineJourney, AServerThatDiesUnderAMachineSaysSoWithinSecondsAndTheNextSignInPlaysAgain) {
    const testkit::TempDir home;
    Journey game(optionsOn(home, "start-game = 3\n"));
    enterMachine(game);
    if (testing::Test::HasFatalFailure()) return;
    game.press("BtnSpin");
    ASSERT_TRUE(frameUntil(game, [] { return !CGameControlStructure::isPlaying(); }));
    game.frames(10);

    game.server()->kill();
    constexpr double kFewSeconds = 8;
    ASSERT_TRUE(game.until([] { return messageBox() == core::CMessageLibrary::GetSystemMsg(2003); }, kFewSeconds))
        << flow::CLoadSceneProcess::_sCurrentSence() << " " << messageBox();
    EXPECT_TRUE(game.server()->running()) << "started again before any sign-in asked for it";
    game.waitFor("BtnOk").frames(8).shot(shotPath("lost-connection")).press("BtnOk");

    game.waitFor("BtnLogin", 30).frames(10).press("BtnLogin");
    ASSERT_TRUE(frameUntil(game, signedIn)) << "the remembered sign-in";
    game.waitFor("BtnSpin", 60);
    ASSERT_TRUE(frameUntil(game, [] { return flow::GameNetworkMgr::revLoginData(); })) << "the game login";
    ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));
    game.readyFor("BtnSpin", 20).press("BtnSpin");
    ASSERT_TRUE(frameUntil(game, [] { return CGameControlStructure::isPlaying(); }, 60)) << "the spin taken";
    ASSERT_TRUE(frameUntil(game, [] { return !CGameControlStructure::isPlaying(); }));
    EXPECT_NE(core::CPlayerMgr::instance()._iMoney(), 0u);
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(),
              CGameControlStructure::_gamecontrolstructure()->scoreCorrection()._iServerFinalMoney());
}

// A machine is made behind the overlay once its game's pictures are on the GPU, so that its first frame sends none
// of them up whole and the overlay's animation goes on.
TEST(MachineJourney, AMachineIsMadeWithItsPicturesAlreadyUp) {
    const testkit::TempDir home;
    Journey game(optionsOn(home, "start-game = 3\n"));
    engine::World& world = game.client().world();
    signIn(game);
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(frameUntil(game, [&] { return world.scene("GameService003") != nullptr; }));
    // Checked before the frame that first draws it.
    EXPECT_TRUE(ui::UILoading::IsShow());
    engine::BundleAssets& assets = AssetBundles::PackLoader::bundleAssets();
    const auto bundle = assets.find("gameservice003");
    ASSERT_TRUE(bundle);
    std::set<std::shared_ptr<engine::gfx::Texture>> pages;
    for (const engine::BundleAsset* entry : bundle->assets("sprites")) {
        const auto sprite = assets.get<engine::gfx::Sprite>(entry->name, "gameservice003");
        ASSERT_TRUE(sprite && sprite->texture) << entry->name;
        pages.insert(sprite->texture);
    }
    EXPECT_EQ(pages.size(), 3u) << "the four themes' backdrops take most of two";
    for (const auto& page : pages) EXPECT_TRUE(page->resident()) << page->name();
}

TEST(MachineJourney, GrantedFreeSpinsPlayThemselvesOutAndTheirDialogLeadsBack) {
    const testkit::TempDir home;
    Journey game(optionsOn(home, "start-game = 3\npractice-free-spins = 2,500\n"));
    enterMachine(game);
    auto* core = CGameControlStructure::_gamecontrolstructure();
    ASSERT_NE(core, nullptr);
    const uint32_t before = core::CPlayerMgr::instance()._iMoney();  // the first free spin is still running
    EXPECT_EQ(core->_iBetMoney(), 500) << "the free bet";
    ASSERT_TRUE(frameUntil(game, [] { return slot::UIFreeSpinCongeratulations::open() != nullptr; }, 9000));
    game.waitFor("BtnOk", 30).frames(15).shot(shotPath("free-spins-over"));
    const uint32_t won = core->freeSpinInfo().m_iWinScoreByFreeSpin;
    EXPECT_EQ(slot::UIFreeSpinCongeratulations::wonScore(), won);
    EXPECT_EQ(core->scoreCorrection()._iGamePlayCount(), 2);
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), before + won) << "free spins take no bet";
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), core->scoreCorrection()._iServerFinalMoney());
    EXPECT_FALSE(CGameControlStructure::isPlaying());

    game.press("BtnOk");
    ASSERT_TRUE(frameUntil(game, inMachineMode)) << "back in machine mode";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

// The home button's way back waits for the game's service to end. Where that service had already left the registry
// without its user hearing of it, or the current game's number no longer named it, nothing ended it: the toolbar
// took the lobby's layout and the player stayed in the machine for good.
TEST(MachineJourney, HomeReachesTheLobbyWhenTheGamesServiceIsNoLongerThere) {
    const struct {
        const char* name;
        void (*before)();
    } cases[] = {
        {"service taken over",
         [] {
             flow::MyMainController::_myMainController()->addService(std::make_shared<Squatter>(),
                                                                     core::CGameDataMgr::getGameNoToServiceNo());
         }},
        {"game number moved", [] { LobbyMap::MapInfoMgr::set_iCurrentGameNo(4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testkit::TempDir home;
        Journey game(optionsOn(home, "start-game = 3\n"));
        enterMachine(game);
        if (testing::Test::HasFatalFailure()) return;
        c.before();
        game.waitFor("upBar/BtnHome").frames(10).press("upBar/BtnHome");
        EXPECT_TRUE(frameUntil(game, [] {
            return flow::CLoadSceneProcess::_sCurrentSence() == "preLobby" && !ui::UILoading::IsShow() &&
                   !CGameControlStructure::_gamecontrolstructure();
        })) << "the lobby after the home button";
        EXPECT_FALSE(flow::GameNetworkMgr::Current().bound());
        game.shot(shotPath(std::string("home-") + (c.name[0] == 's' ? "taken" : "moved")));
    }
}

// The line win's pop-up counts each amount up over the panel's win counter. Standing in the title's place or over the
// reels, it hid the machine's name or the very cells it was counting.
TEST(MachineJourney, TheLineWinPopupStandsOverTheWinCounterClearOfTheTitleAndTheReels) {
    const struct {
        int game;
        const char* reels;
    } cases[] = {{3, "Window"}, {4, "Window"}, {5, "Window"}, {10, "NormalGame/Window"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game));
        const testkit::TempDir home;
        Journey game(optionsOn(home, "start-game = " + std::to_string(c.game) + "\n"));
        enterMachine(game);
        if (testing::Test::HasFatalFailure()) return;
        engine::World& world = *engine::World::current();
        auto* popup = world.findObjectOfType<slot::CGameControlWinEffect>(true);
        auto* counter = world.findObjectOfType<slot::UIWin>();
        ASSERT_TRUE(popup && counter);
        engine::Object* plate = popup->object().findChild("Plate");
        engine::Object& machine = popup->object().root();
        engine::Object* title = activeNamed(machine, "Title");
        engine::Object* reels = machine.findChild(c.reels);
        ASSERT_TRUE(plate && title && reels);

        const Box shown = screenBox(*plate);
        EXPECT_TRUE(screenBox(counter->object()).holds((shown.min + shown.max) / 2.0f)) << "over the win counter";
        EXPECT_FALSE(shown.overlaps(screenBox(*title))) << "clear of the title";
        EXPECT_FALSE(shown.overlaps(screenBox(*reels))) << "clear of the reels";
    }
}

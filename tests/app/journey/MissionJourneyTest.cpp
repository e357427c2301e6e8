// The map's levels in the real client against its practice server: players who stand at stages 1, 13, 103 and 108
// open their newest level's enter dialog and enter its game, and a page's levels enter each of its machines; a new
// player passes level 1's mission, goes on to level 2 in the same machine and comes back to a map where the new level
// unlocks; a logout leaves nothing of the first player for the second; and games 006, 007 (machines 7 and 38), 009,
// 012, 017, 023, 032 (on each of its three machines) and 033 (machines 33 and 88), entered from their pages, play
// their features and leave by home.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "app/Journey.h"
#include "bonus/BonusMgr.h"
#include "core/board/CBlackBoardMode.h"
#include "core/player/CPlayerMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "flow/protocol/MyMainController.h"
#include "flow/scenes/CGameProcess.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "games/007/GameService007Controller.h"
#include "games/009/GameService009Main.h"
#include "games/012/GameService012Main.h"
#include "games/013/NormalGame.h"
#include "games/013/ScratchView.h"
#include "games/017/GameService017Main.h"
#include "games/023/GameServiceMain.h"
#include "games/033/GameServiceMain.h"
#include "lobby/mission/CLobbyMissionCanvas.h"
#include "lobbymap/buttons/LevelBtnMgr.h"
#include "lobbymap/friends/FriendLevelData.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/wheel/SectorController.h"
#include "login/scene/CLoginMainProcess.h"
#include "server/accounts/Accounts.h"
#include "server/games/Dealer033.h"
#include "server/lobby/PlayerData.h"
#include "server/store/Players.h"
#include "server/store/Store.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/show/CGameControlBigWin.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/SoundPlayer.h"

namespace {

using app::Journey;
using app::signedIn;
using LobbyMap::MapInfoMgr;
namespace fs = std::filesystem;

constexpr const char* kPassword = "secret-pass";
constexpr int kGame003 = 25003;

/// The names of the sounds the sound players hold (each keeps its last sound), without their bundle.
std::set<std::string> soundsPlayed() {
    std::set<std::string> names;
    for (const ui::AudioPlayerPtr& player : ui::SoundPlayer::pool(ui::SoundPlayer::SoundType::Sound))
        if (player && player->clip()) {
            const std::string& name = player->clip()->name();
            names.insert(name.substr(name.find(':') + 1));
        }
    return names;
}

/// The sorting (layer, order) of every graphic a canvas draws this frame, shown and not wholly transparent: what is
/// drawn later on the screen's camera. Graphics of the parts under `path` only.
std::vector<std::pair<int, int>> drawnOrders(engine::World& world, const char* path) {
    std::vector<std::pair<int, int>> orders;
    engine::Object* part = world.find(path);
    if (!part || !part->activeInHierarchy()) return orders;
    std::vector<engine::CanvasElement> elements;
    for (engine::Canvas* canvas : engine::Canvas::all()) {
        if (!canvas->isRootCanvas()) continue;
        canvas->collect(elements);
        for (const engine::CanvasElement& e : elements) {
            engine::Object& drawn = e.graphic->object();
            if (e.alpha > 0 && e.graphic->tint().a > 0 && (&drawn == part || drawn.isChildOf(*part)))
                orders.emplace_back(e.key.layer, e.key.order);
        }
    }
    std::ranges::sort(orders);
    return orders;
}

/// Whether every graphic of `over` is drawn after every graphic of `under` (both shown).
::testing::AssertionResult drawnOver(engine::World& world, const char* over, const char* under) {
    const auto top = drawnOrders(world, over), bottom = drawnOrders(world, under);
    if (top.empty()) return ::testing::AssertionFailure() << over << " is not shown";
    if (bottom.empty()) return ::testing::AssertionFailure() << under << " is not shown";
    if (top.front() > bottom.back()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << over << " sorts from " << top.front().second << ", under " << under << "'s "
                                         << bottom.back().second;
}

/// The scene of the machine a stage plays.
std::string sceneOfStage(int stage) {
    const auto* row = core::CGameDataMgr::getStageData(stage);
    return row ? core::CGameDataMgr::getGameNoToStringGameServiceNo(row->_iGameNo()) : "";
}

/// Frames until `done`, for `limit` frames of game time and at least as long of wall time (the server and the
/// downloads keep the wall clock's pace).
template <class F>
bool frameUntil(Journey& game, F done, int limit = 6000) {
    return game.until(done, limit / 30.0);
}

/// For the end of a spin: a big win waits for its share button on the wall clock, however fast the frames run.
template <class F>
bool frameUntilSpinDone(Journey& game, F done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < until) game.frames(1);
    return done();
}

std::string shotPath(const std::string& name) {
    return testing::TempDir() + "mission-" + name + ".png";
}

fs::path database(const fs::path& home) {
    return home / "data" / "server" / server::store::Store::kFileName;
}

/// A maker account whose player stands at `stage` with `stars` on each level below it, as the practice server keeps
/// them (the levels' named values and the star number of the map of level stage - 1).
int64_t seedPlayer(const fs::path& home, const std::string& name, int stage, int stars) {
    fs::create_directories(database(home).parent_path());
    server::store::Store store(database(home));
    server::accounts::Accounts accounts(store);
    auto grant = accounts.registerMaker(name, kPassword);
    EXPECT_TRUE(std::holds_alternative<server::accounts::Grant>(grant)) << name;
    if (!std::holds_alternative<server::accounts::Grant>(grant)) return 0;
    server::store::Players players(store);
    server::store::PlayerRecord record = players.create("1@", name, 0);
    record.level = stage;
    record.coins = 500'000;
    record.guide = 500;
    players.save(record);
    accounts.bindPlayer(std::get<server::accounts::Grant>(grant).account.uid, record.id);
    for (int level = 1; level < stage; ++level)
        players.setValue(record.id, "map.level." + std::to_string(level), std::to_string(stars));
    const int last = std::max(stage - 1, 1);
    const int first = (last - 1) / 6 * 6 + 1;
    int number = 0;
    for (int i = 5; i >= 0; --i) number = number * 10 + (first + i < stage ? stars : 0);
    players.setValue(record.id, server::lobby::PlayerData::kMapStars, std::to_string(number));
    return record.id;
}

void setServerValue(const fs::path& home, int64_t player, const std::string& key, const std::string& value) {
    server::store::Store store(database(home), server::store::Store::Opening::BesideTheServer);
    server::store::Players(store).setValue(player, key, value);
}

class MissionJourney : public ::testing::Test {
protected:
    MissionJourney() { fs::create_directories(home / "config"); }
    Journey::Options options() const {
        Journey::Options o;
        o.client.home = home;
        return o;
    }

    /// The window keeps what was typed for the last sign-in.
    static void clearAndType(Journey& game, const char* field, const std::string& text) {
        game.press(field).key("end");
        for (int i = 0; i < 32; ++i) game.key("backspace");
        game.type(text);
    }
    static bool found(const char* name) {
        engine::World* world = engine::World::current();
        return world && world->find(name);
    }
    /// The account window's maker sign-in, the agreement the first time, and the lobby's map at rest.
    void signIn(Journey& game, const std::string& name, bool agreement = true) {
        ASSERT_TRUE(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }));
        game.waitFor("BtnLogin", 30).frames(5).press("BtnLogin");
        // A login the account window remembers would complete by itself: another player switches first.
        ASSERT_TRUE(frameUntil(game, [] { return found("BtnSignIn") || found("BtnSwitch"); }));
        if (found("BtnSwitch")) game.press("BtnSwitch");
        game.waitFor("BtnSignIn").press("BtnSignIn");
        game.waitFor("InputName");
        clearAndType(game, "InputName", name);
        clearAndType(game, "InputPassword", kPassword);
        game.press("BtnSubmit");
        if (agreement) game.waitFor("BtnAccept", 30).frames(12).press("BtnAccept");
        if (!frameUntil(game, signedIn)) game.shot(shotPath("not-signed-in-" + name));
        ASSERT_TRUE(signedIn()) << name;
        waitForMap(game);
    }
    void waitForMap(Journey& game) {
        ASSERT_TRUE(frameUntil(game, [] {
            MapInfoMgr* map = MapInfoMgr::Instance();
            auto* wheel = LobbyMap::SectorController::_Instance();
            return map && map->iMaxLevel() > 0 && wheel && !wheel->IsRolling() && !ui::UILoading::IsShow() &&
                   Lobby::CLobbyMissionCanvas::Instance() && LobbyMap::MountObjectMgr::Instance();
        })) << "the map at rest with its dialogs' canvas";
        game.frames(20);
    }
    /// The path of a level's button on the wheel, for a press through hit-testing.
    static std::string button(int level) {
        engine::Transform* rect = LobbyMap::LevelBtnMgr::_Instance().GetBtnRectTransform(level);
        return rect ? rect->object().path() : "no button for level " + std::to_string(level);
    }
    static engine::Object* dialogPart(const std::string& path) {
        auto* canvas = Lobby::CLobbyMissionCanvas::Instance();
        return canvas ? canvas->object().findChild("EnterDialog/Window/" + path) : nullptr;
    }
    static std::string words(const std::string& path) {
        engine::Object* part = dialogPart(path);
        auto* digits = part ? part->getComponent<UITools::UIModifiedCharGenerator>() : nullptr;
        return digits ? digits->_sWords() : "";
    }
    /// Presses the level and waits for its dialog to have grown in.
    void openLevel(Journey& game, int level) {
        game.press(button(level));
        ASSERT_TRUE(frameUntil(game,
                               [] {
                                   auto* canvas = Lobby::CLobbyMissionCanvas::Instance();
                                   return canvas && canvas->enterDialog() && canvas->enterDialog()->m_bOpened;
                               }))
            << "the enter dialog of level " << level;
        game.frames(15);
    }
    /// Play, and the machine after its game login.
    void play(Journey& game) {
        game.press("BtnPlay");
        ASSERT_TRUE(frameUntil(game, [] { return flow::GameNetworkMgr::revLoginData(); }, 9000)) << "the game login";
        game.waitFor("BtnSpin", 60);
        ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));
        EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance()._eGameMode(), LobbyMap::CGameMissionInfo::EGameMode::Mission);
    }
    /// The player's stage at a newest level: its dialog, its tier and the game it enters; answers the scene entered.
    std::string enterNewestLevel(int stage, int starsOnIt, uint8_t tier) {
        const std::string name = "stage-" + std::to_string(stage);
        seedPlayer(home, name, stage, 2);
        if (starsOnIt > 0)
            setServerValue(home, 100001, "map.level." + std::to_string(stage), std::to_string(starsOnIt));
        Journey game(options());
        signIn(game, name);
        MapInfoMgr* map = MapInfoMgr::Instance();
        EXPECT_EQ(map->iMaxLevel(), stage);
        EXPECT_EQ(LobbyMap::SectorController::_Instance()->_iCurrentMapIndex(), (stage - 1) / 6);
        game.shot(shotPath("map-" + std::to_string(stage)));
        openLevel(game, stage);
        EXPECT_EQ(words("Title/Level"), "l" + std::to_string(stage));
        EXPECT_EQ(MapInfoMgr::iCurrentEnterStar() + 1, tier);
        game.shot(shotPath("dialog-" + std::to_string(stage)));
        play(game);
        EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance()._iCurrentLevel(), stage);
        EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance()._iCurrentStar(), tier - 1);
        EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), sceneOfStage(stage));
        // The machine took its language assets and let their holder go.
        const int machine = core::CGameDataMgr::getStageData(stage)->_iGameNo();
        EXPECT_EQ(engine::World::current()->find(fmt::format("game{:03d}resources.en_us", machine)), nullptr);
        EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
        return flow::CLoadSceneProcess::_sCurrentSence();
    }

    /// A player at `stage`, two stars on each level below it, and the practice settings `practice` for the client.
    void seedWith(int stage, const std::string& practice) {
        std::ofstream(home / "config" / "settings.ini") << practice;
        seedPlayer(home, "stage-" + std::to_string(stage), stage, 2);
    }
    /// The player of `stage` signs in and plays its newest level: the machine after its game login.
    void enterStage(Journey& game, int stage) {
        signIn(game, "stage-" + std::to_string(stage));
        openLevel(game, stage);
        play(game);
    }
    /// After a spin: the wallet is the server's (and the picture `shot` taken, when named); then home by the upper
    /// bar to the map at rest, with no error logged.
    void leaveByHome(Journey& game, const std::string& shot = "") {
        auto* core = slot::CGameControlStructure::_gamecontrolstructure();
        ASSERT_NE(core, nullptr);
        EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), core->scoreCorrection()._iServerFinalMoney());
        if (!shot.empty()) game.shot(shotPath(shot));
        game.waitFor("upBar/BtnHome").frames(10).press("upBar/BtnHome");
        waitForMap(game);
        EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
    }

    const testkit::TempDir m_home;  // This run's own, removed with the fixture.
    const fs::path home = m_home.path();
};

TEST_F(MissionJourney, Stage13EntersItsLevelOnThePageAfterTwoWithFriendsAround) {
    seedPlayer(home, "stage-13", 13, 2);
    Journey game(options());
    signIn(game, "stage-13");
    EXPECT_EQ(MapInfoMgr::Instance()->iMaxLevel(), 13);
    EXPECT_EQ(LobbyMap::SectorController::_Instance()->_iCurrentMapIndex(), 2);
    // The friends of the pages around stand on their levels; level 14's shows on its button.
    ASSERT_TRUE(
        frameUntil(game, [] { return LobbyMap::FriendLevelData::Instance().GetFriendLevelData(14) != nullptr; }));
    game.frames(10);
    engine::Transform* fourteen = LobbyMap::LevelBtnMgr::_Instance().GetBtnRectTransform(14);
    ASSERT_NE(fourteen, nullptr);
    EXPECT_TRUE(fourteen->object().findChild("Friend")->activeInHierarchy());
    EXPECT_FALSE(
        LobbyMap::LevelBtnMgr::_Instance().GetBtnRectTransform(15)->object().findChild("Friend")->activeSelf());
    game.shot(shotPath("friends-13"));
    openLevel(game, 13);
    EXPECT_EQ(words("Title/Level"), "l13");
    EXPECT_TRUE(dialogPart("Body/Goal0")->activeInHierarchy());
    EXPECT_TRUE(dialogPart("Body/Goal1")->activeInHierarchy());
    game.shot(shotPath("dialog-13"));
    // Closing lets the map take presses again; the level opens once more from the mission it keeps.
    game.press("EnterDialog/Window/BtnClose").frames(20);
    EXPECT_FALSE(Lobby::CLobbyMissionCanvas::Instance()->bMissionDialogOpen());
    openLevel(game, 13);
    play(game);
    EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance()._iCurrentLevel(), 13);
    EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService004") << "page 3 plays machine 4";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(MissionJourney, Stage103EntersTheLastPagesFirstLevel) {
    enterNewestLevel(103, 0, 1);
}

TEST_F(MissionJourney, Page1EntersGame003AsPearlLagoonOnItsLastLevels) {
    EXPECT_EQ(enterNewestLevel(5, 0, 1), "GameService030");
}

TEST_F(MissionJourney, Page15EntersGame004) {
    EXPECT_EQ(enterNewestLevel(85, 0, 1), "GameService004");
}

TEST_F(MissionJourney, Page3EntersGame004InItsSecondDressOnItsSecondHalf) {
    EXPECT_EQ(enterNewestLevel(16, 0, 1), "GameService044");
}

TEST_F(MissionJourney, Page7EntersGame005) {
    EXPECT_EQ(enterNewestLevel(37, 0, 1), "GameService005");
}

TEST_F(MissionJourney, Page7EntersGame005AsKoiGarden) {
    EXPECT_EQ(enterNewestLevel(39, 0, 1), "GameService052");
}

TEST_F(MissionJourney, Page7EntersGame005AsDragonGate) {
    EXPECT_EQ(enterNewestLevel(41, 0, 1), "GameService047");
}

TEST_F(MissionJourney, Page8EntersGame010) {
    EXPECT_EQ(enterNewestLevel(43, 0, 1), "GameService010");
}

TEST_F(MissionJourney, Page8EntersGame010InItsSecondDress) {
    EXPECT_EQ(enterNewestLevel(46, 0, 1), "GameService060");
}

TEST_F(MissionJourney, Page11EntersGame032AsRubyVault) {
    EXPECT_EQ(enterNewestLevel(61, 0, 1), "GameService061");
}

TEST_F(MissionJourney, Page11EntersGame032AsSapphireNight) {
    EXPECT_EQ(enterNewestLevel(63, 0, 1), "GameService062");
}

TEST_F(MissionJourney, Page11EntersGame032AsEmeraldFalls) {
    EXPECT_EQ(enterNewestLevel(65, 0, 1), "GameService063");
}

TEST_F(MissionJourney, Page6EntersGame006AsNeonArcade) {
    EXPECT_EQ(enterNewestLevel(36, 0, 1), "GameService084");
}

// Game 032 from its page of the map (page 11: machines 61, 62 and 63 in turn): a whole-board prize with its lines, the
// double-up offered on it, a call on the machine's own gamble screen and its outcome (taken when won; on machine 62
// its result animation hands the outcome over at its end), the spin settled on the server's wallet, and home again to
// the map.
class Game032Journey : public MissionJourney {
protected:
    void playDoubleUp(int level, const std::string& scene) {
        seedWith(level, "practice-board-prizes = on\n");
        Journey::Options heard = options();
        heard.sound = true;
        Journey game(heard);
        enterStage(game, level);
        ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), scene);
        auto* core = slot::CGameControlStructure::_gamecontrolstructure();
        ASSERT_NE(core, nullptr);
        game.press("BtnSpin");
        game.waitFor("Choose/BtnDoubleUp", 60).frames(10).shot(shotPath(scene + "-offer"));
        EXPECT_GT(core->iWinMoney(), 0) << "the board prize stands in the panel's win";
        EXPECT_TRUE(soundsPlayed().contains("land") && soundsPlayed().contains("win"))
            << "the reels landed, the win rang";
        game.press("Choose/BtnDoubleUp").frames(2);
        EXPECT_TRUE(soundsPlayed().contains("button")) << "Double Up answers its press";
        game.waitFor("Screen/Battle/BtnBig", 30).frames(5).shot(shotPath(scene + "-battle"));
        engine::World& world = game.client().world();
        // The gamble's amount shows in the panel's win, the wallet on the upper bar: both stay over the screen.
        EXPECT_TRUE(drawnOver(world, "preuigamecontrol/Bar", "Gamble/Screen"));
        EXPECT_TRUE(drawnOver(world, "upBar/imageMoney", "Gamble/Screen"));
        game.press("Screen/Battle/BtnBig");
        const auto shown = [&world](const char* path) {
            engine::Object* part = world.find(path);
            return part && part->activeInHierarchy();
        };
        // Machine 62's result animation grows its picture in and calls the outcome at its end.
        engine::Object* resultAni = world.find("Screen/ResultAni");
        engine::Animator* animator = resultAni ? resultAni->getComponent<engine::Animator>() : nullptr;
        bool animated = false;
        ASSERT_TRUE(frameUntil(game, [&] {
            if (animator && animator->currentStateName() == "Win" && !animated) {
                engine::Object* picture = world.find("Screen/ResultAni/Show");
                animated = picture && picture->transform().localScale().x > 0.5f;
                if (animated) game.shot(shotPath(scene + "-result-animation"));
            }
            return shown("Screen/Result/Won") || shown("Screen/Result/Lost");
        })) << "the call's outcome";
        if (scene == "GameService062") {
            EXPECT_NE(animator, nullptr) << "machine 62 plays its result animation";
            EXPECT_TRUE(animated) << "the animation showed the side that came up before the outcome";
        }
        game.shot(shotPath(scene + "-outcome"));
        if (shown("Screen/Result/Won")) game.frames(10).press("Screen/Result/Won/Buttons/BtnTakeWin");
        ASSERT_TRUE(frameUntil(
            game, [] { return !slot::CGameControlStructure::isPlaying(); }, 6000))
            << "the spin ends";
        game.frames(30);
        leaveByHome(game);
        EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "preLobby");
    }
};

TEST_F(Game032Journey, Page11PlaysGame032sDoubleUpAndLeavesByHome) {
    playDoubleUp(61, "GameService061");
}

TEST_F(Game032Journey, Page11PlaysMachine62sGambleWithItsResultAnimation) {
    playDoubleUp(63, "GameService062");
}

TEST_F(Game032Journey, Page11PlaysMachine63sGamble) {
    playDoubleUp(65, "GameService063");
}

// Game 032 with a bonus and a big win dealt on every paid spin: three wilds on a line call the dice bonus, the spin's
// win climbs through the big win's tiers (the double-up, when offered below 100 times the bet, is declined), and the
// spin settles on the server's wallet.
TEST_F(Game032Journey, Page11PlaysGame032sWildBonusAndBigWin) {
    seedWith(61, "practice-bonus = 1\npractice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 61);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService061");
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int64_t bet = core->_iBetMoney();
    game.press("BtnSpin");
    bool bonus = false, bigWin = false, offered = false;
    int64_t win = 0;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            win = std::max<int64_t>(win, core->iWinMoney());
            bonus = bonus || Bonus::BonusMgr::Instance().bonusRunning();
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) {
                if (big->showing() && !bigWin) game.frames(40).shot(shotPath("032-big-win"));
                bigWin = bigWin || big->showing();
            }
            if (engine::Object* take = game.client().world().find("Choose/BtnTakeWin");
                !offered && take && take->activeInHierarchy()) {
                offered = true;
                game.frames(10).press("Choose/BtnTakeWin");
            }
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 240))
        << "the spin, its bonus and its big win played out";
    EXPECT_TRUE(bonus) << "the wilds called the dice bonus";
    EXPECT_TRUE(bigWin) << "the big win showed";
    EXPECT_GE(slot::CGameControlBigWin::tierOf(win, bet), 1);
    EXPECT_EQ(offered, win < 100 * bet) << "Double Up is offered below 100 times the bet only";
    leaveByHome(game);
}

TEST_F(MissionJourney, Page14EntersGame012) {
    EXPECT_EQ(enterNewestLevel(79, 0, 1), "GameService012");
}

TEST_F(MissionJourney, Page14EntersGame012InItsSecondDress) {
    EXPECT_EQ(enterNewestLevel(82, 0, 1), "GameService035");
}

// Game 009 from its page of the map (page 17): with a bonus and a big win dealt on every paid spin, one spin cascades
// its rounds with their multipliers, calls the dice bonus from its charges, blows them away, shows the big win and
// settles on the server's wallet, its reels landing and its wins ringing with the sound on; then home to the map.
TEST_F(MissionJourney, Page17PlaysGame009sCascadesBonusAndBigWinAndLeavesByHome) {
    seedWith(97, "practice-bonus = 1\npractice-big-wins = on\n");
    Journey::Options heard = options();
    heard.sound = true;
    Journey game(heard);
    enterStage(game, 97);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService009") << "page 17 plays machine 9";
    game.frames(20).shot(shotPath("game009-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    auto* controller = game.client().world().findObjectOfType<GameService009::GameService09Controller>();
    ASSERT_NE(controller, nullptr) << "machine 9's controller is in its scene";
    game.press("BtnSpin").frames(30).shot(shotPath("game009-spinning"));
    bool bonus = false, bigWin = false, cascadeShot = false;
    std::set<std::string> sounds;  // each player keeps only its last sound: gathered frame by frame
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            sounds.merge(soundsPlayed());
            bonus = bonus || Bonus::BonusMgr::Instance().bonusRunning();
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) bigWin = bigWin || big->showing();
            if (!cascadeShot && controller->view() && controller->view()->sequence().running()) {
                cascadeShot = true;
                game.frames(50).shot(shotPath("game009-exploding"));
            }
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 240))
        << "the spin, its rounds and its bonus played out";
    const auto& data = controller->data();
    ASSERT_TRUE(data.m_AllWinData) << "the check passed";
    EXPECT_GE(data.m_ResultData.DataCount, 2) << "the winning round cascaded";
    EXPECT_TRUE(data.m_AllWinData->m_listWinData.front().m_bBonus) << "the charges called the bonus";
    EXPECT_EQ(int64_t(data.m_iServerScore), int64_t(data.m_AllWinData->AllWinScore))
        << "the client's win is the server's";
    EXPECT_GE(int64_t(data.m_iServerScore), 30 * int64_t(bet));
    EXPECT_TRUE(bonus) << "the dice bonus played";
    EXPECT_TRUE(bigWin) << "the big win showed";
    for (const char* sound : {"land", "win", "boom"}) EXPECT_TRUE(sounds.contains(sound)) << sound << " played";
    leaveByHome(game, "game009-after");
}

TEST_F(MissionJourney, Page14PlaysGame012sRespinsFreeGamesAndBigWinAndLeavesByHome) {
    // The practice server holds a win, deals free games and makes a big win of every paid spin: one spin plays the
    // respin chain, the curtain, the free games, the count-up and the big win, and ends on the server's wallet.
    seedWith(79, "practice-respins = on\npractice-free-games = on\npractice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 79);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService012") << "page 14 plays machine 12";
    game.frames(20).shot(shotPath("game012-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    game.press("BtnSpin").frames(30).shot(shotPath("game012-spinning"));
    auto* controller = game.client().world().findObjectOfType<GameService012::GameService012Controller>();
    ASSERT_NE(controller, nullptr) << "machine 12's controller is in its scene";
    const auto& data = controller->data();
    bool bigWin = false;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) bigWin = bigWin || big->showing();
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 240))
        << "the spin, its chains and free games played out";
    const auto& result = data.m_ResultData;
    EXPECT_GT(result.m_iListAryIconData.size(), 1u) << "the base board respun";
    EXPECT_GE(result.m_listAryiFreeIconData.size(), size_t(GameService012::kFreeGamesLeast));
    ASSERT_TRUE(data.m_AllWinData) << "the check passed";
    EXPECT_EQ(int64_t(data.m_iServerScore), int64_t(data.m_AllWinData->AllWinScore))
        << "the client's win is the server's";
    EXPECT_GE(int64_t(data.m_iServerScore), 30 * int64_t(bet));
    EXPECT_TRUE(bigWin) << "the big win showed";
    leaveByHome(game, "game012-after");
}

// Game 013 stands on page 13: a ticket is bought, its nine spots scratched by hand (each winning number stamped on
// the table, its lines drawn), the whole card shown, the big win played, and the wallet ends on the server's.
TEST_F(MissionJourney, Page13PlaysGame013sTicketLinesAndBigWinAndLeavesByHome) {
    seedWith(73, "practice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 73);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService013") << "page 13 plays machine 13";
    game.frames(20).shot(shotPath("game013-idle"));
    auto* model = GameService013::NormalGame::Instance();
    auto* process = GameService013::GameMainProcess::Instance();
    ASSERT_TRUE(model && process);
    game.press("BtnSpin");
    ASSERT_TRUE(frameUntil(game, [&] { return process->m_bPlaying; })) << "the ticket starts after its animation";
    game.shot(shotPath("game013-ticket"));
    const std::vector<uint8_t> winning(model->m_lstWiningCode.begin(), model->m_lstWiningCode.end());
    for (int spot : {0, 6, 12, 18, 24, 4, 8, 16, 20}) {
        game.press(fmt::format("Machine/Scaled/Card/Area/ScratchBtn{:02d}", spot)).frames(3);
        if (spot == 24) game.shot(shotPath("game013-scratching"));
    }
    bool bigWin = false;
    ASSERT_TRUE(frameUntilSpinDone(game, [&] {
        if (auto* big = slot::CGameControlBigWin::m_bigWin()) bigWin = bigWin || big->showing();
        return !slot::CGameControlStructure::isPlaying();
    }));
    EXPECT_TRUE(bigWin) << "four lines pay 60 times the bet";
    // The card showed every code, the k-th dealt on the k-th spot scratched; the lines were the ticket's own.
    ASSERT_EQ(model->m_AllScratchCardCodes.size(), 25u);
    const int spots[] = {0, 6, 12, 18, 24, 4, 8, 16, 20};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(model->m_AllScratchCardCodes[spots[k]].code, model->m_UserCode[k].code);
    EXPECT_EQ(GameService013::lineCount(model->lineState), 4);
    EXPECT_EQ(std::vector<uint8_t>(model->m_lstWiningCode.begin(), model->m_lstWiningCode.end()), winning);
    leaveByHome(game, "game013-after");
}

// A ticket left after four scratches comes back at the next visit with them open, and auto play scratches only the
// five left (the server would ignore a spot sent twice and wait for ever), ending on the server's wallet.
TEST_F(MissionJourney, Page13ResumesAHalfScratchedTicketAndAutoPlayFinishesIt) {
    seedWith(73, "");
    {
        Journey game(options());
        enterStage(game, 73);
        ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService013");
        auto* process = GameService013::GameMainProcess::Instance();
        game.press("BtnSpin");
        ASSERT_TRUE(frameUntil(game, [&] { return process->m_bPlaying; }));
        for (int spot : {3, 7, 11, 15})
            game.press(fmt::format("Machine/Scaled/Card/Area/ScratchBtn{:02d}", spot)).frames(3);
        game.frames(10);
    }
    // The client signs the player in again by itself, or asks first.
    Journey game(options());
    ASSERT_TRUE(frameUntil(game, [] { return signedIn() || found("BtnLogin"); }));
    if (!signedIn()) signIn(game, "stage-73", false);
    waitForMap(game);
    openLevel(game, 73);
    play(game);
    auto* model = GameService013::NormalGame::Instance();
    auto* process = GameService013::GameMainProcess::Instance();
    ASSERT_TRUE(model && process);
    ASSERT_TRUE(model->m_bGetLastRoundData) << "the ticket came back";
    EXPECT_EQ(model->m_ScratchCount, 4);
    EXPECT_EQ(model->m_listTheRoundPressPos, (std::vector<int>{3, 7, 11, 15}));
    game.shot(shotPath("game013-resumed"));
    // Auto play takes over the ticket, as it does when the machine holds free spins: the panel's auto spin is on.
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    ASSERT_NE(core, nullptr);
    core->_bAutoSpin(true);
    ASSERT_TRUE(frameUntil(game, [&] {
        return process->m_WorkingStae == GameService013::WorkState::FINAL_VERIFY ||
               process->m_WorkingStae == GameService013::WorkState::WAITTING_ANIMATION;
    })) << "the ninth scratch brought the final result";
    EXPECT_EQ(model->m_iNumOfSentUserCodes, 9);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(model->m_AllScratchCardCodes[size_t(model->m_UserCode[k].iScratchPos)].code,
                  model->m_UserCode[k].code)
            << k;
    core->_bAutoSpin(false);
    ASSERT_TRUE(frameUntilSpinDone(game, [] { return !slot::CGameControlStructure::isPlaying(); }));
    leaveByHome(game, "game013-resumed-after");
}

TEST_F(MissionJourney, Page16EntersGame017) {
    EXPECT_EQ(enterNewestLevel(91, 0, 1), "GameService017");
}

TEST_F(MissionJourney, Page16PlaysGame017sRespinFreeGamesAndBigWinAndLeavesByHome) {
    // The practice server shows a 9, a line of 8s and seven specials on every paid spin: one spin locks and respins,
    // opens the vault for its free games, rolls each of them with the centre column held, counts up, shows the big
    // win and ends on the server's wallet.
    seedWith(91, "practice-respins = on\npractice-free-games = on\npractice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 91);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService017") << "page 16 plays machine 17";
    game.frames(20).shot(shotPath("game017-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    game.press("BtnSpin").frames(20).shot(shotPath("game017-spinning"));
    auto* controller = game.client().world().findObjectOfType<GameService017::GameService17Controller>();
    ASSERT_NE(controller, nullptr) << "machine 17's controller is in its scene";
    const auto& data = controller->data();
    bool bigWin = false, freeGames = false;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) bigWin = bigWin || big->showing();
            const auto* view = controller->view();
            if (!freeGames && view && view->sequence().freeMode()) {
                freeGames = true;
                game.shot(shotPath("game017-free"));
            }
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 400))
        << "the spin, its respin and free games played out";
    const auto& result = data.m_ResultData;
    ASSERT_FALSE(result.m_listIRespinTag.empty());
    EXPECT_EQ(result.m_listIRespinTag.front(), 1) << "the spin's board respun";
    EXPECT_GE(result.DataCount, 11) << "ten free games at least";
    EXPECT_TRUE(freeGames);
    ASSERT_TRUE(data.m_AllWinData) << "the check passed";
    EXPECT_EQ(int64_t(data.m_iServerScore), int64_t(data.m_AllWinData->AllWinScore))
        << "the client's win is the server's";
    EXPECT_GE(int64_t(data.m_iServerScore), 30 * int64_t(bet));
    EXPECT_TRUE(bigWin) << "the big win showed";
    leaveByHome(game, "game017-after");
}

TEST_F(MissionJourney, Page18EntersGame006) {
    EXPECT_EQ(enterNewestLevel(103, 0, 1), "GameService006");
}

TEST_F(MissionJourney, Page18PlaysGame006sScattersBonusLineAndBigWinAndLeavesByHome) {
    // The practice server pays the scatters, puts a bonus line (dice) on the middle row and makes a big win of the
    // top row on every paid spin: one spin plays the scatters, the bonus line, the lines' count-up, the bonus game
    // and the big win, and ends on the server's wallet.
    seedWith(103, "practice-scatters = on\npractice-bonus = 1\npractice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 103);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService006") << "page 18 plays machine 6";
    game.frames(20).shot(shotPath("game006-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    game.press("BtnSpin").frames(20).shot(shotPath("game006-spinning"));
    bool bonus = false, bigWin = false;
    int32_t shownBeforeBonus = 0;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            if (!bonus && Bonus::BonusMgr::Instance().bonusRunning()) {
                bonus = true;
                shownBeforeBonus = core->iWinMoney();
            }
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) bigWin = bigWin || big->showing();
            return bonus && !slot::CGameControlStructure::isPlaying();
        },
        60 * 240))
        << "the spin and its bonus game played out";
    EXPECT_GE(shownBeforeBonus, 30 * bet) << "the scatters and the big line counted before the bonus game";
    EXPECT_TRUE(bigWin) << "the big win showed";
    leaveByHome(game, "game006-after");
}

// Game 007 from its page of the map (page 9: machine 7, and machine 38 on its last level): the practice server fills
// every paid spin's first board with its best symbol, a row of wilds and a row of bonus symbols, so that one spin
// plays its lines, blows them away and refills from the server's blocks, calls the dice bonus, plays the free rounds
// the four wilds start, shows the big win and settles on the server's wallet; then home to the map.
class Game007Journey : public MissionJourney {
protected:
    void playCascadesBonusFreeRoundsAndBigWin(int level, const std::string& scene) {
        std::ofstream(home / "config" / "settings.ini")
            << "practice-bonus = 1\npractice-free-games = on\npractice-big-wins = on\n";
        const std::string name = "stage-" + std::to_string(level);
        seedPlayer(home, name, level, 2);
        Journey game(options());
        signIn(game, name);
        game.shot(shotPath(scene + "-map"));
        openLevel(game, level);
        game.shot(shotPath(scene + "-dialog"));
        play(game);
        ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), scene);
        game.frames(20).shot(shotPath(scene + "-idle"));
        auto* core = slot::CGameControlStructure::_gamecontrolstructure();
        const int32_t bet = core->_iBetMoney();
        auto* controller = game.client().world().findObjectOfType<GameService007::GameService007Controller>();
        ASSERT_NE(controller, nullptr) << "the machine's controller is in its scene";
        game.press("BtnSpin").frames(20).shot(shotPath(scene + "-falling"));
        bool bonus = false, bigWin = false, freeRounds = false, refilled = false;
        int64_t win = 0;
        ASSERT_TRUE(frameUntil(
            game,
            [&] {
                win = std::max<int64_t>(win, core->iWinMoney());
                refilled = refilled || !controller->gameData().m_iExtraResult.empty();
                bonus = bonus || Bonus::BonusMgr::Instance().bonusRunning();
                if (!freeRounds && controller->freeGame()) {
                    freeRounds = true;
                    game.frames(30).shot(shotPath(scene + "-free-round"));
                }
                if (auto* big = slot::CGameControlBigWin::m_bigWin()) {
                    if (big->showing() && !bigWin) game.frames(40).shot(shotPath(scene + "-big-win"));
                    bigWin = bigWin || big->showing();
                }
                return !slot::CGameControlStructure::isPlaying();
            },
            60 * 400))
            << "the spin, its cascades, bonus and free rounds played out";
        EXPECT_TRUE(refilled) << "the lines were blown away and refilled from the server's blocks";
        EXPECT_TRUE(bonus) << "the bonus symbols called the dice bonus";
        EXPECT_TRUE(freeRounds) << "the four wilds started the free rounds";
        EXPECT_TRUE(bigWin) << "the big win showed";
        EXPECT_GE(win, 30 * int64_t(bet)) << "the panel counted the spin's win up";
        EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), core->scoreCorrection()._iServerFinalMoney());
        game.shot(shotPath(scene + "-after"));

        game.waitFor("upBar/BtnHome").frames(10).press("upBar/BtnHome");
        waitForMap(game);
        EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "preLobby");
        EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
    }
};

TEST_F(Game007Journey, Page9PlaysGame007sCascadesBonusFreeRoundsAndBigWinAndLeavesByHome) {
    playCascadesBonusFreeRoundsAndBigWin(49, "GameService007");
}

TEST_F(Game007Journey, Page9PlaysMachine38sCascadesBonusFreeRoundsAndBigWinAndLeavesByHome) {
    playCascadesBonusFreeRoundsAndBigWin(54, "GameService038");
}

// Machine 23 from its page of the map (page 10): the practice server makes its paid spin a big win with the wheel
// bonus and free games, so that one spin shows the giant wild over three reels, its lines, the bonus symbols' square,
// the wheel bonus (its first punch pressed, the others by automatic play), the free games' boards and the big win; it
// ends on the server's wallet, and home leads back to the map.
TEST_F(MissionJourney, Page10PlaysGame023sGiantsWheelBonusFreeGamesAndBigWinAndLeavesByHome) {
    std::ofstream(home / "config" / "settings.ini")
        << "practice-wheel-bonus = on\npractice-free-games = on\npractice-big-wins = on\n";
    seedPlayer(home, "stage-55", 55, 2);
    Journey game(options());
    signIn(game, "stage-55");
    game.shot(shotPath("game023-map"));
    openLevel(game, 55);
    play(game);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService023") << "page 10 plays machine 23";
    game.frames(20).shot(shotPath("game023-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    game.press("BtnSpin").frames(20).shot(shotPath("game023-spinning"));
    auto* controller = game.client().world().findObjectOfType<GameService023::GameServiceController>();
    ASSERT_NE(controller, nullptr) << "machine 23's controller is in its scene";
    const auto& data = controller->data();
    ASSERT_TRUE(frameUntil(
        game, [&] { return controller->bonus() != nullptr; }, 60 * 60))
        << "the wheel bonus after board 0's wins";
    game.waitFor("Shake/Start", 60).frames(10).shot(shotPath("game023-bonus"));
    game.press("Shake/Start").frames(45).shot(shotPath("game023-punch"));
    bool bigWin = false;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) {
                if (big->showing() && !bigWin) game.frames(40).shot(shotPath("game023-big-win"));
                bigWin = bigWin || big->showing();
            }
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 300))
        << "the bonus, the free games and the big win played out";
    const auto& result = data.m_ResultData;
    EXPECT_GE(result.m_iListAryIconData.size(), 6u) << "board 0 and at least five free games";
    ASSERT_TRUE(result.m_btBonusData) << "the wheel's rounds";
    ASSERT_TRUE(data.m_AllWinData) << "the check passed";
    EXPECT_EQ(int64_t(data.m_iServerScore), int64_t(data.m_AllWinData->AllWinScore))
        << "the client's line win is the server's";
    EXPECT_GE(int64_t(data.m_iServerScore), 30 * int64_t(bet));
    EXPECT_TRUE(bigWin) << "the big win showed";
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), core->scoreCorrection()._iServerFinalMoney());
    EXPECT_EQ(core->scoreCorrection()._iGamePlayCount(), 1);
    game.shot(shotPath("game023-after"));

    game.waitFor("upBar/BtnHome").frames(10).press("upBar/BtnHome");
    waitForMap(game);
    EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "preLobby");
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

// Game 033 from its page of the map (page 12: machine 33, and machine 88 on its second half): the practice server
// respins every paid spin's middle reel into a wild and fills the meter with its bull, so that one spin plays the
// respin, the collected bull, the intro and the free spins, and ends on the server's wallet; then home to the map.
class Game033Journey : public MissionJourney {
protected:
    void playRespinBullMeterAndFreeSpins(int level, const std::string& scene) {
        std::ofstream(home / "config" / "settings.ini") << "practice-respins = on\npractice-free-games = on\n";
        const std::string name = "stage-" + std::to_string(level);
        seedPlayer(home, name, level, 2);
        Journey game(options());
        signIn(game, name);
        openLevel(game, level);
        play(game);
        ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), scene);
        game.frames(20).shot(shotPath(scene + "-idle"));
        auto* core = slot::CGameControlStructure::_gamecontrolstructure();
        game.press("BtnSpin").frames(20).shot(shotPath(scene + "-spinning"));
        auto* controller = game.client().world().findObjectOfType<GameService033::GameServiceController>();
        ASSERT_NE(controller, nullptr) << "the machine's controller is in its scene";
        const auto& data = controller->data();
        bool freeSpinning = false;
        ASSERT_TRUE(frameUntil(
            game,
            [&] {
                if (!freeSpinning && controller->view() && controller->view()->sequence().freeGaming()) {
                    freeSpinning = true;
                    game.shot(shotPath(scene + "-free-spin"));
                }
                return !slot::CGameControlStructure::isPlaying();
            },
            60 * 240))
            << "the spin, its respin and free spins played out";
        const auto& result = data.m_ResultData;
        ASSERT_TRUE(data.m_AllWinData) << "the check passed";
        ASSERT_GE(result.m_iListAryIconData.size(), size_t(1 + server::games::Dealer033::kFreeSpinsLeast));
        EXPECT_EQ(result.m_iListAryIconData[0][1], GameService033::kBull);
        EXPECT_EQ(result.m_iListAryIconData[0][2], GameService033::kWild) << "board 0 respun";
        EXPECT_TRUE(freeSpinning) << "the free spins showed";
        EXPECT_EQ(int64_t(data.m_iServerScore), int64_t(data.m_AllWinData->AllWinScore))
            << "the client's win is the server's";
        EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), core->scoreCorrection()._iServerFinalMoney());
        game.shot(shotPath(scene + "-after"));

        game.waitFor("upBar/BtnHome").frames(10).press("upBar/BtnHome");
        waitForMap(game);
        EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "preLobby");
        EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
    }
};

TEST_F(Game033Journey, Page12PlaysGame033sRespinBullMeterAndFreeSpinsAndLeavesByHome) {
    playRespinBullMeterAndFreeSpins(67, "GameService033");
}

TEST_F(Game033Journey, Page12PlaysMachine88sRespinBullMeterAndFreeSpinsAndLeavesByHome) {
    playRespinBullMeterAndFreeSpins(70, "GameService088");
}

TEST_F(MissionJourney, Stage108PlaysTheLastLevelAtItsThreeStarTier) {
    enterNewestLevel(108, 2, 3);
}

TEST_F(MissionJourney, Stage1PassesItsMissionAndComesBackToAnUnlockedLevel) {
    seedPlayer(home, "stage-one", 1, 0);
    Journey game(options());
    signIn(game, "stage-one");
    EXPECT_EQ(MapInfoMgr::Instance()->iMaxLevel(), 1);
    openLevel(game, 1);
    EXPECT_EQ(MapInfoMgr::iCurrentEnterStar(), 0);
    EXPECT_FALSE(dialogPart("Tabs/Back/Tab1") &&
                 dialogPart("Tabs/Back/Tab1")->getComponent<engine::Toggle>()->interactable());
    play(game);
    // The server counts the goals; put them one spin short of the pass.
    const int64_t player = std::stoll(core::CPlayerMgr::instance()._sID());
    setServerValue(home, player, "map.work.0", "19");
    setServerValue(home, player, "map.work.1", "1000");
    game.press("BtnSpin");
    ASSERT_TRUE(frameUntil(game, [] { return MapInfoMgr::Instance()->GetStars(1) == 1; }, 9000)) << "level 1 passed";
    ASSERT_TRUE(frameUntil(game, [] { return LobbyMap::CGameMissionInfo::_instance()._iGamePassLevel() == 2; }))
        << "the stage rose inside the game";
    // The pass's reward box opens; Collect flies its coins into the toolbar.
    game.waitFor("Body/Window/BtnCollect", 120).frames(30).shot(shotPath("reward-box"));
    game.press("Body/Window/BtnCollect").frames(12).shot(shotPath("reward-collect"));
    // The machine goes on to level 2's mission (the consent and game message 12).
    ASSERT_TRUE(frameUntilSpinDone(game, [] { return LobbyMap::CGameMissionInfo::_instance()._iCurrentLevel() == 2; }));
    game.frames(60).shot(shotPath("next-mission"));

    // Back to the map, as the machine's way home does: its service goes, and the lobby loads.
    ASSERT_TRUE(frameUntilSpinDone(game, [] { return !slot::CGameControlStructure::isPlaying(); }));
    flow::MyMainController::_myMainController()->removeService(kGame003);
    waitForMap(game);
    // The new-level banner, then the unlock over level 2's button.
    ASSERT_TRUE(frameUntil(game, [] {
        engine::World* world = engine::World::current();
        return world && world->find("Show/Banner/Plate");
    })) << "the new-level dialog";
    game.frames(15).shot(shotPath("new-level"));
    ASSERT_TRUE(frameUntil(
        game,
        [] {
            engine::World* world = engine::World::current();
            return world && world->find("BtnAnimation/UnlockAnimation(Clone)/Unlock");
        },
        600))
        << "the unlock over the new level";
    game.frames(12).shot(shotPath("unlock"));
    ASSERT_TRUE(frameUntil(game, [] { return ui::DialogMgr::DoesCloseAllDialogs(); }, 600));
    game.frames(10).shot(shotPath("unlocked"));
    EXPECT_EQ(MapInfoMgr::Instance()->iMaxLevel(), 2);
    EXPECT_EQ(MapInfoMgr::Instance()->GetStars(1), 1);
    EXPECT_EQ(MapInfoMgr::Instance()->GetLevelData(2)->_eState(), LobbyMap::ELevelState::SELECTED);
    openLevel(game, 2);
    EXPECT_EQ(words("Title/Level"), "l2");
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(MissionJourney, Stage6PassesItsMissionAndTheMapRollsToTheNextPage) {
    const int64_t player = seedPlayer(home, "stage-six", 6, 1);
    Journey game(options());
    signIn(game, "stage-six");
    EXPECT_EQ(LobbyMap::SectorController::_Instance()->_iCurrentMapIndex(), 0);
    openLevel(game, 6);
    play(game);
    setServerValue(home, player, "map.work.0", std::to_string(6 * 5 + 15 - 1));
    setServerValue(home, player, "map.work.1", std::to_string(6 * 500 + 500));
    game.press("BtnSpin");
    ASSERT_TRUE(frameUntil(
        game, [] { return LobbyMap::CGameMissionInfo::_instance()._iGamePassLevel() == 7; }, 9000))
        << "level 6 passed and the stage rose to the next page's first level";
    game.waitFor("Body/Window/BtnCollect", 120).frames(30).press("Body/Window/BtnCollect");
    // The next level lies on another page: the machine announces it (its new-machine notice), whose button leaves
    // the machine for the map.
    ASSERT_TRUE(frameUntilSpinDone(game, [] { return found("preunlockmachine/Window/BtnOk"); }));
    game.waitFor("preunlockmachine/Window/BtnOk", 30).frames(20).shot(shotPath("new-machine"));
    game.press("preunlockmachine/Window/BtnOk");
    waitForMap(game);
    // Level 7's button is on the next page: the stage rises at once and the wheel rolls there.
    ASSERT_TRUE(frameUntil(game, [] { return MapInfoMgr::Instance()->iMaxLevel() == 7; }, 900));
    ASSERT_TRUE(frameUntil(
        game, [] { return LobbyMap::SectorController::_Instance()->IsRolling(); }, 300))
        << "the roll to the new page";
    game.frames(10).shot(shotPath("roll"));
    ASSERT_TRUE(frameUntil(
        game,
        [] {
            auto* wheel = LobbyMap::SectorController::_Instance();
            return !wheel->IsRolling() && wheel->_iCurrentMapIndex() == 1;
        },
        900));
    // Level 7 is the new page's flag level: its flag opens over its lock, and the button then shows its flag look.
    const auto seven = [](const char* part) {
        engine::Transform* button = LobbyMap::LevelBtnMgr::_Instance().GetBtnRectTransform(7);
        engine::Object* found = button ? button->object().findChild(part) : nullptr;
        return found && found->activeInHierarchy();
    };
    ASSERT_TRUE(frameUntil(game, [&] { return seven("FlagOpening"); }, 600)) << "the flag's opening";
    game.frames(14).shot(shotPath("flag-opening"));
    ASSERT_TRUE(frameUntil(game, [&] { return !seven("FlagOpening"); }, 300)) << "the opening ends";
    EXPECT_TRUE(seven("Flag/Stand"));
    EXPECT_FALSE(seven("FlagLock"));
    ASSERT_TRUE(frameUntil(game, [] { return ui::DialogMgr::DoesCloseAllDialogs(); }, 600));
    game.frames(30).shot(shotPath("rolled"));
    EXPECT_FALSE(MapInfoMgr::Instance()->m_bOpenNewMapAnimation);
    EXPECT_EQ(MapInfoMgr::Instance()->GetLevelData(7)->_eState(), LobbyMap::ELevelState::SELECTED);
    openLevel(game, 7);
    EXPECT_EQ(words("Title/Level"), "l7");
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(MissionJourney, ALogoutLeavesNothingOfThePlayerForTheNext) {
    seedPlayer(home, "first-player", 14, 3);
    seedPlayer(home, "second-player", 7, 0);
    Journey game(options());
    signIn(game, "first-player");
    EXPECT_EQ(MapInfoMgr::Instance()->iMaxLevel(), 14);
    openLevel(game, 14);
    game.press("EnterDialog/Window/BtnClose").frames(20);
    const std::string first = core::CPlayerMgr::instance()._sID();
    ASSERT_FALSE(LobbyMap::FriendLevelData::Instance().levels().empty());
    ASSERT_NE(LobbyMap::CGameMissionInfo::_instance().getLevelMissionInfo(14, 0), nullptr);

    // The settings' log out: its question, then OK.
    flow::CGameProcess::_instance().onClickLogout();
    game.waitFor("BtnOk", 10).frames(15).press("BtnOk");
    ASSERT_TRUE(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.frames(10);
    EXPECT_TRUE(LobbyMap::FriendLevelData::Instance().levels().empty()) << "the first player's friends went";
    EXPECT_EQ(LobbyMap::GameUnitManager::_Instance()._CurrentGameUnit(), nullptr);
    EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance().getLevelMissionInfo(14, 0), nullptr);

    signIn(game, "second-player", false);
    EXPECT_NE(core::CPlayerMgr::instance()._sID(), first);
    EXPECT_EQ(MapInfoMgr::Instance()->iMaxLevel(), 7);
    EXPECT_EQ(LobbyMap::SectorController::_Instance()->_iCurrentMapIndex(), 1);
    EXPECT_EQ(MapInfoMgr::Instance()->GetStars(1), 0) << "the first player's stars are not the second's";
    EXPECT_EQ(MapInfoMgr::Instance()->GetLevelData(8)->_eState(), LobbyMap::ELevelState::LOCK);
    openLevel(game, 7);
    EXPECT_EQ(words("Title/Level"), "l7");
    EXPECT_EQ(MapInfoMgr::iCurrentEnterStar(), 0);
    game.shot(shotPath("second-player"));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

}  // namespace

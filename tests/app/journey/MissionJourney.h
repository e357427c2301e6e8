// The map journeys' fixture: a fresh home with its own practice server, players seeded at a stage of the map, the
// sign-in, a level's enter dialog, a machine entered from it and left by home. A game's own journey, beside its
// tests in tests/games/NNN/journey/, plays its features with it; the journey program takes those files in too.
#pragma once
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
#include "server/lobby/PlayerData.h"
#include "server/store/Players.h"
#include "server/store/Store.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/show/CGameControlBigWin.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/SoundPlayer.h"

namespace missionjourney {

using app::Journey;
using app::signedIn;
using LobbyMap::MapInfoMgr;
namespace fs = std::filesystem;

constexpr const char* kPassword = "secret-pass";
constexpr int kGame003 = 25003;

/// The names of the sounds the sound players hold (each keeps its last sound), without their bundle.
inline std::set<std::string> soundsPlayed() {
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
inline std::vector<std::pair<int, int>> drawnOrders(engine::World& world, const char* path) {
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
inline ::testing::AssertionResult drawnOver(engine::World& world, const char* over, const char* under) {
    const auto top = drawnOrders(world, over), bottom = drawnOrders(world, under);
    if (top.empty()) return ::testing::AssertionFailure() << over << " is not shown";
    if (bottom.empty()) return ::testing::AssertionFailure() << under << " is not shown";
    if (top.front() > bottom.back()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << over << " sorts from " << top.front().second << ", under " << under << "'s "
                                         << bottom.back().second;
}

/// The scene of the machine a stage plays.
inline std::string sceneOfStage(int stage) {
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

inline std::string shotPath(const std::string& name) {
    return testing::TempDir() + "mission-" + name + ".png";
}

inline fs::path database(const fs::path& home) {
    return home / "data" / "server" / server::store::Store::kFileName;
}

/// A maker account whose player stands at `stage` with `stars` on each level below it, as the practice server keeps
/// them (the levels' named values and the star number of the map of level stage - 1).
inline int64_t seedPlayer(const fs::path& home, const std::string& name, int stage, int stars) {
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

inline void setServerValue(const fs::path& home, int64_t player, const std::string& key, const std::string& value) {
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
    /// The player of `stage` (seeded by `seedWith`) plays its newest level, whose machine is `scene`: the machine at
    /// rest, shot as "SCENE-idle".
    void enterMachine(Journey& game, int stage, const std::string& scene) {
        enterStage(game, stage);
        ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), scene);
        game.frames(20).shot(shotPath(scene + "-idle"));
    }
    /// What the frames of a spin in `scene` showed, looked at on each: the panel's highest win, a bonus game, and
    /// the big win (shot once it has grown, as "SCENE-big-win").
    struct SpinSeen {
        void look(Journey& game, const std::string& scene) {
            win = std::max<int64_t>(win, slot::CGameControlStructure::_gamecontrolstructure()->iWinMoney());
            bonus = bonus || Bonus::BonusMgr::Instance().bonusRunning();
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) {
                if (big->showing() && !bigWin) game.frames(40).shot(shotPath(scene + "-big-win"));
                bigWin = bigWin || big->showing();
            }
        }
        int64_t win = 0;
        bool bonus = false;
        bool bigWin = false;
    };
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

/// A machine that a level of the map enters: the newest level of a player seeded there, the scene it opens, and the
/// case's name.
struct LevelEntry {
    int stage;
    const char* scene;
    const char* name;
};
/// Each game instantiates it with its machines' levels, beside its own journeys.
class MachineOnTheMap : public MissionJourney, public ::testing::WithParamInterface<LevelEntry> {};
inline std::string entryName(const ::testing::TestParamInfo<LevelEntry>& info) {
    return info.param.name;
}

}  // namespace missionjourney

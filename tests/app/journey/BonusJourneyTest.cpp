// A bonus won in game 003 against the practice server (its practice-bonus setting deals the type on every spin):
// the cutscene, the mini-game playing itself, the record and the way back to the machine on the server's wallet;
// and a connection lost in the middle of a mini-game, which leaves nothing of it behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/Journey.h"
#include "bonus/BonusMgr.h"
#include "bonus/BonusSelector.h"
#include "bonus/common/BonusCamera.h"
#include "core/player/CPlayerMgr.h"
#include "engine/app/App.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "login/scene/CLoginMainProcess.h"
#include "slot/core/CGameControlStructure.h"
#include "testkit/TempDir.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/SoundPlayer.h"

namespace {

using app::Journey;
using Bonus::BonusMgr;
using slot::CGameControlStructure;

/// Frames until `done`, for `limit` frames of game time and at least as long of wall time (the server and the
/// downloads keep the wall clock's pace).
template <class F>
bool frameUntil(Journey& game, F done, int limit = 6000) {
    return game.until(done, limit / 30.0);
}

std::string shotPath(const std::string& name) {
    return testing::TempDir() + "bonus-" + name + ".png";
}

using app::signedIn;

/// Settings that enter game 003 straight after the login, its server dealing `bonusType`.
void writeSettings(const testkit::TempDir& home, int bonusType) {
    std::filesystem::create_directories(home / "config");
    std::ofstream(home / "config" / "settings.ini") << "start-game = 3\npractice-bonus = " << bonusType << "\n";
}

void enterMachine(Journey& game) {
    ASSERT_TRUE(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
    game.waitFor("BtnAccept").frames(12).press("BtnAccept");
    ASSERT_TRUE(frameUntil(game, signedIn));
    game.waitFor("BtnSpin", 60);
    ASSERT_TRUE(frameUntil(game, [] { return flow::GameNetworkMgr::revLoginData(); }));
    ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));
}

Bonus::BonusSelector* selector() {
    engine::Object* o = BonusMgr::Instance().m_goGameSelector();
    return o ? o->getComponent<Bonus::BonusSelector>() : nullptr;
}

std::string reports(const std::filesystem::path& home) {
    std::ifstream in(home / "data" / "server" / "reports.log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(BonusJourney, ADiceBonusPlaysItselfAndReturnsToTheMachineOnTheServersWallet) {
    const testkit::TempDir home;
    writeSettings(home, 1);
    Journey::Options options;
    options.client.home = home.path();
    Journey game(options);
    enterMachine(game);
    game.press("BtnSpin");
    ASSERT_TRUE(frameUntil(game, [] { return BonusMgr::Instance().bonusRunning(); })) << "the bonus starts";
    ASSERT_TRUE(frameUntil(game, [] { return selector() && selector()->cutscene()->m_bIsPlaying(); }));
    game.frames(30).shot(shotPath("cutscene"));
    ASSERT_TRUE(frameUntil(game, [] { return selector() && selector()->m_goBonusGame(); })) << "the dice game";
    EXPECT_FALSE(CGameControlStructure::_gamecontrolstructure()->object().activeInHierarchy())
        << "the machine's panel is hidden while the mini-game runs";
    EXPECT_EQ(Bonus::AmbientLight::current().mode, Bonus::AmbientLight::Mode::Flat);
    game.frames(10).shot(shotPath("dice"));
    const int32_t linesWon = CGameControlStructure::_gamecontrolstructure()->iWinMoney();
    ASSERT_TRUE(frameUntil(game, [] { return !BonusMgr::Instance().bonusRunning(); })) << "it plays itself to its end";
    game.frames(30);
    EXPECT_EQ(CGameControlStructure::_gamecontrolstructure()->iWinMoney(),
              linesWon + BonusMgr::Instance().m_iServerScore())
        << "the bonus win stands on the win counter a moment before it is counted in";
    EXPECT_EQ(Bonus::AmbientLight::current().mode, Bonus::AmbientLight::Mode::Skybox) << "the light is back";
    EXPECT_TRUE(CGameControlStructure::_gamecontrolstructure()->object().activeInHierarchy());
    ASSERT_TRUE(frameUntil(game, [] { return !CGameControlStructure::isPlaying(); }));
    auto* core = CGameControlStructure::_gamecontrolstructure();
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), core->scoreCorrection()._iServerFinalMoney());
    game.shot(shotPath("back"));

    // A second bonus in the same scene uses the selector it kept.
    engine::Object* kept = BonusMgr::Instance().m_goGameSelector();
    game.press("BtnSpin");
    ASSERT_TRUE(frameUntil(game, [] { return BonusMgr::Instance().bonusRunning(); }));
    EXPECT_EQ(BonusMgr::Instance().m_goGameSelector(), kept);
    ASSERT_TRUE(frameUntil(game, [] { return !BonusMgr::Instance().bonusRunning(); }));
    ASSERT_TRUE(frameUntil(game, [] { return !CGameControlStructure::isPlaying(); }));
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), core->scoreCorrection()._iServerFinalMoney());
    EXPECT_EQ(reports(home.path()), "") << "no game reported a score other than the server's";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

// The mini-game is readied while the cutscene plays over the reels: its pages go up ahead, a frame's share at a time,
// so that the frame that first shows it sends up only what it makes by code (the penguin game's repeating ice) and
// its letters, and decodes no page again for what reads their pixels as it starts.
TEST(BonusJourney, TheMiniGamesPicturesAreUpBeforeItShows) {
    const testkit::TempDir home;
    writeSettings(home, 4);
    Journey::Options options;
    options.client.home = home.path();
    Journey game(options);
    enterMachine(game);
    engine::App& client = game.client();
    size_t mostAtDraw = 0;  // picture bytes a frame sent up at its draw, from the spin to the game's first frame
    std::optional<engine::gfx::FrameStats> first;
    game.driver().setSteppedFrame([&] {
        client.frame(true);
        const engine::gfx::FrameStats& stats = client.window().renderer().stats();
        mostAtDraw = std::max(mostAtDraw, stats.bytesAtDraw);
        if (!first && selector() && selector()->m_goBonusGame()) first = stats;
    });
    game.frames(5);  // the machine drawn, its pictures up
    mostAtDraw = 0;
    game.press("BtnSpin");
    ASSERT_TRUE(frameUntil(game, [&] { return first.has_value(); })) << "the penguin game";
    game.driver().setSteppedFrame({});
    EXPECT_EQ(first->picturesMade, 0) << "no page decoded again on the engine thread";
    EXPECT_LT(mostAtDraw, size_t{1} << 20) << "no page went up at its draw";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST(BonusJourney, ALostConnectionInACardGameLeavesNothingBehind) {
    const testkit::TempDir home;
    writeSettings(home, 3);
    Journey::Options options;
    options.client.home = home.path();
    options.steppedTransport = true;  // The silent line's time-outs pass in frames.
    Journey game(options);
    enterMachine(game);
    game.press("BtnSpin");
    ASSERT_TRUE(frameUntil(game, [] { return selector() && selector()->m_goBonusGame(); })) << "the card game";
    game.frames(60);
    game.transportFollowsFrames(true);
    game.server()->kill();
    ASSERT_TRUE(frameUntil(
        game, [] { return flow::CLoadSceneProcess::_sCurrentSence() == "preLogin"; }, 20000))
        << "back to the login scene";
    game.transportFollowsFrames(false);
    game.frames(30);
    EXPECT_EQ(BonusMgr::Instance().m_goGameSelector(), nullptr) << "the selector went with the slot scene";
    for (const auto& player : ui::SoundPlayer::pool(ui::SoundPlayer::SoundType::Sound)) {
        const auto clip = player ? player->clip() : nullptr;
        EXPECT_FALSE(player && player->isPlaying() && clip && clip->name().starts_with("ng"))
            << "the card game's sound " << clip->name() << " plays on";
    }
    EXPECT_EQ(Bonus::AmbientLight::current().mode, Bonus::AmbientLight::Mode::Skybox);
}

// The penguin slide played from its packed template on a stepped world: by itself from a packet to the server's
// win, by hand through its stop button, under the help panel, and cut off in the middle.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include "bonus/04/CPenguinGame.h"
#include "bonus/04/rules/PenguinData.h"
#include "bonus/BonusTypes.h"
#include "core/CoreTypes.h"
#include "core/registry/CGameMgr.h"
#include "core/report/ErrorLogReport.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/settings/Preferences.h"
#include "engine/anim/AnimTypes.h"
#include "engine/app/AppTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/fx/FxTypes.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/sound/SoundTypes.h"

using namespace BonusGame04;

namespace {

// Steps the helpers count as one second, so 3 * kFps frames stand for 3 s of play.
constexpr int kFps = 30;

// Holds a fresh world, camera and template for each test. The game reports back through ended and
// record, which the stepping helpers and assertions read.
class PenguinGame : public ::testing::Test {
protected:
    // Registration comes before SetUp loads a template. PlaysItself inherits this function and is
    // a suite of its own, so a full run goes through the registrations more than once.
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerAudioTypes();
        engine::registerUiTypes();
        engine::registerAnimTypes();
        engine::registerFxTypes();
        engine::registerAppTypes();
        core::registerCoreTypes();
        ui::registerWidgetTypes();
        ui::registerSoundTypes();
        Bonus::registerBonusTypes();
    }
    void SetUp() override {
        // Preferences move to a file of this process before any setting is written, so the help
        // switch below does not touch the default store.
        core::Preferences::reopen(prefs);
        core::CGameMgr::_instacne()._sysSettingMgr().bShowBonusHelp(false);
        const char* packed = std::getenv("MARLOWEN_PACKED");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests may use the
        // template without checking it again.
        ASSERT_NE(packed, nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
        auto assets = engine::BundleAssets::create();
        for (const char* name : {"kit", "prebonus04"}) {
            auto opened = engine::Bundle::openFile(name, std::filesystem::path(packed) / "host" / "Android" / name);
            ASSERT_TRUE(opened.bundle) << name << ": " << opened.error;
            assets->add(opened.bundle);
        }
        // The fixture shares ownership of the assets, keeping them alive beyond SetUp.
        m_assets = assets;
        m_template = assets->templateOf("prebonus04");
        ASSERT_TRUE(m_template);
        camera = &world.createObject("Main Camera").addComponent<engine::Camera>();
        // A reporter that keeps what it is handed: switched off, it queues and sends nothing.
        engine::Object& reporter = world.createObject("ErrorLogReport");
        reports = &reporter.addComponent<core::ErrorLogReport>();
        reporter.setActive(false);
    }
    void TearDown() override {
        // The store goes back to its default before the temporary file is removed.
        core::Preferences::reopen();
        std::filesystem::remove(prefs);
    }

    /// Makes the game as the host does: camera, end callback, packet, all in one step.
    CPenguinGame& start(const std::vector<uint8_t>& packet) {
        engine::Object& root = world.instantiate(*m_template);
        auto* game = root.getComponent<CPenguinGame>();
        game->SetCanvasCamera(camera);
        // The callback writes into the fixture, so a game must not call it after the fixture is
        // gone.
        game->Init(Bonus::BonusGameInstance::BonusEndCallBack([this](int32_t score, std::string record) {
            ended = score;
            this->record = std::move(record);
        }));
        game->InitialGameData(base::ByteArray(packet));
        return *game;
    }
    /// Steps until the game has ended or `seconds` have passed; the seconds it took.
    float runToEnd(float seconds) {
        // The check comes before the step, so a game that has already ended costs no step. An end
        // reached in the very last step returns the full time, just like a timeout; callers must
        // look at ended to tell them apart.
        for (int i = 0; i < int(seconds * kFps); ++i) {
            if (ended) return float(i) / kFps;
            world.step(false);
        }
        return seconds;
    }
    void frames(int n) {
        // Stops early once the game has ended, so fewer than n steps may run.
        for (int i = 0; i < n && !ended; ++i) world.step(false);
    }
    engine::Button& stopButton(CPenguinGame& game) {
        // The path must exist in the template, as neither lookup is checked for null.
        return *game.object().findChild("UiCanvas/BtnStopMeter")->getComponent<engine::Button>();
    }
    /// Steps until the stop button takes clicks; false when it never does within `seconds`.
    bool untilStopButtonOn(CPenguinGame& game, float seconds) {
        // Returns before stepping again once the button is on, so the waits that tests count
        // afterwards start from that state.
        for (int i = 0; i < int(seconds * kFps); ++i) {
            if (stopButton(game).interactable()) return true;
            world.step(false);
        }
        return false;
    }

    // The process id keeps test programs running side by side off the same file.
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / ("marlowen-penguin-" + std::to_string(::getpid()));
    engine::World world;
    std::shared_ptr<engine::BundleAssets> m_assets;
    std::shared_ptr<const engine::Template> m_template;
    // Both pointers refer to components held by the world; the fixture does not delete them.
    engine::Camera* camera = nullptr;
    core::ErrorLogReport* reports = nullptr;
    std::optional<int32_t> ended;
    // Starts as a word the game is not expected to send, so the check for an empty record also
    // proves that the callback stored one.
    std::string record = "unset";
};

// One packet with the score its odds must give and the number of error reports it must leave
// waiting.
struct Played {
    const char* what;
    std::vector<uint8_t> packet;
    int32_t score;
    size_t reports;  // odds no table holds
};

class PlaysItself : public PenguinGame, public ::testing::WithParamInterface<Played> {};

std::vector<uint8_t> cut(std::vector<uint8_t> packet, size_t length) {
    // Also lengthens: a length beyond the packet would append zeros.
    packet.resize(length);
    return packet;
}

}  // namespace

TEST_P(PlaysItself, EndsOnTheScoreOfItsOddsWithTheCameraGivenBack) {
    const Played& c = GetParam();
    CPenguinGame& game = start(c.packet);
    EXPECT_EQ(camera->projection(), engine::gfx::Projection::Perspective) << "the lane is seen in perspective";
    const float took = runToEnd(150);
    ASSERT_TRUE(ended) << c.what << ": still playing after " << took << " s";
    // A lower bound catches a game that reaches the right score by skipping its slides.
    EXPECT_GT(took, 40) << c.what << ": three slides with their banners, counts and waits take their time";
    EXPECT_EQ(*ended, c.score) << c.what;
    EXPECT_EQ(record, "") << c.what;
    // The reporter is inactive, so what was reported is still queued and can be counted.
    EXPECT_EQ(reports->sender().waiting(), c.reports) << c.what;
    EXPECT_EQ(camera->projection(), engine::gfx::Projection::Orthographic) << c.what;
    EXPECT_TRUE(game.object().findChild("UiCanvas/BtnSkipWait")->activeSelf() == false) << c.what;
}

// Scores are bet times the odds played: 80 * (15 + 30) is 3600. With {2, 0, 100} the 2 is played
// as 1 and the 100 as 10, giving 10 + 100 although the packet states 90, so the odds decide and
// not the stated win. The two-byte packet has no bet, hence 0.
INSTANTIATE_TEST_SUITE_P(
    Packets, PlaysItself,
    ::testing::Values(Played{"a level-up between two wins", writePacket(80, 3600, {15, 0, 30}), 3600, 0},
                      Played{"two level-ups to the top odds", writePacket(100, 25000, {0, 0, 250}), 25000, 0},
                      Played{"odds no table holds", writePacket(10, 90, {2, 3, 5}), 90, 1},
                      Played{"two odds no table holds", writePacket(10, 90, {2, 0, 100}), 10 + 100, 2},
                      Played{"three zeros", writePacket(10, 450, {0, 0, 0}), 450, 1},
                      Played{"a packet cut after its head", cut(writePacket(10, 450, {0, 0, 0}), 10), 450, 1},
                      Played{"a packet of two bytes", {19, 4}, 0, 1}));

TEST_F(PenguinGame, TwoHundredSeededSlidesEachEndOnTheServersWinWithoutAReport) {
    // A fixed seed repeats the same packets on each run, so a failing index can be replayed.
    std::mt19937_64 random(2026);
    for (int i = 0; i < 200; ++i) {
        const int32_t bet = 20 + 10 * i;
        const std::array<int, 3> odds = drawSlides(random);
        const int32_t win = scoreOf(bet, odds);
        // Without this the previous game's result would end runToEnd at once and be compared with
        // the new win.
        ended.reset();
        CPenguinGame& game = start(writePacket(bet, win, odds));
        runToEnd(150);
        ASSERT_TRUE(ended) << "packet " << i;
        EXPECT_EQ(*ended, win) << "packet " << i;
        // The games share one world and camera, so the finished one goes before the next is made.
        world.destroyImmediate(game.object());
    }
    EXPECT_EQ(reports->sender().waiting(), 0u);
}

TEST_F(PenguinGame, APressAtSixTenthsRunsThreeLapsAtTheThirdSpeed) {
    // The stated win is 3 slides * odds 7 * bet 50, or 1050, in line with the odds sent.
    CPenguinGame& game = start(writePacket(50, 3 * 7 * 50, {7, 7, 7}));
    ASSERT_TRUE(untilStopButtonOn(game, 20));
    frames(3 * kFps);  // The meter rises from 0 to 0.999 in 5 s: 0.6 after 3 s.
    stopButton(game).click();
    auto* view = game.object().getComponent<CPenguinView>();
    // Levels count from 0, so 2 is the third speed.
    EXPECT_EQ(view->powerLevel(), 2);
    EXPECT_EQ(view->lapsOf(view->powerLevel()), 3);
    EXPECT_FALSE(view->autoMode());
    EXPECT_FALSE(stopButton(game).interactable()) << "one press a slide";
    // Gives the penguin two seconds to get up to speed; the label is read four seconds later,
    // after the laps.
    frames(2 * kFps);
    EXPECT_FLOAT_EQ(game.object().findChild("GameCanvas/Penguin")->getComponent<CPenguin>()->runningSpeed(), 1.66f);
    frames(4 * kFps);
    EXPECT_EQ(game.object().findChild("GameCanvas/Lane")->getComponent<CInfoRunAni>()->resultLabelOdds(), 7)
        << "the label in front of the penguin shows the slide's odds";
}

TEST_F(PenguinGame, TheHelpTakesBackTheIdleWaitAndClosingItWaitsAFullSixSeconds) {
    CPenguinGame& game = start(writePacket(50, 1050, {7, 7, 7}));
    auto* view = game.object().getComponent<CPenguinView>();
    ASSERT_TRUE(untilStopButtonOn(game, 20));
    // Four idle seconds stay short of the six that start the automatic stop.
    frames(4 * kFps);
    view->onHelpOpen();
    EXPECT_FALSE(stopButton(game).interactable());
    // Together with the four seconds before, this is 12 s, so a wait still running under the help
    // would have fired.
    frames(8 * kFps);
    EXPECT_FALSE(view->autoMode()) << "no automatic stop under the help";
    view->onHelpClose();
    EXPECT_TRUE(stopButton(game).interactable());
    // This is 174 steps, or 5.8 s. Had the old wait resumed, its remaining 2 s would be long over.
    // The 12 steps further down reach 6.2 s, which brackets the limit by 0.2 s on each side.
    frames(6 * kFps - 6);
    EXPECT_FALSE(view->autoMode());
    frames(12);
    EXPECT_TRUE(view->autoMode()) << "6 s after the help closed the meter stops by itself";
}

TEST_F(PenguinGame, ATapOnTheSkipAreaEndsTheWinMusicWaitAtOnce) {
    CPenguinGame& game = start(writePacket(10, 30, {1, 1, 1}));
    engine::Object* skip = game.object().findChild("UiCanvas/BtnSkipWait");
    // The skip area is the signal that the total is on display; the time limit and ended keep the
    // loop finite if it does not appear.
    for (int i = 0; i < 150 * kFps && !skip->activeSelf() && !ended; ++i) world.step(false);
    ASSERT_TRUE(skip->activeSelf()) << "the total's display ended";
    ASSERT_FALSE(ended);
    skip->getComponent<engine::Button>()->click();
    // Two steps are enough to deliver the end, which shows that the click and not the passing of
    // the music wait caused it.
    frames(2);
    ASSERT_TRUE(ended);
    EXPECT_EQ(*ended, 30);
}

TEST_F(PenguinGame, AGameCutOffInTheMiddleGivesTheCameraBack) {
    CPenguinGame& game = start(writePacket(10, 30, {1, 1, 1}));
    // Twelve seconds in, the slides are under way and the camera is still in perspective.
    frames(12 * kFps);
    ASSERT_EQ(camera->projection(), engine::gfx::Projection::Perspective);
    world.destroyImmediate(game.object());
    // Checked before another step runs, so the destruction itself must restore the camera.
    EXPECT_EQ(camera->projection(), engine::gfx::Projection::Orthographic);
    // A further second shows that nothing left behind calls the end callback.
    frames(kFps);
    EXPECT_FALSE(ended);
}

TEST_F(PenguinGame, TheLaneLandsEveryResultWhateverTheLapsAndKeepsTheSmallestOddsOffTheThirdSlide) {
    // The lane is driven directly, without Init or a packet, so no game flow interferes with the
    // laps and odds chosen here.
    engine::Object& root = world.instantiate(*m_template);
    auto* lane = root.findChild("GameCanvas/Lane")->getComponent<CInfoRunAni>();
    auto* geometry = root.findChild("GameCanvas/Lane")->getComponent<COddsViewInfo>();
    lane->init(kOddsRule[0]);
    // Labels are spaced one turn divided by their number; label 3 must come to rest three spacings
    // to the negative side.
    const float rest = -geometry->getOneTurnDistance() * 3 / geometry->oddsLength();
    for (int laps : {1, 2, 3, 5}) {
        for (int odds : kOddsRule[0]) {
            bool done = false;
            // The callback sets a local flag by reference, so the slide has to finish while this
            // pass of the loop is still running.
            lane->playOddsAni(odds, laps, base::Callback<>([&done] { done = true; }));
            for (int i = 0; i < 6 * kFps && !done; ++i) world.step(false);
            ASSERT_TRUE(done);
            EXPECT_EQ(lane->resultLabelOdds(), odds) << laps << " laps";
            // The landing place must not depend on the laps; half a unit allows for the size of a
            // step.
            EXPECT_NEAR(geometry->getOddsViewInfo(3).fDistance, rest, 0.5f) << laps << " laps";
        }
    }
    // A slide counter of 2 is the third slide: random labels show the second value where they drew the first.
    lane->init(kOddsRule[0]);
    // The repeated init starts the count afresh after the slides above. Landing on 30 keeps the
    // result label itself from being the value that the check below rules out.
    for (int slide = 0; slide < 3; ++slide) {
        bool done = false;
        lane->playOddsAni(30, 2, base::Callback<>([&done] { done = true; }));
        for (int i = 0; i < 6 * kFps && !done; ++i) world.step(false);
        ASSERT_TRUE(done);
    }
    // Looks at the whole ring, since a random label could show index 0 anywhere on it.
    for (int i = 0; i < geometry->oddsLength(); ++i)
        EXPECT_NE(geometry->getOddsViewInfo(i).iViewInfoIndex, 0) << "label " << i;
}

// The board walk played from its packed screen on a stepped clock: by itself after the idle wait, by hand, through
// the help panel, and on packets the server would never send. Each game must end, once, on the server's win.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "bonus/05/CGridMgr.h"
#include "bonus/05/CRichGame.h"
#include "bonus/05/CRichView.h"
#include "bonus/05/CWheel.h"
#include "bonus/BonusHelp.h"
#include "bonus/BonusMgr.h"
#include "bonus/BonusTypes.h"
#include "bonus/common/rules/BonusPacket.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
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
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"
#include "server/games/bonus/BonusDeals.h"
#include "testkit/LogCapture.h"
#include "ui/WidgetTypes.h"

using namespace BonusGame05;

namespace {

constexpr int kFps = 30;

base::ByteArray packetOf(std::vector<uint8_t> bytes) {
    return base::ByteArray(std::move(bytes));
}

// [19, 5, bet, win, board, steps...]
base::ByteArray walk(int32_t win, int map, std::vector<uint8_t> steps) {
    std::vector<uint8_t> data{static_cast<uint8_t>(map)};
    data.insert(data.end(), steps.begin(), steps.end());
    return packetOf(Bonus::BonusPacket::write(5, 100, win, data));
}

class BoardWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerAudioTypes();
        engine::registerUiTypes();
        engine::registerFxTypes();
        engine::registerAnimTypes();
        engine::registerAppTypes();
        ui::registerWidgetTypes();
        Bonus::registerBonusTypes();
        const char* packed = std::getenv("MARLOWEN_PACKED");
        if (!packed) return;
        assets() = engine::BundleAssets::create();
        for (const char* name : {"kit", "prebonus05"}) {
            auto opened = engine::Bundle::openFile(name, std::filesystem::path(packed) / "host" / "Android" / name);
            if (opened.bundle) assets()->add(opened.bundle);
        }
    }
    static void TearDownTestSuite() { assets().reset(); }
    static std::shared_ptr<engine::BundleAssets>& assets() {
        static std::shared_ptr<engine::BundleAssets> a;
        return a;
    }

    void TearDown() override { Bonus::BonusMgr::Instance().setLinks(Bonus::BonusMgr::standardLinks()); }
    void SetUp() override {
        if (!assets()) GTEST_FAIL() << "MARLOWEN_PACKED is not set (./check sets it)";
        core::CGameMgr::_instacne()._sysSettingMgr().bShowBonusHelp(false);
        Bonus::BonusMgr::Instance().setLinks({{}, [this](const std::string& content, const std::string& trace) {
                                                  reports.push_back(trace + " " + content);
                                              }});
        camera = &world.createObject("Camera").addComponent<engine::Camera>();
    }

    /// Makes the game from its template and hands it the packet, as the host does in one step.
    void start(const base::ByteArray& packet) {
        auto screen = assets()->templateOf("prebonus05");
        ASSERT_TRUE(screen);
        root = &world.instantiate(*screen);
        game = root->getComponent<CRichGame>();
        ASSERT_TRUE(game);
        game->SetCanvasCamera(camera);
        game->Init(Bonus::BonusGameInstance::BonusEndCallBack([this](int32_t score, std::string record) {
            ++ends;
            endScore = score;
            endRecord = std::move(record);
        }));
        game->InitialGameData(packet);
    }
    CRichView& view() { return *root->getComponent<CRichView>(); }
    CWheel& wheel() { return *root->findChild("GameCanvas/WheelGroup")->getComponent<CWheel>(); }
    CGridMgr& grid() { return *root->findChild("GameCanvas/MapScroll/Map/Grids")->getComponent<CGridMgr>(); }
    engine::Button& spinButton() {
        return *root->findChild("GameCanvas/WheelGroup/Wheel/BtnWheelSpin")->getComponent<engine::Button>();
    }

    void frames(int n) {
        for (int i = 0; i < n && ends == 0; ++i) world.step(false);
    }
    void seconds(float s) { frames(static_cast<int>(s * kFps + 0.5f)); }
    /// Steps until the game ends; false when it has not within `limit` seconds.
    bool playOut(float limit = 600) {
        for (int i = 0; i < limit * kFps && ends == 0; ++i) world.step(false);
        return ends == 1;
    }
    /// Steps until the spin button can be pressed.
    bool untilSpinReady(float limit = 60) {
        for (int i = 0; i < limit * kFps && !spinButton().isInteractable(); ++i) world.step(false);
        return spinButton().isInteractable();
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    engine::Object* root = nullptr;
    CRichGame* game = nullptr;
    int ends = 0;
    int32_t endScore = 0;
    std::string endRecord = "x";
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(BoardWalk, SeededServerWalksPlayThemselvesToTheServersWin) {
    testkit::LogCapture log;
    std::mt19937_64 random(2026);
    for (int i = 0; i < 200; ++i) {
        const server::games::BonusDeal deal = server::games::dealBoardWalk(100 + i, random);
        ends = 0;
        start(packetOf(deal.packet));
        ASSERT_TRUE(playOut()) << "deal " << i;
        EXPECT_EQ(endScore, static_cast<int32_t>(deal.win)) << "deal " << i;
        EXPECT_EQ(endRecord, "");
        EXPECT_EQ(game->data().iNowScore(), playedScore(deal.packet, kWheelSegments)) << "deal " << i;
        world.destroyImmediate(*root);
        world.step(false);
    }
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
    EXPECT_EQ(reports, std::vector<std::string>{});
}

TEST_F(BoardWalk, PacketsOutsideTheBoardsLimitsEndOnTheServersWin) {
    testkit::LogCapture log;
    struct Case {
        const char* what;
        base::ByteArray packet;
        int position;  // Where the plane stops.
    };
    const Case cases[] = {
        {"no results", walk(1500, 0, {}), 0},
        {"a board above 5", walk(1500, 6, {1, 2}), 0},
        {"a result above 6", walk(1500, 0, {2, 7, 1}), 2},
        {"a result of 200", walk(1500, 1, {200}), 0},
        {"a walk past cell 29", walk(1500, 3, {6, 6, 6, 6, 6}), 24},
        {"a zero inside the list", walk(1500, 1, {3, 0, 2}), 3},
        {"results after an exit", walk(1500, 0, {1, 2}), 3},
        {"a packet cut in its head", packetOf({19, 5, 0, 0}), 0},
        {"a negative win", walk(-5, 2, {1}), 1},
    };
    for (const Case& c : cases) {
        ends = 0;
        endScore = 0;
        start(c.packet);
        ASSERT_TRUE(playOut()) << c.what;
        EXPECT_EQ(endScore, Bonus::BonusPacket(c.packet.bytes()).serverWin()) << c.what;
        EXPECT_EQ(game->data().iNowPosition(), c.position) << c.what;
        world.destroyImmediate(*root);
        world.step(false);
    }
    // Results after an exit, or off the board, are reported as a bad packet; nothing is logged as an error.
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
    ASSERT_EQ(reports.size(), 4u) << ::testing::PrintToString(reports);
    for (const auto& report : reports)
        EXPECT_EQ(report.rfind("Bonus005封包解析異常 [Service] StepIndex:", 0), 0u) << report;
}

TEST_F(BoardWalk, TheFirstWaitIsSixSecondsThenAutoPlaySpinsEveryHalfSecond) {
    start(walk(700, 0, {6, 5}));
    ASSERT_TRUE(untilSpinReady());
    seconds(5.9f);
    EXPECT_FALSE(view().autoMode());
    EXPECT_TRUE(spinButton().isInteractable()) << "still waiting for the player";
    seconds(0.2f);
    EXPECT_TRUE(view().autoMode());
    EXPECT_FALSE(spinButton().isInteractable());
    // The next turn: the wheel opens and spins itself 0.5 s later.
    ASSERT_TRUE(untilSpinReady());
    seconds(0.4f);
    EXPECT_TRUE(spinButton().isInteractable());
    seconds(0.2f);
    EXPECT_FALSE(spinButton().isInteractable());
    ASSERT_TRUE(playOut());
    EXPECT_EQ(endScore, 700);
    EXPECT_FALSE(view().autoMode()) << "the win display turns auto play off";
}

TEST_F(BoardWalk, APlayerSpinsByHandAndTheLabelsFollowThePlane) {
    start(walk(300, 0, {3, 4}));
    ASSERT_TRUE(untilSpinReady());
    // Six labels over cells 1 to 6.
    EXPECT_EQ(grid().shownLabels(), 6u);
    EXPECT_EQ(grid().freeLabels(), 0u);
    spinButton().click();
    EXPECT_FALSE(spinButton().isInteractable());
    spinButton().click();  // A second press of the same turn does nothing.
    // The walk of 3: three hops, then the landing cell's label goes with the reward.
    const double spun = world.clock().time();
    ASSERT_TRUE(untilSpinReady());
    // Spin 1 s and its segment 1 s, zoom 0.5 s, three hops, tile 1.8 s, star 1.5 s, score 3 s, zoom 0.5 s, the next
    // labels 0.35 s, 0.5 s and the wheel's opening 0.2 s.
    EXPECT_NEAR(world.clock().time() - spun, 13.35, 0.3);
    EXPECT_EQ(grid().nowGridIndex(), 3);
    EXPECT_EQ(game->data().iNowScore(), 3);  // Cell 3 of board 0 adds 3.
    EXPECT_EQ(grid().shownLabels(), 6u) << "cells 4 to 9";
    EXPECT_FALSE(view().autoMode());
    spinButton().click();
    ASSERT_TRUE(untilSpinReady());
    EXPECT_EQ(game->data().iNowPosition(), 7);
    EXPECT_EQ(game->data().iNowScore(), 15);  // Cell 7 multiplies by 5.
    spinButton().click();                     // The end segment.
    ASSERT_TRUE(playOut());
    EXPECT_EQ(endScore, 300);
}

TEST_F(BoardWalk, TheHelpPanelStopsTheWaitAndClosingItStartsAFullOne) {
    start(walk(100, 0, {1}));
    ASSERT_TRUE(untilSpinReady());
    seconds(4);
    auto& help = *root->findChild("Help")->getComponent<Bonus::BonusHelp>();
    help.switchHelpView();
    EXPECT_FALSE(spinButton().isInteractable());
    seconds(10);
    EXPECT_FALSE(view().autoMode()) << "no auto play while the help is open";
    help.switchHelpView();
    EXPECT_TRUE(spinButton().isInteractable());
    seconds(5.9f);
    EXPECT_FALSE(view().autoMode()) << "a full six seconds again";
    seconds(0.2f);
    EXPECT_TRUE(view().autoMode());
}

TEST_F(BoardWalk, TheWheelRestsOnTheResultsSegment) {
    start(walk(100, 0, {}));
    const CWheel& w = wheel();
    ASSERT_EQ(w.stepCount(), 7);
    EXPECT_NEAR(w.getTargetAngle(3), -462.857f, 1e-3);
    EXPECT_NEAR(w.getTargetAngle(0), -308.571f, 1e-3);
    // At rest the gear reads the result's angle, which lights that segment.
    EXPECT_EQ(w.litSegment(102.857f), 3);
    EXPECT_EQ(w.litSegment(462.857f), 3);
    EXPECT_EQ(w.litSegment(308.571f), 0);
    EXPECT_EQ(w.litSegment(0), 1);
}

TEST_F(BoardWalk, ATouchAfterTheCountEndsTheGameAtOnce) {
    start(walk(2500, 0, {}));
    ASSERT_TRUE(untilSpinReady());
    spinButton().click();
    engine::Object& skip = *root->findChild("WinCanvas/SkipArea");
    for (int i = 0; i < 30 * kFps && !skip.activeSelf(); ++i) world.step(false);
    ASSERT_TRUE(skip.activeSelf()) << "the count-up is over";
    EXPECT_EQ(ends, 0);
    view().skipGameEndDelay();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endScore, 2500);
}

TEST_F(BoardWalk, TheHelpPanelOpenedAndClosedAtAnyMomentLeavesTheWalkToPlayOn) {
    // Whatever runs while the help is open (the wheel opening, a spin, a hop, the star, the score) stops and goes
    // on once it closes; what starts while it is open is not stopped by its close. The help stays open for two
    // seconds, or closes again while it still grows.
    for (const int held : {3, 2 * kFps}) {
        for (int at = 0; at < 40 * kFps; at += 21) {
            ends = 0;
            start(walk(900, 0, {3, 4}));
            auto& help = *root->findChild("Help")->getComponent<Bonus::BonusHelp>();
            frames(at);
            if (ends == 0) {
                help.switchHelpView();
                frames(held);
                help.switchHelpView();
            }
            ASSERT_TRUE(playOut(120)) << "help opened " << at << " frames in, for " << held << " frames";
            EXPECT_EQ(endScore, 900);
            world.destroyImmediate(*root);
            world.step(false);
        }
    }
}

// Game 011's machine on a standard panel (a bet of 500): a spin whose two lines share the board's top row plays its
// cascade on the cells (each winning cell animated once, the lines' cells removed, the survivors fallen and the
// refills dropped in), counts both lines into the panel and ends on the server's wallet; and the results that cannot
// be played to their end (a board cut short, a symbol off the table, refills that run short) end the spin through
// the stalled-spin exit, reported, with the wallet the server's. A small machine made in code: five reels of three
// rows, the symbol cells over them, no pictures or sounds. And its entry takes a combo win display that its scene
// carries in place of the shared one.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/jobs/CExcutionStatusManager.h"
#include "core/CoreTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "games/011/AniUnit.h"
#include "games/011/Game011Types.h"
#include "games/011/GameService11Controler.h"
#include "games/011/GameService11Main.h"
#include "games/011/LineAniData.h"
#include "games/011/SoundMgr.h"
#include "games/011/rules/Messages.h"
#include "slot/SlotTypes.h"
#include "slot/panel/UIAllButton.h"
#include "slot/reels/ReelTypes.h"
#include "testkit/machine/Machine.h"
#include "testkit/machine/PanelTest.h"

using namespace GameService011;

namespace {

testkit::Node machineNode() {
    using testkit::Node;
    const engine::Value icons = testkit::texts(testkit::numbered("sym-", MAX_ICONTYPE));
    const engine::Value reels = testkit::texts(testkit::numbered("Main/Controller/Board/Reel", BAR_COUNT));
    Node board("Board");
    for (int k = 0; k < BAR_COUNT; ++k)
        board.child(Node("Reel" + std::to_string(k))
                        .with("GameService011::CBarUnit", {{"m_pSlotUnit", "Main/Templates/ReelCell"},
                                                           {"m_iUnitConut", 3},
                                                           {"m_iWidth", 160},
                                                           {"m_iHeight", 166},
                                                           {"m_fRunSpeed", 60}}));
    return Node("Machine").child(
        Node("Main")
            .with("slot::SpriteAnim")
            .with("GameService011::GameService11Main", {{"m_Game11Control", "Main/Controller"}, {"m_sprIcon", icons}})
            .children({Node("Templates")
                           .inactive()
                           .children({Node("ReelCell").size(160, 160).with("engine::Image").with("slot::CSlotUnit"),
                                      Node("PlayUnit")
                                          .size(160, 160)
                                          .with("engine::Image")
                                          .with("GameService011::PlayUnit", {{"m_GameNo", "GAME_22"}})
                                          .child(Node("Effect").size(178, 178).with("engine::Image"))}),
                       Node("SpriteGroup")
                           .with("GameService011::SpriteGroup",
                                 {{"m_Sprite", icons}, {"m_SprEffect", testkit::texts({"sym-0", "sym-1"})}}),
                       Node("Controller")
                           .with("GameService011::CBarManager", {{"m_listBarUnit", reels},
                                                                 {"m_AryBarUnit", reels},
                                                                 {"m_arySprite", icons},
                                                                 {"m_pPlayUnit", "Main/Templates/PlayUnit"}})
                           .with("GameService011::GameService11Controler",
                                 {{"m_BarMgr", "Main/Controller"}, {"m_fEndDelay", 0.5}})
                           .child(board)}));
}

// Reels of 0 1 2 / 3 4 5 / 1 3 3 / 4 5 2 / 0 1 2 (rows from the top): no line wins.
constexpr Board kQuiet{0, 1, 2, 3, 4, 5, 1, 3, 3, 4, 5, 2, 0, 1, 2};
constexpr uint32_t kBet = 500;

class Machine011 : public testkit::PanelTest {
protected:
    Machine011() {
        core::registerCoreTypes();
        slot::registerReelTypes();
        registerGame011Types();
        main = startMachine<GameService11Main>(machineNode(), base::ByteArray(writeLogin(kQuiet)));
        controller = main->controller();
    }

    /// Starts a spin and answers it with `symbols` after the head, the wallet the server's after a win of `win`.
    void spin(const std::vector<uint8_t>& symbols, uint32_t win) { spinAnswered(*main, symbols, kBet, win); }
    /// Runs frames until the spin has ended; the frames it took.
    int untilEnd(int limit = 30 * 40) { return untilWashed(limit); }
    Board cellsShown() const { return testkit::iconsShown<Board>(controller->reels()->AryPlayUnit()); }

    GameService11Main* main = nullptr;
    GameService11Controler* controller = nullptr;
};

}  // namespace

TEST_F(Machine011, TwoLinesCascadeOnTheCellsAndBothPayIntoThePanel) {
    // Line 1 (the top row) and line 5 (rows 0 1 0 1 0) of five 0s; reels 1 and 3 lose rows 0 and 1, the others row 0.
    Board first = kQuiet;
    for (int reel = 0; reel < BAR_COUNT; ++reel) first[size_t(cellOf(reel, 0))] = 0;
    first[size_t(cellOf(1, 1))] = first[size_t(cellOf(3, 1))] = 0;
    // Refills: row 1 of reels 1 and 3, then row 0 of reels 0 to 4; the board they make wins nothing.
    const std::vector<int> refills{4, 5, 0, 3, 1, 4, 0};
    const uint32_t win = 2 * 12 * kBet;
    spin(writeSymbols(first, refills), win);
    for (int i = 0; i < 30 * 10 && controller->aniMgr().started() == 0; ++i) frames(1);
    EXPECT_EQ(controller->aniMgr().started(), 7) << "the two runs share the top row's 0s: seven cells animate once";
    EXPECT_EQ(panel->iWinMoney(), int32_t(win)) << "both lines count in as the step starts";
    const int n = untilEnd();
    EXPECT_LT(n, 30 * 40);
    EXPECT_EQ(controller->evaluations(), 2);
    EXPECT_EQ(controller->reels()->result(), kQuiet) << "the survivors fell and the refills took the rows above";
    EXPECT_EQ(cellsShown(), kQuiet) << "cell reel × 3 + row is the cell now in that row";
    EXPECT_EQ(coins(), final);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Machine011, ResultsThatCannotBePlayedToTheirEndEndTheSpinOnTheServersWallet) {
    Board first = kQuiet;
    for (int reel = 0; reel < BAR_COUNT; ++reel) first[size_t(cellOf(reel, 0))] = 0;
    std::vector<uint8_t> cut = writeSymbols(kQuiet, {});
    cut.erase(cut.begin() + 6, cut.end());  // twelve symbols
    cut.push_back(0xFF);
    Board offTable = kQuiet;
    offTable[4] = 11;
    expectStalledExits(*main,
                       {{"a board cut short", cut},
                        {"a symbol off the table", writeSymbols(offTable, {})},
                        {"refills that run short", writeSymbols(first, {0, 3, 1})}},
                       kBet, [this] { return controller->spinning(); });
}

TEST(Game011Presentation, WinSoundsClimbWithThePayingStepsAndAnUnknownLineSetIsTheFirst) {
    std::vector<int> clips;
    for (int round = 1; round <= 6; ++round) clips.push_back(SoundMgr::winClip(round));
    EXPECT_EQ(clips, (std::vector<int>{5, 5, 6, 6, 7, 7}));
    EXPECT_EQ(SoundMgr::winClip(0), 5) << "a bonus before any paying step";
    EXPECT_EQ(&LineShapes::set(7), &LineShapes::m_11_VecAryLinePos);
    // Every set draws fifteen lines with as many points as the first set's (but the fourth set's line 1, which dips
    // under its frame's crest on four), its ends at the badges' sides.
    for (int set = 0; set < 4; ++set)
        for (int line = 0; line < LINE_COUNT; ++line) {
            const auto& points = LineShapes::set(set)[size_t(line)];
            const size_t count = set == 3 && line == 1 ? 4 : LineShapes::m_11_VecAryLinePos[size_t(line)].size();
            EXPECT_EQ(points.size(), count) << set << "/" << line;
            EXPECT_LT(std::min(points.front().x, points.back().x), -440.f);
            EXPECT_GT(std::max(points.front().x, points.back().x), 440.f);
        }
}

TEST(Game011Presentation, EachSkinTimesItsWinBonusAndExplosionByItsOwnRow) {
    registerGame011Types();
    engine::World world;
    // Seconds from start to end for the times the sequencer gives: win 1.2, bonus 1.2, explosion 0.3; machine 76 keeps
    // its own whatever it is given (here a win asked for 2 s).
    const auto run = [](IAniUnit& skin, void (IAniUnit::*play)(float, std::function<void()>), float asked) {
        bool done = false;
        (skin.*play)(asked, [&] { done = true; });
        float elapsed = 0;
        while (!done && elapsed < 10) {
            skin.UpdateTick(0.01f);
            elapsed += 0.01f;
        }
        return elapsed;
    };
    struct Row {
        SkinUnit* skin;
        float win, bonus, explosion;
    };
    const Row rows[] = {
        {&world.createObject("11").addComponent<AniUnit_11>(), 1.68f, 1.2f, 0.9f},
        {&world.createObject("22").addComponent<AniUnit_22>(), 1.2f, 1.2f, 0.6f},
        {&world.createObject("33").addComponent<AniUnit>(), 1.2f, 1.2f, 0.3f},
        {&world.createObject("52").addComponent<AniUnit_52>(), 2.4f, 1.2f, 0.36f},
        {&world.createObject("76").addComponent<AniUnit_76>(), 1.2f, 1.3f, 1.7f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skin->object().name());
        const bool fixed = row.skin->object().name() == "76";
        EXPECT_NEAR(run(*row.skin, &IAniUnit::DoWinAni, fixed ? 2.0f : 1.2f), row.win, 0.015f);
        EXPECT_TRUE(row.skin->IsDoAni()) << "a win animates until an explosion";
        EXPECT_NEAR(run(*row.skin, &IAniUnit::PlayBonus, 1.2f), row.bonus, 0.015f);
        EXPECT_NEAR(run(*row.skin, &IAniUnit::PlayExpAni, 0.3f), row.explosion, 0.015f);
        EXPECT_FALSE(row.skin->IsDoAni());
    }
    EXPECT_EQ(dynamic_cast<AniUnit*>(rows[1].skin), nullptr) << "machine 22's skin is a kind of its own";
}

namespace {

/// Game 011's entry in a scene that may carry a win display of its own.
class Main011OwnDisplay : public GameService11Main {
public:
    static void describe(engine::Type<Main011OwnDisplay>& type) { type.base<GameService11Main>(); }
    void useWinDisplay(std::shared_ptr<engine::Template> t) { m_templateCustomWinEffect.set({}, std::move(t)); }
};

}  // namespace

TEST(Game011Entry, ASceneCarryingAComboDisplayUsesItAndOtherwiseLoadsTheSharedOne) {
    engine::registerSceneTypes();
    engine::registerUiTypes();
    slot::registerSlotTypes();
    registerGame011Types();
    engine::registerType<Main011OwnDisplay>("game011test::Main011OwnDisplay");
    engine::registerType<testkit::InstantCombo>("testkit::InstantCombo");
    auto resolver = std::make_shared<testkit::SpriteLibrary>();
    for (const bool carries : {true, false}) {
        SCOPED_TRACE(carries);
        engine::World world;
        auto& entry = world.createObject("Entry").addComponent<Main011OwnDisplay>();
        if (carries)
            entry.useWinDisplay(testkit::templateOf(testkit::Node("Win").with("testkit::InstantCombo"), resolver));
        entry.CustomInit();
        EXPECT_EQ(entry.waiting(slot::EDeliveryRelayStation::BUNDLE_WIN_EFFECT), !carries)
            << "\"preUIWinScore\" is loaded only without a display in the scene";
        EXPECT_EQ(entry.object().getComponentInChildren<slot::IComboWinEffect>(true) != nullptr, carries)
            << "the scene's display is placed under the entry";
    }
    assets::CExcutionStatusManager::_Instance().suspendAll(assets::CExcutionStatusManager::ESceneType::GAME);
}

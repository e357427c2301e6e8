// The lotto: its replies read into draw records (the again draw's previous ticket from the record before, a refusal
// shown only for the again draw), the tickets and diamonds a draw takes, the shuffle of the drawn numbers; and the
// real screen from its packed bundle through whole draws: the balls flying out one a second and matched against
// the ticket, the winning display, the again draw after a miss, the skip, the leave question, a refused draw that
// gives the screen back, and the machine's frames.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "activities/ActivitiesTypes.h"
#include "activities/lotto/CLotto.h"
#include "activities/lotto/CLottoViewAwardMgr.h"
#include "activities/lotto/CLottoViewMachine.h"
#include "activities/lotto/CLottoViewMgr.h"
#include "base/ByteArray.h"
#include "core/CoreTypes.h"
#include "core/player/CPlayerMgr.h"
#include "core/resources/ResourceManager.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/fx/FxTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "testkit/PackedScreen.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/sound/SoundTypes.h"

using base::Bytes;
using Lobby::CLotto;
using Lobby::CLottoViewMachine;
using Lobby::CLottoViewMgr;

namespace {

/// [251, 2, kind, 1, coins (4), ticket (6), previous (6, again only), drawn (6), cost (3)].
Bytes reply(int kind, uint32_t coins, std::vector<int> ticket, std::vector<int> drawn, int cost = 10) {
    // Byte offsets that the tests cut and patch by: coins start at 4, the ticket at 8. The drawn
    // numbers start at 14 in a first draw (kind 1) and at 20 in an again draw (kind 2), which
    // makes 23 or 29 bytes in all. The fixed 1 in byte 3 marks the draw as accepted.
    base::ByteArray m(Bytes{251, 2, static_cast<uint8_t>(kind), 1});
    m.writeI(static_cast<int>(coins), 4);
    for (int n : ticket) m.writeI(n, 1);
    if (kind == 2)
        for (int n : {90, 91, 92, 93, 94, 95}) m.writeI(n, 1);  // not the ticket before: the client ignores them
    for (int n : drawn) m.writeI(n, 1);
    m.writeI(cost, 3);
    return m.bytes();
}

// Takes its argument by value, so the caller's numbers keep their order.
std::vector<int> sorted(std::vector<int> v) {
    std::ranges::sort(v);
    return v;
}

// Stands in for the server connection. Messages the code under test sends through the protocol
// links land in `messages`, in order, for the tests to compare byte for byte.
struct Sent {
    std::vector<Bytes> messages;
    // The stored callback captures `this`, so a Sent must neither move nor die while the links
    // still hold it. That is why both fixtures here set the links back to {} in TearDown, before
    // their `sent` member goes.
    void link() {
        flow::ProtocolLinks& links = flow::ProtocolLinks::instance();
        links.startupExists = [] { return true; };
        links.controllerExists = [] { return true; };
        links.sendOnController = [this](const base::ByteArray& m) {
            messages.push_back(m.bytes());
            return true;
        };
    }
    // Counts whole messages equal to `m`, not messages that start with it, so {251, 2, 1} does not
    // match a longer one.
    size_t count(const Bytes& m) const { return static_cast<size_t>(std::ranges::count(messages, m)); }
};

// Tests of CLotto without a screen: its callbacks are plain lambdas here, and the link records
// what it would tell the server.
class LottoModel : public ::testing::Test {
protected:
    void SetUp() override { sent.link(); }
    void TearDown() override { flow::ProtocolLinks::instance() = {}; }
    Sent sent;
};

}  // namespace

TEST_F(LottoModel, RepliesBecomeRecordsAndOnlyARefusedAgainDrawSaysWhy) {
    std::vector<CLotto::LottoData> drawn;
    std::vector<bool> refused;
    // The first callback receives a finished record and the fourth a refusal, with true for an
    // again draw. The third, left empty here, is the one AskClose consults in the closing test
    // below.
    CLotto lotto([&](CLotto::LottoData d) { drawn.push_back(d); }, {}, {},
                 [&](bool again) { refused.push_back(again); });
    EXPECT_EQ(CLotto::_Instance(), &lotto);

    // The reply goes through the static entry, which finds the open lotto by itself; the
    // constructor registered it, as the check above shows.
    CLotto::SnedToLotto(base::ByteArray(reply(1, 0, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, 5)));
    ASSERT_EQ(drawn.size(), 1u);
    const CLotto::LottoData first = drawn[0];
    EXPECT_FALSE(first._bAngain);
    EXPECT_EQ(first._iArrPersonalNumbers, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(first._iArrPersonalNumbersLastTime, (std::array<int, 6>{}));
    // Compared in sorted order, so the check holds whatever order the record keeps the drawn
    // numbers in.
    EXPECT_EQ(sorted({first._iArrWinningNumbers.begin(), first._iArrWinningNumbers.end()}),
              (std::vector<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(first._iNeedSpendDiamond, 5u);
    EXPECT_EQ(lotto._iNeedSpendDiamond(), 5u);
    EXPECT_EQ(first._iMoney, 0u);
    EXPECT_EQ(first._sLotteryNumber, "");

    // For kind 2, reply() writes 90 to 95 where the previous ticket stands. The record must still
    // show 1 to 6, which can come only from the first draw's record, so the two draws have to run
    // in this order on one lotto.
    CLotto::SnedToLotto(base::ByteArray(reply(2, 50'000, {1, 2, 3, 4, 5, 6}, {1, 20, 30, 40, 50, 60})));
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(drawn[1]._bAngain);
    EXPECT_EQ(drawn[1]._iArrPersonalNumbersLastTime, first._iArrPersonalNumbers) << "from the record, not the wire";
    EXPECT_EQ(drawn[1]._iMoney, 50'000u);

    // Refusals: nothing is drawn, the screen is told; a message box is queued for the again draw alone.
    ui::DialogMgr::Clear();
    // Byte 3 is 0 instead of 1, so this is a refusal. The same byte is also the top byte of the
    // message number: 0, 0, 0, 34 reads as 34, and 0, 0, 4, 0 below as 4 * 256 = 1024.
    CLotto::SnedToLotto(base::ByteArray(Bytes{251, 2, 1, 0, 0, 0, 34}));
    EXPECT_EQ(ui::DialogMgr::waiting().size(), 0u);
    CLotto::SnedToLotto(base::ByteArray(Bytes{251, 2, 2, 0, 0, 4, 0}));
    EXPECT_EQ(ui::DialogMgr::waiting().size(), 1u) << "message 1024, bytes 3 to 6 as one number";
    EXPECT_EQ(refused, (std::vector<bool>{false, true}));
    CLotto::SnedToLotto(base::ByteArray(Bytes{251, 2, 1}));
    EXPECT_EQ(drawn.size(), 2u) << "a reply of three bytes is no lotto reply";
    ui::DialogMgr::Clear();
}

// Whatever goes wrong in reading, the refusal callback must still run, since a screen waiting for
// the draw has no other sign that it is over. The again flag comes from the kind byte when it can
// be read and is false when it cannot.
TEST_F(LottoModel, RepliesThatCannotBeReadEndTheDrawAsARefusal) {
    std::vector<CLotto::LottoData> drawn;
    std::vector<bool> refused;
    CLotto lotto([&](CLotto::LottoData d) { drawn.push_back(d); }, {}, {},
                 [&](bool again) { refused.push_back(again); });
    const Bytes whole = reply(1, 50'000, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12});
    const Bytes again = reply(2, 0, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12});
    Bytes highBall = whole;
    // The ticket fills bytes 8 to 13, so byte 12 is its fifth ball, and 100 is the first value
    // past the highest ball.
    highBall[12] = 100;  // a ball of the ticket
    struct Case {
        const char* what;
        Bytes message;
        bool again;
    } cases[] = {
        {"its main number alone", {251}, false},
        {"no result", {251, 2, 2}, true},
        {"cut inside the drawn numbers", Bytes(whole.begin(), whole.begin() + 16), false},
        {"an again draw cut inside its ticket", Bytes(again.begin(), again.begin() + 12), true},
        {"a kind of no draw", Bytes{251, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, false},
        {"a ball past 99", highBall, false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison with a one-element list also proves that the
        // callback ran exactly once.
        refused.clear();
        lotto.receiveLottoPacket(base::ByteArray(c.message));
        EXPECT_EQ(refused, std::vector<bool>{c.again}) << c.what;
    }
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(ui::DialogMgr::waiting().size(), 0u) << "no refusal's message: the reply said none";
}

TEST_F(LottoModel, ADrawTakesATicketOrTheAgainCostAndClosingTellsTheServerOnce) {
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    EXPECT_TRUE(CLotto::AskClose()) << "no lotto open";
    // With no lotto open this has to do nothing; the message list at the end would show a stray
    // close.
    CLotto::Close();
    {
        // The third callback answers AskClose. It says false here, so the lotto may not be closed
        // yet.
        CLotto lotto({}, {}, [] { return false; });
        EXPECT_TRUE(CLotto::isShowLotto());
        EXPECT_FALSE(CLotto::AskClose());
        player.set_iLotteryTicket(0);
        EXPECT_FALSE(lotto.buckleLottery());
        player.set_iLotteryTicket(2);
        EXPECT_TRUE(lotto.buckleLottery());
        EXPECT_EQ(player._iLotteryTicket(), 1);
        lotto.receiveLottoPacket(base::ByteArray(reply(1, 0, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, 10)));
        // The cost of 10 came with the reply just read. 9 diamonds are one short and 10 are
        // exactly enough, so the check is "at least the cost" and leaves 0.
        player.set_iGamePoint(9);
        EXPECT_FALSE(lotto.buckleDiamond());
        player.set_iGamePoint(10);
        EXPECT_TRUE(lotto.buckleDiamond());
        EXPECT_EQ(player._iGamePoint(), 0u) << "diamonds equal to the cost";
        // The first call unregisters the lotto and sends {251, 2, 0}. The second call and the
        // destructor at the end of the block must add nothing to that.
        lotto.doDestroy();
        lotto.doDestroy();
        EXPECT_FALSE(CLotto::isShowLotto());
        // A reply arriving after the close finds no lotto and must be dropped quietly.
        CLotto::SnedToLotto(base::ByteArray(reply(1, 0, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12})));
    }
    // The complete traffic in order: the ticket draw, the again draw, the close. The two draws
    // that could not be paid for are missing from it, so a failed payment sends no request.
    EXPECT_EQ(sent.messages, (std::vector<Bytes>{{251, 2, 1}, {251, 2, 2}, {251, 2, 0}}));
}

TEST(LottoShuffle, APermutationOfWhatItHeldRepeatsKeptInCount) {
    // A fixed seed makes the run repeatable. Six numbers with one pair have 6! / 2 = 360 orders,
    // so 40 shuffles giving more than 10 different ones is a loose bound that a shuffle stuck on a
    // few orders would still miss.
    std::mt19937 random(3);
    std::set<std::array<int, 6>> orders;
    for (int i = 0; i < 40; ++i) {
        std::array<int, 6> numbers{4, 4, 9, 1, 77, 0};
        CLotto::upset(numbers, random);
        EXPECT_EQ(sorted({numbers.begin(), numbers.end()}), (std::vector<int>{0, 1, 4, 4, 9, 77}));
        orders.insert(numbers);
    }
    EXPECT_GT(orders.size(), 10u);
}

TEST(LottoBall, ColoursByTens) {
    // A band ends on its ten instead of starting there: 10 is still yellow and 11 is green, 30 is
    // red and 31 blue. From 41 up to 99 the colour stays purple.
    const std::pair<int, const char*> cases[] = {{7, "lottery_ball_yellow"},  {10, "lottery_ball_yellow"},
                                                 {11, "lottery_ball_green"},  {30, "lottery_ball_red"},
                                                 {31, "lottery_ball_blue"},   {40, "lottery_ball_blue"},
                                                 {41, "lottery_ball_purple"}, {99, "lottery_ball_purple"}};
    for (const auto& [number, ball] : cases) EXPECT_STREQ(Lobby::CLottoViewUnitBall::colourOf(number).ball, ball);
}

namespace {

// Returns null both when the variable is unset and when the bundle will not open. The second case
// also marks the test as failed but lets it run on, so callers must check the pointer.
std::shared_ptr<const engine::Bundle> openPacked(const std::string& name) {
    const char* packed = std::getenv("MARLOWEN_PACKED");
    if (!packed) return nullptr;
    auto opened = engine::Bundle::openFile(name, std::filesystem::path(packed) / "host" / "Android" / name);
    if (!opened.bundle) ADD_FAILURE() << name << ": " << opened.error;
    return opened.bundle;
}

// Runs the lotto screen from its packed template in a small world, with the test playing the
// server through `sent` and SnedToLotto.
class LottoScreen : public ::testing::Test {
protected:
    // The types have to be registered before a template is instantiated, since the template's
    // components are made from them. Once for the suite is enough.
    static void SetUpTestSuite() {
        testkit::registerScreenTypes();
        core::registerCoreTypes();
        activities::registerActivitiesTypes();
    }
    void SetUp() override {
        // A fatal failure here skips the test body but not TearDown, which is why TearDown checks
        // `root` before destroying it.
        ASSERT_NE(std::getenv("MARLOWEN_PACKED"), nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
        ui::DialogMgr::Clear();
        sent.link();
        // Set before the screen is made, because the screen shows the ticket count as it opens.
        // The player is shared by the whole program, so counts left by an earlier test would show
        // up here.
        core::CPlayerMgr::instance().set_iLotteryTicket(3);
        core::CPlayerMgr::instance().set_iGamePoint(50);
        assets = engine::BundleAssets::create();
        for (const char* name : {"kit", "prelotto"})
            if (auto bundle = openPacked(name)) assets->add(bundle);
        auto screen = assets->templateOf("prelotto");
        ASSERT_TRUE(screen);
        root = &world.instantiate(*screen);
        frames(2);
        view = world.findObjectOfType<CLottoViewMgr>();
        ASSERT_NE(view, nullptr);
        // Drops whatever opening the screen sent, so the tests count from zero.
        sent.messages.clear();
    }
    void TearDown() override {
        // The screen goes first: closing it sends a message through the links, which must still
        // point at a living `sent`. `root` is null when a test has already destroyed the screen.
        if (root) world.destroyImmediate(*root);
        ui::DialogMgr::Clear();
        flow::ProtocolLinks::instance() = {};
        core::ResourceManager::getInstance().doDestroy();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    // Counts 30 frames to the second and adds one, so the time asked for is passed and not just
    // reached: 0.5 s gives 16 frames.
    void seconds(float s) { frames(static_cast<int>(s * 30) + 1); }
    engine::Button& button(const std::string& path) {
        engine::Object* found = root->findChild(path);
        // A wrong path throws and fails the test with the path in its message, where a null
        // reference would crash the run.
        if (!found) throw std::runtime_error("no " + path);
        return *found->getComponent<engine::Button>();
    }
    // A path that is not found reads as not shown, the same as a hidden object. A hidden parent
    // hides its children too.
    bool shown(const std::string& path) {
        engine::Object* found = root->findChild(path);
        return found && found->activeInHierarchy();
    }
    Lobby::CLottoViewAwardLotteries& ticket() { return *view->award()->ticket(); }
    std::string display() {
        const auto* winning = ticket().winningDisplay();
        return winning->labelText() + " " + winning->amountText();
    }
    /// Draws with the ticket button and answers with `answer`.
    void ticketDraw(const Bytes& answer) {
        button("Body/Buttons/BtnDraw").click();
        // Exactly one request may have been sent since SetUp, so this helper serves one ticket
        // draw per test. A failed ASSERT leaves only the helper, not the test that called it.
        ASSERT_EQ(sent.count({251, 2, 1}), 1u);
        CLotto::SnedToLotto(base::ByteArray(answer));
    }

    engine::World world;
    std::shared_ptr<engine::BundleAssets> assets;
    engine::Object* root = nullptr;
    CLottoViewMgr* view = nullptr;
    Sent sent;
};

}  // namespace

TEST_F(LottoScreen, ATicketDrawPlaysSixBallsAndShowsEachMatchOnTheTicket) {
    EXPECT_TRUE(shown("Body/Buttons/BtnDraw"));
    EXPECT_FALSE(shown("Body/Buttons/BtnAgain")) << "no again draw on offer at the opening";
    EXPECT_EQ(view->buttons()->ticketText(), "3");
    // Row i stands for 6 - i matches: row 0 is the top prize and row 5 a single match, with one
    // picture of the first kind followed by five of the other.
    EXPECT_EQ(view->award()->row(0)->labelText(), "6 numbers match");
    EXPECT_EQ(view->award()->row(0)->moneyText(), "100,000,000");
    EXPECT_EQ(view->award()->row(5)->labelText(), "1 number match");
    EXPECT_EQ(view->award()->row(5)->moneyText(), "50,000");
    EXPECT_EQ(view->award()->row(5)->iconPictures(),
              (std::vector<std::string>{"lottery_prizes_ball_0", "lottery_prizes_ball_1", "lottery_prizes_ball_1",
                                        "lottery_prizes_ball_1", "lottery_prizes_ball_1", "lottery_prizes_ball_1"}));

    // 5 and 88 are the two matches, at ticket places 0 and 5, which are the places expected to
    // glow below.
    ticketDraw(reply(1, 100'000, {5, 12, 33, 47, 61, 88}, {5, 20, 21, 22, 23, 88}));
    EXPECT_EQ(core::CPlayerMgr::instance()._iLotteryTicket(), 2);
    EXPECT_TRUE(view->buttons()->_bLottoInOperation());
    EXPECT_FALSE(view->lotto() == nullptr || view->status() != CLottoViewMgr::EStatus::IN_EXECUTION);
    EXPECT_EQ(ticket().number(0)->text(), "05");
    EXPECT_EQ(ticket().statusPicture(), "lottery_message_0");
    EXPECT_FALSE(view->machine()->_eLottoMachineBall() == CLottoViewMachine::ELottoMachineBall::END);
    seconds(0.5f);
    EXPECT_EQ(view->nextBall(), 1) << "the first ball waits a second in the drum";
    // Long enough for the six balls to fly and the machine to come to rest: one second in the
    // drum, then one ball a second, with time to spare.
    seconds(12);
    EXPECT_EQ(view->matches(), 2);
    EXPECT_EQ(display(), "2 numbers match $ 100,000");
    EXPECT_TRUE(ticket().number(0)->glowOn());
    EXPECT_FALSE(ticket().number(1)->glowOn());
    EXPECT_TRUE(ticket().number(5)->glowOn());
    EXPECT_TRUE(ticket().logoShown());
    EXPECT_EQ(view->machine()->_eLottoMachineBall(), CLottoViewMachine::ELottoMachineBall::END);
    seconds(3);  // the wash, with no toolbar to land in, ends at once
    EXPECT_FALSE(view->buttons()->_bLottoInOperation());
    EXPECT_FALSE(shown("Body/Buttons/BtnAgain")) << "no again draw after a win";
    EXPECT_TRUE(view->buttons()->_bButtonStatus()) << "leaving is free";
}

TEST_F(LottoScreen, AMissOffersTheAgainDrawWhoseDiamondFlightWaitsForTheReplyAndLeavingAsksFirst) {
    // canBeForcedOff does more than answer. After a miss it also queues the leave question, which
    // is counted and cleared further down.
    auto* dialog = root->getComponent<Lobby::CLottoDialogView>();
    ticketDraw(reply(1, 0, {1, 2, 3, 4, 5, 6}, {50, 51, 52, 53, 54, 55}));
    EXPECT_FALSE(dialog->canBeForcedOff()) << "a draw runs";
    seconds(13);
    EXPECT_EQ(ticket().statusPicture(), "lottery_message_1");
    EXPECT_TRUE(shown("Body/Buttons/BtnAgain"));
    EXPECT_EQ(view->buttons()->costText(), "x10");
    EXPECT_FALSE(dialog->canBeForcedOff()) << "it asks first";
    EXPECT_EQ(ui::DialogMgr::waiting().size(), 1u) << "the leave question";
    ui::DialogMgr::Clear();

    // The cost of 10 from the first reply is taken from the 50 diamonds of SetUp at once, which
    // leaves 40 before the server has answered.
    view->doAgainDraw();  // the again question's OK
    EXPECT_EQ(sent.count({251, 2, 2}), 1u);
    EXPECT_EQ(core::CPlayerMgr::instance()._iGamePoint(), 40u);
    EXPECT_TRUE(view->diamondFlying());
    // Again no match, to show that a second miss does not bring the again button back. The draw
    // starts when both the reply and the diamond flight are in, whichever comes last.
    CLotto::SnedToLotto(base::ByteArray(reply(2, 0, {1, 2, 3, 4, 5, 6}, {60, 61, 62, 63, 64, 65})));
    EXPECT_EQ(view->status(), CLottoViewMgr::EStatus::WAIT_EXECUTION) << "the reply came first: the flight goes on";
    seconds(0.6f);
    EXPECT_EQ(view->status(), CLottoViewMgr::EStatus::IN_EXECUTION);
    EXPECT_EQ(view->strip()->getLastTimeBall(0)->iNumber(), 50) << "the draw before moves to the small strip";
    seconds(13);
    EXPECT_FALSE(shown("Body/Buttons/BtnAgain")) << "one again draw";
    EXPECT_TRUE(dialog->canBeForcedOff());
    EXPECT_EQ(view->strip()->getLastTimeBall(0)->object().parent()->transform().localScale().x, 0.4f)
        << "at 0.4 of its size";
}

TEST_F(LottoScreen, SkipPutsEveryBallInItsSlotAndCountsTheMatchesAgain) {
    // 9 is the one match. After 4.5 seconds some balls have landed and others have not, so the
    // skip must count afresh: adding to the running count could give 2 if the 9 had already
    // landed.
    ticketDraw(reply(1, 50'000, {9, 2, 3, 4, 5, 6}, {70, 71, 9, 73, 74, 75}));
    seconds(4.5f);
    button("Body/Buttons/BtnSkip").click();
    EXPECT_EQ(view->matches(), 1);
    // Checked with no frame in between: the click itself places the balls, also those that had not
    // left the drum.
    for (int i = 0; i < 6; ++i) {
        auto* ball = view->strip()->getBall(i);
        EXPECT_TRUE(ball->object().activeSelf()) << i;
        EXPECT_EQ(ball->object().transform().localPosition(), view->strip()->getBallLocalPosition(i)) << i;
    }
    EXPECT_FALSE(shown("Body/Buttons/BtnSkip"));
    seconds(3);
    EXPECT_EQ(display(), "1 number match $ 50,000");
    EXPECT_EQ(view->machine()->_eLottoMachineBall(), CLottoViewMachine::ELottoMachineBall::END);
    EXPECT_EQ(view->matches(), 1) << "the paused balls add nothing afterwards";
}

TEST_F(LottoScreen, ARefusedDrawStopsTheMachineGivesTheButtonsBackAndAsksForTheCounts) {
    // Byte 3 is 0, so the server refused. The ticket was already taken on the player's side by
    // then, and {10, 255} asks the server for the true counts.
    ticketDraw(Bytes{251, 2, 1, 0, 0, 0, 34});
    seconds(1.5f);
    EXPECT_EQ(view->machine()->_eLottoMachineBall(), CLottoViewMachine::ELottoMachineBall::END);
    EXPECT_FALSE(view->buttons()->_bLottoInOperation());
    EXPECT_TRUE(shown("Body/Buttons/BtnDraw"));
    EXPECT_EQ(sent.count({10, 255}), 1u);
    EXPECT_TRUE(root->getComponent<Lobby::CLottoDialogView>()->canBeForcedOff());
    // A reply that comes after all starts nothing.
    CLotto::SnedToLotto(base::ByteArray(reply(1, 0, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12})));
    EXPECT_FALSE(view->buttons()->_bLottoInOperation());
}

TEST_F(LottoScreen, TheMachineStepsOneFrameEvery0_03sAndRollsOnToFrame0BeforeItRests) {
    CLottoViewMachine& machine = *view->machine();
    int ends = 0;
    // Gives the machine an end callback of the test's own. The cycle is then driven by hand rather
    // than by world frames, so the times are exact.
    machine.init([&] { ++ends; });
    machine._eLottoMachineBall(CLottoViewMachine::ELottoMachineBall::IN_OPERATION);
    for (int i = 0; i < 5; ++i) machine.runUpdateLottoMachineBallCycle(0.03f);
    EXPECT_EQ(machine.frameIndex(), 5);
    // 0.05 holds one step of 0.03 and leaves 0.02. Adding 0.005 gives 0.025, still too little for
    // another step.
    machine.runUpdateLottoMachineBallCycle(0.05f);
    EXPECT_NEAR(machine.gatheredTime(), 0.02f, 1e-6);
    EXPECT_EQ(machine.frameIndex(), 6) << "one step a frame: the rest of the time stays gathered";
    machine.runUpdateLottoMachineBallCycle(0.005f);
    EXPECT_NEAR(machine.gatheredTime(), 0.025f, 1e-6);
    EXPECT_EQ(machine.frameIndex(), 6) << "below a step nothing moves";
    machine.runUpdateLottoMachineBallCycle(0.005f);

    machine._eLottoMachineBall(CLottoViewMachine::ELottoMachineBall::OPERATION_END);
    std::vector<std::string> pictures;
    // The bound of 40 stops the test if the machine never ends; a correct run takes 23 steps.
    for (int i = 0; i < 40 && ends == 0; ++i) {
        machine.runUpdateLottoMachineBallCycle(0.03f);
        pictures.push_back(machine.ballPicture()->name);
    }
    std::vector<std::string> expected;
    // Ending does not cut the roll short: frames 7 to 18 play out, frame 0 follows, then the ten
    // standby pictures run backwards from 9 to 0. That is 12 + 1 + 10 = 23 pictures, and the end
    // callback comes with the last.
    for (int i = 7; i <= 18; ++i) expected.push_back(fmt::format("RollingBall_{:04}", i));
    expected.push_back("RollingBall_0000");
    for (int i = 9; i >= 0; --i) expected.push_back(fmt::format("RollingBall_standby__{:05}", i));
    EXPECT_EQ(pictures, expected);
    EXPECT_EQ(ends, 1);
}

TEST_F(LottoScreen, ClosingTheScreenTellsTheServerOnce) {
    world.destroyImmediate(*root);
    // Keeps TearDown from destroying the screen a second time.
    root = nullptr;
    EXPECT_EQ(sent.messages, (std::vector<Bytes>{{251, 2, 0}}));
    EXPECT_FALSE(CLotto::isShowLotto());
}

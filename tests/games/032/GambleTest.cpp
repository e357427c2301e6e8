// Game 032's double-up on a small screen without videos: the offer, each round's call and answer, the amount at
// stake, and the end with the server's wallet; answers that nobody awaits change nothing; the win's coins stay hidden
// while the gamble is open.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "games/032/Gamble.h"
#include "games/032/Game032Types.h"
#include "lobby/LobbyTypes.h"
#include "slot/SlotTypes.h"
#include "testkit/machine/Machine.h"
#include "ui/WidgetTypes.h"

using namespace GameService032;

namespace {

testkit::Node button(const std::string& name) {
    return testkit::Node(name).rect().with("engine::Image").with("engine::Button");
}

/// The fields every machine's screen has: its battle with the two calls, the won and the lost displays.
testkit::Fields screenFields() {
    // The values are paths below Root and must match the node names gambleNode builds, so a node
    // renamed there has to be renamed here too.
    return {{"m_objBattle", "Gamble/Screen/Battle"},      {"m_btnBig", "Gamble/Screen/Battle/Big"},
            {"m_btnSmall", "Gamble/Screen/Battle/Small"}, {"m_btnDoubleUp", "Gamble/Screen/Won/Double"},
            {"m_btnTakeWin", "Gamble/Screen/Won/Take"},   {"m_ObjWin", "Gamble/Screen/Won"},
            {"m_ObjLose", "Gamble/Screen/Lost"}};
}

/// The gamble: the rate manager, the in-game coin layer, the offer and the screen `screen` (m_eGame) of component
/// `type` with its fields and, after its battle, won and lost displays, the `more` it needs.
testkit::Node gambleNode(int screen, std::string_view type, testkit::Fields fields,
                         std::vector<testkit::Node> more = {}) {
    using testkit::Node;
    std::vector<Node> parts{Node("Battle").children({button("Big"), button("Small")}),
                            Node("Won").children({button("Double"), button("Take")}), Node("Lost")};
    // The additions join the screen's own children, which is why screenNode can address them as
    // Gamble/Screen/Picture and Gamble/Screen/Ani. The vector was taken by value, so moving out of
    // it leaves the caller's nodes alone.
    for (Node& node : more) parts.push_back(std::move(node));
    return Node("Root").children(
        {Node("Rate").with("GameService032::RateMgr", {{"m_RateView", "Gamble"}}),
         // The in-game coin layer, which the win display's coins erupt into.
         Node("Coins")
             .with("Lobby::CGameCoinMgr", {{"m_bIsCoinMgr", true}, {"m_coinPool", "Coins/Pool"}})
             .children({Node("Pool")
                            .with("Lobby::CCoinPool", {{"m_templateCoin", "Coins/Pool/Coin"}})
                            .children({Node("Coin")
                                           .inactive()
                                           .with("Lobby::CCoinMove", {{"m_imgCoin", "Coins/Pool/Coin/Face"}})
                                           .children({Node("Face").rect().with("engine::Image")})})}),
         Node("Gamble")
             .with("GameService032::RateView", {{"m_objChoose", "Gamble/Choose"},
                                                {"m_btnDoubleUp", "Gamble/Choose/Double"},
                                                {"m_btnTakeWin", "Gamble/Choose/Take"},
                                                {"m_objRateGame", "Gamble/Screen"},
                                                {"m_eGame", screen}})
             .children({Node("Choose").children({button("Double"), button("Take")}),
                        Node("Screen").with(type, std::move(fields)).children(std::move(parts))})});
}

// Builds an answer as the server would send it. Taking ints lets a value such as 0xE8 stand in the
// braces without a narrowing cast.
base::ByteArray bytes(std::initializer_list<int> values) {
    base::ByteArray out;
    for (int v : values) out.writeByte(v);
    return out;
}

class Gamble032 : public ::testing::Test {
protected:
    // Registers the types before the tree that names them is built, then hooks up the three
    // callbacks before Initial, so that nothing the manager raises goes unrecorded. Screen number
    // 2 has to go with RateGame_63, the component fetched below.
    Gamble032() {
        engine::registerSceneTypes();
        engine::registerUiTypes();
        ui::registerWidgetTypes();
        slot::registerSlotTypes();
        registerGame032Types();
        Lobby::registerLobbyTypes();
        root = &testkit::build(world, gambleNode(2, "GameService032::RateGame_63", screenFields()), false);
        rate = root->findChild("Rate")->getComponent<RateMgr>();
        screen = root->findChild("Gamble/Screen")->getComponent<RateGame_63>();
        // Only the first byte is kept, which is enough to tell the messages apart: 23 is the first
        // round's call, 24 the second's and 22 the end of the gamble.
        rate->m_send = [this](const base::ByteArray& m) { sent.push_back(m[0]); };
        rate->m_RateFixMoney = [this](int32_t money) { shown.push_back(money); };
        rate->m_RateGameOver = [this](int32_t money, int32_t win) { over.push_back({money, win}); };
        rate->Initial(9, nullptr);
    }
    void frames(float seconds) {
        // Steps while the time so far is below the wanted time, so a part of a frame counts as a
        // whole one: 0.05 s gives two steps.
        for (float t = 0; t < seconds; t += 1.0f / 30) world.step(false);
    }
    // The path starts below Root and must lead to an object, since the result of findChild is used
    // without a check.
    engine::Button* find(const std::string& path) const {
        return root->findChild(path)->getComponent<engine::Button>();
    }

    engine::World world;
    engine::Object* root = nullptr;
    RateMgr* rate = nullptr;
    RateGame_63* screen = nullptr;
    std::vector<int> sent;
    // Each figure the panel's win was set to, in order; it stays empty until a round has been
    // decided.
    std::vector<int32_t> shown;
    // One pair for each settled gamble: the server's wallet, then the amount won.
    std::vector<std::pair<int32_t, int32_t>> over;
};

}  // namespace

TEST_F(Gamble032, TakingTheWinAtTheOfferEndsOnTheServersWalletWithTheWin) {
    engine::Object* coins = root->findChild("Coins");
    // The first figure is the win offered for doubling, the second the spin's bet, from which the
    // limit on further rounds follows.
    rate->ChooseRate(5, 9);
    EXPECT_FALSE(coins->activeSelf()) << "the win's coins are hidden at the offer";
    rate->ChooseTakeWin();
    rate->ChooseTakeWin();
    EXPECT_EQ(sent, (std::vector<int>{22})) << "one end per gamble";
    // After the 22 the wallet follows in four bytes, highest first: 0x2710 is 10,000. The win of 5
    // is not in the answer; it comes from the amount held since the offer.
    rate->ReceiveFinalMoney(bytes({22, 0, 0, 0x27, 0x10}));
    ASSERT_EQ(over.size(), 1u);
    EXPECT_TRUE(coins->activeSelf()) << "and back for the count-in";
    EXPECT_EQ(over[0], std::make_pair(10'000, 5));
    EXPECT_FALSE(screen->object().activeSelf()) << "the screen never opened";
    rate->ReceiveFinalMoney(bytes({22, 0, 0, 0x27, 0x10}));
    EXPECT_EQ(over.size(), 1u) << "a surplus answer settles nothing again";
}

TEST_F(Gamble032, AWonRoundDoublesALostOneLosesAndAnswersNobodyAwaitsAreIgnored) {
    rate->ChooseRate(90, 9);
    // In an answer to a call the second byte is 1 for a won round and 0 for a lost one. This one
    // arrives at the offer, where accepting it would double the 90 before any round was played.
    rate->ReceiveResult(bytes({23, 1}));
    EXPECT_TRUE(shown.empty()) << "no call is out yet";
    rate->ChooseDouble();
    EXPECT_TRUE(screen->object().activeSelf());
    EXPECT_EQ(screen->round(), 1);
    rate->ChooseBig();
    // The second button is pressed while the first call still awaits its answer, so it must not
    // send another 23.
    rate->ChooseSmall();
    EXPECT_EQ(sent, (std::vector<int>{23})) << "one call a round";
    rate->ReceiveResult(bytes({23, 1}));
    // Were this repeat accepted, the 180 would be doubled once more to 360.
    rate->ReceiveResult(bytes({23, 1}));
    frames(0.2f);
    EXPECT_EQ(shown, (std::vector<int32_t>{180})) << "the second answer had no call to answer";
    EXPECT_EQ(rate->amount(), 180);

    rate->ChooseDouble();
    EXPECT_EQ(screen->round(), 2);
    rate->ChooseSmall();
    // The answer carries the number of the second round's call, 24, just as the first round's
    // carried 23.
    rate->ReceiveResult(bytes({24, 0}));
    frames(0.2f);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_EQ(sent, (std::vector<int>{23, 24})) << "[22] waits for the loss display";
    // Machine 63 closes its screen 3 s after a lost answer; together with the 0.2 s above this
    // runs well past that.
    frames(3.5f);  // grey fade and the loss display's hold
    EXPECT_EQ(sent, (std::vector<int>{23, 24, 22}));
    // 0x03E8 is a wallet of 1,000, and the win reported beside it is 0 because the round was lost.
    rate->ReceiveFinalMoney(bytes({22, 0, 0, 3, 0xE8}));
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0], std::make_pair(1'000, 0));
    EXPECT_EQ(screen->round(), 0) << "the next gamble counts from 1 again";
}

TEST_F(Gamble032, TakingADoubledAmountSendsOneEndAndTheLimitFollowsTheSpinsBet) {
    // Offered at a bet of 5 after the screen was set up at 9: one won round of 500 reaches 100 × 5.
    rate->ChooseRate(250, 5);
    // The doubled 500 lies exactly on the limit of 100 × 5. Had the bet of 9 from Initial been
    // kept, the limit would be 900 and Double Up would still be shown.
    rate->ChooseDouble();
    rate->ChooseBig();
    rate->ReceiveResult(bytes({23, 1}));
    frames(0.2f);
    EXPECT_FALSE(find("Gamble/Screen/Won/Double")->object().activeSelf()) << "no further round past 100 × the bet";
    rate->ChooseTakeWin();
    EXPECT_EQ(sent, (std::vector<int>{23, 22}));
    rate->ReceiveFinalMoney(bytes({22, 0, 0, 0x27, 0x10}));
    // The wait lets the closing screen raise its end after the answer has settled the gamble, the
    // moment at which a second 22 could slip out.
    frames(1.5f);  // the coins and the fade; the screen closes and raises its end again
    EXPECT_EQ(sent, (std::vector<int>{23, 22})) << "no second [22] after the amount is taken";
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0], std::make_pair(10'000, 500));
    // activeSelf reads the button's own flag, so it can be true although the screen above it has
    // closed.
    EXPECT_TRUE(find("Gamble/Screen/Won/Double")->object().activeSelf()) << "Double Up is back for the next gamble";
}

// ---- Each machine's screen after a lost call, without videos (a missing video ends at once) ----

namespace {

// One machine's expected course after a lost call. The times are in seconds from the moment the
// answer is received.
struct LostCall {
    int screen;              // m_eGame: 0 for machine 61, 1 for 62, 2 for 63
    const char* type;        // its screen component
    const char* picture;     // the picture that turns grey
    float fixAt;             // the outcome has been shown: the panel's win falls to 0
    float greyFrom, greyTo;  // the picture fades from colour to grey
    float overAt;            // the screen closes and [22] goes out
};

testkit::Node screenNode(const LostCall& c) {
    using testkit::Node;
    testkit::Fields fields = screenFields();
    fields.push_back({"m_ImgResult", "Gamble/Screen/Picture"});
    // Both extra nodes are built for every machine, but only machine 62's screen is given the
    // result animation, whose Side picture is the one that fades there.
    if (c.screen == 1) fields.push_back({"m_RateResultAni", "Gamble/Screen/Ani"});
    return gambleNode(c.screen, c.type, std::move(fields),
                      {Node("Picture").rect().with("engine::Image"),
                       Node("Ani")
                           .with("GameService032::RateResultAni",
                                 {{"m_ImgWin", "Gamble/Screen/Ani/Show/Side"}})  // no animator: its length
                           .children({Node("Show").children({Node("Side").rect().with("engine::Image")})})});
}

}  // namespace

TEST(GambleScreens032, ALostCallShowsItsOutcomeFadesItsPictureToGreyAndClosesOnEachMachinesTimes) {
    // Machine 62 differs in order as well as in time: its picture is grey at 2.5 s, before the win
    // falls at 3 s, while the other two drop the win at once and fade afterwards.
    const LostCall cases[] = {
        {0, "GameService032::RateGame_61", "Gamble/Screen/Picture", 0, 0.5f, 1.5f, 3.0f},
        {1, "GameService032::RateGame_62", "Gamble/Screen/Ani/Show/Side", 3.0f, 2.0f, 2.5f, 4.5f},
        {2, "GameService032::RateGame_63", "Gamble/Screen/Picture", 0, 0.5f, 1.5f, 3.0f},
    };
    for (const LostCall& c : cases) {
        SCOPED_TRACE(c.type);
        engine::registerSceneTypes();
        engine::registerUiTypes();
        ui::registerWidgetTypes();
        slot::registerSlotTypes();
        registerGame032Types();
        Lobby::registerLobbyTypes();
        // Each case gets a world of its own, so no running fade or open screen carries over. The
        // registrations above are repeated with it and must therefore bear being called again.
        engine::World world;
        engine::Object& root = testkit::build(world, screenNode(c), false);
        RateMgr* rate = root.findChild("Rate")->getComponent<RateMgr>();
        std::vector<int> sent;
        std::vector<std::pair<float, int32_t>> fixed;
        float now = 0;
        rate->m_send = [&](const base::ByteArray& m) { sent.push_back(m[0]); };
        // The callback can run inside world.step, before now is moved on, so a time noted here may
        // be one frame, 0.033 s, early. The tolerance of 0.05 s covers that.
        rate->m_RateFixMoney = [&](int32_t money) { fixed.push_back({now, money}); };
        rate->Initial(9, nullptr);
        engine::Image* picture = root.findChild(c.picture)->getComponent<engine::Image>();
        engine::Object* lost = root.findChild("Gamble/Screen/Lost");
        const auto grey = [&] { return picture->color().r; };  // 1 in colour, 0.45 grey without the material

        rate->ChooseRate(90, 9);
        rate->ChooseDouble();
        rate->ChooseBig();
        rate->ReceiveResult(bytes({23, 0}));
        // −1 stands for not seen yet. An event that never comes leaves it there, and the
        // comparison with a time or shade of 0 or more then fails.
        float greyAtMiddle = -1, lostShownAt = -1, overAt = -1;
        const float middle = (c.greyFrom + c.greyTo) / 2;
        // 200 frames are about 6.7 s, beyond the latest close at 4.5 s, so a second drop of the
        // win or a surplus message would also be caught.
        for (int frame = 0; frame < 200; ++frame) {
            world.step(false);
            // Worked out from the frame number rather than added up, so rounding errors do not
            // gather over the run.
            now = float(frame + 1) / 30;
            if (greyAtMiddle < 0 && now >= middle) greyAtMiddle = grey();
            if (lostShownAt < 0 && lost->activeSelf()) lostShownAt = now;
            // The call itself was the first message, so the second one marks the end.
            if (overAt < 0 && sent.size() == 2) overAt = now;
        }
        ASSERT_EQ(fixed.size(), 1u);
        EXPECT_NEAR(fixed[0].first, c.fixAt, 0.05f);
        EXPECT_EQ(fixed[0].second, 0) << "the panel's win falls to 0";
        // Half way between 1 and 0.45 is 0.725, expected at 1 s for machines 61 and 63 and at 2.25
        // s for machine 62.
        EXPECT_NEAR(greyAtMiddle, 0.45f + 0.55f * 0.5f, 0.05f) << "half way from colour to grey";
        // Machine 61 waits for its picture to be grey, at 1.5 s. The others show the loss as the
        // win falls: machine 62 at 3 s, machine 63 in the first frame, while its picture has yet
        // to fade.
        EXPECT_NEAR(lostShownAt, c.screen == 0 ? c.greyTo : c.fixAt, 0.05f) << "the loss display";
        EXPECT_NEAR(overAt, c.overAt, 0.05f) << "the close and [22]";
        EXPECT_EQ(sent, (std::vector<int>{23, 22}));
        EXPECT_FALSE(root.findChild("Gamble/Screen")->activeSelf());
    }
}

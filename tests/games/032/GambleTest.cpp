// Game 032's double-up on a small screen without videos: the offer, each round's call and answer, the amount at
// stake, and the end with the server's wallet; answers that nobody awaits change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "games/032/Gamble.h"
#include "games/032/Game032Types.h"
#include "slot/SlotTypes.h"
#include "testkit/machine/Machine.h"
#include "ui/WidgetTypes.h"

using namespace GameService032;

namespace {

testkit::Node button(const std::string& name) {
    return testkit::Node(name).rect().with("engine::Image").with("engine::Button");
}

testkit::Node gambleNode() {
    using testkit::Node;
    return Node("Root").children(
        {Node("Rate").with("GameService032::RateMgr", {{"m_RateView", "Gamble"}}),
         Node("Gamble")
             .with("GameService032::RateView", {{"m_objChoose", "Gamble/Choose"},
                                                {"m_btnDoubleUp", "Gamble/Choose/Double"},
                                                {"m_btnTakeWin", "Gamble/Choose/Take"},
                                                {"m_objRateGame", "Gamble/Screen"},
                                                {"m_eGame", 2}})
             .children({Node("Choose").children({button("Double"), button("Take")}),
                        Node("Screen")
                            .with("GameService032::RateGame_63", {{"m_objBattle", "Gamble/Screen/Battle"},
                                                                  {"m_btnBig", "Gamble/Screen/Battle/Big"},
                                                                  {"m_btnSmall", "Gamble/Screen/Battle/Small"},
                                                                  {"m_btnDoubleUp", "Gamble/Screen/Won/Double"},
                                                                  {"m_btnTakeWin", "Gamble/Screen/Won/Take"},
                                                                  {"m_ObjWin", "Gamble/Screen/Won"},
                                                                  {"m_ObjLose", "Gamble/Screen/Lost"}})
                            .children({Node("Battle").children({button("Big"), button("Small")}),
                                       Node("Won").children({button("Double"), button("Take")}), Node("Lost")})})});
}

base::ByteArray bytes(std::initializer_list<int> values) {
    base::ByteArray out;
    for (int v : values) out.writeByte(v);
    return out;
}

class Gamble032 : public ::testing::Test {
protected:
    Gamble032() {
        engine::registerSceneTypes();
        engine::registerUiTypes();
        ui::registerWidgetTypes();
        slot::registerSlotTypes();
        registerGame032Types();
        root = &testkit::build(world, gambleNode(), false);
        rate = root->findChild("Rate")->getComponent<RateMgr>();
        screen = root->findChild("Gamble/Screen")->getComponent<RateGame_63>();
        rate->m_send = [this](const base::ByteArray& m) { sent.push_back(m[0]); };
        rate->m_RateFixMoney = [this](int32_t money) { shown.push_back(money); };
        rate->m_RateGameOver = [this](int32_t money, int32_t win) { over.push_back({money, win}); };
        rate->Initial(9, nullptr);
    }
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 30) world.step(false);
    }
    engine::Button* find(const std::string& path) const {
        return root->findChild(path)->getComponent<engine::Button>();
    }

    engine::World world;
    engine::Object* root = nullptr;
    RateMgr* rate = nullptr;
    RateGame_63* screen = nullptr;
    std::vector<int> sent;
    std::vector<int32_t> shown;
    std::vector<std::pair<int32_t, int32_t>> over;
};

}  // namespace

TEST_F(Gamble032, TakingTheWinAtTheOfferEndsOnTheServersWalletWithTheWin) {
    rate->ChooseRate(5, 9);
    rate->ChooseTakeWin();
    rate->ChooseTakeWin();
    EXPECT_EQ(sent, (std::vector<int>{22})) << "one end per gamble";
    rate->ReceiveFinalMoney(bytes({22, 0, 0, 0x27, 0x10}));
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0], std::make_pair(10'000, 5));
    EXPECT_FALSE(screen->object().activeSelf()) << "the screen never opened";
    rate->ReceiveFinalMoney(bytes({22, 0, 0, 0x27, 0x10}));
    EXPECT_EQ(over.size(), 1u) << "a surplus answer settles nothing again";
}

TEST_F(Gamble032, AWonRoundDoublesALostOneLosesAndAnswersNobodyAwaitsAreIgnored) {
    rate->ChooseRate(90, 9);
    rate->ReceiveResult(bytes({23, 1}));
    EXPECT_TRUE(shown.empty()) << "no call is out yet";
    rate->ChooseDouble();
    EXPECT_TRUE(screen->object().activeSelf());
    EXPECT_EQ(screen->round(), 1);
    rate->ChooseBig();
    rate->ChooseSmall();
    EXPECT_EQ(sent, (std::vector<int>{23})) << "one call a round";
    rate->ReceiveResult(bytes({23, 1}));
    rate->ReceiveResult(bytes({23, 1}));
    frames(0.2f);
    EXPECT_EQ(shown, (std::vector<int32_t>{180})) << "the second answer had no call to answer";
    EXPECT_EQ(rate->amount(), 180);

    rate->ChooseDouble();
    EXPECT_EQ(screen->round(), 2);
    rate->ChooseSmall();
    rate->ReceiveResult(bytes({24, 0}));
    frames(0.2f);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_EQ(sent, (std::vector<int>{23, 24})) << "[22] waits for the loss display";
    frames(3.5f);  // grey fade and the loss display's hold
    EXPECT_EQ(sent, (std::vector<int>{23, 24, 22}));
    rate->ReceiveFinalMoney(bytes({22, 0, 0, 3, 0xE8}));
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0], std::make_pair(1'000, 0));
    EXPECT_EQ(screen->round(), 0) << "the next gamble counts from 1 again";
}

TEST_F(Gamble032, TakingADoubledAmountSendsOneEndAndTheLimitFollowsTheSpinsBet) {
    // Offered at a bet of 5 after the screen was set up at 9: one won round of 500 reaches 100 × 5.
    rate->ChooseRate(250, 5);
    rate->ChooseDouble();
    rate->ChooseBig();
    rate->ReceiveResult(bytes({23, 1}));
    frames(0.2f);
    EXPECT_FALSE(find("Gamble/Screen/Won/Double")->object().activeSelf()) << "no further round past 100 × the bet";
    rate->ChooseTakeWin();
    EXPECT_EQ(sent, (std::vector<int>{23, 22}));
    rate->ReceiveFinalMoney(bytes({22, 0, 0, 0x27, 0x10}));
    frames(1.5f);  // the coins and the fade; the screen closes and raises its end again
    EXPECT_EQ(sent, (std::vector<int>{23, 22})) << "no second [22] after the amount is taken";
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0], std::make_pair(10'000, 500));
    EXPECT_TRUE(find("Gamble/Screen/Won/Double")->object().activeSelf()) << "Double Up is back for the next gamble";
}

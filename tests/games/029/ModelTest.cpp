// Game 029's model: a result evaluates at both bets in whole thousands, a cell outside the symbols is reported and
// the spin plays the login board, a win unlike the server's is reported in the game's own layout while the
// client's figure stands, and a refused result leaves a spin record without a board.
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "core/CoreTypes.h"
#include "core/report/ErrorLogReport.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/029/GameService029_Model.h"

using namespace GameService029;

namespace {

// The middle row pays 2.4 × 2 × the left bet; the other rows start no run from either side.
const std::vector<int32_t> kBoard{ELEPHANT, SHOTGUN, BUFFALO,    APE,     WOODMAN, HUNTER, HUNTER, WILDx2,
                                  HUNTER,   LION,    RHINOCEROS, SHOTGUN, BUFFALO, APE,    AXE};

base::ByteArray result(uint32_t win, const std::vector<int32_t>& board) {
    return base::ByteArray(base::protocol::writeResult(base::protocol::kMsgSpin, 10'000, win, writeResultBody(board)));
}

class Model029 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        core::registerCoreTypes();
    }
    void SetUp() override {
        reporter = &world.createObject("Reports").addComponent<core::ErrorLogReport>();
        // A login board without a win.
        model.initSlotModel(base::ByteArray(writeLogin({ELEPHANT, SHOTGUN, BUFFALO, APE, WOODMAN, RHINOCEROS, SHOTGUN,
                                                        BUFFALO, APE, AXE, ELEPHANT, SHOTGUN, BUFFALO, APE, LION})));
    }
    void setSpinData(const base::ByteArray& packet, Bets bets) {
        model.setResultHead(base::protocol::SpinResultHead::parse(packet.bytes(), kResultLength));
        model.setSpinData(packet, packBets(bets));
    }

    engine::World world;
    core::ErrorLogReport* reporter = nullptr;
    GameService029_Model model;
};

}  // namespace

TEST_F(Model029, EvaluatesAtBothBetsInWholeThousands) {
    EXPECT_EQ(model.getInitViewData().m_iAryInitData[14], LION) << "the login's last cell, in its high half";
    setSpinData(result(9600, kBoard), {2500, 1000});
    EXPECT_EQ(model.betLeft(), 2000);
    EXPECT_EQ(model.betRight(), 1000);
    ASSERT_TRUE(model.getRewardData());
    EXPECT_EQ(model.getRewardData()->m_iTotalReward, 9600);
    EXPECT_EQ(model.getRewardData()->m_iTotalBet, 3000);
    EXPECT_TRUE(model.getSpinViewData()->m_bUnpackDataSuccess);
    EXPECT_EQ(model.getSpinViewData()->m_iPlayerMoney_Server, 10'000u);
    EXPECT_EQ(reporter->reported(), 0u);
    model.setBonusReward(7000);
    EXPECT_EQ(model.getRewardData()->m_iBonusReward, 7000);
    EXPECT_EQ(model.getRewardData()->m_iTotalReward, 9600) << "the line win stays without the bonus";
}

TEST_F(Model029, ACellOutsideTheSymbolsPlaysTheLoginBoard) {
    auto packet = result(0, kBoard).bytes();
    packet.back() = 0x50;  // the value 80 where cell 14 takes a whole byte
    setSpinData(base::ByteArray(packet), {1000, 1000});
    EXPECT_EQ(reporter->reported(), 1u);
    ASSERT_TRUE(model.getSpinViewData()->m_bUnpackDataSuccess) << "the spin still counts as unpacked";
    EXPECT_EQ(model.getSpinViewData()->m_iArySpinData, model.getInitViewData().m_iAryInitData);
}

TEST_F(Model029, AWinUnlikeTheServersIsReportedAndTheClientsStands) {
    setSpinData(result(5000, kBoard), {1000, 1000});
    EXPECT_EQ(reporter->reported(), 1u);
    EXPECT_EQ(model.getRewardData()->m_iTotalReward, 4800);
    EXPECT_EQ(GameService029_Model::winMismatchText(2400, 1000, 1000, 5000, std::vector<uint8_t>{121, 1}),
              "[client] Win:2400 BetL:1000 BetR:1000[Service] Win:5000[Game] Packet:[121, 1]");
}

TEST_F(Model029, ARefusedResultCarriesNoBoard) {
    setSpinData(base::ByteArray(std::vector<uint8_t>{base::protocol::kMsgSpin, 0, 0, 7, 0xD1}), {1000, 1000});
    ASSERT_TRUE(model.getSpinViewData());
    EXPECT_FALSE(model.getSpinViewData()->m_bUnpackDataSuccess);
    EXPECT_FALSE(model.getRewardData());
}

// Game 004's model: a result evaluates by the rules, a result outside them is reported and evaluated as the login
// board without line codes, and a win unlike the server's is reported while the client's figure stands.
#include <gtest/gtest.h>

#include <tuple>

#include "base/ByteArray.h"
#include "core/CoreTypes.h"
#include "core/report/ErrorLogReport.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/004/GameService004_Model.h"
#include "games/004/rules/Messages.h"

using namespace GameService004;

namespace {

// Each test builds a packet from a win, a board and line codes, hands its parsed head to the model
// first and the packet itself second, then looks at the spin view data, the reward data and the
// number of reports. The fixture gives every test its own world, reporter and model, so no result
// or report count carries over from one test to another.
constexpr int C = 1, O = 2, L = 5, B1 = 6;

// The wallet is fixed at 0x2710, which is 10,000. The win goes out high byte first, so 540 becomes
// 00 00 02 1C.
base::ByteArray result(uint32_t win, const Board& board, const LineCodes& codes) {
    std::vector<uint8_t> packet = {kMsgSpin, kStatusResult, 0, 0, 0x27, 0x10};
    for (int i = 3; i >= 0; --i) packet.push_back(static_cast<uint8_t>(win >> (8 * i)));
    const auto body = writeResultBody(board, codes);
    packet.insert(packet.end(), body.begin(), body.end());
    return base::ByteArray(packet);
}

class Model004 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        core::registerCoreTypes();
    }
    void SetUp() override {
        reporter = &world.createObject("Reports").addComponent<core::ErrorLogReport>();
        // The login board has to be in the model before any result, since a result outside the
        // rules is played as this board.
        model.initSlotModel(base::ByteArray(writeLogin(kLogin)));
    }
    size_t reports() const { return reporter->reported(); }
    /// As the entry hands a result over: with the head it has read, or none for a packet it refuses.
    void setSpinData(const base::ByteArray& packet, int32_t bet) {
        model.setResultHead(base::protocol::SpinResultHead::parse(packet.bytes(), kResultLength));
        model.setSpinData(packet, bet);
    }

    // The login board pays one red and one blue seven: 1 bet.
    static constexpr Board kLogin{L, 9, L, O, L, B1, 10, O, L};
    engine::World world;
    core::ErrorLogReport* reporter = nullptr;
    GameService004_Model model;
};

}  // namespace

TEST_F(Model004, AResultEvaluatesByTheRulesAtTheRulesBet) {
    const Board board{C, C, L, L, C, L, L, C, C};
    // 199 holds two whole units of 80. The codes 13, 12, 1 and 1 pay 5, 2, 10 and 10 line bets, so
    // 20 × 27 = 540, the same as the server's win, and nothing is reported.
    setSpinData(result(540, board, {13, 0, 0, 12, 1, 0, 1, 0}), 199);  // rules' bet 160, line bet 20
    ASSERT_TRUE(model.getSpinViewData());
    ASSERT_TRUE(model.getRewardData());
    EXPECT_EQ(model.getRewardData()->m_iPlayerWin, 540u);
    EXPECT_EQ(model.getSpinViewData()->m_iPlayerWin_Server, 540u);
    EXPECT_EQ(model.getSpinViewData()->m_iPlayerMoney_Server, 10'000u);
    EXPECT_EQ(model.getSpinViewData()->getSlotData(), (std::vector<std::vector<int>>{{C, L, L}, {C, C, C}, {L, L, C}}));
    EXPECT_EQ(reports(), 0u);
}

TEST_F(Model004, AResultOutsideTheRulesIsReportedAndPlaysTheLoginBoard) {
    for (const auto& [what, board, codes] : std::vector<std::tuple<const char*, Board, LineCodes>>{
             {"a symbol 0", {0, C, C, L, C, L, L, C, C}, {}},
             {"a symbol 12", {C, C, C, L, 12, L, L, C, C}, {}},
             {"a line code 16", {C, C, L, L, C, L, L, C, C}, {0, 0, 16, 0, 0, 0, 0, 0}}}) {
        const size_t before = reports();
        // The packet's win of 80 is what the login board pays at this bet, so the one new report
        // stands for the bad value and not for a difference between the wins.
        setSpinData(result(80, board, codes), 80);
        ASSERT_TRUE(model.getRewardData()) << what;
        EXPECT_EQ(reports(), before + 1) << what;
        EXPECT_EQ(model.getSpinViewData()->getSlotData(),
                  (std::vector<std::vector<int>>{{L, O, 10}, {9, L, O}, {L, B1, L}}))
            << what;
        EXPECT_EQ(model.getRewardData()->m_iPlayerWin, 80u) << "the login board's sevens, no line codes: " << what;
        EXPECT_TRUE(model.getRewardData()->m_iListRewardLine.empty()) << what;
    }
}

TEST_F(Model004, AWinUnlikeTheServersIsReportedAndTheClientsStands) {
    const Board board{L, 9, L, O, L, B1, 10, O, L};
    setSpinData(result(1'000, board, {}), 80);
    EXPECT_EQ(reports(), 1u);
    EXPECT_EQ(model.getRewardData()->m_iPlayerWin, 80u);
    EXPECT_EQ(model.getSpinViewData()->m_iPlayerWin_Server, 1'000u);
}

TEST_F(Model004, ARefusedOrShortResultLeavesNoSpinToPlay) {
    setSpinData(base::ByteArray(std::vector<uint8_t>{kMsgSpin, 0, 0, 0, 22}), 80);
    EXPECT_FALSE(model.getSpinViewData());
    EXPECT_FALSE(model.getRewardData());
    auto cut = result(0, kLogin, {}).bytes();
    // Status and head bytes stay good here; only the last line code is missing.
    cut.pop_back();
    setSpinData(base::ByteArray(cut), 80);
    EXPECT_FALSE(model.getSpinViewData());
}

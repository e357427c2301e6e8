// Game 029's rules against boards worked out by hand. Boards are written as one reads the window, row by row from the
// top (cell = row × 5 + reel). Around the middle row the cases set up, the other rows start every line from the left
// with an animal and from the right with a hunters' symbol, and break the runs of the four lines that start on the
// middle row, so that only the middle row pays.
#include <gtest/gtest.h>

#include "games/029/rules/CGameService029Checker.h"
#include "games/029/rules/Messages.h"
#include "games/029/rules/Reading.h"

using namespace GameService029;

namespace {

constexpr int Li = LION, Hu = HUNTER, El = ELEPHANT, Ap = APE, Wo = WOODMAN, Rh = RHINOCEROS, Sh = SHOTGUN,
              Bu = BUFFALO, Ax = AXE, Bo = BONUS, W1 = WILDx1, W2 = WILDx2, W3 = WILDx3, W4 = WILDx4, W5 = WILDx5;

const std::vector<int32_t> kTop{El, Sh, Bu, Ap, Wo};
const std::vector<int32_t> kBottom{Rh, Sh, Bu, Ap, Ax};

std::vector<int32_t> withMiddle(std::vector<int32_t> middle) {
    std::vector<int32_t> board = kTop;
    board.insert(board.end(), middle.begin(), middle.end());
    board.insert(board.end(), kBottom.begin(), kBottom.end());
    return board;
}

struct Case {
    const char* what;
    std::vector<int32_t> board;
    int32_t left, right;
    int32_t win;
    std::vector<SRewardLine> lines;
    std::vector<int32_t> rewardCells;
    std::vector<int32_t> forecast;
};

class Evaluation : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Evaluation, PaysTheWorkedOutFigure) {
    const Case& c = GetParam();
    const auto [spin, reward] = CGameService029Checker::evaluate(c.board, c.left, c.right);
    EXPECT_EQ(reward.m_iTotalReward, c.win) << c.what;
    EXPECT_EQ(reward.m_iTotalBet, c.left + c.right) << c.what;
    EXPECT_EQ(reward.m_ListRewardLine, c.lines) << c.what;
    EXPECT_EQ(reward.m_iListRewardUnit, c.rewardCells) << c.what;
    EXPECT_EQ(spin.m_iListForecastWildLink, c.forecast) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Evaluation,
    ::testing::Values(
        // 2.4 × (1,000 × 2): the wild extends the hunters' run to four and doubles it; from the right the lion is
        // stopped at once by a hunter.
        Case{"a wild doubles a run of four",
             withMiddle({Hu, Hu, W2, Hu, Li}),
             1000,
             1000,
             4800,
             {{true, 0}},
             {5, 6, 7, 8},
             {}},
        // 2.4 × 8,000 from the left and 2 × 8,000 from the right; each cell listed once, at its latest win.
        Case{"three wilds pay both sides",
             withMiddle({Hu, W2, W2, W2, Li}),
             1000,
             1000,
             35200,
             {{true, 0}, {false, 0}},
             {5, 9, 8, 7, 6},
             {}},
        // 0.2 × 15,000; the second symbol is a wild of three or more, so the first two cells forecast.
        Case{
            "a strong wild forecasts", withMiddle({Ax, W3, W5, El, Rh}), 1000, 0, 3000, {{true, 0}}, {5, 6, 7}, {5, 6}},
        Case{"a weak wild of a run of two neither pays nor forecasts",
             withMiddle({Ax, W2, Li, El, Rh}),
             1000,
             1000,
             0,
             {},
             {},
             {}},
        // Five lions never pay from the left; from the right 6 × 2,000.
        Case{"lions pay from the right alone",
             withMiddle({Li, Li, Li, Li, Li}),
             3000,
             2000,
             12000,
             {{false, 0}},
             {9, 8, 7, 6, 5},
             {}},
        Case{"a left bet of 0 reads nothing from the left", withMiddle({Hu, W4, W5, Hu, Hu}), 0, 1000, 0, {}, {}, {}},
        // 1.2 × 45,000,000 in single precision is 54,000,004.
        Case{"single precision decides large pays",
             withMiddle({Hu, W3, Hu, Rh, Bu}),
             15000000,
             0,
             54000004,
             {{true, 0}},
             {5, 6, 7},
             {5, 6}},
        // A wild on an edge reel has no pay row: that side reads nothing (the dealer never deals one there).
        Case{"an edge wild reads nothing from its side", withMiddle({W5, Hu, Hu, Hu, El}), 1000, 1000, 0, {}, {}, {}},
        Case{"a board without a win", withMiddle({Bo, Wo, Sh, Ap, Bu}), 1000, 1000, 0, {}, {}, {}}));

TEST(Evaluation, BonusCellsAndTheForecastThatHoldsTheMiddleReel) {
    // One bonus on reel 0 and one on the middle reel: one forecast cell, nothing marked, no hold.
    std::vector<int32_t> board = withMiddle({Bo, Wo, Bo, Ap, Bu});
    auto spin = CGameService029Checker::evaluate(board, 1000, 1000).first;
    EXPECT_EQ(spin.m_iListBonusUnits, (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(spin.m_iListForecastBonus, (std::vector<int32_t>{5}));
    const auto none = spin.getForecastFXData(kColumns, kRows);
    EXPECT_FALSE(spin.m_bMiddleExtend);
    EXPECT_FALSE(none[0][1]);
    EXPECT_FALSE(spin.bEnterBonus());
    // A third on reel 4 marks reels 0 and 4, holds the middle reel and enters the bonus.
    board[9] = Bo;
    spin = CGameService029Checker::evaluate(board, 1000, 1000).first;
    const auto marked = spin.getForecastFXData(kColumns, kRows);
    EXPECT_TRUE(spin.m_bMiddleExtend);
    EXPECT_TRUE(marked[0][1] && marked[4][1]);
    EXPECT_FALSE(marked[2][1]);
    EXPECT_TRUE(spin.bEnterBonus());
    EXPECT_TRUE(spin.getBonusFxData(kColumns, kRows)[2][1]);
}

TEST(Evaluation, BigWinIsAboveThirtyTimesTheLineWin) {
    CGameService029RewardData reward;
    reward.m_iTotalBet = 2000;
    reward.m_iTotalReward = 60000;
    EXPECT_FALSE(reward.isBigWin());
    reward.m_iTotalReward = 60001;
    EXPECT_TRUE(reward.isBigWin());
    EXPECT_TRUE(reward.getRewardIcon(kColumns, kRows).empty());
}

TEST(Messages, BoardsBetsAndRefusals) {
    // The login keeps cell 14 in the high half of its last byte; the result in a whole byte of its own.
    std::vector<uint8_t> login{11, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0x50};
    auto board = readLoginBoard(login);
    EXPECT_EQ(board[1], 1);
    EXPECT_EQ(board[13], 13);
    EXPECT_EQ(board[14], 5);
    EXPECT_EQ(writeLogin(board), login);

    std::vector<uint8_t> result = base::protocol::writeResult(121, 5000, 0, std::vector<uint8_t>(8, 0));
    ASSERT_EQ(result.size(), size_t(kResultLength));
    result.back() = 5;
    EXPECT_EQ(readResult(result)->board[14], 5);
    result.back() = 0x50;
    EXPECT_FALSE(boardInRange(readResult(result)->board));
    result.pop_back();
    EXPECT_FALSE(readResult(result));

    // Bets travel as they stand and are evaluated in whole thousands.
    EXPECT_EQ(writeRequest({0, 3000}), (std::vector<uint8_t>{121, 0, 0, 0, 0, 0x0B, 0xB8}));
    EXPECT_EQ(readRequest(writeRequest({2500, 1000})), (Bets{2500, 1000}));
    EXPECT_EQ(unpackBets(packBets({2500, 1000})), (Bets{2000, 1000}));
    EXPECT_FALSE(readRequest(std::vector<uint8_t>{121, 0, 0, 0}));
    EXPECT_EQ(halvesOf(2000), (Bets{1000, 1000}));
    EXPECT_EQ(halvesOf(27000), (Bets{14000, 13000})) << "every thousand of the total is bet";

    // A refusal is read from byte 0: the usual five bytes name their last three.
    EXPECT_EQ(refusalNumber(std::vector<uint8_t>{121, 0, 0x00, 0x07, 0xD1}), 2001);
    EXPECT_EQ(refusalNumber(std::vector<uint8_t>{121, 0, 7}), (121 << 16) | 7);
    EXPECT_FALSE(refusalNumber(std::vector<uint8_t>{121, 0}));
}

TEST(Reading, HoldsWildsToTheMiddleReels) {
    const auto body = writeResultBody(withMiddle({Hu, Hu, W2, Hu, Li}));
    const auto whole = base::protocol::writeResult(121, 0, 4800, body);
    ASSERT_TRUE(kReading.spin(whole, 2000));
    EXPECT_EQ(kReading.spin(whole, 2000)->win, 4800);
    EXPECT_FALSE(kReading.spin(base::protocol::writeResult(121, 0, 4801, body), 2000));
    const auto edge = writeResultBody(withMiddle({W1, Hu, Hu, Hu, Li}));
    EXPECT_FALSE(kReading.spin(base::protocol::writeResult(121, 0, 0, edge), 2000));
}

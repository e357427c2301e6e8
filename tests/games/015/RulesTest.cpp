// Game 015's cascades worked out by hand: clusters of four or more touching cells (wilds join any), the fall of the
// survivors, the drop-ins from the top and the rising multiplier, and the packing of its messages.
#include <gtest/gtest.h>

#include <vector>

#include "games/015/rules/Cluster.h"
#include "games/015/rules/Messages.h"
#include "games/015/rules/Reading.h"

using namespace GameService015;

namespace {

CGameService015Checker::Result evaluate(const Board& first, const std::vector<int32_t>& fillers,
                                        CGameService015Data& data) {
    data.setSushiData(std::vector<int32_t>(first.begin(), first.end()));
    data.setSushiFiller(fillers);
    return CGameService015Checker().checkSlotData(data);
}

// The bonus symbol 7 and the wild stand apart from 0 to 5; a checkerboard of 1 and 2 holds no cluster.
Board quiet() {
    Board b{};
    for (int i = 0; i < TOTAL_SLOT_NUM; ++i) b[size_t(i)] = (i / SLOT_COLUM + i % SLOT_COLUM) % 2 ? 1 : 2;
    return b;
}

}  // namespace

TEST(Rules015, TheWorkedSpinPaysNinetyAtABetOfAHundred) {
    const Board first{3, 0, 1, 0, 3, 1, 2, 1, 0, 1, 2, 5, 3, 0, 0, 4, 4, 2, 2, 0, 4, 0, 4, 0, 2};
    CGameService015Data data;
    const auto result = evaluate(first, {6, 4, 1, 1, 0, 5, 6, 0, 3}, data);
    const auto& spin = result.spin;
    ASSERT_EQ(spin.m_iAryListSushiData.size(), 3u);
    EXPECT_EQ(spin.m_iAryListSushiData[1],
              (Board{3, 0, 1, 6, 1, 1, 2, 1, 4, 0, 2, 5, 3, 1, 3, 4, 4, 2, 2, 1, 4, 0, 4, 0, 2}));
    EXPECT_EQ(spin.m_iAryListSushiData[2],
              (Board{3, 0, 5, 0, 3, 1, 2, 6, 4, 0, 2, 5, 3, 1, 3, 4, 4, 2, 2, 1, 4, 0, 4, 0, 2}));
    EXPECT_EQ(spin.m_iAryListRewardUnits[0], (std::vector<int32_t>{3, 8, 13, 14, 19}));
    EXPECT_EQ(spin.m_iAryListRewardUnits[1], (std::vector<int32_t>{2, 3, 4, 7}));
    EXPECT_TRUE(spin.m_iAryListRewardUnits[2].empty());
    ASSERT_EQ(spin.m_fListWinOdds.size(), 3u);
    EXPECT_FLOAT_EQ(spin.m_fListWinOdds[0], 0.3f);
    EXPECT_FLOAT_EQ(spin.m_fListWinOdds[1], 0.4f);
    EXPECT_FLOAT_EQ(result.reward.m_fTotalWinOdds, 0.9f);
    ASSERT_EQ(spin.m_iAryListFallHeight.size(), 2u);
    EXPECT_EQ(spin.m_iAryListFallHeight[0],
              (Board{0, 0, 0, 3, 2, 0, 0, 0, 3, 2, 0, 0, 0, 3, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(result.cutShort);
    EXPECT_TRUE(data.filler().empty());
    CGameService015RewardData reward = result.reward;
    reward.m_iBet = 100;
    EXPECT_EQ(reward.getTotalWinMoney(false), 90);
}

TEST(Rules015, AWildCompletesTwoClustersAndIsRemovedOnce) {
    // Row 2 reads 3 3 3 6 0 0 0 across the middle: each side pays four cells.
    Board b = quiet();
    for (const int cell : {10, 11, 12}) b[size_t(cell)] = 3;
    b[13] = WILD_ICON;
    b[14] = 0;
    b[9] = 0;
    b[19] = 0;
    CGameService015Data data;
    const auto result = evaluate(b, std::vector<int32_t>(20, 7), data);
    EXPECT_FLOAT_EQ(result.spin.m_fListWinOdds[0], 4 * 0.4f + 4 * 0.06f);
    EXPECT_EQ(result.spin.m_iAryListRewardUnits[0], (std::vector<int32_t>{9, 10, 11, 12, 13, 14, 19}));
}

TEST(Rules015, AColumnWhoseOneKeptSymbolIsInRowOneFallsThreeAndTakesFourNewOnes) {
    Board b = quiet();
    // Column 0 loses rows 0, 2, 3 and 4 to two clusters of 4 (the top row, and an L with cell 16); row 1 keeps its 5.
    for (const int cell : {0, 1, 2, 3, 10, 15, 20, 16}) b[size_t(cell)] = 4;
    b[5] = 5;
    CGameService015Data data;
    const auto result = evaluate(b, {0, 0, 0, 0, 0, 0, 0, 0, 0}, data);
    ASSERT_FALSE(result.spin.m_iAryListFallHeight.empty());
    const Board& fall = result.spin.m_iAryListFallHeight[0];
    for (int r = 0; r < 4; ++r) EXPECT_EQ(fall[size_t(r * SLOT_COLUM)], 4) << "row " << r;
    EXPECT_EQ(fall[20], 3);
    EXPECT_EQ(result.spin.m_iAryListSushiData[1][20], 5);
}

TEST(Rules015, TheMultiplierRisesWithEveryWinningStepUpToSix) {
    // A whole board of 0 pays 25 × 0.06 and comes back as 0 again from the drop-ins, step after step.
    Board zeros{};
    CGameService015Data data;
    const auto result = evaluate(zeros, std::vector<int32_t>(25 * 7, 0), data);
    ASSERT_GE(result.spin.m_fListWinOdds.size(), 8u);
    float total = 0;
    const float step = 25 * 0.06f;
    for (const float m : {1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 6.0f, 6.0f, 6.0f}) total += step * m;
    // The eighth removal runs dry: the evaluation stops after that step's win.
    EXPECT_TRUE(result.cutShort);
    EXPECT_EQ(result.spin.m_iAryListFallHeight.size(), 7u);
    EXPECT_NEAR(result.reward.m_fTotalWinOdds, total, 1e-4);
}

TEST(Rules015, TheRemovalLimitEndsTheCascadeAfterTwentyRemovals) {
    CGameService015Data data;
    const auto result = evaluate(Board{}, std::vector<int32_t>(25 * 30, 0), data);
    EXPECT_TRUE(result.cutShort);
    EXPECT_EQ(result.eliminations, MAX_ELIMINATIONS);
    EXPECT_EQ(result.spin.m_iAryListSushiData.size(), size_t(MAX_ELIMINATIONS));
    EXPECT_EQ(result.spin.m_iAryListFallHeight.size(), size_t(MAX_ELIMINATIONS));
}

TEST(Rules015, BonusSymbolsNeverJoinAndFourOnTheLastBoardEnterTheBonus) {
    Board b = quiet();
    for (const int cell : {0, 6, 12, 18, 24}) b[size_t(cell)] = BONUS_ICON;
    CGameService015Data data;
    const auto result = evaluate(b, {}, data);
    EXPECT_EQ(result.spin.m_iAryListSushiData.size(), 1u);
    EXPECT_EQ(result.spin.m_iListBonusUnits, (std::vector<int32_t>{0, 6, 12, 18, 24}));
    EXPECT_TRUE(result.spin.entersBonus());
    // Wilds and bonus symbols alone make no cluster.
    Board wilds{};
    wilds.fill(WILD_ICON);
    wilds[0] = BONUS_ICON;
    EXPECT_FLOAT_EQ(evaluate(wilds, {}, data).reward.m_fTotalWinOdds, 0);
}

TEST(Rules015, WinsRoundHalvesToTheEvenCoin) {
    EXPECT_EQ(roundedWin(0.25f, 10), 2);
    EXPECT_EQ(roundedWin(0.75f, 10), 8);
    EXPECT_EQ(roundedWin(0.9f, 100), 90);
}

TEST(Rules015, MessagesPackColumnByColumnHighHalfFirst) {
    Board board{};
    for (int i = 0; i < TOTAL_SLOT_NUM; ++i) board[size_t(i)] = i % 8;
    const auto login = writeLogin(board);
    ASSERT_EQ(login.size(), size_t(kLoginLength));
    // Column 0 from the top: cells 0, 5, 10, ... hold 0, 5, 2.
    EXPECT_EQ(login[1], 0x05);
    EXPECT_EQ(readLoginBoard(login), board);
    EXPECT_TRUE(kReading.login(login));

    const std::vector<int32_t> fillers{6, 4, 1, 1, 0, 5, 6, 0, 3};
    const auto body = writeResultBody(board, fillers);
    const auto packet = base::protocol::writeResult(base::protocol::kMsgSpin, 1000, 0, body);
    const auto read = readResult(packet);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->board, board);
    EXPECT_EQ(read->fillers, fillers);
    // n = 34: the first drop-in is the low half of the byte that holds board value 24.
    EXPECT_EQ(packet[kValuesAt + 12] & 0x0F, 6);
    // A count beyond the bytes, or below a board, is not a whole result.
    auto cut = packet;
    cut.pop_back();
    EXPECT_FALSE(readResult(cut));
    auto small = packet;
    small[kCountAt + 1] = 24;
    EXPECT_FALSE(readResult(small));
}

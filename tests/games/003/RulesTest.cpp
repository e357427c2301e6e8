// Game 003's rules against boards worked out by hand. Boards are written column by column, each top to bottom, as
// one reads the reels; `board` turns them into cell order.
#include <gtest/gtest.h>

#include "games/003/rules/Board.h"
#include "games/003/rules/Messages.h"
#include "games/003/rules/RoundData.h"

using namespace GameService003;

namespace {

using Columns = std::array<std::array<int, kRows>, kColumns>;

Board board(const Columns& columns) {
    Board b{};
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) b[cellIndex(c, r)] = columns[c][r];
    return b;
}

struct Paid {
    std::vector<int> cells;
    std::vector<int> symbols;
    int64_t coins;
    friend bool operator==(const Paid&, const Paid&) = default;
};

std::vector<Paid> paid(const RoundData& round) {
    std::vector<Paid> out;
    for (const auto& line : round.listReturnAllLine())
        out.push_back({line.m_linePos, line.m_lineIconNum, line.m_lineEarn});
    return out;
}

struct Case {
    const char* what;
    Columns columns;
    int64_t bet;
    std::vector<Paid> combinations;
    int64_t total;
};

class Evaluation : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Evaluation, PaysTheWorkedOutCombinations) {
    const Case& c = GetParam();
    RoundData round(board(c.columns), c.bet);
    EXPECT_TRUE(round._bHasDone());
    EXPECT_EQ(paid(round), c.combinations) << c.what;
    EXPECT_EQ(round.totalWin(), c.total) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Evaluation,
    ::testing::Values(
        // Symbol 3 over reels 0-2 with the wild of reel 0 and of reel 2: 2 × 1 × 1 ways at rate 8, bet 100 →
        // 1,600 unscaled, 160 coins. The wild of reel 0 then finds nothing on reel 1 for any other symbol.
        Case{"a wild in reel 0 doubles the ways of the symbol beside it",
             {{{3, 11, 10}, {3, 10, 10}, {11, 10, 10}, {4, 5, 6}, {0, 1, 2}}},
             100,
             {{{0, 5, 1, 2}, {3, 11, 3, 11}, 160}},
             160},
        Case{"reel 0 of bonus symbols pays nothing",
             {{{10, 10, 10}, {11, 11, 11}, {11, 11, 11}, {11, 11, 11}, {11, 11, 11}}},
             100,
             {},
             0},
        // From the wild of reel 0 (bet 10): 0 over five reels with 2·2·1·1·1 ways at 56 → 224; 1 to 4 are wild
        // alone and pay nothing; 5, 6 and 7 have three cells on one reel (rates 20, 16, 12, × 3 ways); 8 and 9 have
        // two cells (rates 8 and 4, × 2); the wild alone over five reels pays 60. Rows 1 and 2 are paid already.
        Case{"a wild on every reel pays 60 once, beside every symbol that runs",
             {{{11, 0, 9}, {11, 0, 8}, {11, 7, 7}, {11, 6, 6}, {11, 5, 5}}},
             10,
             {{{0, 5, 1, 6, 2, 3, 4}, {11, 0, 11, 0, 11, 11, 11}, 224},
              {{0, 1, 2, 3, 4, 9, 14}, {11, 11, 11, 11, 11, 5, 5}, 60},
              {{0, 1, 2, 3, 8, 13, 4}, {11, 11, 11, 11, 6, 6, 11}, 48},
              {{0, 1, 2, 7, 12, 3, 4}, {11, 11, 11, 7, 7, 11, 11}, 36},
              {{0, 1, 11, 2, 3, 4}, {11, 11, 8, 11, 11, 11}, 16},
              {{0, 10, 1, 2, 3, 4}, {11, 9, 11, 11, 11, 11}, 8},
              {{0, 1, 2, 3, 4}, {11, 11, 11, 11, 11}, 60}},
             452},
        // Behind the wild of reel 0 every symbol runs three reels; only 5, 6 and 7 are really there (rates 5, 4, 3,
        // each × 3 ways, bet 10). The others, and the wild over three reels, pay nothing.
        Case{"a symbol present only as wild pays nothing",
             {{{11, 5, 5}, {11, 6, 6}, {11, 7, 7}, {10, 10, 10}, {4, 8, 9}}},
             10,
             {{{0, 5, 10, 1, 2}, {11, 5, 5, 11, 11}, 15},
              {{0, 1, 6, 11, 2}, {11, 11, 6, 6, 11}, 12},
              {{0, 1, 2, 7, 12}, {11, 11, 11, 7, 7}, 9}},
             36},
        Case{"two cells of one symbol on reel 0 are evaluated once and count as two ways",
             {{{6, 6, 1}, {6, 2, 3}, {6, 4, 5}, {0, 1, 2}, {3, 4, 5}}},
             10,
             {{{0, 5, 1, 2}, {6, 6, 6, 6}, 8}},
             8},
        Case{"four reels pay the four-reel rate",
             {{{2, 5, 6}, {2, 7, 8}, {9, 2, 0}, {2, 1, 3}, {4, 5, 6}}},
             10,
             {{{0, 1, 7, 3}, {2, 2, 2, 2}, 20}},
             20},
        Case{"a gap on reel 2 ends the run at two reels",
             {{{2, 5, 6}, {2, 7, 8}, {9, 1, 0}, {2, 1, 3}, {2, 5, 6}}},
             10,
             {},
             0},
        // Symbols 7 (one way, rate 3) and 9 (three ways, rate 1) each make 15 unscaled at bet 5: each shows 1 coin,
        // the spin pays 30 ÷ 10 = 3.
        Case{"the total divides the sum, each combination its own share",
             {{{7, 9, 10}, {11, 9, 9}, {7, 9, 3}, {0, 1, 2}, {3, 4, 5}}},
             5,
             {{{0, 1, 2}, {7, 11, 7}, 1}, {{5, 1, 6, 11, 7}, {9, 11, 9, 9, 9}, 1}},
             3},
        // 243 ways at 56 and a bet of 1,000,000 pass 32 bits before the division.
        Case{"a large bet over many ways is paid in full",
             {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
             1'000'000,
             {{{0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13, 4, 9, 14}, std::vector<int>(15, 0), 1'360'800'000}},
             1'360'800'000}));

TEST(Board, BonusAndWildReelCellsGoColumnByColumn) {
    const Board b = board({{{10, 11, 1}, {11, 11, 11}, {2, 10, 10}, {11, 11, 11}, {3, 4, 10}}});
    EXPECT_EQ(bonusCells(b), (std::vector<int>{0, 7, 12, 14}));
    EXPECT_EQ(wildReels(b), (std::array<bool, 5>{false, true, false, true, false}));
    EXPECT_EQ(wildReelCells(b), (std::vector<int>{1, 6, 11, 3, 8, 13}));
    EXPECT_EQ(RoundData(b, 10).m_listBonusPos(), bonusCells(b));
}

TEST(Board, NibblesDecodeHighFirstAndTheSixteenthIsIgnored) {
    const std::array<uint8_t, 8> bytes{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0x01, 0x2F};
    const auto decoded = decodeBoard(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, (Board{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2}));
    EXPECT_EQ(encodeBoard(*decoded)[7], 0x20) << "the unused nibble is written as 0";
    for (const uint8_t bad : {0x0C, 0x0D, 0x0E, 0x0F}) {
        auto broken = bytes;
        broken[3] = static_cast<uint8_t>(0x60 | bad);
        EXPECT_FALSE(decodeBoard(broken)) << int(bad);
    }
}

TEST(Messages, ResultsAndLoginsReadOnlyWhenWholeAndSuccessful) {
    const Board b{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2};
    const auto packet = writeResult(0x01020304, 1'234, b);
    ASSERT_EQ(static_cast<int>(packet.size()), kResultLength);
    const auto result = readResult(packet);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->money, 0x01020304u);
    EXPECT_EQ(result->win, 1'234u);
    EXPECT_EQ(decodeBoard(result->board), b);

    EXPECT_FALSE(readResult(std::span(packet).first(kResultLength - 1))) << "short";
    EXPECT_FALSE(readResult(writeError(kMsgSpin, 1005)));
    EXPECT_EQ(writeError(kMsgSpin, 1005), (std::vector<uint8_t>{121, 0, 0x00, 0x03, 0xED}));

    const auto login = writeLogin(b);
    EXPECT_EQ(decodeBoard(*readLoginBoard(login)), b);
    EXPECT_FALSE(readLoginBoard(std::span(login).first(kLoginLength - 1)));
}

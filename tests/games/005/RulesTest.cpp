// Game 005's rules against boards worked out by hand. Boards are written reel by reel, each top to bottom, as one
// reads the reels of 3, 4, 5, 4 and 3 rows; `board` turns them into cell order (reel 0 is cells 0-2, reel 1 cells 3-6,
// reel 2 cells 7-11, reel 3 cells 12-15, reel 4 cells 16-18).
#include <gtest/gtest.h>

#include <initializer_list>

#include "games/005/rules/LinesData.h"
#include "games/005/rules/Messages.h"

using namespace GameService005;

namespace {

Board board(std::initializer_list<std::initializer_list<int>> reels) {
    Board b{};
    int cell = 0;
    for (const auto& reel : reels)
        for (const int symbol : reel) b[size_t(cell++)] = symbol;
    EXPECT_EQ(cell, kCells);
    return b;
}

struct Paid {
    std::vector<int> cells;
    int64_t score;
    bool bonus = false;
    friend bool operator==(const Paid&, const Paid&) = default;
};

std::vector<Paid> evaluate(const Board& b, int64_t bet, int64_t* total = nullptr) {
    std::vector<LinesData> pool;
    const int count = calculateScore(b, bet, pool);
    std::vector<Paid> out;
    for (int i = 0; i < count; ++i) {
        Paid p{{}, pool[size_t(i)].score, pool[size_t(i)].isBonus};
        for (int cell = 0; cell < kCells; ++cell)
            if (pool[size_t(i)].singleLine[size_t(cell)]) p.cells.push_back(cell);
        EXPECT_TRUE(pool[size_t(i)].beShow);
        out.push_back(p);
    }
    if (total) *total = totalWin(pool, count);
    return out;
}

struct Case {
    const char* what;
    Board board;
    int64_t bet;
    std::vector<Paid> records;
    int64_t total;
};

class Evaluation : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Evaluation, PaysTheWorkedOutRecords) {
    const Case& c = GetParam();
    int64_t total = -1;
    EXPECT_EQ(evaluate(c.board, c.bet, &total), c.records) << c.what;
    EXPECT_EQ(total, c.total) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Evaluation,
    ::testing::Values(
        Case{"nothing lines up from either side",
             board({{1, 2, 3}, {4, 5, 6, 7}, {8, 4, 5, 6, 7}, {8, 1, 2, 3}, {5, 6, 7}}),
             100,
             {},
             0},
        // Symbol 1 twice on reel 0 is one record of 2 × 1 × 1 ways at rate 10: 100 × 2 × 10 = 2,000, 200 coins. The
        // second 1 is no anchor again. From the right the 6 at the bottom of reel 4 counts the top one too, so the
        // top 6 is no anchor either.
        Case{"a symbol twice on reel 0",
             board({{1, 4, 1}, {1, 5, 6, 7}, {1, 8, 8, 8, 8}, {2, 3, 4, 5}, {6, 7, 6}}),
             100,
             {{{0, 2, 3, 7}, 2'000}},
             200},
        // The wild of reel 0 counts for the 3 above it (2 ways at rate 4: 800) and is no anchor itself; the 5 below
        // counts it again (2 ways at rate 2: 400).
        Case{"a wild in reel 0 counted for the anchor above",
             board({{3, 0, 5}, {3, 5, 6, 6}, {3, 5, 7, 7, 7}, {2, 2, 4, 4}, {6, 6, 6}}),
             100,
             {{{0, 1, 3, 7}, 800}, {{1, 2, 4, 8}, 400}},
             120},
        // Symbol 2 on all five reels: one way at rate 100 from the left, 100 × 100 = 10,000; its cell on reel 4 is
        // no anchor of the right-hand pass, whose 4s reach two reels only.
        Case{"five reels are paid once, from the left",
             board({{2, 7, 8}, {5, 2, 6, 6}, {6, 6, 2, 7, 8}, {3, 3, 2, 4}, {4, 2, 4}}),
             100,
             {{{0, 4, 9, 14, 17}, 10'000}},
             1'000},
        // 3 over reels 0-2 from the left (rate 4: 400) and 6 over reels 4-2 from the right (rate 2: 200).
        Case{"one record from each side",
             board({{3, 7, 8}, {3, 5, 5, 4}, {3, 6, 1, 1, 1}, {6, 2, 2, 2}, {6, 4, 4}}),
             100,
             {{{0, 3, 7}, 400}, {{8, 12, 16}, 200}},
             60},
        // A wild anchor matches only wilds and its row pays nothing; the 8 below then counts the wilds: 3 × 1 × 1
        // ways at rate 1, 300.
        Case{"a wild anchor pays nothing",
             board({{0, 8, 8}, {0, 5, 6, 7}, {0, 5, 6, 7, 1}, {4, 4, 4, 4}, {5, 6, 7}}),
             100,
             {{{0, 3, 7}, 0}, {{0, 1, 2, 3, 7}, 300}},
             30},
        Case{"two scatters pay nothing",
             board({{9, 1, 2}, {4, 5, 6, 7}, {8, 4, 9, 6, 7}, {8, 1, 2, 3}, {5, 6, 7}}),
             100,
             {},
             0},
        // Three scatters: 4 tenths of the bet.
        Case{"three scatters",
             board({{9, 1, 2}, {4, 5, 6, 7}, {8, 4, 9, 6, 7}, {8, 1, 2, 3}, {5, 9, 7}}),
             100,
             {{{0, 9, 17}, 400}},
             40},
        // All 19 cells scatters: 1,200 tenths, 120 times the bet; a scatter anchor matches nothing.
        Case{"nineteen scatters",
             board({{9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9}}),
             50,
             {{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 60'000}},
             6'000},
        // A bonus symbol or a wild on every reel: the bonus record, paying nothing. The 1 of reel 0 reaches reel 1's
        // wild only, and the wild's own anchor is not on reel 0.
        Case{"the bonus pattern",
             board({{10, 1, 2}, {0, 5, 6, 7}, {8, 10, 5, 6, 7}, {4, 11, 4, 4}, {5, 6, 10}}),
             100,
             {{{0, 3, 8, 13, 18}, 0, true}},
             0},
        Case{"a reel without a bonus symbol or wild breaks the pattern",
             board({{10, 1, 2}, {0, 5, 6, 7}, {8, 10, 5, 6, 7}, {4, 3, 4, 4}, {5, 6, 10}}),
             100,
             {},
             0},
        // 720 ways of symbol 1 over five reels at rate 200 from a bet of 15,000: 2,160,000,000 tenths, past 32 bits.
        Case{"the largest way does not overflow",
             board({{1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1}}),
             15'000,
             {{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 2'160'000'000}},
             216'000'000}));

TEST(Evaluation, ReusesItsRecordsAndClearsThem) {
    std::vector<LinesData> pool;
    const Board twoWays = board({{3, 0, 5}, {3, 5, 6, 6}, {3, 5, 7, 7, 7}, {2, 2, 4, 4}, {6, 6, 6}});
    ASSERT_EQ(calculateScore(twoWays, 100, pool), 2);
    pool[0].tmpBeShow = true;
    const Board none = board({{1, 2, 3}, {4, 5, 6, 7}, {8, 4, 5, 6, 7}, {8, 1, 2, 3}, {5, 6, 7}});
    EXPECT_EQ(calculateScore(none, 100, pool), 0);
    EXPECT_EQ(pool.size(), 2u) << "the pool keeps its records";
    for (const LinesData& record : pool) {
        EXPECT_FALSE(record.beShow || record.tmpBeShow || record.isBonus);
        EXPECT_EQ(record.score, 0);
    }
}

TEST(Messages, ResultCellsTravelAsNibblesOfTheSymbolPlusOne) {
    const Board b = board({{0, 1, 2}, {3, 4, 5, 6}, {7, 8, 9, 10, 0}, {1, 2, 3, 4}, {5, 6, 10}});
    const auto packet = writeResult(123'456, 789, b);
    ASSERT_EQ(packet.size(), 20u);
    // Cells 0 and 1 are symbols 0 and 1: nibbles 1 and 2; cell 18 (symbol 10) sits alone in the last low nibble.
    EXPECT_EQ(packet[10], 0x12);
    EXPECT_EQ(packet[14], 0x9A);
    EXPECT_EQ(packet[19], 0x0B);
    const auto result = readResult(packet);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->money, 123'456u);
    EXPECT_EQ(result->win, 789u);
    EXPECT_EQ(validBoard(result->cells), b);
}

TEST(Messages, CellsOutsideTheSymbolsAndShortPacketsAreRefused) {
    auto packet = writeResult(1, 0, kDefaultBoard);
    packet[10] = 0x02;  // cell 0 nibble 0: symbol -1
    auto result = readResult(packet);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->cells[0], -1);
    EXPECT_FALSE(validBoard(result->cells));
    packet[10] = 0xC2;  // nibble 12: symbol 11, which only the login board may carry
    EXPECT_FALSE(validBoard(readResult(packet)->cells));
    packet.pop_back();
    EXPECT_FALSE(readResult(packet)) << "19 bytes";
    EXPECT_FALSE(readResult(writeError(kMsgSpin, 2001)));
}

TEST(Messages, TheLoginBoardIsPlainSymbolsWithElevenShownAsTen) {
    Board b = kDefaultBoard;
    b[4] = kBonusAlias;
    auto packet = writeLogin(b);
    ASSERT_EQ(packet.size(), 20u);
    EXPECT_EQ(packet[5], 11);
    const auto login = readLoginBoard(packet);
    ASSERT_TRUE(login);
    EXPECT_EQ((*login)[4], kBonus);
    packet[7] = 12;
    EXPECT_FALSE(readLoginBoard(packet)) << "12 is no symbol";
    packet.pop_back();
    EXPECT_FALSE(readLoginBoard(packet)) << "short";
}

TEST(Board, CellsAreNumberedReelByReelFromTheTop) {
    EXPECT_EQ(cellIndex(0, 2), 2);
    EXPECT_EQ(cellIndex(2, 0), 7);
    EXPECT_EQ(cellIndex(4, 2), 18);
    for (int cell = 0; cell < kCells; ++cell) {
        const int reel = reelOf(cell);
        EXPECT_GE(cell - firstCell(reel), 0);
        EXPECT_LT(cell - firstCell(reel), kRows[size_t(reel)]);
    }
}

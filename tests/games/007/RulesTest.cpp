// Game 007's rules by hand: lines of four read with the wild, the pays at a bet, the value list of a result and the
// refills it hands out, the fall of a cascade, and whole spins played from their blocks. Boards are written row by
// row, as the server sends them (`rows`), and held column by column.
#include <gtest/gtest.h>

#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/007/rules/Cascade.h"
#include "games/007/rules/Messages.h"
#include "games/007/rules/Reading.h"

using namespace GameService007;

namespace {

/// A board written in rows (row 0 first, each left to right).
Board rows(const std::array<int, MAX_UNIT>& byRow) {
    Board b{};
    for (int row = 0; row < BAR_UNIT; ++row)
        for (int column = 0; column < BAR_COUNT; ++column)
            b[size_t(cellOf(column, row))] = byRow[size_t(row * 4 + column)];
    return b;
}

std::vector<LineData> evaluate(const Board& board, int64_t bet, bool* bonus = nullptr, bool* free = nullptr) {
    std::vector<LineData> out;
    LineCheck().CheckData(board, bet, [&](const std::vector<LineData>& lines, bool b, bool f) {
        out = lines;
        if (bonus) *bonus = b;
        if (free) *free = f;
    });
    return out;
}

// A frame on which no line wins: every line of it mixes 3 and 4 or 1 and 2. Line 4 (the top row) is replaced by
// each case's four symbols.
constexpr std::array<int, MAX_UNIT> kFrame{9, 9, 9, 9,  //
                                           1, 3, 2, 4,  //
                                           2, 4, 1, 3,  //
                                           3, 1, 4, 2};

Board topRow(const std::array<int, 4>& row) {
    auto r = kFrame;
    for (int c = 0; c < 4; ++c) r[size_t(c)] = row[size_t(c)];
    return rows(r);
}

// A top row of 1s, which pays 20 line bets, and the board after its cascade: the refill drops three 1s and a 2 on
// it, and nothing wins.
const Board kOnesOnTop = rows({1, 1, 1, 1,  //
                               3, 2, 4, 2,  //
                               2, 4, 3, 4,  //
                               4, 3, 2, 3});
const Board kOnesRefilled = rows({2, 4, 3, 1,  //
                                  3, 2, 4, 2,  //
                                  2, 4, 3, 4,  //
                                  4, 3, 2, 3});

}  // namespace

TEST(Rules007, ALinePaysOnlyAsFourOfAKindWithTheWildStandingInForOrdinarySymbols) {
    struct Case {
        std::array<int, 4> row;
        bool wins;
        int symbol;
    };
    const std::vector<Case> cases{
        {{2, 2, 2, 2}, true, 2},  {{0, 0, 3, 0}, true, 3},  {{0, 0, 0, 0}, true, 0},
        {{3, 0, 0, 3}, true, 3},  {{1, 1, 1, 2}, false, 0},  // no line of three pays
        {{3, 0, 5, 3}, false, 0},                            // the bonus symbol breaks the line
        {{0, 5, 5, 5}, false, 0},  // bonus symbols behind wilds are passed over and count nothing
        {{5, 0, 5, 5}, false, 0},  // the wild never stands in for the bonus symbol
        {{5, 5, 5, 5}, true, 5},   // the bonus line
        {{7, 7, 7, 7}, true, 7},   // a value with no picture still lines up (and pays nothing)
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.row));
        const auto lines = evaluate(topRow(k.row), 100);
        ASSERT_EQ(lines.size(), k.wins ? 1u : 0u);
        if (!k.wins) continue;
        EXPECT_EQ(lines[0].iIconType, k.symbol);
        EXPECT_EQ(lines[0].iAryUnitData, (std::vector<int>{0, 4, 8, 12}));
    }
}

TEST(Rules007, PaysAreTheFactorTimesATenthOfTheBetCutTowardZero) {
    struct Case {
        std::array<int, 4> row;
        int64_t bet, pay;
    };
    const std::vector<Case> cases{
        {{2, 2, 2, 2}, 100, 100}, {{0, 2, 0, 2}, 100, 100}, {{0, 0, 0, 0}, 100, 300}, {{1, 1, 1, 1}, 100, 200},
        {{3, 3, 3, 3}, 100, 50},  {{4, 4, 4, 4}, 100, 20},  {{1, 1, 1, 1}, 15, 20},  // 1.5 cuts to 1
        {{1, 1, 1, 1}, 5, 0},                                                        // 0.5 cuts to 0: listed, unpaid
        {{5, 5, 5, 5}, 100, 0},   {{8, 8, 8, 8}, 100, 0},                            // no factor: pays nothing
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.row) + " at " + std::to_string(k.bet));
        const auto lines = evaluate(topRow(k.row), k.bet);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].iScore, k.pay);
    }
}

TEST(Rules007, FourWildsStartTheFreeRoundsAndTheBonusLineComesFirstWithoutANumber) {
    // Four wilds on the top row (line 4), four bonus symbols on the bottom row (line 7).
    const Board board = rows({0, 0, 0, 0,  //
                              1, 3, 2, 4,  //
                              2, 4, 1, 3,  //
                              5, 5, 5, 5});
    bool bonus = false, free = false;
    const auto lines = evaluate(board, 200, &bonus, &free);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(bonus);
    EXPECT_TRUE(free);
    EXPECT_TRUE(lines[0].bBonus);
    EXPECT_EQ(lines[0].iLine, -1);
    EXPECT_EQ(lines[0].iScore, 0);
    EXPECT_EQ(lines[0].iAryUnitData, (std::vector<int>{3, 7, 11, 15}));
    EXPECT_EQ(lines[1].iLine, 4);
    EXPECT_EQ(lines[1].iIconType, WILD_TYPE);
    EXPECT_EQ(lines[1].iScore, 600);
}

TEST(Rules007, OneCellMayPayOnSeveralLines) {
    // Row 0 and column 0 of 1s, meeting in cell 0.
    const Board b = rows({1, 1, 1, 1,  //
                          1, 3, 2, 4,  //
                          1, 4, 3, 2,  //
                          1, 2, 4, 3});
    const auto lines = evaluate(b, 100);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].iLine, 0);
    EXPECT_EQ(lines[1].iLine, 4);
    EXPECT_EQ(winOf(lines), 400);
}

TEST(Rules007, TheValueListReadsModuloTenInBlocksOfNineteenSentInRows) {
    std::vector<int> values;
    for (int i = 0; i < 16; ++i) values.push_back(i == 1 ? 13 : i == 2 ? 250 : i % 5);
    values.insert(values.end(), {7, 7, 7});
    GameData data;
    auto first = data.ParseGameData(values);
    ASSERT_TRUE(first);
    // Positions 0 to 3, the top row, become cells 0, 4, 8 and 12; 13 reads 3, 250 reads 0.
    EXPECT_EQ((*first)[0], 0);
    EXPECT_EQ((*first)[4], 3);
    EXPECT_EQ((*first)[8], 0);
    EXPECT_EQ((*first)[12], 3);
    EXPECT_EQ((*first)[1], 4);  // position 4: row 1 of column 0
    EXPECT_EQ(data.m_iDataCount, 0);

    // One extra block of 18 values and the appended 0, then 18 trailing values: one block, the rest ignored.
    std::vector<int> more = values;
    for (int i = 0; i < 18; ++i) more.push_back(11);
    more.push_back(0);
    for (int i = 0; i < 18; ++i) more.push_back(2);
    first = data.ParseGameData(more);
    ASSERT_TRUE(first);
    EXPECT_EQ(data.m_iDataCount, 1);
    EXPECT_EQ(data.m_iExtraResult[0][5], 1);
    // Fewer than 19 values: no first board.
    EXPECT_FALSE(data.ParseGameData(std::vector<int>(18, 1)));
}

TEST(Rules007, ARefillTakesTheBlocksTopRowsAndUnderHeldCornersRowsOneOn) {
    GameData data;
    // A block whose value at row r, column c is 10 × r + c reduced: r × 4 + c is easier to read, values 0..15 mod 10.
    GameData::Block block{};
    for (int p = 0; p < 16; ++p) block[size_t(p)] = p % 10;
    data.m_iExtraResult = {block};
    data.m_iDataCount = 1;
    // Column 0 needs 2 cells, column 2 needs 1, column 3 needs 3.
    data.setDataLength({std::vector<int>(2), {}, std::vector<int>(1), std::vector<int>(3)});
    const auto re = data.getReData(0);
    ASSERT_TRUE(re);
    // k = 3: column 3 row 2 (position 11); k = 2: column 0 row 1 (4), column 3 row 1 (7); k = 1: columns 0, 2, 3 row 0.
    EXPECT_EQ(*re, (std::vector<int>{1, 4, 7, 0, 2, 3}));
    const auto spread = spreadReData({2, 0, 1, 3}, *re);
    EXPECT_EQ(spread[0], (std::vector<int>{0, 4}));  // rows 0 and 1 of the block
    EXPECT_EQ(spread[3], (std::vector<int>{3, 7, 1}));

    // In the free rounds a corner column that needs 2 cells reads rows 2 and 1; a middle column rows 1 and 0.
    data.setDataLength({std::vector<int>(2), std::vector<int>(2), {}, {}});
    const auto free = data.getFreeData(0);
    ASSERT_TRUE(free);
    EXPECT_EQ(*free, (std::vector<int>{8, 5, 4, 1}));
    EXPECT_FALSE(data.getReData(1));  // past the blocks
    data.setDataLength({});
    EXPECT_FALSE(data.getReData(0));  // no needs set
}

TEST(Rules007, SurvivorsFallIntoTheGapsAndNewCellsFillTheTop) {
    // Column 0 (A B C D top down) loses rows 1 and 3; column 3 in the free rounds loses row 2.
    Board board{};
    for (int cell = 0; cell < MAX_UNIT; ++cell) board[size_t(cell)] = cell % 5;
    std::array<bool, MAX_UNIT> blown{};
    blown[size_t(cellOf(0, 1))] = blown[size_t(cellOf(0, 3))] = true;
    const Board after = cascade(board, blown, GameData::ReData{{std::vector<int>{7, 8}, {}, {}, {}}}, false);
    // Cell 0 fell two rows, cell 2 one row; the new cells land on rows 0 and 1.
    EXPECT_EQ(after[0], 7);
    EXPECT_EQ(after[1], 8);
    EXPECT_EQ(after[2], board[0]);
    EXPECT_EQ(after[3], board[2]);

    std::array<bool, MAX_UNIT> heldBlown{};
    heldBlown[size_t(cellOf(3, 2))] = true;
    const Board held = cascade(board, heldBlown, GameData::ReData{{{}, {}, {}, std::vector<int>{9}}}, true);
    // Row 1 falls to row 2, the new cell lands on row 1, the corners stay wild.
    EXPECT_EQ(held[size_t(cellOf(3, 0))], WILD_TYPE);
    EXPECT_EQ(held[size_t(cellOf(3, 1))], 9);
    EXPECT_EQ(held[size_t(cellOf(3, 2))], board[size_t(cellOf(3, 1))]);
    EXPECT_EQ(held[size_t(cellOf(3, 3))], WILD_TYPE);
    // Held corners are never blown.
    LineData corner{.iAryUnitData = {0, 1, 2, 3}, .iIconType = 1, .iLine = 0};
    const auto b = blownCells({corner}, true);
    EXPECT_FALSE(b[0]);
    EXPECT_TRUE(b[1]);
    EXPECT_FALSE(b[3]);
}

TEST(Rules007, ASpinCascadesUntilNoLineWinsAndFourWildsPlayThreeFreeRounds) {
    const Board first = kOnesOnTop;
    const Board refill = kOnesRefilled;
    SpinPlay play = playSpin(first, {blockOf(refill)}, 200);
    EXPECT_TRUE(play.complete);
    EXPECT_EQ(play.win, 400);
    EXPECT_EQ(play.cascades, 1);
    EXPECT_EQ(play.evaluations, 2);
    EXPECT_EQ(play.blocksUsed, 1);
    // Without the block the spin stops where the refill was due.
    play = playSpin(first, {}, 200);
    EXPECT_FALSE(play.complete);
    EXPECT_EQ(play.win, 400);

    // Four wilds on the top row: no refill; three free rounds follow, each from its own block. The first round
    // wins once on its diagonal of wilds and 3s and is refilled; the others win nothing.
    Board wilds = first;
    for (const int cell : {0, 4, 8, 12}) wilds[size_t(cell)] = WILD_TYPE;
    const Board quiet = rows({0, 1, 3, 0,  //
                              2, 4, 3, 2,  //
                              1, 1, 2, 4,  //
                              0, 1, 4, 0});
    // Line 8 of the first round reads 0 3 3 0: four 3s, 5 line bets; its two middle cells fall away and refill.
    const Board round1 = rows({0, 1, 3, 0,  //
                               2, 3, 3, 2,  //
                               1, 1, 3, 4,  //
                               0, 1, 4, 0});
    const Board round1after = rows({0, 3, 1, 0,  //
                                    2, 1, 3, 2,  //
                                    1, 1, 3, 4,  //
                                    0, 1, 4, 0});
    const std::vector<GameData::Block> blocks{blockOf(round1), blockOf(round1after), blockOf(quiet), blockOf(quiet)};
    play = playSpin(wilds, blocks, 200);
    EXPECT_TRUE(play.complete);
    EXPECT_TRUE(play.freeRounds);
    EXPECT_TRUE(play.freeCornersWild);
    EXPECT_EQ(play.blocksUsed, 4);
    // Four wilds (30 line bets of 20), line 9's wild and three 4s (2), the first round's four 3s (5).
    EXPECT_EQ(play.win, 600 + 40 + 100);
    EXPECT_EQ(play.cascades, 1);
}

TEST(Rules007, TheReadingTakesWholeResultsOnlyAndTheLoginBoardGoesUpEachColumn) {
    const Board first = kOnesOnTop;
    const Board refill = kOnesRefilled;
    const std::vector<Board> extras{refill};
    auto reading = kReading.spin(writeResult(0, 400, first, extras), 200);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->win, 400);
    EXPECT_TRUE(reading->ownFeature);
    // A block short, a block over, a byte that names no symbol: not whole.
    EXPECT_FALSE(kReading.spin(writeResult(0, 400, first, {}), 200));
    const std::vector<Board> over{refill, refill};
    EXPECT_FALSE(kReading.spin(writeResult(0, 400, first, over), 200));
    auto bad = writeResult(0, 400, first, extras);
    bad[size_t(kBlocksOffset + 2)] = 6;
    EXPECT_FALSE(kReading.spin(bad, 200));
    // The last value may be left to the 0 the machine appends.
    auto cut = writeResult(0, 400, first, extras);
    cut.pop_back();
    EXPECT_TRUE(kReading.spin(cut, 200));
    // A bonus line on the first board and again on the refilled one: two bonus games, one asked for each.
    Board bonus = first;
    for (const int cell : {0, 4, 8, 12}) bonus[size_t(cell)] = BONUS_TYPE;
    const std::vector<Board> twice{bonus, refill};
    reading = kReading.spin(writeResult(0, 0, bonus, twice), 200);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->win, 0);
    EXPECT_TRUE(reading->startsBonus);
    EXPECT_EQ(reading->laterBonusGames, 1);

    const std::vector<uint8_t> login{kMsgLogin, 1, 2, 3, 1, 2, 3, 4, 2, 3, 4, 1, 3, 4, 1, 2, 4};
    const auto board = readLoginBoard(login);
    ASSERT_TRUE(board);
    // Bytes 1 to 4 fill column 0 from the bottom up.
    EXPECT_EQ((*board)[3], 1);
    EXPECT_EQ((*board)[0], 1);
    EXPECT_EQ((*board)[7], 2);
    EXPECT_EQ((*board)[5], 4);
    EXPECT_EQ(writeLogin(*board), login);
    EXPECT_TRUE(kReading.login(login));
}

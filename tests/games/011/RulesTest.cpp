// Game 011's rules by hand: the line runs with wilds and the bonus symbol, the pays at two bets, the bonus entry,
// the cells a step removes, the order its refills are taken in, the board after it, whole spins with their refills,
// and the symbol stream of the result.
#include <gtest/gtest.h>

#include "games/011/rules/GameData.h"
#include "games/011/rules/Messages.h"
#include "games/011/rules/Reading.h"

using namespace GameService011;

namespace {

// Every cell but the middle row holds a bonus symbol: only line 0 (the middle row) can win, and the bonus entry
// comes first.
Board middleRow(std::array<int, 5> symbols) {
    Board b;
    b.fill(BONUS_TYPE);
    for (int reel = 0; reel < BAR_COUNT; ++reel) b[size_t(cellOf(reel, 1))] = symbols[size_t(reel)];
    return b;
}

// A board that wins nothing: reels of 0 1 2 / 3 4 5 / 1 0 3 / 4 5 2 / 0 1 2 (rows from the top).
constexpr Board kQuiet{0, 1, 2, 3, 4, 5, 1, 0, 3, 4, 5, 2, 0, 1, 2};

const LineData* lineOf(const std::vector<LineData>& wins, int line) {
    for (const LineData& w : wins)
        if (w.m_iLine == line) return &w;
    return nullptr;
}

}  // namespace

TEST(Game011Rules, ALinePaysItsOneRunFromTheLeftWithWildsStandingIn) {
    struct Case {
        std::array<int, 5> symbols;
        int64_t bet;
        int64_t pay;  // 0: no win on the line
        int cells;
    };
    const Case cases[] = {
        {{6, 6, 6, 3, 2}, 100, 120, 4},   // four 3s: 1.2 × bet
        {{6, 6, 3, 3, 3}, 100, 600, 5},   // five 3s: 6 × bet
        {{2, 6, 2, 6, 2}, 100, 800, 5},   // five 2s: 8 × bet
        {{0, 0, 0, 0, 0}, 100, 1200, 5},  // five 0s: 12 × bet
        {{5, 5, 5, 1, 1}, 100, 10, 3},    // three 5s: 0.1 × bet
        {{3, 3, 3, 0, 0}, 15, 4, 3},      // 0.3 × 15 = 4.5, truncated
        {{1, 1, 1, 1, 4}, 15, 30, 4},     // 2.0 × 15
        {{6, 3, 4, 4, 4}, 100, 0, 0},     // the run ends at its second cell
        {{3, 3, 7, 3, 3}, 100, 0, 0},     // the bonus symbol ends the run
        {{6, 6, 6, 6, 6}, 100, 0, 0},     // wilds alone pay nothing
        {{6, 7, 3, 3, 3}, 100, 0, 0},     // a bonus symbol after wilds ends the run on wilds
        {{7, 3, 3, 3, 3}, 100, 0, 0},     // a bonus symbol on reel 0: no win
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.symbols));
        LineCheck check;
        check.CheckData(middleRow(k.symbols), k.bet);
        const LineData* line = lineOf(check.wins(), 0);
        if (k.pay == 0) {
            EXPECT_EQ(line, nullptr);
            continue;
        }
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->m_iScore, k.pay);
        ASSERT_EQ(int(line->m_iAryUnitData.size()), k.cells);
        EXPECT_EQ(line->m_iAryUnitData.front(), 1) << "the run starts on reel 0's cell";
    }
}

TEST(Game011Rules, ThreeBonusSymbolsAnywhereComeFirstAndTwoAreNothing) {
    Board b = kQuiet;
    b[0] = b[14] = BONUS_TYPE;
    LineCheck check;
    std::vector<LineData> seen;
    bool bonus = true;
    check.CheckData(b, 100, [&](std::vector<LineData>& wins, bool flag) {
        seen = wins;
        bonus = flag;
    });
    EXPECT_FALSE(bonus);
    EXPECT_TRUE(seen.empty());
    // A third, off every line's run, and a line win of three 4s on line 3 (cells 0, 4, 8).
    b = kQuiet;
    b[7] = b[9] = b[14] = BONUS_TYPE;
    b[0] = b[4] = b[8] = 4;
    check.CheckData(b, 100, [](std::vector<LineData>&, bool) { FAIL() << "the first callback stays"; });
    ASSERT_TRUE(bonus);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_TRUE(seen[0].m_bBonus);
    EXPECT_EQ(seen[0].m_iLine, -1);
    EXPECT_EQ(seen[0].m_iScore, 0);
    EXPECT_EQ(seen[0].m_iAryUnitData, (std::vector<int>{7, 9, 14}));
    EXPECT_EQ(lineOf(seen, 3)->m_iScore, 20);
}

TEST(Game011Rules, AStepRemovesWholeLinesAndItsRefillsComeLowestRowFirst) {
    // Three 4s on line 3 remove all five of its cells, not only the run's.
    Board b = kQuiet;
    b[0] = b[4] = b[8] = 4;
    LineCheck check;
    check.CheckData(b, 100);
    ASSERT_EQ(check.wins().size(), 1u);
    const auto removed = removedCells(b, check.wins(), false);
    for (int cell = 0; cell < MAX_UNIT; ++cell)
        EXPECT_EQ(removed[size_t(cell)], cell == 0 || cell == 4 || cell == 8 || cell == 10 || cell == 12) << cell;
    // Lines 0 and 11 share cells 1, 7 and 13: each goes once.
    const std::vector<LineData> two{{{1, 4, 7}, 0, 10, false}, {{1, 3, 7}, 11, 10, false}};
    EXPECT_EQ(removedPerReel(removedCells(kQuiet, two, false)), (std::array<int, 5>{1, 2, 1, 2, 1}));
    // Reel 0 loses three cells, reel 2 one, reel 4 two.
    EXPECT_EQ(refillOrder({3, 0, 1, 0, 2}),
              (std::vector<int>{cellOf(0, 2), cellOf(0, 1), cellOf(4, 1), cellOf(0, 0), cellOf(2, 0), cellOf(4, 0)}));
}

TEST(Game011Rules, SurvivorsFallInTheirOrderAndTheRefillsTakeTheRowsAbove) {
    std::array<bool, MAX_UNIT> removed{};
    // Reel 0 loses rows 0 and 2, reel 1 rows 1 and 2, reel 2 all three; reels 3 and 4 keep theirs.
    for (const int cell :
         {cellOf(0, 0), cellOf(0, 2), cellOf(1, 1), cellOf(1, 2), cellOf(2, 0), cellOf(2, 1), cellOf(2, 2)})
        removed[size_t(cell)] = true;
    std::array<std::array<int, BAR_UNIT>, BAR_COUNT> fresh{};
    fresh[0] = {5, 4, 0};
    fresh[1] = {2, 3, 0};
    fresh[2] = {0, 1, 2};
    const Board next = cascade(kQuiet, removed, fresh);
    EXPECT_EQ(next, (Board{5, 4, 1, 2, 3, 3, 0, 1, 2, 4, 5, 2, 0, 1, 2}));
}

TEST(Game011Rules, ASpinPlaysEveryStepUntilABoardWinsNothing) {
    // Five 0s on the top row (line 1 alone) pay 12 × bet; its five cells are refilled from the extras, row 0 of
    // reels 0 to 4, with a board that then wins nothing.
    Board first = kQuiet;
    for (int reel = 0; reel < BAR_COUNT; ++reel) first[size_t(cellOf(reel, 0))] = 0;
    first[size_t(cellOf(2, 1))] = 3;
    LineCheck check;
    check.CheckData(first, 100);
    ASSERT_EQ(check.wins().size(), 1u);
    ASSERT_EQ(check.wins()[0].m_iLine, 1);
    const std::vector<int> refills{0, 3, 1, 4, 0};
    const SpinPlay play = playSpin(first, refills, 100);
    EXPECT_TRUE(play.complete);
    EXPECT_EQ(play.win, 1200);
    EXPECT_EQ(play.evaluations, 2);
    EXPECT_EQ(play.cascades, 1);
    EXPECT_EQ(play.extrasUsed, 5);
    // One refill short: the spin cannot be played to its end.
    const SpinPlay cut = playSpin(first, {0, 3, 1, 4}, 100);
    EXPECT_FALSE(cut.complete);
}

TEST(Game011Rules, TheStreamIsLowNibbleFirstBoardBottomRowUpThenTheRefills) {
    // 0x52: symbol 2, then 5.
    std::vector<uint8_t> packet(base::protocol::kBoardOffset, 0);
    packet[0] = kMsgSpin;
    packet[1] = 1;
    for (int i = 0; i < 7; ++i) packet.push_back(0x52);
    packet.push_back(0x31);  // symbols 14 (1) and the first refill (3)
    packet.push_back(0xFF);
    packet.push_back(0x44);  // after the end: not read
    const auto symbols = readSymbols(packet);
    ASSERT_TRUE(symbols);
    // Stream symbols 0 to 4 are the bottom row, reels 0 to 4: 2 5 2 5 2.
    EXPECT_EQ(symbols->board[size_t(cellOf(0, 2))], 2);
    EXPECT_EQ(symbols->board[size_t(cellOf(1, 2))], 5);
    EXPECT_EQ(symbols->board[size_t(cellOf(4, 0))], 1) << "the fifteenth symbol is the top row's reel 4";
    EXPECT_EQ(symbols->extras, (std::vector<int>{3}));
    // Fifteen symbols and the end: no refills; the end as the first byte: no board.
    const std::vector<uint8_t> whole = writeSymbols(kQuiet, {});
    std::vector<uint8_t> exact(packet.begin(), packet.begin() + base::protocol::kBoardOffset);
    exact.insert(exact.end(), whole.begin(), whole.end());
    const auto quiet = readSymbols(exact);
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->board, kQuiet);
    EXPECT_EQ(quiet->extras, (std::vector<int>{0})) << "fifteen symbols leave one padding half";
    std::vector<uint8_t> none(packet.begin(), packet.begin() + base::protocol::kBoardOffset);
    none.push_back(0xFF);
    none.push_back(0x11);
    EXPECT_FALSE(readSymbols(none));
    // The login lists the cells reel by reel from the top.
    const auto login = readLoginBoard(writeLogin(kQuiet));
    ASSERT_TRUE(login);
    EXPECT_EQ(*login, kQuiet);
}

TEST(Game011Rules, TheReadingTakesWholeSpinsOnlyAndLoginsWithoutAWin) {
    Board first = kQuiet;
    for (int reel = 0; reel < BAR_COUNT; ++reel) first[size_t(cellOf(reel, 0))] = 0;
    first[size_t(cellOf(2, 1))] = 3;
    const auto result = [](const Board& b, const std::vector<int>& extras) {
        return base::protocol::writeResult(kMsgSpin, 5000, 1200, writeSymbols(b, extras));
    };
    const auto whole = kReading.spin(result(first, {0, 3, 1, 4, 0}), 100);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->win, 1200);
    EXPECT_TRUE(whole->ownFeature);
    EXPECT_FALSE(whole->startsBonus);
    EXPECT_FALSE(kReading.spin(result(first, {0, 3, 1}), 100)) << "refills short";
    EXPECT_FALSE(kReading.spin(result(first, {0, 3, 1, 4, 0, 2, 2}), 100)) << "refills over";
    Board odd = kQuiet;
    odd[3] = 9;
    EXPECT_FALSE(kReading.spin(result(odd, {}), 100)) << "a symbol off the table";
    EXPECT_TRUE(kReading.login(writeLogin(kQuiet)));
    EXPECT_FALSE(kReading.login(writeLogin(first)));
}

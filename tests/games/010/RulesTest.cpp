// Game 010's rules against boards worked out by hand. Boards are written row by row, top row first, as the player
// sees them; cell = row × 5 + reel. A total bet of 200 is a line bet of 10, so a board's win in coins equals its
// sum of multiplier × pay in tenths.
#include <gtest/gtest.h>

#include <set>

#include "games/010/rules/Board.h"
#include "games/010/rules/GameData.h"
#include "games/010/rules/Messages.h"
#include "games/010/rules/RoundData.h"

using namespace GameService010;

namespace {

using Rows = std::array<std::array<int, kColumns>, kRows>;

Board board(const Rows& rows) {
    Board b{};
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) b[cellIndex(c, r)] = rows[r][c];
    return b;
}

std::set<int> cellsOf(const CellFlags& flags) {
    std::set<int> cells;
    for (int i = 0; i < kCells; ++i)
        if (flags[i]) cells.insert(i);
    return cells;
}

// Nothing on this board pays: no run of reel 0's symbols goes past reel 1.
constexpr Rows kQuiet{{{0, 1, 2, 3, 4}, {5, 6, 7, 8, 0}, {1, 2, 3, 4, 5}}};

struct Case {
    const char* what;
    Rows rows;
    int64_t bet;
    int64_t win;
    std::vector<int> lines;  // Shown numbers, in the order found.
    std::set<int> cells;
    int expect;  // Reels in suspense.
    std::set<int> expectCells;
};

class Boards : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Boards, PayTheWorkedOutLines) {
    const Case& c = GetParam();
    const FinalResult r = RoundData::evaluate(board(c.rows), RoundData::lineBetOf(c.bet));
    EXPECT_EQ(r.m_iWinMoney, c.win) << c.what;
    EXPECT_EQ(r.m_listWinLin, c.lines) << c.what;
    EXPECT_EQ(cellsOf(r.m_arrIconIndex), c.cells) << c.what;
    EXPECT_EQ(r.m_iExceptLine, c.expect) << c.what;
    EXPECT_EQ(cellsOf(r.m_arrExpectPos), c.expectCells) << c.what;
    EXPECT_EQ(r.m_FreeGameCount, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Hand, Boards,
    ::testing::Values(
        // Top row 9 9 3 3 7 on line 0 (shown 2): symbol 3 four in a row (120), two x2 wilds add to 4 → 480.
        // The other lines of the top-left cell meet a scatter or stop at two. The two free-game scatters (reels 1
        // and 2) set a suspense of 2 reels first; the line's own (4 - 2 = 2) is not larger, so the scatters shine.
        Case{"two x2 wilds make a multiplier of 4",
             {{{9, 9, 3, 3, 7}, {0, 12, 13, 4, 2}, {1, 5, 12, 6, 8}}},
             200,
             480,
             {2},
             {0, 1, 2, 3},
             2,
             {6, 12}},
        // Top row 4 x2 x5 4 0: symbol 4 four in a row (180) × (2 + 5) = 1,260. The line sets the suspense:
        // target at 0, wild at 1 → 4 - 1 = 3, which a symbol below 6 caps at 2; its first three cells shine.
        Case{"an x2 and an x5 wild pay 7 times, not 10",
             {{{4, 9, 11, 4, 0}, {13, 12, 2, 1, 3}, {3, 5, 0, 7, 6}}},
             200,
             1260,
             {2},
             {0, 1, 2, 3},
             2,
             {0, 1, 2}},
        // Middle row x3 5 5 5 0: every line of the middle-left cell takes 5 as its target. Line 6 (shown 1) runs
        // four (240 × 3 = 720), line 9 (shown 10) over cells 5, 1, 7 runs three (80 × 3 = 240); the others stop at
        // two. Line 6 sets the suspense (4 - 1 = 3 → 2), line 9's equal value does not replace it.
        Case{"a wild in reel 0 takes the first other symbol of each line as its target",
             {{{1, 5, 2, 5, 3}, {10, 5, 5, 5, 0}, {2, 3, 4, 6, 1}}},
             200,
             960,
             {1, 10},
             {1, 5, 6, 7, 8},
             2,
             {5, 6, 7}},
        // Line bet 1. Two 7s in the top-left cell pay on lines 0, 2 and 5 (16 tenths each), the two treasures pay
        // 20 tenths: 68 tenths are 6 coins (the board's sum is divided once, not each line).
        Case{"7s pay for two in a row, treasures anywhere, and the board's tenths are divided once",
             {{{7, 7, 1, 2, 3}, {0, 1, 4, 5, 13}, {13, 2, 3, 4, 5}}},
             20,
             6,
             {2, 8, 18},
             {0, 1, 9, 10},
             0,
             {}},
        // Five wilds on line 0 have no target; the other lines from the top-left cell end on a scatter; the middle
        // row starts with a treasure and is skipped. Only the two treasures pay (20); the two free-game scatters
        // (reels 1 and 2) hold reels 3 and 4.
        Case{"five wilds pay nothing, a row starting with a scatter is not walked",
             {{{9, 10, 11, 9, 9}, {13, 12, 13, 8, 0}, {1, 2, 12, 4, 5}}},
             200,
             20,
             {},
             {5, 7},
             2,
             {6, 12}},
        Case{"two of a symbol below 6 pay nothing",
             {{{3, 3, 1, 2, 4}, {5, 6, 7, 8, 0}, {1, 2, 4, 3, 5}}},
             200,
             0,
             {},
             {},
             0,
             {}},
        Case{"a bet below 20 is a line bet of 0: nothing wins",
             {{{9, 9, 3, 3, 7}, {0, 12, 13, 4, 2}, {1, 5, 13, 6, 8}}},
             19,
             0,
             {2},
             {0, 1, 2, 3, 7, 12},
             2,
             {0, 1, 2}}));

TEST(Boards, TreasuresPayByTheirCount) {
    // Treasures replace quiet cells that end no run; line bet 1 (total bet 20): 20, 300, 900, 2000 tenths.
    const std::vector<std::pair<std::vector<int>, int64_t>> cases{{{4}, 0},
                                                                  {{4, 9}, 2},
                                                                  {{4, 9, 14}, 30},
                                                                  {{3, 4, 9, 14}, 90},
                                                                  {{3, 4, 8, 9, 14}, 200},
                                                                  {{2, 3, 4, 8, 9, 14}, 200}};
    for (const auto& [cells, win] : cases) {
        Board b = board(kQuiet);
        for (int cell : cells) b[cell] = kTreasureSymbol;
        const FinalResult r = RoundData::evaluate(b, RoundData::lineBetOf(20));
        EXPECT_EQ(r.m_iWinMoney, win) << cells.size() << " treasures";
        EXPECT_EQ(cellsOf(r.m_arrIconIndex),
                  cells.size() >= 2 ? std::set<int>(cells.begin(), cells.end()) : std::set<int>{});
    }
}

TEST(Boards, FreeGameScattersWinFreeGamesAndHoldTheReelsRightOfTheSecond) {
    struct Scatter {
        std::vector<int> cells;
        int games;
        int expect;
        std::set<int> shining;
    };
    for (const Scatter& s : std::vector<Scatter>{
             {{0, 6, 12}, 10, 3, {0, 6}},                // second on reel 1: reels 2 to 4 wait
             {{1, 2, 3, 4}, 15, 2, {1, 2}},              // second on reel 2
             {{0, 1, 2, 3, 4}, 20, 3, {0, 1}},           // five
             {{0, 5, 10, 1, 6, 11}, 20, 4, {0, 5, 10}},  // six still 20; the second is on reel 0
             {{3, 4}, 0, 0, {}},                         // the second on reel 4 leaves no reel to wait for
         }) {
        Board b = board(kQuiet);
        for (int cell : s.cells) b[cell] = kFreeGameSymbol;
        const FinalResult r = RoundData::evaluate(b, 10);
        EXPECT_EQ(r.m_FreeGameCount, s.games) << s.cells.size() << " scatters";
        EXPECT_EQ(r.m_iExceptLine, s.expect) << s.cells.size() << " scatters";
        EXPECT_EQ(cellsOf(r.m_arrExpectPos), s.shining) << s.cells.size() << " scatters";
        EXPECT_EQ(cellsOf(r.m_arrFreeGamePos),
                  s.games > 0 ? std::set<int>(s.cells.begin(), s.cells.end()) : std::set<int>{});
        EXPECT_EQ(r.m_iWinMoney, 0);
    }
}

TEST(RoundData, FreeBoardsCountOnlyWhenTheMainBoardWinsFreeGames) {
    Board main = board(kQuiet);
    for (int cell : {0, 6, 12}) main[cell] = kFreeGameSymbol;
    Board treasures = board(kQuiet);
    for (int cell : {4, 9, 14}) treasures[cell] = kTreasureSymbol;  // 300 tenths of line bet 10: 300.
    Board retrigger = treasures;
    for (int cell : {1, 2, 3, 8}) retrigger[cell] = kFreeGameSymbol;  // 15 more, and the treasures again.

    const std::vector<Board> free{treasures, retrigger, board(kQuiet)};
    const RoundData round(main, free, 200);
    EXPECT_TRUE(round.m_bFinifshCount());
    EXPECT_TRUE(round.m_bEnterFreeGame());
    EXPECT_EQ(round.m_iBetMoney(), 10);
    EXPECT_EQ(round.mainResult().m_FreeGameCount, 10);
    ASSERT_EQ(round.m_listFreeGameResult().size(), 3u);
    EXPECT_EQ(round.m_listFreeGameResult()[0].m_iWinMoney, 300);
    EXPECT_EQ(round.m_listFreeGameResult()[1].m_FreeGameCount, 15);
    EXPECT_EQ(round.m_iTotalWin(), 600);

    const RoundData plain(treasures, free, 200);
    EXPECT_FALSE(plain.m_bEnterFreeGame());
    EXPECT_TRUE(plain.m_listFreeGameResult().empty());
    EXPECT_EQ(plain.m_iTotalWin(), 300) << "boards after a main board without free games are not counted";
}

TEST(RoundData, LargeBetsDoNotWrap) {
    // Five x5 wilds after an 8 on every line would pass 32 bits in tenths at the largest bets.
    Board b{};
    b.fill(kWildX5);
    for (int row = 0; row < kRows; ++row) b[cellIndex(0, row)] = 8;
    const int64_t bet = 16'000'000;  // The largest a 3-byte bet carries.
    const FinalResult r = RoundData::evaluate(b, RoundData::lineBetOf(bet));
    EXPECT_EQ(r.m_iWinMoney, int64_t(20) * 20 * (bet / 20) * 1500 / 10);
}

TEST(Messages, ResultsCarryTheirFreeBoardsAndOnlyWholeOnes) {
    const Board main = board(kQuiet);
    Board other = main;
    other[7] = kWildX3;
    const std::vector<Board> free{other, main};
    const auto packet = writeResult(kMsgGemSpin, 0x01020304, 1'234, main, free);
    ASSERT_EQ(packet.size(), size_t(kResultLength + 2 * kCells));
    EXPECT_EQ(packet[0], kMsgGemSpin);
    const auto result = readResult(packet);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->money, 0x01020304u);
    EXPECT_EQ(result->win, 1'234u);
    EXPECT_EQ(decodeBoard(result->board), main);
    ASSERT_EQ(result->freeBoards.size(), 2u);
    EXPECT_EQ(decodeBoard(result->freeBoards[0]), other);
    EXPECT_FALSE(result->trailingBytes);

    auto longer = packet;
    longer.push_back(3);
    const auto cut = readResult(longer);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->freeBoards.size(), 2u) << "a partial board is not a board";
    EXPECT_TRUE(cut->trailingBytes);

    EXPECT_FALSE(readResult(std::span(packet).first(kResultLength - 1))) << "short";
    auto refused = packet;
    refused[1] = 2;
    EXPECT_FALSE(readResult(refused)) << "every status but 1 is no result";

    const auto login = writeLogin(main);
    ASSERT_EQ(login.size(), size_t(kLoginLength));
    EXPECT_EQ(decodeBoard(*readLoginBoard(login)), main);
    EXPECT_FALSE(readLoginBoard(std::span(login).first(kLoginLength - 1)));
    auto bad = login;
    bad[5] = kMaxSymbol + 1;
    EXPECT_FALSE(decodeBoard(*readLoginBoard(bad))) << "symbols above 13 are no board";
}

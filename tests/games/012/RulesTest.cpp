// Game 012's evaluation by hand. Boards stand on a frame whose top row reads 0 4 6 0 4 and bottom row 1 5 7 1 5:
// with a middle row that holds no 0, 1, 4, 5, 6 or 7 next to a wild, no line but the middle one (line 0) runs three
// cells, so each case's middle row is the line under test. Pays are in multiples of the total bet.
// And the polylines the lines are drawn along.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "games/012/rules/Messages.h"
#include "games/012/rules/Rules.h"

using namespace GameService012;

namespace {

Board framed(const std::array<int, kColumns>& middle) {
    Board b{0, 4, 6, 0, 4, 0, 0, 0, 0, 0, 1, 5, 7, 1, 5};
    for (int c = 0; c < kColumns; ++c) b[size_t(kColumns + c)] = middle[size_t(c)];
    return b;
}

}  // namespace

TEST(Rules012, TheRunOfALineTakesWildsAndLetsWildsLeadButNotCarryAScatterRunUnlessPaying) {
    struct Case {
        std::array<int, kColumns> middle;
        LineRun held, paid;  // the run when finding winning cells, and when paying
    };
    const std::vector<Case> cases{
        {{8, 8, 3, 3, 5}, {3, 4}, {3, 4}},                                     // the wilds take 3
        {{3, 8, 3, 8, 5}, {3, 4}, {3, 4}}, {{9, 9, 9, 2, 2}, {9, 3}, {9, 3}},  // three scatters: held, never paid
        {{9, 8, 8, 1, 1}, {9, 1}, {9, 3}},  // a wild does not carry a scatter run, save when paying
        {{8, 8, 8, 8, 9}, {9, 5}, {9, 5}},  // led by wilds, the run becomes a scatter run
        {{8, 8, 8, 8, 8}, {8, 5}, {8, 5}}, {{2, 2, 3, 2, 2}, {2, 2}, {2, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.middle));
        const LineRun held = LineCheck::runOf(framed(k.middle), 0, false);
        const LineRun paid = LineCheck::runOf(framed(k.middle), 0, true);
        EXPECT_EQ(held.symbol, k.held.symbol);
        EXPECT_EQ(held.length, k.held.length);
        EXPECT_EQ(paid.symbol, k.paid.symbol);
        EXPECT_EQ(paid.length, k.paid.length);
    }
}

TEST(Rules012, TheLastBoardPaysItsLinesCutTowardZeroAndRunsWithoutAColumnPayNothing) {
    struct Case {
        std::array<int, kColumns> middle;
        int32_t bet;
        int32_t win;
        std::vector<int> lines;
    };
    const std::vector<Case> cases{
        {{8, 8, 3, 3, 5}, 100, 50, {0}},     // four 3s: 0.5 × 100
        {{0, 0, 0, 0, 0}, 100, 2000, {0}},   // five 0s: 20 × 100
        {{2, 2, 2, 8, 3}, 150, 150, {0}},    // four 2s: 1 × 150
        {{7, 7, 7, 2, 3}, 3, 0, {0}},        // 0.05 × 3 cuts to 0, yet the line pays
        {{9, 9, 9, 2, 2}, 100, 0, {}},       // scatters never pay
        {{12, 12, 12, 2, 3}, 100, 0, {}},    // a symbol out of range has no column
        {{-1, -1, -1, -1, -1}, 100, 0, {}},  // empty cells neither
        // Five wilds pay nothing on line 0; the evaluation goes on: lines 11 (8 4 8 0) and 12 (8 5 8 1) run three
        // 4s and three 5s, 0.2 and 0.15 × 100.
        {{8, 8, 8, 8, 8}, 100, 35, {11, 12}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.middle));
        WinData round;
        LineCheck::payBoard(framed(k.middle), k.bet, round);
        EXPECT_EQ(round.WinScore, k.win);
        EXPECT_EQ(round.m_list_iLine, k.lines);
    }
    EXPECT_EQ(GameRule::pay(8, 5, 100), 0) << "the wild has no column";
    EXPECT_EQ(GameRule::pay(-1, 3, 100), 0);
    EXPECT_EQ(GameRule::pay(0, 2, 100), 0);
}

TEST(Rules012, WinningCellsAreEachLinesRunThenEveryScatterFromThreeInTheBaseGameOnly) {
    // Three 3s on line 0 and three scatters: the line's cells, then the scatters in cell order.
    Board b = framed({3, 3, 3, 2, 1});
    for (const int cell : {0, 13, 14}) b[size_t(cell)] = kScatter;
    EXPECT_EQ(LineCheck::winningCells(b, true), (std::vector<int>{5, 6, 7, 0, 13, 14}));
    EXPECT_EQ(LineCheck::winningCells(b, false), (std::vector<int>{5, 6, 7})) << "free games hold no scatters";
    b[7] = kScatter;
    EXPECT_EQ(LineCheck::winningCells(b, true), (std::vector<int>{0, 7, 13, 14})) << "no run of three; four scatters";
    b[13] = b[14] = 2;
    EXPECT_EQ(LineCheck::winningCells(b, true), std::vector<int>{}) << "two scatters hold nothing";
    // A cell on two winning lines stands twice: the top row (line 1) and line 5 (0 6 2 8 4) share cells 0 and 2.
    const Board twice{0, 0, 0, 2, 4, 3, 0, 2, 3, 1, 1, 5, 7, 1, 5};
    EXPECT_EQ(LineCheck::winningCells(twice, true), (std::vector<int>{0, 1, 2, 0, 6, 2}));
}

TEST(Rules012, TheChainRespinsTheCellsNotHeldWhileTheCountGrowsAndPaysItsLastBoard) {
    // Board 0: three 3s on line 0 (cells 5, 6, 7). Its 12 other cells take respin symbols in cell order: the frame
    // again, with a fourth 3 at cell 8 (count 4). Board 2 holds 5 to 8 and takes 11 more: the count stays 4, so it
    // is the last and pays four 3s, 0.5 × 200.
    ResultData result;
    result.m_iListAryIconData = {framed({3, 3, 3, 2, 6})};
    const std::vector<int> first{0, 4, 6, 0, 4, 3, 2, 1, 5, 7, 1, 5};
    const std::vector<int> second{0, 4, 6, 0, 4, 2, 1, 5, 7, 1, 5};
    result.m_ilistReIconData = first;
    result.m_ilistReIconData.insert(result.m_ilistReIconData.end(), second.begin(), second.end());
    const auto all = LineCheck::evaluate(200, result);
    ASSERT_TRUE(all);
    ASSERT_EQ(result.m_iListAryIconData.size(), 3u) << "the evaluation appends the respin boards";
    EXPECT_EQ(result.m_iListAryIconData[1], framed({3, 3, 3, 3, 2}));
    EXPECT_EQ(result.m_iListAryIconData[2], framed({3, 3, 3, 3, 2}));
    const WinData& base = all->m_WinData;
    ASSERT_EQ(base.m_listSingleWinData.size(), 3u);
    EXPECT_EQ(base.m_listSingleWinData[0].m_listAryiWinUnit, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(base.m_listSingleWinData[2].m_listAryiWinUnit, (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(base.WinScore, 100);
    EXPECT_EQ(base.m_list_iLine, std::vector<int>{0});
    EXPECT_EQ(all->AllWinScore, 100);
    EXPECT_TRUE(all->m_AryFreeWinData.empty());

    // The symbols run out during board 2: its cells from 9 on stay empty, the pointer moving on; it still pays.
    ResultData shortOf = result;
    shortOf.m_iListAryIconData.resize(1);
    shortOf.m_ilistReIconData.resize(first.size() + 5);
    const auto cut = LineCheck::evaluate(200, shortOf);
    ASSERT_TRUE(cut);
    ASSERT_EQ(shortOf.m_iListAryIconData.size(), 3u);
    const Board& last = shortOf.m_iListAryIconData[2];
    for (int cell = 9; cell < kCells; ++cell) EXPECT_EQ(last[size_t(cell)], kEmpty) << cell;
    EXPECT_EQ(cut->AllWinScore, 100);

    // A first board without a winning cell: no respin, no record.
    ResultData quiet;
    quiet.m_iListAryIconData = {framed({2, 3, 2, 3, 2})};
    EXPECT_EQ(LineCheck::evaluate(200, quiet), nullptr);
    EXPECT_EQ(quiet.m_iListAryIconData.size(), 1u);
}

TEST(Rules012, FiveScattersOrMoreOnTheLastBaseBoardGiveThatManyFreeGamesUpToEight) {
    EXPECT_EQ(LineCheck::freeGamesOf(Board{9, 9, 9, 9, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2}), 0) << "four";
    EXPECT_EQ(LineCheck::freeGamesOf(Board{9, 9, 9, 9, 9, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2}), 5);
    EXPECT_EQ(LineCheck::freeGamesOf(Board{9, 9, 9, 9, 9, 9, 9, 9, 9, 5, 6, 7, 0, 1, 2}), 8) << "nine";

    // Five scatters on the top row of the frame's base board: held; the respin (the frame again) keeps five, so the
    // chain ends on board 1 with five free games. Free game 0 wins four 3s (0.5 × 200 = 100) over a chain of its
    // own; the four others win nothing and record one empty list each.
    ResultData result;
    Board base = framed({2, 3, 2, 3, 2});
    for (int cell = 0; cell < kColumns; ++cell) base[size_t(cell)] = kScatter;
    result.m_iListAryIconData = {base};
    result.m_ilistReIconData = {2, 3, 2, 3, 2, 1, 5, 7, 1, 5};
    for (int game = 0; game < 5; ++game) {
        result.m_listAryiFreeIconData.push_back(
            {framed(game == 0 ? std::array{3, 3, 3, 3, 2} : std::array{2, 3, 2, 3, 2})});
        result.m_listiFreeReIconData.push_back(game == 0 ? std::vector<int>{0, 4, 6, 0, 4, 2, 1, 5, 7, 1, 5}
                                                         : std::vector<int>{});
    }
    EXPECT_EQ(expectedFreeGames(result), 5);
    const auto all = LineCheck::evaluate(200, result);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->m_WinData.WinScore, 0) << "scatters pay nothing";
    ASSERT_EQ(all->m_AryFreeWinData.size(), 5u);
    EXPECT_EQ(all->m_AryFreeWinData[0].WinScore, 100);
    EXPECT_EQ(result.m_listAryiFreeIconData[0].size(), 2u);
    for (int game = 1; game < 5; ++game) {
        ASSERT_EQ(all->m_AryFreeWinData[size_t(game)].m_listSingleWinData.size(), 1u);
        EXPECT_TRUE(all->m_AryFreeWinData[size_t(game)].m_listSingleWinData[0].m_listAryiWinUnit.empty());
    }
    EXPECT_EQ(all->AllWinScore, 100);
}

TEST(Rules012, TheLoginPacksHighNibbleFirstAndTheResultLowNibbleFirst) {
    const std::vector<uint8_t> login{11, 0x01, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45};
    EXPECT_EQ(decodeLogin(login), (Board{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 5}));
    EXPECT_EQ(decodeLogin(writeLogin(Board{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 8, 7, 6, 5})),
              (Board{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 8, 7, 6, 5}));

    struct Case {
        std::vector<uint8_t> bytes;  // from byte 10
        Board board;
        std::vector<int> respins;
        size_t freeGames;
    };
    const Board counting{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4};
    const std::vector<uint8_t> stream{0x10, 0x32, 0x54, 0x76, 0x98, 0x10, 0x32, 0x54};
    const auto with = [&](uint8_t count, std::vector<uint8_t> tail) {
        std::vector<uint8_t> out{count};
        out.insert(out.end(), stream.begin(), stream.end());
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    };
    const std::vector<Case> cases{
        {with(17, {0x06, 0x00}), counting, {5, 6}, 0},     // byte 20 is 0x00: no free games
        {with(16, {0xFF, 0x00}), counting, {5}, 0},        // the marker at byte 19, no records
        {with(15, {0xFF, 1, 15, 0x21}), counting, {}, 1},  // no respin symbol; a record cut short reads 0
        {with(18, {0x76}), counting, {5, 6, 7}, 0},        // three, the last byte's both nibbles
        {with(14, {}), counting, {}, 0},                   // ends right after the base round
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.bytes));
        const ResultData r = readRounds(k.bytes, 0);
        ASSERT_EQ(r.m_iListAryIconData.size(), 1u);
        EXPECT_EQ(r.m_iListAryIconData[0], k.board);
        EXPECT_EQ(r.m_ilistReIconData, k.respins);
        EXPECT_EQ(r.m_listAryiFreeIconData.size(), k.freeGames);
        EXPECT_EQ(r.m_listiFreeReIconData.size(), k.freeGames);
    }
    const ResultData cut = readRounds(with(15, {0xFF, 1, 15, 0x21}), 0);
    EXPECT_EQ(cut.m_listAryiFreeIconData[0][0], (Board{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // What the dealer writes reads back the same, free games and all.
    const Round base{counting, std::vector<int>(40, 3)};
    const std::vector<Round> free{{counting, {1, 2, 3}}, {counting, {}}};
    const ResultData back = readRounds(writeRounds(base, free), 0);
    EXPECT_EQ(back.m_ilistReIconData, base.respins);
    ASSERT_EQ(back.m_listAryiFreeIconData.size(), 2u);
    EXPECT_EQ(back.m_listiFreeReIconData[0], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(back.m_listAryiFreeIconData[1][0], counting);
}

TEST(Rules012, EveryLineIsDrawnEdgeToEdgeThroughTheRowsOfItsCellsWhereItTurns) {
    const auto& lines = GameRule::m_VecAryLinePos();
    // The first five as drawn.
    const std::vector<std::vector<std::pair<float, float>>> drawn{
        {{-411, 10}, {411, 10}},
        {{-411, 174}, {411, 174}},
        {{-411, -154}, {411, -154}},
        {{-411, 214}, {-367, 214}, {0, -154}, {367, 214}, {411, 214}},
        {{-411, -194}, {-367, -194}, {0, 174}, {367, -194}, {411, -194}},
    };
    for (size_t line = 0; line < drawn.size(); ++line) {
        ASSERT_EQ(lines[line].size(), drawn[line].size()) << line;
        for (size_t p = 0; p < drawn[line].size(); ++p) {
            EXPECT_EQ(lines[line][p].x, drawn[line][p].first) << line << "/" << p;
            EXPECT_EQ(lines[line][p].y, drawn[line][p].second) << line << "/" << p;
        }
    }
    // The others run from the left edge to the right one and pass the centre of each inner cell where the line
    // changes row; their ends lie within 40 of their first and last cells' rows.
    const std::array<float, kColumns> columnX{-330, -164, 0, 164, 330};
    for (int line = 5; line < kLines; ++line) {
        const auto& points = lines[size_t(line)];
        const auto& cells = GameRule::m_LineRule[size_t(line)];
        ASSERT_GE(points.size(), 4u);
        EXPECT_EQ(points.front().x, -411);
        EXPECT_EQ(points.back().x, 411);
        EXPECT_LE(std::abs(points.front().y - GameRule::m_fRowY[size_t(cells[0] / kColumns)]), 40) << line;
        EXPECT_LE(std::abs(points.back().y - GameRule::m_fRowY[size_t(cells[4] / kColumns)]), 40) << line;
        for (int c = 1; c < kColumns - 1; ++c) {
            const int row = cells[size_t(c)] / kColumns;
            if (row == cells[size_t(c - 1)] / kColumns && row == cells[size_t(c + 1)] / kColumns) continue;
            const bool passes = std::any_of(points.begin(), points.end(), [&](const LinePoint& p) {
                return p.x == columnX[size_t(c)] && p.y == GameRule::m_fRowY[size_t(row)];
            });
            EXPECT_TRUE(passes) << "line " << line << " at column " << c;
        }
    }
}

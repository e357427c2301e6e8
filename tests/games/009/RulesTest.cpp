// Game 009's evaluation by hand: a filler board on which no head runs (5 in the side columns, 4 in the middle
// ones), the runs under test written over it, and the wire forms of its rounds.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "games/009/rules/Messages.h"
#include "games/009/rules/Rules.h"

using namespace GameService009;

namespace {

// Pairs are (cell, symbol) and are written in order, so a later pair for the same cell wins. Cells
// run from 0 to kCells - 1; the index is not checked here. By column they are 0-3, 4-7, 8-10,
// 11-14 and 15-18.
Board board(std::initializer_list<std::pair<int, int>> cells) {
    Board b{};
    for (int c = 0; c < kCells; ++c) b[size_t(c)] = (c <= 3 || c >= 15) ? 5 : 4;
    for (auto [cell, symbol] : cells) b[size_t(cell)] = symbol;
    return b;
}

Rates ones() {
    Rates r{};
    r.fill(1);
    return r;
}

}  // namespace

TEST(Rules009, EachHeadRunsAcrossTheColumnsWithItsMultiplierTimesTheMatchesOfEachColumn) {
    struct Case {
        const char* what;
        int32_t bet;
        Board board;
        Rates rates;
        // The cells begin with the head's own and go on column by column in the direction of the
        // run, so a run from the right lists 15 before 11.
        std::vector<std::pair<int, std::vector<int>>> heads;  // (pay, cells) of each winning head, in head order
    };
    // Multipliers are indexed by head: entry 0 belongs to the head in cell 0.
    Rates twoOnFirst = ones();
    twoOnFirst[0] = 2;
    Rates noneOnFirst = ones();
    noneOnFirst[0] = 0;
    // A pay is factor x bet x multiplier x the matches of each column reached, cut to a whole
    // number. For the right heads below, symbol 2 matches twice in column 3 and once in column 2:
    // 0.04 x 100 x 1 x 2 x 1 = 8 for each of the two heads.
    const Case cases[] = {
        {"two 3s in column 1, one in column 2, multiplier 2: 0.05 × 100 × 4",
         100,
         board({{0, 3}, {4, 3}, {6, 3}, {9, 3}}),
         twoOnFirst,
         {{20, {0, 4, 6, 9}}}},
        {"symbol 6 over all five columns, from both sides: 0.64 × 100 each",
         100,
         board({{0, 6}, {4, 6}, {8, 6}, {11, 6}, {15, 6}}),
         ones(),
         {{64, {0, 4, 8, 11, 15}}, {64, {15, 11, 8, 4, 0}}}},
        {"symbol 0 over three columns at bet 10: 0.2 truncates to 0 and still wins",
         10,
         board({{0, 0}, {4, 0}, {8, 0}}),
         ones(),
         {{0, {0, 4, 8}}}},
        {"symbol 3 over three columns at bet 30: 1.5 truncates to 1",
         30,
         board({{1, 3}, {5, 3}, {9, 3}}),
         ones(),
         {{1, {1, 5, 9}}}},
        {"single precision: 0.24 × 100 is 24 (in double 23.99999946 would lose a coin)",
         100,
         board({{3, 1}, {7, 1}, {10, 1}, {14, 1}, {18, 1}}),
         ones(),
         {{24, {3, 7, 10, 14, 18}}, {24, {18, 14, 10, 7, 3}}}},
        {"a run that stops after column 1 pays nothing", 100, board({{0, 3}, {4, 3}}), twoOnFirst, {}},
        {"a multiplier of 0 never pays", 100, board({{0, 3}, {4, 3}, {8, 3}}), noneOnFirst, {}},
        {"the right heads read towards the left and only their own cell counts in their column",
         100,
         board({{16, 2}, {17, 2}, {12, 2}, {13, 2}, {9, 2}}),
         ones(),
         {{8, {16, 12, 13, 9}}, {8, {17, 12, 13, 9}}}},
        // A head symbol without a pay factor (the bonus symbol, or one out of range) pays 0 and the others go on.
        {"a run of bonus symbols and a run of 9s pay nothing; the next head still pays",
         100,
         board({{0, 7}, {4, 7}, {8, 7}, {1, 9}, {5, 9}, {9, 9}, {2, 3}, {6, 3}, {10, 3}}),
         ones(),
         {{5, {2, 6, 10}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WinData round = LineCheck::evaluateRound(c.bet, c.board, c.rates);
        // Stops the case on a mismatch, since the loop indexes both lists. A head whose pay was
        // cut to 0 is still an entry and is counted here.
        ASSERT_EQ(round.m_listSingleWinData.size(), c.heads.size());
        int32_t total = 0;
        for (size_t i = 0; i < c.heads.size(); ++i) {
            // Pays are whole numbers by now and small enough for a float to hold exactly, so a
            // plain comparison is right.
            EXPECT_EQ(round.m_listSingleWinData[i].m_fWinScore, float(c.heads[i].first));
            EXPECT_EQ(round.m_listSingleWinData[i].m_listAryiWinUnit, c.heads[i].second);
            total += c.heads[i].first;
        }
        EXPECT_EQ(round.iWinScore, total);
    }
}

TEST(Rules009, ThreeBonusSymbolsInTheMiddleColumnsCallTheBonusAndOnlyCountingRoundsAreEntries) {
    // Cells 5, 9 and 13 lie in columns 1, 2 and 3. With 7 in cells 0 and 15 as well, the side
    // heads run over all the columns, but 7 has no pay factor, so the round counts through its
    // bonus alone.
    const WinData three = LineCheck::evaluateRound(100, board({{5, 7}, {9, 7}, {13, 7}, {0, 7}, {15, 7}}), ones());
    EXPECT_TRUE(three.m_bBonus);
    EXPECT_EQ(three.m_listAryiBonusUnit, (std::vector<int>{5, 9, 13})) << "the side columns' bonus symbols add nothing";
    EXPECT_TRUE(counts(three));

    const WinData two = LineCheck::evaluateRound(100, board({{5, 7}, {9, 7}}), ones());
    EXPECT_FALSE(two.m_bBonus);
    EXPECT_FALSE(counts(two)) << "two bonus symbols and no head: no entry";
    // Head 1 runs symbol 3 over cells 1, 6 and 10 and makes the round count. The two bonus cells
    // are listed even though they call no bonus.
    const WinData twoAndAHead = LineCheck::evaluateRound(100, board({{5, 7}, {9, 7}, {1, 3}, {6, 3}, {10, 3}}), ones());
    EXPECT_FALSE(twoAndAHead.m_bBonus);
    EXPECT_EQ(twoAndAHead.m_listAryiBonusUnit, (std::vector<int>{5, 9}));
    EXPECT_TRUE(counts(twoAndAHead));

    // The spin's record: its counting rounds in order, the total of their wins; none when no round counts.
    ResultData result;
    // The first round pays 0.05 x 100 = 5, the second counts for its bonus but pays 0, and the
    // third does not count: two entries with a total of 5.
    result.m_listAryiIconData = {board({{0, 3}, {4, 3}, {8, 3}}), board({{5, 7}, {9, 7}, {13, 7}}), board({})};
    result.m_listAryiRateData = {ones(), ones(), ones()};
    result.DataCount = 3;
    const auto all = LineCheck::evaluate(100, result);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->m_listWinData.size(), 2u);
    EXPECT_EQ(all->AllWinScore, 5);
    EXPECT_TRUE(roundsHold(100, result));
    // With no counting round there is no record at all, so callers must test the pointer before
    // reading a total.
    EXPECT_EQ(LineCheck::evaluate(100, ResultData{{board({})}, {ones()}, 1}), nullptr);
}

TEST(Rules009, AResultHoldsOnlyWhenEveryRoundButTheLastCountsAndTheLastDoesNot) {
    const Board wins = board({{0, 3}, {4, 3}, {8, 3}});
    const Board still = board({});
    // Keeps the three parts of a result in step: as many multiplier sets as boards, and DataCount
    // equal to both.
    const auto of = [](std::vector<Board> boards) {
        ResultData r;
        r.m_listAryiIconData = boards;
        r.m_listAryiRateData.assign(boards.size(), ones());
        r.DataCount = int(boards.size());
        return r;
    };
    EXPECT_TRUE(roundsHold(100, of({still})));
    EXPECT_TRUE(roundsHold(100, of({wins, wins, still})));
    EXPECT_FALSE(roundsHold(100, of({}))) << "no round";
    EXPECT_FALSE(roundsHold(100, of({wins}))) << "the last round wins: there is no round to cascade into";
    EXPECT_FALSE(roundsHold(100, of({wins, still, wins, still}))) << "a round in the middle wins nothing";
    ResultData unequal = of({still});
    // DataCount still says one round but its multipliers are gone; such a result must be refused
    // before a round is evaluated.
    unequal.m_listAryiRateData.clear();
    EXPECT_FALSE(roundsHold(100, unequal));
}

TEST(Messages009, RoundsComeRowByRowWithTheirMultipliersAndTheLoginInCellOrder) {
    const std::vector<uint8_t> boardBytes{0x01, 0x23, 0x45, 0x67, 0x01, 0x23, 0x45, 0x67, 0x01, 0x7F};
    std::vector<uint8_t> data = boardBytes;
    // Eight different multipliers, so that a swapped or shifted one would show.
    for (int h = 0; h < kHeads; ++h) data.push_back(uint8_t(h + 1));
    const std::vector<uint8_t> round0 = data;
    data.insert(data.end(), round0.begin(), round0.end());
    // 2 x 18 + 17 = 53 bytes hold two whole rounds.
    data.insert(data.end(), 17, 0xFF);  // a rest shorter than a round is not read
    const ResultData result = decodeRounds(data);
    ASSERT_EQ(result.DataCount, 2);
    // The symbols arrive as rows of 5, 5, 5 and 4: cells 0, 4, 8, 11, 15, then 1, 5, 9, 12, 16,
    // then 2, 6, 10, 13, 17, and last 3, 7, 14, 18, since the middle column has only three cells.
    // The second symbol sent, 1, thus lands in cell 4, and the 16th, 7, in cell 3.
    const Board expected{0, 5, 2, 7, 1, 6, 3, 0, 2, 7, 4, 3, 0, 5, 1, 4, 1, 6, 7};
    EXPECT_EQ(result.m_listAryiIconData[0], expected);
    EXPECT_EQ(result.m_listAryiRateData[1], (Rates{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(
        encodeRound(result.m_listAryiIconData[0], result.m_listAryiRateData[0]),
        (std::vector<uint8_t>{0x01, 0x23, 0x45, 0x67, 0x01, 0x23, 0x45, 0x67, 0x01, 0x70, 1, 2, 3, 4, 5, 6, 7, 8}))
        << "the low nibble of the tenth byte is not read back";

    // The login has one byte ahead of its board, which does not show up among the cells, followed
    // by the same ten bytes as above.
    std::vector<uint8_t> login{11};
    login.insert(login.end(), boardBytes.begin(), boardBytes.end());
    EXPECT_EQ(decodeLogin(login), (Board{0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 7}))
        << "the login is not reordered";
    EXPECT_EQ(writeLogin(decodeLogin(login)).size(), size_t(kLoginLength));
}

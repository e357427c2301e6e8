// Game 006's evaluation by hand, at a total bet of 900 (a line unit of 100) unless a case says otherwise. Boards
// stand on a frame that wins nothing: top row 4 5 6 7 4, middle row 7 6 5 4 7, bottom row 5 4 7 6 5. With a middle
// row of 0 to 3, 8 and 9 only line 0 can run three cells, so the middle-row cases test that line alone.
#include <gtest/gtest.h>

#include <vector>

#include "games/006/rules/LineCheck.h"
#include "games/006/rules/Messages.h"
#include "games/006/rules/Reading.h"

using namespace GameService006;

namespace {

constexpr Board kFrame{4, 5, 6, 7, 4, 7, 6, 5, 4, 7, 5, 4, 7, 6, 5};

Board framed(const std::array<int, kColumns>& middle) {
    Board b = kFrame;
    for (int c = 0; c < kColumns; ++c) b[size_t(kColumns + c)] = middle[size_t(c)];
    return b;
}

Board with(std::initializer_list<std::pair<int, int>> cells, Board b = kFrame) {
    for (const auto& [cell, symbol] : cells) b[size_t(cell)] = symbol;
    return b;
}

struct Record {
    int line;
    std::vector<int> cells;
    int pay;
};

void expectRecords(const std::vector<LineData>& got, const std::vector<Record>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].iLine, want[i].line) << "record " << i;
        EXPECT_EQ(got[i].iAryUnitData, want[i].cells) << "record " << i;
        EXPECT_EQ(got[i].iScore, want[i].pay) << "record " << i;
        EXPECT_FALSE(got[i].bBonus);
    }
}

}  // namespace

TEST(Rules006, ALinePaysItsLongestRunFromTheLeftCellAndOnlyThat) {
    struct Case {
        std::array<int, kColumns> middle;
        std::vector<Record> records;
        bool bonus = false;
    };
    const std::vector<Case> cases{
        {{7, 6, 5, 4, 7}, {}},                               // the frame: nothing
        {{1, 1, 1, 2, 1}, {{0, {5, 6, 7}, 8'500}}},          // three 1s: 85 units
        {{3, 3, 3, 3, 2}, {{0, {5, 6, 7, 8}, 15'000}}},      // four 3s: 150 units
        {{0, 0, 0, 0, 0}, {{0, {5, 6, 7, 8, 9}, 100'000}}},  // five 0s: 1,000 units
        {{2, 2, 8, 2, 2}, {}},                               // two, then a scatter
        {{1, 2, 2, 2, 2}, {}},                               // a run that starts further right
        {{8, 2, 2, 2, 2}, {}},                               // a line led by a scatter
        {{9, 9, 9, 9, 9}, {{0, {5, 6, 7, 8, 9}, 0}}, true},  // five bonus symbols: the bonus, no pay
        {{9, 9, 9, 1, 1}, {{0, {5, 6, 7}, 0}}, true},        // three of them do as well
        {{9, 9, 3, 3, 3}, {}},                               // two do not
    };
    LineCheck check;
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.middle));
        check.CheckData(framed(k.middle), 900);
        expectRecords(check.records(), k.records);
        EXPECT_EQ(check.bonus(), k.bonus);
    }
}

TEST(Rules006, ScattersPayAnywhereFromThreeAndSixOrMorePayAsFive) {
    struct Case {
        Board board;
        std::vector<int> cells;  // the scatter record's, none when it pays nothing
        int pay;
    };
    const std::vector<Case> cases{
        {with({{0, 8}, {14, 8}}), {}, 0},
        {with({{0, 8}, {7, 8}, {14, 8}}), {0, 7, 14}, 1'000},               // 10 units
        {with({{0, 8}, {4, 8}, {10, 8}, {14, 8}}), {0, 4, 10, 14}, 3'000},  // 30 units
        {with({{2, 8}, {3, 8}, {9, 8}, {11, 8}, {12, 8}}), {2, 3, 9, 11, 12}, 10'000},
        {with({{0, 8}, {2, 8}, {4, 8}, {10, 8}, {12, 8}, {14, 8}}), {0, 2, 4, 10, 12, 14}, 10'000},
        {Board{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
         10'000},  // and no line: each starts with one
    };
    LineCheck check;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        check.CheckData(cases[i].board, 900);
        if (cases[i].cells.empty())
            expectRecords(check.records(), {});
        else
            expectRecords(check.records(), {{-1, cases[i].cells, cases[i].pay}});
    }
}

TEST(Rules006, TheScatterRecordComesFirstThenTheLinesInLineOrderEachFromItsOwnLeftCell) {
    // Lines 0 and 7 share their first cell (5): 0 0 0 on the middle row and 0 on cell 1 make both three 0s.
    // Scatters at 4, 10 and 14. Then a bonus line after an ordinary one: line 1 (top row) 9 9 9.
    LineCheck check;
    std::vector<LineData> seen;
    bool bonusSeen = true;
    check.CheckData(with({{5, 0}, {6, 0}, {7, 0}, {1, 0}, {4, 8}, {10, 8}, {14, 8}}), 900,
                    [&](const std::vector<LineData>& records, bool bonus) {
                        seen = records;
                        bonusSeen = bonus;
                    });
    expectRecords(seen, {{-1, {4, 10, 14}, 1'000}, {0, {5, 6, 7}, 10'000}, {7, {5, 1, 7}, 10'000}});
    EXPECT_FALSE(bonusSeen);
    EXPECT_EQ(check.totalScore(), 21'000);

    // The first callback stays in force: a later one is not called.
    bool later = false;
    check.CheckData(with({{5, 0}, {6, 0}, {7, 0}, {0, 9}, {1, 9}, {2, 9}}), 900,
                    [&](const std::vector<LineData>&, bool) { later = true; });
    EXPECT_FALSE(later);
    expectRecords(seen, {{0, {5, 6, 7}, 10'000}, {1, {0, 1, 2}, 0}});
    EXPECT_TRUE(bonusSeen);
    EXPECT_EQ(seen[1].iIcon, kBonus);
}

TEST(Rules006, PaysAreTheRateTimesTheBetDividedByNineTruncated) {
    struct Case {
        int32_t bet;
        int pay;  // of three 0s (rate 100) on line 0
    };
    for (const Case k : {Case{900, 10'000}, Case{1'000, 11'100}, Case{17, 100}, Case{8, 0}, Case{0, 0}}) {
        SCOPED_TRACE(k.bet);
        LineCheck check;
        check.CheckData(framed({0, 0, 0, 5, 5}), k.bet);
        ASSERT_EQ(check.records().size(), 1u);
        EXPECT_EQ(check.records()[0].iScore, k.pay);
    }
    // Below a bet of 9 nothing pays, yet the records are made and the bonus is still found.
    LineCheck check;
    check.CheckData(with({{0, 9}, {1, 9}, {2, 9}, {4, 8}, {10, 8}, {14, 8}}), 8);
    expectRecords(check.records(), {{-1, {4, 10, 14}, 0}, {1, {0, 1, 2}, 0}});
    EXPECT_TRUE(check.bonus());
    // The scatter's five rate at a large bet: 100 × (4,500,000 ÷ 9).
    EXPECT_EQ(LineCheck::getScore(kScatter, 4, 4'500'000), 50'000'000);
}

TEST(Rules006, SymbolsWithoutAPayColumnPayNothingAndTheEvaluationGoesOn) {
    // Line 0 runs five 12s; line 1 (top row) three 2s pays 70 units after it.
    LineCheck check;
    check.CheckData(with({{0, 2}, {1, 2}, {2, 2}, {5, 12}, {6, 12}, {7, 12}, {8, 12}, {9, 12}}), 900);
    expectRecords(check.records(), {{1, {0, 1, 2}, 7'000}});
    EXPECT_FALSE(check.bonus());
    EXPECT_EQ(LineCheck::getScore(10, 2, 900), 0);
    EXPECT_EQ(LineCheck::getScore(255, 4, 900), 0);
}

TEST(Rules006, MessagesCarryOneByteACellRowByRow) {
    const std::vector<uint8_t> login{11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 200};
    const auto board = readLoginBoard(login);
    ASSERT_TRUE(board);
    EXPECT_EQ(*board, (Board{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 200}));
    EXPECT_FALSE(readLoginBoard(std::vector<uint8_t>(login.begin(), login.end() - 1)));
    EXPECT_EQ(writeLogin(*board), login);
    // Bytes past the end read as 0.
    EXPECT_EQ(readCells(login, 10), (Board{0, 1, 2, 3, 4, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    const Board b = framed({0, 0, 0, 0, 0});
    const auto result = writeResult(5'000, 100'000, b);
    ASSERT_EQ(result.size(), size_t(kResultLength));
    EXPECT_EQ(result[0], kMsgSpin);
    EXPECT_EQ(result[1], 1);
    EXPECT_EQ(readResultBoard(result), b);
    EXPECT_FALSE(readResultBoard(std::vector<uint8_t>(result.begin(), result.end() - 1)));
}

TEST(Rules006, TheReadingPaysTheRecordsAndRefusesBoardsItCannotShow) {
    const auto read = [](const Board& b, int64_t bet) { return kReading.spin(writeResult(0, 0, b), bet); };
    const auto lines = read(with({{5, 0}, {6, 0}, {7, 0}, {1, 0}, {4, 8}, {10, 8}, {14, 8}}), 900);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->win, 21'000);
    EXPECT_TRUE(lines->scatters);
    EXPECT_TRUE(lines->ownFeature);
    EXPECT_FALSE(lines->startsBonus);
    const auto bonus = read(framed({9, 9, 9, 0, 0}), 900);
    ASSERT_TRUE(bonus);
    EXPECT_TRUE(bonus->startsBonus);
    EXPECT_EQ(bonus->win, 0);
    EXPECT_FALSE(bonus->scatters);
    EXPECT_FALSE(read(framed({10, 1, 1, 1, 1}), 900)) << "a symbol the machine has no picture for";
    auto cut = writeResult(0, 0, kFrame);
    cut.pop_back();
    EXPECT_FALSE(kReading.spin(cut, 900));

    EXPECT_TRUE(kReading.login(writeLogin(kFrame)));
    EXPECT_FALSE(kReading.login(writeLogin(framed({9, 9, 9, 1, 1})))) << "a login board starts nothing";
    EXPECT_FALSE(kReading.login(writeLogin(with({{0, 8}, {7, 8}, {14, 8}})))) << "nor pays";
    EXPECT_FALSE(kReading.login(writeLogin(with({{3, 10}}))));
}

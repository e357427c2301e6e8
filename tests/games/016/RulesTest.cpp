// Game 016's plate by hand: runs of three or more along the 26 lines and what they pay (length × colour × bet / 10),
// the nesting levels through the cascade steps, and the board area of a result in base 6.
#include <gtest/gtest.h>

#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/016/rules/Plate.h"
#include "games/016/rules/Reading.h"

using namespace GameService016;

namespace {

// A plate on which no line holds a run: every 2 × 3 block cycles the colours so that no two neighbours on a line
// match for three cells (rows 1 2 1 2 .., shifted each row pair).
Board quiet() {
    Board b{};
    constexpr std::array<std::array<int, 6>, 6> rows{{{1, 2, 3, 1, 2, 3},
                                                      {4, 5, 4, 5, 4, 5},
                                                      {2, 3, 1, 2, 3, 1},
                                                      {5, 4, 5, 4, 5, 4},
                                                      {3, 1, 2, 3, 1, 2},
                                                      {4, 5, 4, 5, 4, 5}}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) b[size_t(6 * r + c)] = rows[size_t(r)][size_t(c)];
    return b;
}

void setRow(Board& b, int row, std::array<int, 6> colours) {
    for (int c = 0; c < 6; ++c) b[size_t(6 * row + c)] = colours[size_t(c)];
}

}  // namespace

TEST(Rules016, TheLineTableHoldsRowsColumnsAndDiagonalsOfThreeOrMore) {
    const auto& rule = lineRule();
    EXPECT_EQ(rule[0], (LineRow{0, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(rule[11], (LineRow{11, 5, 11, 17, 23, 29, 35}));
    EXPECT_EQ(rule[12], (LineRow{12, 2, 7, 12, -1, -1, -1}));
    EXPECT_EQ(rule[16], (LineRow{16, 11, 16, 21, 26, 31, -1}));
    EXPECT_EQ(rule[19], (LineRow{19, 18, 25, 32, -1, -1, -1}));
    EXPECT_EQ(rule[22], (LineRow{22, 0, 7, 14, 21, 28, 35}));
    EXPECT_EQ(rule[25], (LineRow{25, 3, 10, 17, -1, -1, -1}));
    EXPECT_EQ(judgeLine(quiet(), 200).splashCount(), 0);
}

TEST(Rules016, RunsPayLengthTimesColourTimesBetOverTen) {
    struct Case {
        std::array<int, 6> row;
        int32_t win;  // at a bet of 200
        int cells;
    };
    const std::vector<Case> cases{
        {{3, 3, 3, 3, 0, 3}, 4 * 3 * 20, 4},               // the bonus doll ends the run
        {{2, 2, 2, 4, 4, 4}, 3 * 2 * 20 + 3 * 4 * 20, 6},  // two runs on one line
        {{1, 1, 1, 2, 1, 2}, 60, 3},                       // three of colour 1 pay 60
        {{5, 5, 5, 5, 5, 5}, 600, 6},                      // six of colour 5 pay 600
        {{0, 0, 0, 0, 0, 0}, 0, 0},                        // bonus dolls never run
    };
    for (const Case& c : cases) {
        Board b = quiet();
        setRow(b, 5, c.row);
        const Judgement j = judgeLine(b, 200);
        EXPECT_EQ(j.win, c.win) << c.row[0] << c.row[3];
        EXPECT_EQ(j.splashCount(), c.cells) << c.row[0] << c.row[3];
    }
    EXPECT_EQ(runScore(3, 1, 15), 4) << "the division truncates";
}

TEST(Rules016, ACellInTwoRunsBurstsOnceAndBothPay) {
    Board b = quiet();
    // The long diagonal (line 22) and row 0 share cell 0.
    for (const int cell : {0, 7, 14, 21, 28, 35}) b[size_t(cell)] = 2;
    setRow(b, 0, {2, 2, 2, 3, 1, 3});
    b[12] = 1;  // else line 12 (cells 2, 7, 12) would run too
    const Judgement j = judgeLine(b, 100);
    EXPECT_EQ(j.win, 3 * 2 * 10 + 6 * 2 * 10);
    ASSERT_EQ(j.runs.size(), 2u);
    EXPECT_EQ(j.runs[0].m_iLinePos, 0);
    EXPECT_EQ(j.runs[1].m_iLinePos, 22);
    EXPECT_EQ(j.splashCount(), 8);
}

TEST(Rules016, DollsOpenOnceAStepAndCloseAtTheInnermostLevelWhereABonusDollStartsItsGame) {
    Board b = quiet();
    setRow(b, 0, {3, 3, 3, 1, 2, 1});
    b[35] = BONUS_COLOR;
    Dolls dolls;
    Judgement j = judgeLine(b, 100);
    for (int step = 1; step <= 2; ++step) {
        const Step s = cascadeStep(dolls, j, b);
        EXPECT_EQ(s.replaced, (std::vector<int32_t>{0, 1, 2})) << "step " << step;
        EXPECT_TRUE(s.bonusCells.empty());
        EXPECT_EQ(dolls.stage[35], step);
        EXPECT_EQ(dolls.stage[0], 0) << "a winning doll is replaced at level 0";
    }
    const Step third = cascadeStep(dolls, j, b);
    EXPECT_EQ(third.bonusCells, (std::vector<int32_t>{35}));
    EXPECT_EQ(third.replaced.size(), 36u) << "every doll that was not replaced closes on its third opening";
}

TEST(Rules016, AnAllWinningPlateReplacesEveryCell) {
    Board full{};
    full.fill(5);
    Dolls dolls;
    const Judgement j = judgeLine(full, 10);
    EXPECT_EQ(j.splashCount(), MAX_UNIT);
    EXPECT_EQ(cascadeStep(dolls, j, full).replaced.size(), size_t(MAX_UNIT));
}

TEST(Rules016, BoardsAreThirteenBytesInBaseSixAndTwoHundredFiftyFiveIsSkipped) {
    std::vector<uint8_t> area(13, 0);
    area[1] = 100;   // colours 2, 4, 4
    area[12] = 215;  // colours 5, 5, 5
    area.push_back(255);
    const auto boards = decodeBoards(area);
    ASSERT_TRUE(boards);
    ASSERT_EQ(boards->size(), 1u);
    EXPECT_EQ((*boards)[0][0], 2);
    EXPECT_EQ((*boards)[0][1], 4);
    EXPECT_EQ((*boards)[0][2], 4);
    EXPECT_EQ((*boards)[0][35], 5);
    EXPECT_EQ((*boards)[0][3], 0) << "a zero byte is three bonus dolls";
    EXPECT_EQ(encodeBoards(*boards), std::vector<uint8_t>(area.begin(), area.end() - 1));
    area.pop_back();
    area.pop_back();
    EXPECT_FALSE(decodeBoards(area)) << "no whole number of boards";
    EXPECT_FALSE(decodeBoards({}));
}

TEST(Rules016, ASpinReadsWholeOnlyWithOneBoardMoreThanItsStepsAndKeptColours) {
    Board first = quiet();
    setRow(first, 0, {3, 3, 3, 1, 2, 1});
    Board second = quiet();
    setRow(second, 0, {2, 1, 2, 1, 2, 1});
    const std::vector<Board> boards{first, second};
    const auto packet = [](std::span<const Board> list) {
        return base::protocol::writeResult(base::protocol::kMsgSpin, 0, 0, encodeBoards(list));
    };
    const auto reading = kReading.spin(packet(boards), 100);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->win, 3 * 3 * 10);
    EXPECT_FALSE(kReading.spin(packet(std::span(boards).first(1)), 100)) << "a step without its board";
    Board changed = second;
    changed[20] = changed[20] % 5 + 1;
    EXPECT_FALSE(kReading.spin(packet(std::vector<Board>{first, changed}), 100)) << "a kept doll changed colour";
}

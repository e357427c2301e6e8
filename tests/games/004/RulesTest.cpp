// Game 004's rules against boards worked out by hand. Boards are written as one reads the window, row by row from
// the top (cell = row × 3 + column); bets are 80 (a line bet of 10) unless a case says otherwise.
#include <gtest/gtest.h>
#include <tuple>

#include "games/004/rules/CGameService004Checker.h"
#include "games/004/rules/CGameService004GameData.h"
#include "games/004/rules/CGameService004InitData.h"
#include "games/004/rules/Messages.h"

using namespace GameService004;

namespace {

// A table of boards, line codes and bets runs through the evaluation and is compared with figures
// worked out by hand, both the win and the cells it lights. Separate tests then cover what
// surrounds the evaluation: the rounding of the bet, the code the server gives a line, the reading
// of result and login bytes, and the flags laid out by column for the reels. Boards stay in row
// order until the view data turns them into columns.
constexpr int C = 1, O = 2, G = 3, W = 4, L = 5, B1 = 6, B2 = 7, B3 = 8, R = 9, U = 10, X = 11;

struct Case {
    const char* what;
    Board board;
    LineCodes codes;
    int64_t bet;
    // In coins, already multiplied by the bet or line bet.
    uint32_t win;
    // Indices into the line codes: 0 to 2 are the rows from the top, 3 and 4 the left and middle
    // columns, 6 the falling diagonal and 7 the rising one, read from cell 6. A bonus line is not
    // listed here, but a line is still listed when the bet is too small to pay.
    std::vector<int> lines;
    // A cell stands here once for each line that shows it, so repeats are expected. A full board
    // puts its nine cells before those of the lines.
    std::vector<int> cells;       // line and board cells, in the order they are found
    std::vector<int> sevenCells;  // cells of a paid seven prize
    std::vector<int> bonusCells;
};

class Evaluation : public ::testing::TestWithParam<Case> {};

const std::vector<int> kAll = {0, 1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

TEST_P(Evaluation, PaysTheWorkedOutFigure) {
    const Case& c = GetParam();
    const auto reward = CGameService004Checker::evaluate(c.board, c.codes, c.bet);
    EXPECT_EQ(reward.m_iPlayerWin, c.win) << c.what;
    EXPECT_EQ(reward.m_iListRewardLine, c.lines) << c.what;
    EXPECT_EQ(reward.m_iListRewardUnits, c.cells) << c.what;
    EXPECT_EQ(reward.m_iListSpRewardUnits, c.sevenCells) << c.what;
    EXPECT_EQ(reward.m_iListBonusUnits, c.bonusCells) << c.what;
    // The bonus depends on a line with code 11, not on the symbols alone: nine bonus symbols are
    // paid as a full board, leave this list empty and open nothing.
    EXPECT_EQ(reward.isEnterBonus(), !c.bonusCells.empty()) << c.what;
}

// Prizes come from two bases. Line codes multiply the line bet, an eighth of the rules' bet, while
// sevens anywhere and full boards multiply the whole bet: at 80, two reds pay 2 × 80 = 160 and
// nine watermelons 70 × 80 = 5,600. Most full boards replace the line prizes, but mixed fruit adds
// to them.
INSTANTIATE_TEST_SUITE_P(
    Boards, Evaluation,
    ::testing::Values(
        // 10 × (5 + 2 + 10 + 10): two leading cherries on the top row, one on the left column, three cherries down
        // the middle column and across the diagonal.
        Case{"cherries by their codes",
             {C, C, L, L, C, L, L, C, C},
             {13, 0, 0, 12, 1, 0, 1, 0},
             80,
             270,
             {0, 3, 4, 6},
             {0, 1, 0, 1, 4, 7, 0, 4, 8},
             {},
             {}},
        Case{"one red and one blue seven pay the bet", {L, R, L, O, L, G, U, W, L}, {}, 80, 80, {}, {}, {1, 6}, {}},
        Case{"one red seven alone pays nothing", {L, R, L, O, L, G, C, W, L}, {}, 80, 0, {}, {}, {}, {}},
        Case{"two reds by the red table", {R, O, L, O, L, G, L, W, R}, {}, 80, 160, {}, {}, {0, 8}, {}},
        Case{"three blues by the blue table", {U, O, L, U, L, G, L, W, U}, {}, 80, 480, {}, {}, {0, 3, 8}, {}},
        Case{"nine watermelons pay the board alone, whatever the codes",
             {W, W, W, W, W, W, W, W, W},
             {4, 4, 4, 4, 4, 4, 4, 4},
             80,
             5'600,
             {},
             kAll,
             {},
             {}},
        Case{"nine cherries", {C, C, C, C, C, C, C, C, C}, {1, 1, 1, 1, 1, 1, 1, 1}, 160, 6'400, {}, kAll, {}, {}},
        Case{"nine bonus symbols pay nothing and open no bonus",
             {X, X, X, X, X, X, X, X, X},
             {11, 11, 11, 11, 11, 11, 11, 11},
             80,
             0,
             {},
             kAll,
             {},
             {}},
        // 80 × 15 for the fruit, then 10 × 10 for the code 14 of the top row and 10 × 10 for the cherry diagonal.
        Case{"mixed fruit pays the board and its lines",
             {C, O, G, W, C, O, G, W, C},
             {14, 0, 0, 0, 0, 0, 1, 0},
             80,
             1'400,
             {0, 6},
             {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 0, 4, 8},
             {},
             {}},
        Case{"nine mixed sevens pay 200 bets and nothing else",
             {R, U, R, U, R, U, R, U, R},
             {9, 0, 9, 0, 9, 0, 9, 9},
             80,
             16'000,
             {},
             kAll,
             {},
             {}},
        Case{"eight sevens and a bell pay by the mixed seven table",
             {R, U, R, U, L, U, R, U, R},
             {},
             80,
             4'800,
             {},
             {},
             {0, 1, 2, 3, 5, 6, 7, 8},
             {}},
        Case{"nine mixed bars pay 40 bets", {B1, B2, B3, B3, B1, B2, B2, B3, B1}, {15}, 80, 3'200, {}, kAll, {}, {}},
        Case{"one leading cherry on the rising diagonal shows cell 6",
             {L, O, L, O, L, G, C, W, L},
             {0, 0, 0, 0, 0, 0, 0, 12},
             80,
             20,
             {7},
             {6},
             {},
             {}},
        Case{"two leading cherries on the rising diagonal show cells 6 and 4",
             {L, O, L, O, C, G, C, W, L},
             {0, 0, 0, 0, 0, 0, 0, 13},
             80,
             50,
             {7},
             {6, 4},
             {},
             {}},
        Case{"a bonus line adds its cells only",
             {L, O, L, X, X, X, C, W, L},
             {0, 11, 0, 0, 0, 0, 0, 0},
             80,
             0,
             {},
             {},
             {},
             {3, 4, 5}},
        // 10 × 300 for the blue sevens' line, 10 × 50 for the mixed bars, 80 × 6 for three blues anywhere.
        Case{"the server's mixed codes and a high three alike",
             {U, U, U, B1, B2, B3, L, O, L},
             {10, 15, 0, 0, 0, 0, 0, 0},
             80,
             3'980,
             {0, 1},
             {0, 1, 2, 3, 4, 5},
             {0, 1, 2},
             {}},
        Case{"a bet below 80 pays nothing",
             {C, C, L, L, C, L, L, C, C},
             {13, 0, 0, 12, 1, 0, 1, 0},
             79,
             0,
             {0, 3, 4, 6},
             {0, 1, 0, 1, 4, 7, 0, 4, 8},
             {},
             {}},
        // Rounded down to 160, a line bet of 20: 20 × 10.
        Case{"a bet between units counts its whole units",
             {L, O, L, O, C, G, L, C, L},
             {0, 0, 0, 0, 1, 0, 0, 0},
             239,
             200,
             {4},
             {1, 4, 7},
             {},
             {}}));

TEST(Rules, TheRulesBetCountsWholeUnitsOf80) {
    // The bet is cut to a multiple of 80 before it is divided by 8: 40,079 holds 500 units, which
    // gives 40,000 and a line bet of 5,000. Dividing first would give 5,009.
    for (const auto& [bet, rules, line] : std::vector<std::tuple<int64_t, int32_t, int32_t>>{
             {0, 0, 0}, {79, 0, 0}, {80, 80, 10}, {159, 80, 10}, {8'000, 8'000, 1'000}, {40'079, 40'000, 5'000}}) {
        const auto data = CGameService004GameData::of({}, {}, bet);
        EXPECT_EQ(data.m_iBet, rules) << bet;
        EXPECT_EQ(data.m_iLineBet, line) << bet;
    }
}

TEST(Rules, TheServerCodesEachLineByItsCells) {
    // Three alike give the symbol's own number. The mixed groups come next, before the leading
    // cherries: C, C, W is 14 rather than 13, whereas C, C, L falls through to 13. Cherries that
    // do not lead give 0, and so do mixed sevens, which are paid by their count on the board
    // instead.
    struct Line {
        std::array<int, 3> cells;
        int code;
    };
    // Written on the top row; the rising diagonal below checks that a line is read from its own first cell.
    for (const Line& l : std::vector<Line>{{{C, C, C}, 1},
                                           {{L, L, L}, 5},
                                           {{U, U, U}, 10},
                                           {{X, X, X}, 11},
                                           {{C, O, G}, 14},
                                           {{C, C, W}, 14},
                                           {{B1, B2, B3}, 15},
                                           {{B2, B2, B2}, 7},
                                           {{C, C, L}, 13},
                                           {{C, L, C}, 12},
                                           {{C, B1, B2}, 12},
                                           {{L, C, C}, 0},
                                           {{R, U, R}, 0},
                                           {{O, G, B1}, 0}}) {
        const Board board{l.cells[0], l.cells[1], l.cells[2], L, O, L, O, L, O};
        EXPECT_EQ(lineCodeOf(board, 0), l.code) << l.cells[0] << " " << l.cells[1] << " " << l.cells[2];
    }
    // Cell 6 leads the bottom row and the rising diagonal: one cherry for the row, two for the diagonal.
    const Board rising{L, O, L, B1, C, L, C, B2, R};
    // The left column ends on the cherry of cell 6 and the falling diagonal has one in its middle,
    // yet both stay 0 because neither line starts with a cherry.
    EXPECT_EQ(lineCodesOf(rising), (LineCodes{0, 0, 12, 0, 0, 0, 0, 13}));
}

TEST(Messages, AResultIsReadWholeOrNotAtAll) {
    std::vector<uint8_t> packet = {121, 1, 0, 0, 0x27, 0x10, 0, 0, 1, 0x0e};
    const Board board{C, C, L, L, C, L, L, C, C};
    const LineCodes codes{13, 0, 0, 12, 1, 0, 1, 0};
    const auto body = writeResultBody(board, codes);
    packet.insert(packet.end(), body.begin(), body.end());
    ASSERT_EQ(static_cast<int>(packet.size()), kResultLength);

    const auto result = readResult(packet);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->money, 10'000u);
    EXPECT_EQ(result->win, 270u);
    EXPECT_EQ(result->board, board);
    EXPECT_EQ(result->codes, codes);
    EXPECT_TRUE(valuesInRange(*result));

    EXPECT_FALSE(readResult(std::span(packet).first(kResultLength - 1))) << "a code short";
    auto refused = packet;
    refused[1] = 2;
    EXPECT_FALSE(readResult(refused)) << "only status 1 is a result";

    // Reading checks length and status but not the values, so a caller has to ask for the range as
    // well. Symbols run from 1 to 11 and codes from 0 to 15; the values here lie just outside
    // those limits, plus 255, and sit in the first and last byte of each block so that a loop
    // ending early is noticed.
    for (const auto& [at, value] :
         std::vector<std::pair<int, uint8_t>>{{kBoardAt, 0}, {kBoardAt + 8, 12}, {kCodesAt, 16}, {kCodesAt + 7, 255}}) {
        auto bad = packet;
        bad[at] = value;
        const auto read = readResult(bad);
        ASSERT_TRUE(read);
        EXPECT_FALSE(valuesInRange(*read)) << "byte " << at << " = " << int(value);
    }
}

TEST(Messages, TheLoginBoardLaysOutByColumn) {
    const Board board{C, O, G, W, L, B1, B2, B3, R};
    const auto login = writeLogin(board);
    ASSERT_EQ(static_cast<int>(login.size()), kLoginLength);
    EXPECT_EQ(readLoginBoard(login), board);

    CGameService004InitData init;
    init.m_iArySlotInitData.assign(board.begin(), board.end());
    // Cell numbers run along the rows, so column 0 takes cells 0, 3 and 6: C, W, B2.
    EXPECT_EQ(init.getInitData(3, 3), (std::vector<std::vector<int>>{{C, W, B2}, {O, L, B3}, {G, B1, R}}));
    init.m_iArySlotInitData.pop_back();
    EXPECT_EQ(init.getInitData(3, 3), (std::vector<std::vector<int>>(3, std::vector<int>(3, 0))))
        << "a board of another length lays out empty cells";

    // Five bytes hold four symbols, as one byte precedes the board. Unlike a result, a short login
    // board is still read.
    EXPECT_EQ(readLoginBoard(std::span(login).first(5)), (Board{C, O, G, W, 0, 0, 0, 0, 0}))
        << "missing bytes are empty cells";
}

TEST(RewardData, FlagsLieByColumnThenRow) {
    CGameService004RewardData reward;
    reward.m_iListRewardUnits = {0, 4, 4};
    reward.m_iListSpRewardUnits = {5};
    reward.m_iListBonusUnits = {6, 7, 8};
    using Flags = std::vector<std::vector<bool>>;
    // Cell n lies in column n % 3 and row n / 3, so cell 5 sets [2][1]. Line cells and seven cells
    // share these flags, and the repeated 4 sets its flag just once more. Bonus cells stay out of
    // them and have their own set.
    EXPECT_EQ(reward.getRewardUnits(3, 3), (Flags{{true, false, false}, {false, true, false}, {false, true, false}}));
    EXPECT_EQ(reward.getBonusData(3, 3), (Flags{{false, false, true}, {false, false, true}, {false, false, true}}));
}

// Game 023's evaluation by hand at a total bet of 100 (a rate of 1 pays 100), its wire forms, its giant symbols and
// its data check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/023/GameData.h"
#include "games/023/rules/Messages.h"
#include "games/023/rules/Reading.h"
#include "games/023/rules/Rules.h"

using namespace GameService023;

namespace {

/// Reel 0 all 3, reel 1 all 4: no line pays.
Board quiet() {
    Board b{};
    const int reels[kReels] = {3, 4, 5, 6, 3};
    for (int reel = 0; reel < kReels; ++reel)
        for (int row = 0; row < kRows; ++row) b[size_t(cellIndex(reel, row))] = reels[reel];
    return b;
}

/// The board written row by row, as the wire has it.
Board rows(const std::array<std::array<int, kReels>, kRows>& r) {
    Board b{};
    for (int row = 0; row < kRows; ++row)
        for (int reel = 0; reel < kReels; ++reel) b[size_t(cellIndex(reel, row))] = r[size_t(row)][size_t(reel)];
    return b;
}

ResultData result(std::vector<Board> boards) {
    return ResultData{std::move(boards), std::nullopt};
}

}  // namespace

TEST(Rules023, ALineRunsFromReelZeroAndWildsPayByThemselvesWhenThatPaysMore) {
    struct Case {
        std::array<int, kReels> s;
        int32_t score;
        int cells;
    };
    const std::vector<Case> cases{
        {{1, 0, 1, 7, 1}, 70, 3},
        {{0, 0, 3, 3, 5}, 100, 4},
        {{0, 0, 0, 6, 2}, 80, 3},
        {{0, 0, 4, 5, 5}, 40, 3},
        {{0, 0, 0, 0, 0}, 600, 5},
        {{0, 3, 4, 4, 4}, 0, 0},
        {{2, 2, 5, 1, 1}, 20, 2},
        {{8, 8, 8, 8, 8}, 0, 0},
        {{7, 1, 1, 1, 1}, 0, 0},
        {{3, 3, 5, 5, 5}, 0, 0},
        {{6, 6, 6, 8, 6}, 10, 3},
        {{1, 1, 1, 1, 1}, 500, 5},
        {{0, 8, 1, 1, 1}, 0, 0},
        {{0, 1, 8, 1, 1}, 30, 2},
        {{0, 0, 8, 6, 6}, 40, 2},
        {{5, 0, 0, 0, 5}, 150, 5},
        // Symbols without a column pay nothing, wherever they stand, and the evaluation goes on.
        {{-1, -1, -1, -1, -1}, 0, 0},
        {{9, 9, 9, 9, 9}, 0, 0},
        {{0, 0, 9, 9, 9}, 40, 2},
        {{0, -1, -1, 2, 2}, 0, 0},
        {{12, 1, 1, 1, 1}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto pay = LineCheck::checkIcon(c.s, 100);
        EXPECT_EQ(pay.score, c.score) << c.s[0] << c.s[1] << c.s[2] << c.s[3] << c.s[4];
        EXPECT_EQ(pay.cells, c.cells) << c.s[0] << c.s[1] << c.s[2] << c.s[3] << c.s[4];
    }
}

TEST(Rules023, PaysAreTheTableTimesTheBetInSinglePrecisionTruncated) {
    EXPECT_EQ(GameRule::pay(6, 2, 40), 4);    // 0.1 × 40
    EXPECT_EQ(GameRule::pay(5, 4, 40), 60);   // 1.5 × 40
    EXPECT_EQ(GameRule::pay(2, 1, 1), 0);     // 0.2 truncated
    EXPECT_EQ(GameRule::pay(1, 2, 30), 21);   // 0.7f × 30 = 20.9999.. or 21: the float product, truncated
    EXPECT_EQ(GameRule::pay(3, 1, 1000), 0);  // two of a kind of 3 pay nothing
    EXPECT_EQ(GameRule::pay(7, 4, 1000), 0);  // no column
}

TEST(Rules023, ABoardRecordsItsLinesCellsAndTheBonusAndFreeCellsOfBoardZero) {
    EXPECT_EQ(LineCheck::evaluate(100, result({quiet()})), nullptr);
    EXPECT_EQ(LineCheck::evaluate(100, result({})), nullptr);

    // Four bonus symbols and no line: one record, the bonus won, nothing paid.
    Board bonus = quiet();
    for (int cell : {16, 17, 18, 19}) bonus[size_t(cell)] = kBonusSymbol;
    auto wins = LineCheck::evaluate(100, result({bonus}));
    ASSERT_TRUE(wins);
    ASSERT_EQ(wins->m_WinData.m_listSingleWinData.size(), 1u);
    EXPECT_TRUE(wins->m_WinData.m_listSingleWinData[0].m_bBonus);
    EXPECT_EQ(wins->m_WinData.m_listSingleWinData[0].m_listAryiBonusUnit, (std::vector<int>{16, 17, 18, 19}));
    EXPECT_EQ(wins->AllWinScore, 0);
    bonus[19] = 6;  // three are not enough
    EXPECT_EQ(LineCheck::evaluate(100, result({bonus})), nullptr);

    // Reel 0 and 1 of symbol 1 in every row: lines whose first two cells are both 1 pay two in a row.
    Board pairs = quiet();
    for (int cell = 0; cell < 8; ++cell) pairs[size_t(cell)] = 1;
    wins = LineCheck::evaluate(100, result({pairs}));
    ASSERT_TRUE(wins);
    const SingleWinData& r = wins->m_WinData.m_listSingleWinData[0];
    EXPECT_EQ(r.m_list_iLine.size(), size_t(kLines));  // every line starts on reels 0 and 1
    EXPECT_EQ(r.WinScore, 40 * 30);
    EXPECT_EQ(r.m_listAryiWinUnit.size(), size_t(2 * kLines));
    EXPECT_EQ(std::vector<int>(r.m_listAryiWinUnit.begin(), r.m_listAryiWinUnit.begin() + 2), (std::vector<int>{1, 5}));
    EXPECT_TRUE(std::is_sorted(r.m_list_iLine.begin(), r.m_list_iLine.end()));
}

TEST(Rules023, FreeGameBoardsEachHaveARecordInBoardOrderWonOrNot) {
    Board first = quiet();
    for (int cell : {0, 9, 19}) first[size_t(cell)] = kFreeSymbol;
    for (int cell : {2, 14, 15, 12}) first[size_t(cell)] = kBonusSymbol;
    Board winning = quiet();
    for (int cell = 0; cell < 8; ++cell) winning[size_t(cell)] = 1;
    std::vector<Board> boards{first};
    for (int i = 0; i < 8; ++i) boards.push_back(i == 3 ? winning : quiet());
    const auto wins = LineCheck::evaluate(100, result(boards));
    ASSERT_TRUE(wins);
    const auto& records = wins->m_WinData.m_listSingleWinData;
    ASSERT_EQ(records.size(), 9u);
    EXPECT_EQ(wins->AllWinScore, 1200);  // board 4 alone wins; a free board pays as any board
    for (size_t b = 0; b < records.size(); ++b) {
        EXPECT_EQ(records[b].m_listAryiFreeUnit, (std::vector<int>{0, 9, 19})) << b;
        EXPECT_EQ(records[b].m_bBonus, b == 0) << b;
        EXPECT_EQ(records[b].m_listAryiBonusUnit.empty(), b != 0) << b;
        EXPECT_EQ(records[b].WinScore, b == 4 ? 1200 : 0) << b;
    }
}

TEST(Rules023, TheWireCarriesBoardsRowByRowAndWheelBytesWhereverTheyStand) {
    const std::vector<uint8_t> example{2, 2, 2, 5, 6, 2, 2, 2, 5, 6, 3, 3, 1, 1, 4, 3, 3, 1, 1, 4};
    std::vector<uint8_t> body = example;
    body.push_back(25);
    ResultData r = decodeBody(body);
    ASSERT_EQ(r.m_iListAryIconData.size(), 1u);
    const Board& b = r.m_iListAryIconData[0];
    const std::vector<std::vector<int>> reels{{1, 1, 2, 2}, {1, 1, 2, 2}, {1, 1, 0, 0}, {4, 4, 0, 0}, {5, 5, 3, 3}};
    for (int reel = 0; reel < kReels; ++reel)
        for (int row = 0; row < kRows; ++row) EXPECT_EQ(b[size_t(cellIndex(reel, row))], reels[reel][row]);
    EXPECT_EQ(r.m_btBonusData, (std::vector<uint8_t>{25}));
    EXPECT_EQ(encodeBoard(b), example);

    EXPECT_FALSE(decodeBody(example).m_btBonusData);
    // Before, between and after the boards; trailing bytes below 10 dropped; 19 bytes never a board.
    std::vector<uint8_t> mixed{10, 200};
    mixed.insert(mixed.end(), example.begin(), example.end());
    mixed.push_back(31);
    mixed.insert(mixed.end(), example.begin(), example.end());
    mixed.insert(mixed.end(), {44, 3, 9, 50});
    for (int i = 0; i < 15; ++i) mixed.push_back(uint8_t(i % 2 ? 5 : 60));
    r = decodeBody(mixed);
    EXPECT_EQ(r.m_iListAryIconData.size(), 2u);
    std::vector<uint8_t> expected{10, 200, 31, 44, 50};
    for (int i = 0; i < 8; ++i) expected.push_back(60);
    EXPECT_EQ(r.m_btBonusData, expected);

    // A board byte 1 is the wild, 9 the free-game symbol, 0 gives −1.
    std::vector<uint8_t> edges(20, 1);
    edges[1] = 9;
    edges[2] = 0;
    r = decodeBody(edges);
    ASSERT_EQ(r.m_iListAryIconData.size(), 1u);
    EXPECT_EQ(r.m_iListAryIconData[0][size_t(cellIndex(1, 0))], kFreeSymbol);
    EXPECT_EQ(r.m_iListAryIconData[0][size_t(cellIndex(2, 0))], -1);
    EXPECT_EQ(r.m_iListAryIconData[0][0], kWild);
}

TEST(Rules023, TheLoginBoardIsReadRowByRow) {
    std::vector<uint8_t> login{11};
    for (int i = 1; i <= 20; ++i) login.push_back(uint8_t(i));
    const Board b = decodeLogin(login);
    EXPECT_EQ((std::vector<int>{b[0], b[1], b[2], b[3]}), (std::vector<int>{0, 5, 10, 15}));
    EXPECT_EQ(writeLogin(b), login);
}

TEST(Rules023, SquaresAndEdgeRunsBecomeGiantSymbols) {
    const auto combined = [](const Board& board) {
        Units u{};
        combine(u, board);
        return u;
    };
    const auto is = [](const Unit& u, int s, int size, int piece) {
        return u.m_iIcon == s && u.m_iSize == size && u.m_iIndex == piece;
    };
    // A whole board of one symbol: a 4 × 4 over reels 0 to 3, reel 4 single.
    Board whole{};
    whole.fill(2);
    Units u = combined(whole);
    for (int cell = 0; cell < 16; ++cell) EXPECT_TRUE(is(u[size_t(cell)], 2, 3, cell / 4 + 4 * (cell % 4))) << cell;
    for (int cell = 16; cell < 20; ++cell) EXPECT_TRUE(is(u[size_t(cell)], 2, 0, 0)) << cell;

    // A 2 × 2 of 3 at reels 0 and 1, rows 0 and 1.
    u = combined(rows({{{3, 3, 1, 4, 5}, {3, 3, 2, 5, 6}, {4, 5, 6, 1, 2}, {5, 6, 1, 2, 4}}}));
    EXPECT_TRUE(is(u[0], 3, 1, 0) && is(u[4], 3, 1, 1) && is(u[1], 3, 1, 2) && is(u[5], 3, 1, 3));
    EXPECT_TRUE(is(u[2], 4, 0, 0));

    // Three wide and two high: rows 2 and 3 the top of a 3 × 3 (pieces 0 to 5), rows 0 and 1 its bottom (3 to 8).
    u = combined(rows({{{1, 2, 4, 5, 6}, {2, 4, 5, 6, 1}, {5, 5, 5, 1, 2}, {5, 5, 5, 2, 1}}}));
    for (int dx = 0; dx < 3; ++dx) {
        EXPECT_TRUE(is(u[size_t(4 * dx + 2)], 5, 2, dx));
        EXPECT_TRUE(is(u[size_t(4 * dx + 3)], 5, 2, 3 + dx));
    }
    u = combined(rows({{{5, 5, 5, 1, 2}, {5, 5, 5, 2, 1}, {1, 2, 4, 6, 4}, {2, 4, 1, 4, 6}}}));
    for (int dx = 0; dx < 3; ++dx) {
        EXPECT_TRUE(is(u[size_t(4 * dx)], 5, 2, 3 + dx));
        EXPECT_TRUE(is(u[size_t(4 * dx + 1)], 5, 2, 6 + dx));
    }
    // In rows 1 and 2 it is a 2 × 2 and what the third reel makes alone.
    u = combined(rows({{{1, 2, 4, 6, 1}, {5, 5, 5, 1, 2}, {5, 5, 5, 2, 1}, {2, 4, 1, 4, 6}}}));
    EXPECT_TRUE(is(u[1], 5, 1, 0) && is(u[5], 5, 1, 1) && is(u[2], 5, 1, 2) && is(u[6], 5, 1, 3));
    EXPECT_TRUE(is(u[9], 5, 0, 0) && is(u[10], 5, 0, 0));

    // The top row 5, 5, 5, 2, 2: the bottom row of a 3 × 3 of 5 and of a 2 × 2 of 2.
    u = combined(rows({{{5, 5, 5, 2, 2}, {1, 4, 6, 1, 4}, {4, 6, 1, 4, 6}, {6, 1, 4, 6, 1}}}));
    EXPECT_TRUE(is(u[0], 5, 2, 6) && is(u[4], 5, 2, 7) && is(u[8], 5, 2, 8));
    EXPECT_TRUE(is(u[12], 2, 1, 2) && is(u[16], 2, 1, 3));
    // At the bottom edge the top row of the picture; in row 1 two equal neighbours stay single.
    u = combined(rows({{{1, 4, 6, 1, 4}, {3, 3, 6, 4, 1}, {4, 6, 1, 4, 6}, {6, 6, 6, 6, 1}}}));
    for (int dx = 0; dx < 4; ++dx) EXPECT_TRUE(is(u[size_t(4 * dx + 3)], 6, 3, dx));
    EXPECT_TRUE(is(u[1], 3, 0, 0) && is(u[5], 3, 0, 0));
    // A pair in the top row that tops a 2 × 2 is the square, not an edge run.
    u = combined(rows({{{4, 4, 1, 6, 1}, {4, 4, 6, 1, 6}, {1, 6, 1, 6, 1}, {6, 1, 6, 1, 6}}}));
    EXPECT_TRUE(is(u[0], 4, 1, 0) && is(u[4], 4, 1, 1));
}

TEST(Rules023, SpriteNumbersFollowTheSymbolsSizesAndPieces) {
    const auto sprite = [](int s, int size, int piece) {
        Unit u;
        u.SetUnit(s, size, piece);
        return spriteIndex(u);
    };
    EXPECT_EQ(sprite(0, 0, 0), 0);
    EXPECT_EQ(sprite(1, 1, 3), 30 + 1 + 3);
    EXPECT_EQ(sprite(6, 3, 15), 180 + 14 + 15);
    EXPECT_EQ(sprite(7, 1, 3), 213);
    EXPECT_EQ(sprite(7, 0, 0), 210);
    EXPECT_EQ(sprite(8, 3, 15), 243);
    EXPECT_EQ(sprite(8, 0, 0), 214);
    EXPECT_EQ(sprite(-1, 0, 0), -1);
    EXPECT_EQ(sprite(9, 0, 0), -1);
    EXPECT_EQ(sprite(7, 2, 5), -1);  // the bonus symbol has no 3 × 3
    EXPECT_EQ(sprite(2, 1, 4), -1);
}

TEST(Rules023, RandomStripsNeverShowTheBonusOrFreeSymbolAlone) {
    // Every draw answers its top value: size 3, symbol 0 (q = 50), so the board fills with wild blocks.
    Units u{};
    fillRandom(u, [](int n) { return n - 1; });
    EXPECT_TRUE(u[0].m_iIcon == 0 && u[0].m_iSize == 3);
    // Draws of the bonus symbol: a 2 × 2 where there is room, a paying symbol where there is none.
    int calls = 0;
    Units b{};
    fillRandom(b, [&](int n) {
        ++calls;
        if (n == 101) return 0;  // size 0
        if (n == 51) return 48;  // the bonus symbol
        return 4;                // the fresh symbol
    });
    for (int cell = 0; cell < kCells; ++cell) {
        const Unit& c = b[size_t(cell)];
        EXPECT_TRUE(c.m_iIcon != kBonusSymbol || c.m_iSize == 1) << cell;
        EXPECT_TRUE(c.set);
    }
    EXPECT_EQ(b[16].m_iIcon, 4);  // the last reel has no room to its right
    EXPECT_EQ(b[19].m_iIcon, 4);
    EXPECT_EQ(b[0].m_iIcon, kBonusSymbol);
}

TEST(Rules023, TheLinesPolylinesRunFromLeftOfReelZeroThroughTheirCellsToTheRight) {
    const auto& lines = GameRule::m_VecAryLinePos();
    for (int line = 0; line < kLines; ++line) {
        const auto& p = lines[size_t(line)];
        EXPECT_EQ(p.size(), line < 4 ? 3u : line < 12 ? 5u : line < 20 ? 6u : 7u) << line;
        EXPECT_LE(p.front().x, -385.0f);
        EXPECT_GE(p.front().x, -438.0f);
        EXPECT_GE(p.back().x, 308.0f);
        EXPECT_LE(p.back().x, 441.0f);
        const LinePoint first = GameRule::cellCentre(GameRule::m_LineRule[size_t(line)][0]);
        EXPECT_EQ(p[1].x, first.x);
        EXPECT_EQ(p[1].y, first.y);
        // Every point but the ends lies on a cell centre of the line, reels from left to right.
        for (size_t i = 1; i + 1 < p.size(); ++i) EXPECT_LT(p[i - 1].x, p[i].x);
    }
    EXPECT_EQ(lines[1].front().x, -404.0f);
    EXPECT_EQ(lines[3].front().y, -225.0f);
    // Line 4 (rows 0, 0, 1, 1, 1) turns between reels 1 and 2; line 12 ends on reel 4's centre; line 20 goes on.
    const std::vector<std::pair<float, float>> four{{-438, 194}, {-308, 194}, {-154, 194}, {0, 80}, {385, 80}};
    for (size_t i = 0; i < four.size(); ++i) {
        EXPECT_EQ(lines[4][i].x, four[i].first);
        EXPECT_EQ(lines[4][i].y, four[i].second);
    }
    EXPECT_EQ(lines[12].back().x, 308.0f);
    EXPECT_EQ(lines[12].back().y, -148.0f);
    EXPECT_EQ(lines[20].back().x, 385.0f);
    EXPECT_EQ(lines[20][3].y, -34.0f);
    EXPECT_EQ(GameRule::cellCentre(cellIndex(4, 3)).x, 308.0f);
    EXPECT_EQ(GameRule::cellCentre(cellIndex(4, 3)).y, -148.0f);
}

TEST(Rules023, TheWheelPaysEachRoundsTwoDigitsTimesTheBet) {
    EXPECT_EQ(wheelWin(std::vector<uint8_t>{23, 45, 10}, 100), 2600);
    EXPECT_EQ(wheelWin(std::vector<uint8_t>{}, 100), 0);
}

namespace {

std::vector<uint8_t> spin(const std::vector<Board>& boards, uint32_t win, const std::vector<uint8_t>& wheel = {}) {
    return base::protocol::writeResult(base::protocol::kMsgSpin, 5000, win, encodeBody(boards, wheel));
}

}  // namespace

TEST(Data023, AResultWithoutAWholeBoardFailsTheCheckAndShowsTheFirstLoginsBoard) {
    GameData data;
    using Problem = GameCommon::DataReport::Problem;
    std::vector<Problem> titles;
    data.m_report = [&](const GameCommon::DataReport& finding) {
        EXPECT_EQ(finding.gameNo, 23);
        titles.push_back(finding.problem);
    };
    Board login = quiet();
    login[0] = 1;
    Board second = quiet();
    data.SetSpareData(result({login}));
    data.SetSpareData(result({second}));

    // The head and 19 bytes: no board at all.
    auto packet = base::protocol::writeResult(base::protocol::kMsgSpin, 5000, 0, std::vector<uint8_t>(19, 2));
    bool evaluated = false;
    ASSERT_TRUE(data.ParseData(base::ByteArray(packet), [&] { evaluated = true; }));
    EXPECT_TRUE(evaluated);
    data.CheckData(nullptr);
    EXPECT_FALSE(data.m_bDataCorrect);
    ASSERT_FALSE(data.m_ResultData.m_iListAryIconData.empty());
    EXPECT_EQ(data.m_ResultData.m_iListAryIconData[0], login);
    EXPECT_EQ(data.m_AllWinData, nullptr);
    EXPECT_EQ(data.iServerMoney(), 5000u);
    EXPECT_EQ(titles, (std::vector<Problem>{Problem::Packet}));

    // A symbol above 8 falls back too; −1 passes the check.
    titles.clear();
    Board bad = quiet();
    bad[3] = 9;
    bad[7] = 10;
    packet = spin({bad}, 0);
    ASSERT_TRUE(data.ParseData(base::ByteArray(packet), nullptr));
    data.CheckData(LineCheck::evaluate(100, data.m_ResultData));
    EXPECT_FALSE(data.m_bDataCorrect);
    EXPECT_EQ(titles, (std::vector<Problem>{Problem::Symbol, Problem::Symbol}));
    Board low = quiet();
    low[0] = -1;
    titles.clear();
    packet = spin({low}, 0);
    ASSERT_TRUE(data.ParseData(base::ByteArray(packet), nullptr));
    data.CheckData(LineCheck::evaluate(100, data.m_ResultData));
    EXPECT_TRUE(data.m_bDataCorrect);
    EXPECT_TRUE(titles.empty());
}

TEST(Data023, TheReadingHoldsTheDealerToItsPromises) {
    Board first = quiet();
    EXPECT_TRUE(kReading.spin(spin({first}, 0), 100));
    // Three free-game symbols promise five free boards, four bonus symbols the wheel.
    for (int cell : {1, 9, 17}) first[size_t(cell)] = kFreeSymbol;
    EXPECT_FALSE(kReading.spin(spin({first}, 0), 100));
    const std::vector<Board> six(6, first);
    std::vector<Board> boards{first};
    for (int i = 0; i < 5; ++i) boards.push_back(quiet());
    const auto reading = kReading.spin(spin(boards, 0), 100);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->freeGames, 5);
    Board wheel = quiet();
    for (int cell : {0, 4, 1, 5}) wheel[size_t(cell)] = kBonusSymbol;
    EXPECT_FALSE(kReading.spin(spin({wheel}, 0), 100));
    EXPECT_FALSE(kReading.spin(spin({wheel}, 0, {23, 47, 10}), 100));  // an out-rate of 7
    EXPECT_FALSE(kReading.spin(spin({wheel}, 0, {23, 45, 15}), 100));  // the last round scores
    EXPECT_FALSE(kReading.spin(spin({wheel}, 0, {53, 10}), 100));      // no centre number 5
    const auto won = kReading.spin(spin({wheel}, 0, {23, 45, 10}), 100);
    ASSERT_TRUE(won);
    EXPECT_TRUE(won->ownFeature);
    // Three bonus symbols side by side have no picture.
    Board row = quiet();
    for (int cell : {2, 6, 10}) row[size_t(cell)] = kBonusSymbol;
    EXPECT_FALSE(kReading.spin(spin({row}, 0), 100));
}

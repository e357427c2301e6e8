// Game 032's evaluation by hand: boards whose middle row is the line under test, top and bottom rows that win on no
// line (1 2 1 2 1 over 3 4 3 4 3), a total bet of 900 (a rate of 1 pays 100), and the wire forms of its boards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/032/rules/Messages.h"
#include "games/032/rules/Rules.h"

using namespace GameService032;

namespace {

Board withMiddle(const std::array<int, kReels>& middle) {
    Board b{};
    for (int reel = 0; reel < kReels; ++reel) {
        b[size_t(cellIndex(reel, 0))] = reel % 2 ? 2 : 1;
        b[size_t(cellIndex(reel, 1))] = middle[size_t(reel)];
        b[size_t(cellIndex(reel, 2))] = reel % 2 ? 4 : 3;
    }
    return b;
}

}  // namespace

TEST(Rules032, EachLineWinsFromEitherEndWithWildsServingBothRuns) {
    struct Case {
        std::array<int, kReels> middle;
        int32_t win;
        bool left, right, bonus;
        std::vector<int> cells;  // in the order found, reel by reel on the middle row
    };
    const auto c = [](int reel) { return cellIndex(reel, 1); };
    const std::vector<Case> cases{
        {{5, 5, 5, 6, 7}, 500, true, false, false, {c(0), c(1), c(2)}},
        {{5, 5, 0, 6, 6}, 800, true, true, false, {c(0), c(1), c(2), c(4), c(3), c(2)}},
        {{0, 0, 0, 5, 6}, 2000, true, false, true, {c(0), c(1), c(2), c(3)}},
        {{0, 0, 0, 0, 0}, 100000, true, false, true, {c(0), c(1), c(2), c(3), c(4)}},
        {{6, 7, 0, 0, 0}, 1000, false, true, true, {c(4), c(3), c(2), c(1)}},
        {{1, 0, 0, 0, 2}, 35000, true, true, false, {c(0), c(1), c(2), c(3), c(4), c(3), c(2), c(1)}},
        {{0, 1, 0, 1, 0}, 80000, true, false, false, {c(0), c(1), c(2), c(3), c(4)}},
        {{4, 3, 3, 3, 3}, 10000, false, true, false, {c(4), c(3), c(2), c(1)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.middle));
        const auto all = LineCheck::evaluate(900, withMiddle(k.middle));
        ASSERT_TRUE(all);
        EXPECT_EQ(all->AllWinScore, k.win);
        const WinData& w = all->m_WinData;
        EXPECT_EQ(w.m_bBonus, k.bonus);
        ASSERT_EQ(w.m_listSingleWinData.size(), 1u) << "only the middle line wins";
        const SingleWinData& line = w.m_listSingleWinData[0];
        EXPECT_EQ(line.m_iLine, 0);
        EXPECT_EQ(line.m_bLeft, k.left);
        EXPECT_EQ(line.m_bRight, k.right);
        EXPECT_EQ(line.m_listAryiWinUnit, k.cells);
        std::vector<int> drawn;
        if (k.left) drawn.push_back(0);
        if (k.right) drawn.push_back(9);
        EXPECT_EQ(w.m_list_iLine, drawn);
    }
    EXPECT_EQ(LineCheck::evaluate(900, withMiddle({1, 1, 2, 1, 1})), nullptr) << "no run of three either way";
}

TEST(Rules032, WholeBoardPrizesNeedOneGroupWithAllThreeOfItsSymbols) {
    // Reels of 3 4 5 / 4 5 3 ...: the group of 3, 4 and 5 on every cell pays 200 × 100, listed first with all cells,
    // besides its lines (top 3 4 5 3 4 and so on win nothing; the diagonals do where they meet three alike).
    Board mixed{};
    for (int cell = 0; cell < kCells; ++cell) mixed[size_t(cell)] = 3 + cell % 3;
    const auto all = LineCheck::evaluate(900, mixed);
    ASSERT_TRUE(all);
    const auto& first = all->m_WinData.m_listSingleWinData.front();
    EXPECT_EQ(first.m_listAryiWinUnit.size(), size_t(kCells));
    EXPECT_EQ(first.m_iWinScore, 0);
    int32_t lines = 0;
    for (const auto& r : all->m_WinData.m_listSingleWinData) lines += r.m_iWinScore;
    EXPECT_EQ(all->AllWinScore, 20000 + lines);

    Board two{};
    for (int cell = 0; cell < kCells; ++cell) two[size_t(cell)] = 3 + cell % 2;  // only 3s and 4s
    const auto noPrize = LineCheck::evaluate(900, two);
    if (noPrize) {
        for (const auto& r : noPrize->m_WinData.m_listSingleWinData) EXPECT_LT(r.m_listAryiWinUnit.size(), 15u);
    }

    Board low{};
    for (int cell = 0; cell < kCells; ++cell) low[size_t(cell)] = 6 + (cell / 3 + cell) % 3;
    const auto lowAll = LineCheck::evaluate(900, low);
    ASSERT_TRUE(lowAll);
    EXPECT_EQ(lowAll->m_WinData.m_listSingleWinData.front().m_listAryiWinUnit.size(), size_t(kCells));
    EXPECT_GE(lowAll->AllWinScore, 10000);
}

TEST(Rules032, PaysAreSinglePrecisionAndASymbolWithoutAColumnPaysNothing) {
    EXPECT_EQ(GameRule::getScore(5, 2, 100), 55);  // 5 × 100 / 9
    EXPECT_EQ(GameRule::getScore(8, 2, 900), 100);
    EXPECT_EQ(GameRule::getScore(0, 4, 900), 100000);
    EXPECT_EQ(GameRule::getScore(0, 2, 900), 0);
    // Symbols past 8 have no column: their run pays 0 and the other lines are still evaluated.
    Board b = withMiddle({9, 9, 9, 9, 9});
    b[size_t(cellIndex(0, 0))] = 5;
    b[size_t(cellIndex(1, 0))] = 5;
    b[size_t(cellIndex(2, 0))] = 5;
    const auto all = LineCheck::evaluate(900, b);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->AllWinScore, 500);
}

TEST(Messages032, TheLoginIsInCellOrderAndTheResultRowByRow) {
    const std::vector<uint8_t> login{11, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    const Board cells = decodeLogin(login);
    for (int n = 0; n < kCells; ++n) EXPECT_EQ(cells[size_t(n)], n);

    const std::vector<uint8_t> bytes{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xE0};
    const Board board = decodeBoard(bytes);
    EXPECT_EQ(board, (Board{0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13, 4, 9, 14}));
    std::vector<uint8_t> other = bytes;
    other[7] = 0xEF;
    EXPECT_EQ(decodeBoard(other), board) << "the low nibble of the last byte is not read";

    Board some{};
    for (int n = 0; n < kCells; ++n) some[size_t(n)] = (n * 7) % 9;
    EXPECT_EQ(decodeBoard(encodeBoard(some)), some);
    EXPECT_EQ(decodeLogin(writeLogin(some)), some);
}

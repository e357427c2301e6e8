// Game 017's evaluation and records by hand. Pays are in multiples of the total bet: a line of three 0.1 to 5 (cut
// toward zero in single precision), nine alike 5 to 250, four to nine special cells 5, 12, 25, 50, 200 or 500.
#include <gtest/gtest.h>

#include <vector>

#include "games/017/rules/Messages.h"
#include "games/017/rules/Rules.h"

using namespace GameService017;

namespace {

/// A board on which no line but those the case writes runs three alike: its top row is the case's.
Board topRow(int a, int b, int c) {
    // The two lower rows, 1 2 3 and 2 3 1, complete no line by themselves, but cells 4 and 6 are
    // both 2. A c of 2 would therefore finish the diagonal through cells 2, 4 and 6 as well, so
    // cases pass another symbol there.
    return {a, b, c, 1, 2, 3, 2, 3, 1};
}

}  // namespace

TEST(Rules017, EachBoardPaysItsNineAlikeLinesAndSpecialsAsWorkedByHand) {
    struct Case {
        const char* what;
        Board board;
        bool finalBoard;
        int32_t bet;
        int32_t win;
        // Lines are the ones shown, which can be unpaid, as with three 8s. Specials are filled
        // only when their pay applies, on a final board with at least four, so three 8s leave them
        // empty.
        std::vector<int> lines, specials;
        bool all;
    };
    const Board nine3{3, 3, 3, 3, 3, 3, 3, 3, 3};
    const Board nine8{8, 8, 8, 8, 8, 8, 8, 8, 8};
    const Board twoRows{6, 6, 6, 6, 6, 6, 1, 2, 3};
    // The held sevens fill the whole centre column, cells 1, 4 and 7, yet give no line. With the 7
    // and the 9 in the corners they make five specials: 12 × 10 = 120.
    const Board freeBoard{7, kLockedSeven, 2, 3, kLockedSeven, 5, 1, kLockedSeven, 9};
    const std::vector<Case> cases{
        {"nine 3s: the nine-alike rate and no line", nine3, true, 100, 4000, {}, {}, true},
        {"nine 8s: no nine alike, no line, the pay of nine specials",
         nine8,
         true,
         10,
         5000,
         {},
         {0, 1, 2, 3, 4, 5, 6, 7, 8},
         false},
        {"nine 8s before a respin: no special pay there", nine8, false, 10, 0, {}, {}, false},
        {"three 0s at 90", topRow(0, 0, 0), true, 90, 9, {0}, {}, false},
        {"three 0s at 5 cut to nothing, the line still shown", topRow(0, 0, 0), true, 5, 0, {0}, {}, false},
        {"three 5s at 7: 17.5 cut to 17", topRow(5, 5, 5), true, 7, 17, {0}, {}, false},
        {"three 8s: shown, unpaid", topRow(8, 8, 8), true, 100, 0, {0}, {}, false},
        {"three 7s: neither shown nor paid", topRow(7, 7, 7), true, 100, 0, {}, {}, false},
        {"three 9s and a 7: four specials pay 5", {9, 9, 9, 7, 2, 3, 2, 3, 1}, true, 10, 50, {}, {0, 1, 2, 3}, false},
        {"two rows of 6s", twoRows, true, 10, 100, {0, 1}, {}, false},
        {"the held sevens count as specials and never make a line",
         freeBoard,
         true,
         10,
         120,
         {},
         {0, 1, 4, 7, 8},
         false},
        {"a column and a diagonal of 4s", {4, 1, 4, 4, 4, 3, 4, 5, 6}, true, 20, 40, {3, 7}, {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const WinData win = LineCheck::checkBoard(k.board, k.finalBoard, k.bet);
        EXPECT_EQ(win.m_iWinScore, k.win);
        // Vectors compare element by element, so the ascending order of lines and cells is part of
        // what is checked.
        EXPECT_EQ(win.m_list_iLine, k.lines);
        EXPECT_EQ(win.m_list_Dharma, k.specials);
        EXPECT_EQ(win.m_bAll, k.all);
    }
}

TEST(Rules017, ABoardBeforeARespinHoldsItsSpecialsOnlyWhenA9Shows) {
    // Cells 0, 2, 4 and 7 hold 7, 8, 9 and 8; the 9 triggers the respin, and all four stay while
    // the other five cells roll.
    const WinData respin = LineCheck::checkBoard({7, 1, 8, 2, 9, 3, 4, 8, 5}, false, 10);
    EXPECT_TRUE(respin.m_bRespin);
    EXPECT_EQ(respin.m_listAryiLockUnit, (std::vector<int>{0, 2, 4, 7}));
    EXPECT_TRUE(respin.m_list_Dharma.empty()) << "five specials pay only on a final board";
    // Only cell 4 differs, a 7 in place of the 9: there are still four specials, but without a 9
    // none of them is held.
    const WinData none = LineCheck::checkBoard({7, 1, 8, 2, 7, 3, 4, 8, 5}, false, 10);
    EXPECT_FALSE(none.m_bRespin);
    EXPECT_TRUE(none.m_listAryiLockUnit.empty());
    EXPECT_FALSE(LineCheck::checkBoard({7, 1, 8, 2, 9, 3, 4, 8, 5}, true, 10).m_bRespin)
        << "a final board never respins";
}

TEST(Rules017, FreeSeriesComeTenForEveryTenFinalBoardsBeyondTheSpinsOwn) {
    const Board quiet = topRow(1, 2, 4);
    const Board held{0, kLockedSeven, 2, 3, kLockedSeven, 5, 6, kLockedSeven, 1};
    // The first boards - finals boards are tagged as standing before a respin. These tags come
    // first, whereas readRecords puts each one directly ahead of its after board.
    const auto resultOf = [&](int boards, int finals) {
        ResultData r;
        for (int k = 0; k < boards; ++k) {
            r.m_listAryiIconData.push_back(k == 0 ? quiet : held);
            r.m_listIRespinTag.push_back(k < boards - finals ? 1 : 0);
        }
        // readRecords sets this count itself; a result built by hand has to set it to the number
        // of boards tagged 0.
        r.DataCount = finals;
        return r;
    };
    struct Case {
        // The series follows the final boards, not all boards: 33 boards with two tagged as
        // respins leave 31 final, the spin's own and thirty free games.
        int boards, finals;
        bool series;
        int count;
    };
    // Two respins in one spin (four boards, two final) would once start a series of none.
    for (const Case& k : {Case{1, 1, false, 0}, Case{2, 1, false, 0}, Case{4, 2, false, 0}, Case{12, 11, true, 10},
                          Case{21, 21, true, 20}, Case{33, 31, true, 30}}) {
        SCOPED_TRACE(k.boards);
        const auto all = LineCheck::evaluate(10, resultOf(k.boards, k.finals));
        ASSERT_TRUE(all);
        EXPECT_EQ(all->m_bFreeSpin, k.series);
        EXPECT_EQ(all->m_iFreeGameCount, k.count);
        EXPECT_EQ(all->m_listWinData.size(), size_t(k.boards));
        // Cells run row by row, so these are the centre column. The last board is final and shows
        // no 9, so a respin cannot be what holds them.
        const std::vector<int> centre{1, 4, 7};
        if (k.series) EXPECT_EQ(all->m_listWinData.back().m_listAryiLockUnit, centre) << "the held sevens stay held";
    }
    // Null means there was no board to judge, which callers must keep apart from a record whose
    // win is 0.
    EXPECT_FALSE(LineCheck::evaluate(10, {})) << "no board, no record";
    const auto nothing = LineCheck::evaluate(10, resultOf(1, 1));
    ASSERT_TRUE(nothing) << "a board that wins nothing still has its record";
    EXPECT_EQ(nothing->AllWinScore, 0);
}

TEST(Rules017, LinesOfEightsWinTenFreeGamesEachUpToThirty) {
    EXPECT_EQ(freeGamesWon(topRow(8, 8, 7)), 0);
    EXPECT_EQ(freeGamesWon(topRow(8, 8, 8)), 10);
    EXPECT_EQ(freeGamesWon({8, 8, 8, 8, 8, 8, 1, 2, 3}), 20);
    // Nine 8s complete more than three lines, so ten a line would pass the cap of 30. checkBoard
    // shows no line for this same board, so its line list cannot stand in for this count.
    EXPECT_EQ(freeGamesWon({8, 8, 8, 8, 8, 8, 8, 8, 8}), 30);
}

TEST(Messages017, RecordsReadAsFinalBoardsAndRespinPairs) {
    // A final board, then a respin: 0x32 is 1 before and 2 after, 0x08 a 7 on both, 0x0A a held 9, 0x99 the held
    // seven, 0x05 a 4 on both, 0x00 the cell of the board before.
    const std::vector<uint8_t> bytes{0, 1,    2,    3,    4,    5,    6,    7,    8,    0x99,  //
                                     1, 0x32, 0x08, 0x0A, 0x99, 0x05, 0x00, 0x77, 0x09, 0x00,
                                     0, 0,    0,    0,    0,    0,    0,    0,    0,    0,  // keeps every cell
                                     7, 7};  // a part of a record: not read
    ResultData r;
    ASSERT_TRUE(readRecords(bytes, 0, r));
    ASSERT_EQ(r.m_listAryiIconData.size(), 4u);
    EXPECT_EQ(r.m_listIRespinTag, (std::vector<uint8_t>{0, 1, 0, 0}));
    // One final board per whole record: the respin record adds two boards, but only its second
    // counts.
    EXPECT_EQ(r.DataCount, 3);
    EXPECT_EQ(r.m_listAryiIconData[0], (Board{0, 1, 2, 3, 4, 5, 6, 7, kLockedSeven}));
    // Each half of a byte is the symbol plus one, the low half before the respin and the high half
    // after, so 0x77 is a 6 on both. Cells 5 and 8 are 0x00 and take the 5 and the held seven from
    // board 0.
    EXPECT_EQ(r.m_listAryiIconData[1], (Board{1, 7, 9, kLockedSeven, 4, 5, 6, 8, kLockedSeven}));
    EXPECT_EQ(r.m_listAryiIconData[2], (Board{2, 7, 9, kLockedSeven, 4, 5, 6, 8, kLockedSeven}));
    // Keeping refers to the board directly before, here the one after the respin: cell 0 stays 2,
    // not 1.
    EXPECT_EQ(r.m_listAryiIconData[3], r.m_listAryiIconData[2]);
}

TEST(Messages017, AResultWithoutAWholeBoardOrWithNothingToKeepReadsAsNone) {
    ResultData r;
    EXPECT_FALSE(readRecords(std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, r)) << "nine bytes: no record";
    EXPECT_FALSE(readRecords(std::vector<uint8_t>{}, 0, r));
    EXPECT_FALSE(readRecords(std::vector<uint8_t>{0, 1, 2, 0, 4, 5, 6, 7, 8, 9}, 0, r)) << "a 0 on the first board";
    // In 0x30 only the high half carries a symbol, a 2 for the after board. The low half is 0 and
    // no earlier board can fill it, so the whole result is refused.
    EXPECT_FALSE(readRecords(std::vector<uint8_t>{1, 0x30, 2, 3, 4, 5, 6, 7, 8, 0x0A}, 0, r))
        << "a first board before a respin keeping a cell";
}

TEST(Messages017, TheLoginSkipsItsFillerAndRoundsTravelBackAsDealt) {
    // The board starts at the third byte, each cell one less than its byte. A 0 becomes -1 here,
    // where a first spin board with a 0 is refused.
    EXPECT_EQ(decodeLogin(std::vector<uint8_t>{11, 77, 1, 2, 3, 4, 5, 6, 7, 8, 0}),
              (Board{0, 1, 2, 3, 4, 5, 6, 7, -1}));
    const Board login{9, 8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(decodeLogin(writeLogin(login)), login);

    const std::vector<Round> rounds{
        {{7, 8, 9, 8, 1, 2, 3, 4, 5}, true, {7, 8, 9, 8, 6, 0, 8, 8, 5}},
        {{0, kLockedSeven, 2, 3, kLockedSeven, 9, 6, kLockedSeven, 8},
         true,
         {4, kLockedSeven, 2, 3, kLockedSeven, 9, 5, kLockedSeven, 8}},
        {{1, kLockedSeven, 2, 3, kLockedSeven, 5, 6, kLockedSeven, 0}, false, {}},
    };
    const auto bytes = writeRounds(rounds);
    ASSERT_EQ(bytes.size(), 3u * kRecordBytes);
    // Two halves of 9 would read back as the held seven, so an 8 on both boards must leave its
    // high half 0, which repeats the low one.
    EXPECT_EQ(bytes[2], 0x09) << "a held 8 is 0x09, never 0x99";
    EXPECT_EQ(bytes[12], 0x99);
    ResultData r;
    ASSERT_TRUE(readRecords(bytes, 0, r));
    ASSERT_EQ(r.m_listAryiIconData.size(), 5u);
    EXPECT_EQ(r.m_listAryiIconData[0], rounds[0].board);
    EXPECT_EQ(r.m_listAryiIconData[1], rounds[0].after);
    EXPECT_EQ(r.m_listAryiIconData[2], rounds[1].board);
    EXPECT_EQ(r.m_listAryiIconData[3], rounds[1].after);
    EXPECT_EQ(r.m_listAryiIconData[4], rounds[2].board);
}

// Game 033's line, worked by hand at a bet of 100 unless a case says otherwise: three of a kind with the wild and
// the bull standing in, the mixes of sevens and bars, the bull and respin flags, board 0 paid times its rate and
// each free spin times its place; the pre-report of the first two cells; the boards as they travel.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/033/rules/Messages.h"
#include "games/033/rules/Reading.h"
#include "games/033/rules/Rules.h"

using namespace GameService033;
using State = LineCheck::EWINSTATE;

// Where a line fits more than one combination, three of a kind comes first: {3, 3, 3} pays 600 as
// such, although it also consists of sevens, which as a mix would pay 200.
TEST(Rules033, EachBoardPaysItsCombinationByHand) {
    struct Case {
        Board board;
        int32_t bet;
        State state;
        int32_t pay;
        bool big, bull, respin;
    };
    // Symbol 2 joins a mix of sevens but not one with bars: {2, 2, 3} pays as ALL_7 while {2, 4,
    // 5} pays nothing. Symbol 3 goes with both, as in {3, 4, 5}. A 0 breaks the line in whichever
    // cell it stands, even beside the bull and the wild.
    const std::vector<Case> cases{
        {{1, 1, 1}, 100, State::THREE, 2000, true, false, false},
        {{1, 7, 1}, 100, State::THREE, 2000, true, true, true},
        {{4, 7, 1}, 100, State::THREE, 400, false, true, true},
        {{0, 7, 1}, 100, State::NONE, 0, false, true, true},
        {{1, 1, 4}, 100, State::THREE, 400, false, false, false},  // the wilds take the first other symbol
        {{6, 6, 6}, 100, State::THREE, 200, false, false, false},
        {{3, 3, 3}, 100, State::THREE, 600, true, false, false},
        {{2, 2, 3}, 100, State::ALL_7, 200, false, false, false},
        {{1, 2, 3}, 100, State::ALL_7, 200, false, false, false},
        {{2, 7, 3}, 100, State::ALL_7, 200, false, true, false},
        {{3, 4, 5}, 100, State::BAR_1237, 150, false, false, false},
        {{4, 3, 5}, 100, State::BAR_1237, 150, false, false, false},
        {{3, 4, 5}, 3, State::BAR_1237, 4, false, false, false},  // 4.5 cut toward zero
        {{4, 5, 6}, 100, State::BAR_123, 100, false, false, false},
        {{1, 4, 5}, 100, State::BAR_123, 100, false, false, false},
        {{6, 7, 4}, 100, State::BAR_123, 100, false, true, false},
        {{2, 4, 5}, 100, State::NONE, 0, false, false, false},
        {{5, 0, 5}, 100, State::NONE, 0, false, false, false},
        {{2, 3, 0}, 100, State::NONE, 0, false, false, false},
        {{16, 7, 1}, 100, State::NONE, 0, false, false, false},  // a cell above 15: not evaluated, no flags
        {{7, 1, 7}, 100, State::NONE, 0, false, false, false},   // the run stays the bull: no column, no pay
        {{9, 9, 9}, 100, State::NONE, 0, false, false, false},   // out of range: no column
    };
    for (const Case& c : cases) {
        State state{};
        const SingleWinData single = LineCheck::checkBoard(c.board, c.bet, &state);
        SCOPED_TRACE(testing::Message() << c.board[0] << "," << c.board[1] << "," << c.board[2]);
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(single.WinScore, c.pay);
        EXPECT_EQ(single.m_bWin, c.pay > 0);
        // At a bet of 100 the flag parts 600 from 400: {3, 3, 3} is big, {4, 7, 1} is not.
        EXPECT_EQ(single.m_bBigWin, c.big);
        EXPECT_EQ(single.m_bBull, c.bull);
        // A respin takes the bull in the middle and the wild on the last cell, and does not depend
        // on a win: {0, 7, 1} pays 0 with both flags set, while {2, 7, 3} pays 200 with the bull
        // flag alone.
        EXPECT_EQ(single.m_bRespin, c.respin);
    }
}

TEST(Rules033, BoardZeroPaysTimesItsRateAndEachFreeSpinTimesItsPlace) {
    ResultData one;
    one.m_iListAryIconData = {{2, 2, 2}};
    // Three 2s pay 1000 at a bet of 100, which rate 5 turns into 5000.
    one.m_iListRate = {5};
    auto wins = LineCheck::evaluate(100, one);
    ASSERT_TRUE(wins);
    EXPECT_EQ(wins->AllWinScore, 5000);
    ASSERT_EQ(wins->m_WinData.m_listSingleWinData.size(), 1u);

    one.m_iListRate = {0};  // rate 0 wipes the win, and the board is still listed
    wins = LineCheck::evaluate(100, one);
    ASSERT_TRUE(wins);
    EXPECT_EQ(wins->AllWinScore, 0);

    one.m_iListAryIconData = {{0, 7, 1}};  // alone and not paying: not listed, so no respin plays
    one.m_iListRate = {5};
    EXPECT_FALSE(LineCheck::evaluate(100, one));

    ResultData free;
    free.m_iListAryIconData = {{2, 2, 2}, {4, 4, 4}, {5, 1, 5}, {2, 7, 4}};
    // The 9s must have no effect, because a free spin is multiplied by its index in the list: {4,
    // 4, 4} at index 1 pays 400 and not 3600, and {5, 1, 5} at index 2 pays 300 * 2 = 600.
    free.m_iListRate = {5, 9, 9, 9};
    wins = LineCheck::evaluate(100, free);
    ASSERT_TRUE(wins);
    const auto& list = wins->m_WinData.m_listSingleWinData;
    ASSERT_EQ(list.size(), 4u);  // a free spin that pays nothing is listed too
    EXPECT_EQ(list[0].WinScore, 5000);
    EXPECT_EQ(list[1].WinScore, 400);
    EXPECT_EQ(list[2].WinScore, 600);
    EXPECT_EQ(list[3].WinScore, 0);
    EXPECT_FALSE(list[3].m_bWin);
    EXPECT_EQ(wins->AllWinScore, 6000);

    ResultData none;
    EXPECT_FALSE(LineCheck::evaluate(100, none));
    // The flag proves that the callback ran, and before CheckData returned. Without it the
    // expectation inside the lambda would go unnoticed if nobody called it. A spin without boards
    // must still be answered, with null.
    bool called = false;
    LineCheck().CheckData(100, none, [&](std::shared_ptr<AllWinData> w) {
        called = true;
        EXPECT_FALSE(w);
    });
    EXPECT_TRUE(called);
}

// The bull on the second cell reports beside 5 but not beside 0, and a 3 with the wild reports in
// either order. A pair alone is not enough: {2, 2} reports and {4, 4} does not. A 16 counts as a
// first cell here, although checkBoard evaluates no board holding it.
TEST(Rules033, ThePreReportFollowsTheFirstTwoCells) {
    struct Case {
        Board board;
        bool pre;
    };
    for (const Case& c : std::vector<Case>{{{0, 7, 4}, false},
                                           {{5, 7, 4}, true},
                                           {{16, 7, 4}, true},
                                           {{2, 3, 4}, false},
                                           {{3, 1, 4}, true},
                                           {{1, 3, 0}, true},
                                           {{2, 2, 0}, true},
                                           {{3, 2, 5}, false},
                                           {{4, 4, 4}, false}})
        EXPECT_EQ(preReportOf(c.board), c.pre) << c.board[0] << "," << c.board[1];
    EXPECT_EQ(wildPictureOf(5), 7);
    EXPECT_EQ(wildPictureOf(7), 8);
    EXPECT_EQ(wildPictureOf(10), 9);
    EXPECT_EQ(wildPictureOf(1), 0);
}

TEST(Rules033, BoardsTravelWithTheirRatesAndAResultNeedsBoardZero) {
    // The count is the first byte and each board follows as three cells and its rate, so these
    // boards take 1 + 3 * 4 = 13 bytes. The 0 given to readBoards is the offset of the count.
    const auto bytes = writeBoards(4, {{1, 7, 1}, {4, 7, 4}, {0, 7, 1}}, {7, 1, 1});
    ResultData read;
    ASSERT_TRUE(readBoards(bytes, 0, read));
    EXPECT_EQ(read.m_byCount, 4);
    ASSERT_EQ(read.m_iListAryIconData.size(), 3u);
    EXPECT_EQ(read.m_iListRate, (std::vector<int>{7, 1, 1}));
    EXPECT_TRUE(read.m_bPreRepot);  // from board 0 alone

    // A missing rate reads 0; one or two stray bytes are ignored; without board 0 nothing is whole.
    ASSERT_TRUE(readBoards(std::vector<uint8_t>{0, 2, 3, 4}, 0, read));
    // Reading into the same object replaces what it held: the three rates of the packet before are
    // gone.
    EXPECT_EQ(read.m_iListRate, std::vector<int>{0});
    EXPECT_FALSE(read.m_bPreRepot);
    ASSERT_TRUE(readBoards(std::vector<uint8_t>{0, 2, 3, 4, 1, 9, 9}, 0, read));
    // The count is 0, board 0 is {2, 3, 4} at rate 1, and the two 9s are too few cells for a
    // second board.
    EXPECT_EQ(read.m_iListAryIconData.size(), 1u);
    EXPECT_FALSE(readBoards(std::vector<uint8_t>{3, 2, 3}, 0, read));
    EXPECT_FALSE(readBoards(std::vector<uint8_t>{}, 0, read));

    // The middle reel may rest between two pictures, and one byte then holds both: 2 in the high
    // half and 5 in the low half give 0x25.
    const Login login = decodeLogin(writeLogin({6, {3, betweenPictures(2, 5), 4}}));
    EXPECT_EQ(login.count, 6);
    EXPECT_EQ(login.cells, (Board{3, 0x25, 4}));
}

TEST(Rules033, TheReadingHoldsTheServerToItsPromises) {
    // Both figures in front of the boards stay 0 in each packet built here, so the wins expected
    // below can only come from the boards.
    const auto result = [](int count, std::vector<Board> boards, std::vector<int> rates) {
        return base::protocol::writeResult(base::protocol::kMsgSpin, 0, 0, writeBoards(count, boards, rates));
    };
    const auto plain = kReading.spin(result(3, {{4, 4, 4}}, {1}), 100);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->win, 400);
    EXPECT_EQ(plain->freeGames, 0);
    // {4, 7, 1} pays 400 as three 4s, and rate 10 makes it 4000.
    const auto respin = kReading.spin(result(3, {{4, 7, 1}}, {10}), 100);
    ASSERT_TRUE(respin);
    EXPECT_EQ(respin->win, 4000);
    EXPECT_TRUE(respin->respins);
    EXPECT_TRUE(respin->ownFeature);
    const auto free = kReading.spin(result(10, {{4, 5, 6}, {4, 7, 4}, {5, 7, 6}}, {1, 1, 1}), 100);
    ASSERT_TRUE(free);
    EXPECT_EQ(free->freeGames, 2);
    EXPECT_EQ(free->win, 100 + 400 + 2 * 100);  // the bar mix of free spin 2 pays twice
    EXPECT_FALSE(kReading.spin(result(11, {{4, 4, 4}}, {1}), 100)) << "the meter has ten cells";
    EXPECT_FALSE(kReading.spin(result(0, {{7, 4, 4}}, {1}), 100)) << "no bull on an outer reel";
    EXPECT_FALSE(kReading.spin(result(10, {{4, 4, 4}, {4, 5, 4}}, {1, 1}), 100)) << "a free spin has its bull";
    EXPECT_FALSE(kReading.spin(result(0, {{4, 12, 4}}, {1}), 100)) << "out of range";
    // {4, 4, 4} does not respin, so 5 and 0 do not fit it. {4, 7, 1} does, so neither 1 nor 6
    // fits, while 10 was accepted above.
    for (const auto& [board, rate] :
         std::vector<std::pair<Board, int>>{{{4, 4, 4}, 5}, {{4, 4, 4}, 0}, {{4, 7, 1}, 1}, {{4, 7, 1}, 6}})
        EXPECT_FALSE(kReading.spin(result(3, {board}, {rate}), 100))
            << "board 0's rate is 1, or that of its respin's wild: " << rate;
    EXPECT_FALSE(
        kReading.spin(base::protocol::writeResult(base::protocol::kMsgSpin, 0, 0, std::vector<uint8_t>{2, 4, 4}), 100));

    // A login may bring a count of 9 at most, while a spin result may bring 10. Its middle cell
    // may be a packed pair, here 6 over 2.
    EXPECT_TRUE(kReading.login(writeLogin({9, {1, betweenPictures(6, 2), 5}})));
    EXPECT_FALSE(kReading.login(writeLogin({10, {1, 2, 3}}))) << "a full meter";
    EXPECT_FALSE(kReading.login(writeLogin({0, {1, 9, 3}})));
    EXPECT_FALSE(kReading.login(writeLogin({0, {0, 2, 3}})));
}

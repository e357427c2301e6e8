// Game 018's rules worked out by hand: runs of four or more on the fourteen lines (wilds join either side), the
// pay table at a bet, the bonus versions, the cells a round explodes with their neighbours, the order in which the
// supply values refill them, whole spins, and the packing of the messages.
#include <gtest/gtest.h>

#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/018/rules/LineCheck.h"
#include "games/018/rules/Messages.h"
#include "games/018/rules/Reading.h"

using namespace GameService018;

namespace {

// No two neighbours alike on a reel or a row, and no wild: the board pays nothing.
Board quiet() {
    Board b{};
    for (int reel = 0; reel < BAR_COUNT; ++reel)
        for (int slot = 0; slot < BAR_UNIT; ++slot) b[size_t(cellOf(reel, slot))] = (2 * reel + slot) % 6;
    return b;
}

// The worked board, reel by reel from the top.
Board worked() {
    const int reels[7][7] = {{0, 8, 0, 0, 1, 5, 4}, {2, 1, 2, 5, 0, 0, 0}, {2, 5, 5, 6, 4, 1, 10},
                             {3, 3, 3, 6, 4, 0, 1}, {5, 9, 4, 1, 3, 2, 1}, {6, 6, 5, 0, 1, 3, 2},
                             {5, 1, 8, 0, 6, 2, 3}};
    Board b{};
    for (int r = 0; r < 7; ++r)
        for (int s = 0; s < 7; ++s) b[size_t(cellOf(r, s))] = reels[r][s];
    return b;
}

LineCheck checked(const Board& board, int64_t bet = 100) {
    LineCheck check;
    check.CheckData(board, bet);
    return check;
}

}  // namespace

TEST(Rules018, TheTopRowPaysItsRunsAsWorkedByHand) {
    struct Case {
        std::vector<int> row;                // the top row, reel 0 to 6
        std::vector<std::vector<int>> runs;  // each paid run's positions on the row
        std::vector<int64_t> pays;           // at a bet of 100
    };
    const std::vector<Case> cases{
        {{1, 1, 1, 0, 0, 0, 0}, {{3, 4, 5, 6}}, {10}},
        {{0, 0, 0, 0, 1, 1, 1}, {{0, 1, 2, 3}}, {10}},
        {{1, 0, 0, 0, 0, 1, 1}, {{1, 2, 3, 4}}, {10}},
        {{0, 0, 0, 6, 1, 1, 1}, {{0, 1, 2, 3}, {3, 4, 5, 6}}, {10, 15}},
        {{2, 2, 2, 6, 1, 1, 1}, {{0, 1, 2, 3}, {3, 4, 5, 6}}, {20, 15}},
        {{6, 6, 0, 0, 1, 2, 3}, {{0, 1, 2, 3}}, {10}},
        {{0, 6, 0, 6, 0, 6, 0}, {{0, 1, 2, 3, 4, 5, 6}}, {1800}},
        {{0, 0, 0, 0, 0, 0, 0}, {{0, 1, 2, 3, 4, 5, 6}}, {1800}},
        {{6, 6, 6, 6, 6, 6, 6}, {}, {}},
        {{1, 1, 6, 1, 1, 2, 2}, {{0, 1, 2, 3, 4}}, {150}},
        {{5, 5, 5, 5, 5, 5, 4}, {{0, 1, 2, 3, 4, 5}}, {4500}},
        {{3, 11, 3, 3, 2, 4, 1}, {{0, 1, 2, 3}}, {25}},
        {{14, 4, 4, 4, 0, 1, 2}, {{0, 1, 2, 3}}, {100}},
        {{2, 2, 2, 3, 3, 3, 4}, {}, {}},
    };
    for (const Case& c : cases) {
        Board b = quiet();
        for (int reel = 0; reel < BAR_COUNT; ++reel) b[size_t(cellOf(reel, 0))] = c.row[size_t(reel)];
        const LineCheck check = checked(b);
        std::vector<std::vector<int>> runs;
        std::vector<int64_t> pays;
        for (const LineData& run : check.runs()) {
            EXPECT_EQ(run.m_iLine, 7);
            std::vector<int> positions;
            for (const int cell : run.m_iAryUnitData) positions.push_back(cell / BAR_UNIT);
            runs.push_back(positions);
            pays.push_back(run.m_iScore);
        }
        EXPECT_EQ(runs, c.runs) << ::testing::PrintToString(c.row);
        EXPECT_EQ(pays, c.pays) << ::testing::PrintToString(c.row);
        const bool bonusVersion = c.row[1] == 11 || c.row[0] == 14;
        EXPECT_EQ(check.bonus(), bonusVersion) << ::testing::PrintToString(c.row);
    }
}

TEST(Rules018, ThePayTableTimesTheBetIsCutToWholeCoins) {
    EXPECT_EQ(LineCheck::getScore(0, 4, 100), 10);
    EXPECT_EQ(LineCheck::getScore(5, 7, 100), 13500);
    EXPECT_EQ(LineCheck::getScore(1, 4, 10), 1);  // 1.5
    EXPECT_EQ(LineCheck::getScore(0, 4, 5), 0);   // 0.5
    EXPECT_EQ(LineCheck::getScore(3, 6, 333), 4995);
    EXPECT_EQ(LineCheck::getScore(6, 4, 100), 0);  // the wild has no price of its own
    EXPECT_EQ(LineCheck::getScore(2, 3, 100), 0);
}

TEST(Rules018, TheWorkedBoardPaysTwoRunsSetsTheBonusAndExplodesTwentyTwoCells) {
    const LineCheck check = checked(worked());
    ASSERT_EQ(check.runs().size(), 2u);
    EXPECT_EQ(check.runs()[0].m_iLine, 0);
    EXPECT_EQ(check.runs()[0].m_iAryUnitData, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(check.runs()[0].m_iScore, 10);
    EXPECT_EQ(check.runs()[1].m_iLine, 3);
    EXPECT_EQ(check.runs()[1].m_iAryUnitData, (std::vector<int>{21, 22, 23, 24}));
    EXPECT_EQ(check.runs()[1].m_iScore, 25);
    EXPECT_TRUE(check.bonus());
    EXPECT_EQ(check.wilds(), (std::vector<int>{17, 24, 35, 36, 46}));

    const std::vector<int> order = supplyOrder(explosionSet(check.runs()));
    std::vector<int> expected;
    for (const auto& [reel, slots] : std::vector<std::pair<int, int>>{{0, 5}, {1, 4}, {2, 4}, {3, 5}, {4, 4}})
        for (int slot = 0; slot < slots; ++slot) expected.push_back(cellOf(reel, slot));
    EXPECT_EQ(order, expected);

    // The supply values 0 to 21 land in that order: reel 0 takes 0 to 4, reel 3 takes 13 to 17.
    std::vector<int> supply(22);
    for (int i = 0; i < 22; ++i) supply[size_t(i)] = i % 6;
    const SpinPlay play = playSpin(worked(), supply, 100);
    EXPECT_EQ(play.supplyUsed, 22);
    EXPECT_EQ(play.roundWins.front(), 35);
    EXPECT_EQ(play.bonusRounds, 1);
    EXPECT_EQ(play.last[size_t(cellOf(3, 0))], 13 % 6);
    EXPECT_EQ(play.last[size_t(cellOf(4, 3))], 21 % 6);
    EXPECT_EQ(play.last[size_t(cellOf(4, 4))], 3);  // not exploded
}

TEST(Rules018, NeighboursStayOnTheirReelAndInsideTheBoard) {
    LineData bottom;  // the bottom cell of reel 2 and the top cell of reel 3
    bottom.m_iAryUnitData = {cellOf(2, 6), cellOf(3, 0)};
    std::array<bool, MAX_UNIT> set = explosionSet({bottom});
    EXPECT_EQ(supplyOrder(set), (std::vector<int>{cellOf(1, 6), cellOf(2, 0), cellOf(2, 5), cellOf(2, 6), cellOf(3, 0),
                                                  cellOf(3, 1), cellOf(3, 6), cellOf(4, 0)}));
    LineData corner;
    corner.m_iAryUnitData = {cellOf(0, 0)};
    EXPECT_EQ(supplyOrder(explosionSet({corner})), (std::vector<int>{0, 1, cellOf(1, 0)}));
}

TEST(Rules018, ASpinPlaysRoundsUntilACheckPaysNothing) {
    // Reel 0 holds four 0s; the supply fills its exploded cells (slots 0 to 4 and reel 1's slots 0 to 3) with a
    // second run of 1s on reel 0, then with values that pay no more.
    Board b = quiet();
    for (int slot = 0; slot < 4; ++slot) b[size_t(cellOf(0, slot))] = 0;
    b[size_t(cellOf(0, 4))] = 3;
    b[size_t(cellOf(1, 0))] = 2;
    b[size_t(cellOf(1, 1))] = 4;
    b[size_t(cellOf(1, 2))] = 2;
    b[size_t(cellOf(1, 3))] = 4;
    ASSERT_EQ(checked(b).runs().size(), 1u);
    std::vector<int> supply{1, 1, 1, 1, 3, 2, 4, 2, 4};
    const SpinPlay first = playSpin(b, supply, 100);
    EXPECT_EQ(first.rounds, 2);
    EXPECT_EQ(first.roundWins, (std::vector<int64_t>{10, 15}));
    EXPECT_FALSE(first.complete);  // the second round's refill had nothing left

    supply.insert(supply.end(), {2, 4, 2, 4, 3, 2, 4, 2, 4});
    const SpinPlay whole = playSpin(b, supply, 100);
    EXPECT_TRUE(whole.complete);
    EXPECT_EQ(whole.win, 25);
    EXPECT_EQ(whole.supplyUsed, 18);
    EXPECT_EQ(whole.bonusRounds, 0);
}

TEST(Rules018, ARoundThatPaysNothingAtATinyBetStillTakesItsSupply) {
    Board b = quiet();
    for (int slot = 0; slot < 4; ++slot) b[size_t(cellOf(0, slot))] = 0;
    b[size_t(cellOf(0, 4))] = 3;
    const std::vector<int> supply{3, 4, 3, 4, 0, 2, 5, 2, 5};
    const SpinPlay play = playSpin(b, supply, 5);
    EXPECT_EQ(play.rounds, 1);
    EXPECT_EQ(play.win, 0);
    EXPECT_EQ(play.supplyUsed, 9);
}

TEST(Rules018, ValuesArePackedHighHalfFirstWithAnOddCountsLastAWholeByte) {
    const std::vector<uint8_t> bytes{0x12, 0x34, 0x0E};
    EXPECT_EQ(readValues(bytes, 0, 5), (std::vector<int>{1, 2, 3, 4, 14}));
    EXPECT_EQ(readValues(bytes, 0, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(readValues(bytes, 0, 7));

    // n = 50, even: the one supply value shares the last byte with the board's last value (3), low half.
    Board board = worked();
    std::vector<uint8_t> body = writeResultBody(board, std::vector<int>{9});
    ASSERT_EQ(body.size(), 4u + 25u);
    EXPECT_EQ(body[2], 0);
    EXPECT_EQ(body[3], 50);
    EXPECT_EQ(body.back(), 0x39);
    auto packet = base::protocol::writeResult(base::protocol::kMsgSpin, 5000, 35, body);
    auto read = readResultValues(packet);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->board, board);
    EXPECT_EQ(read->supply, (std::vector<int>{9}));

    // n = 51, odd: the 51st value is a whole byte of its own.
    body = writeResultBody(board, std::vector<int>{10, 12});
    EXPECT_EQ(body[4 + 24], 0x3A);
    EXPECT_EQ(body.back(), 12);
    packet = base::protocol::writeResult(base::protocol::kMsgSpin, 5000, 35, body);
    read = readResultValues(packet);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->supply, (std::vector<int>{10, 12}));
    packet.pop_back();
    EXPECT_FALSE(readResultValues(packet)) << "fewer bytes than n names";

    const std::vector<uint8_t> login = writeLogin(board);
    ASSERT_EQ(login.size(), size_t(kLoginLength));
    EXPECT_EQ(login[1], 0x08);   // values 0 and 8 of reel 0
    EXPECT_EQ(login.back(), 3);  // cell 48 alone
    EXPECT_EQ(readLoginBoard(login), board);
    EXPECT_FALSE(readLoginBoard(std::vector<uint8_t>(login.begin(), login.end() - 1)));
}

TEST(Rules018, TheReadingTakesWholeResultsOnly) {
    Board board = quiet();
    const auto result = [](const Board& b, const std::vector<int>& supply) {
        return base::protocol::writeResult(base::protocol::kMsgSpin, 0, 0, writeResultBody(b, supply));
    };
    const auto plain = kReading.spin(result(board, {}), 100);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->win, 0);
    EXPECT_FALSE(plain->ownFeature);

    std::vector<int> supply(22);
    for (int i = 0; i < 22; ++i) supply[size_t(i)] = i % 6;
    const auto bonusSpin = kReading.spin(result(worked(), supply), 100);
    ASSERT_TRUE(bonusSpin);
    EXPECT_TRUE(bonusSpin->startsBonus);
    EXPECT_TRUE(bonusSpin->ownFeature);
    supply.pop_back();
    EXPECT_FALSE(kReading.spin(result(worked(), supply), 100)) << "the supply runs out";
    EXPECT_FALSE(kReading.spin(result(board, {1}), 100)) << "a value no round takes";
    board[3] = 7;
    EXPECT_FALSE(kReading.spin(result(board, {}), 100)) << "7 is no symbol";
    board[3] = 15;
    EXPECT_FALSE(kReading.spin(result(board, {}), 100)) << "nor is 15";
    auto cut = result(quiet(), {});
    cut.pop_back();
    EXPECT_FALSE(kReading.spin(cut, 100));

    EXPECT_TRUE(kReading.login(writeLogin(quiet())));
    EXPECT_FALSE(kReading.login(writeLogin(worked()))) << "a login board pays no run";
}

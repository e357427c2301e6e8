// Game 013's ticket rules by hand: the draw, the lines of the table, the prize and the messages of a ticket.
#include <gtest/gtest.h>

#include <random>

#include "games/013/rules/Messages.h"
#include "games/013/rules/Reading.h"
#include "games/013/rules/Ticket.h"

namespace {

using namespace GameService013;

/// The cells of `cells` marked.
uint16_t cellsOf(std::initializer_list<int> cells) {
    uint16_t marked = 0;
    for (const int t : cells) marked |= uint16_t(1 << t);
    return marked;
}

TEST(Game013Rules, LinesOfTheTableByHand) {
    const struct {
        std::initializer_list<int> cells;
        uint8_t mask;
    } cases[] = {
        {{1, 4, 7}, 0x10},        // the middle column
        {{6, 4, 2}, 0x80},        // the rising diagonal
        {{0, 1, 2}, 0x01},        // the top row
        {{0, 4, 8, 2, 6}, 0xC0},  // both diagonals
        {{0, 1, 3, 4}, 0x00},     // a square makes no line
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 0xFF},
        {{0, 1, 2, 3, 4, 5, 6}, 0x01 | 0x02 | 0x08 | 0x80},
    };
    for (const auto& c : cases) EXPECT_EQ(lineMask(cellsOf(c.cells)), c.mask);
}

TEST(Game013Rules, PrizeByLinesAndTheSpecialCode) {
    const int64_t bet = 5000;
    EXPECT_EQ(ticketPrize(bet, 0x00, true), 0);
    EXPECT_EQ(ticketPrize(bet, 0x10, false), 6500);  // one line: 1.3 × bet
    EXPECT_EQ(ticketPrize(bet, 0x10, true), 13000);
    EXPECT_EQ(ticketPrize(bet, 0x11, false), 45000);     // two lines: 9 × bet
    EXPECT_EQ(ticketPrize(bet, 0x8B, false), 300000);    // four lines: 60 × bet, a big win
    EXPECT_EQ(ticketPrize(bet, 0xFF, true), 5'000'000);  // all eight lines, doubled
    EXPECT_TRUE(kBigWin.reached(50 * bet, bet));
    EXPECT_FALSE(kBigWin.reached(49 * bet, bet));
}

TEST(Game013Rules, TheSpecialCodeCountsWhenUncoveredAndWinning) {
    const Codes winning{10, 23, 12, 17, 20, 15, 1, 8, 22};
    const Codes card{10, 2, 3, 4, 5, 6, 7, 9, 11};
    EXPECT_TRUE(specialMatched(winning, card, 10));
    EXPECT_FALSE(specialMatched(winning, card, 2));   // uncovered, not winning
    EXPECT_FALSE(specialMatched(winning, card, 23));  // winning, not uncovered
}

TEST(Game013Rules, TheDrawKeepsItsFirstEntriesAndDealsDistinctCodes) {
    std::mt19937_64 random(7);
    for (int round = 0; round < 200; ++round) {
        Codes codes{3, 9, 25, 0, 0, 0, 0, 0, 0};
        drawCodes(std::span<uint8_t, iNumOfWiningCodes>(codes), 3,
                  [&](int n) { return std::uniform_int_distribution<int>(0, n)(random); });  // n: the last
        EXPECT_EQ(codes[0], 3);
        EXPECT_EQ(codes[1], 9);
        EXPECT_EQ(codes[2], 25);
        EXPECT_TRUE(distinctCodes(codes));
    }
}

TEST(Game013Rules, MessagesOfATicket) {
    const Codes winning{10, 23, 12, 17, 20, 15, 1, 8, 22};
    // The purchase carries the bet in thousands: 5,000 is 5, 1,500 is 1.
    EXPECT_EQ(writePurchase(5000, winning)[1], 5);
    EXPECT_EQ(writePurchase(1500, winning)[1], 1);
    EXPECT_EQ(readPurchase(writePurchase(7000, winning))->bet, 7000);
    Codes twice = winning;
    twice[1] = 10;
    EXPECT_FALSE(readPurchase(writePurchase(7000, twice)));

    // A login of ten bytes has no ticket; one of 22 bytes or more resumes one with its scratched spots.
    const auto plain = readLogin(writeLogin(winning));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->resume);
    const Resume resume{5, 0x10, 17, {1, 2, 3, 4, 5, 6, 7, 9, 11}, {24, 0, 7}};
    const auto login = writeLogin(winning, &resume);
    EXPECT_EQ(login.size(), size_t(kResumeSpotsAt + 3));
    const auto resumed = readLogin(login);
    ASSERT_TRUE(resumed && resumed->resume);
    EXPECT_EQ(resumed->resume->spots, (std::vector<uint8_t>{24, 0, 7}));
    EXPECT_EQ(resumed->resume->card, resume.card);
    EXPECT_FALSE(readLogin(std::vector<uint8_t>{kMsgLogin, 0, 1, 2, 3, 4, 5, 6, 7, 8}));  // refused

    // A refusal or a short ticket start is no ticket; the scratch is [22, spot + 1].
    EXPECT_FALSE(readTicketStart(std::vector<uint8_t>{kMsgSpin, 0, 0, 0, 22}));
    EXPECT_EQ(writeScratch(24), (std::vector<uint8_t>{kMsgScratch, 25}));
    EXPECT_EQ(readScratch(std::vector<uint8_t>{kMsgScratch, 26}), std::nullopt);
}

}  // namespace

// Game 004's dealer: every board and its line codes follow the shared rules, its win is what the client counts, a
// bonus line always comes with a bonus to fetch, and the machine returns 90 to 98 % with every bonus game dealt
// (about 95 % over a million spins).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "bonus/common/rules/BonusPacket.h"
#include "games/004/rules/CGameService004Checker.h"
#include "games/004/rules/Messages.h"
#include "server/games/Dealer004.h"
#include "server/games/bonus/BonusDeals.h"

namespace {

using namespace GameService004;
using server::games::Dealer004;

// What one spin's body decodes to. The codes are kept as they were sent, so that a test can
// compare them with the codes it works out from the board.
struct Read {
    Board board;
    LineCodes codes;
};

// Runs the body through the client's own reader, so the tests judge a spin by what a client would
// see. The expectations here are non-fatal, since gtest's ASSERT macros need a function returning
// void: a body that doesn't read is reported, and the caller goes on with an empty Read.
Read readBody(const std::vector<uint8_t>& body) {
    // The body is what follows the result's head: place it after ten bytes of a status-1 head.
    std::vector<uint8_t> packet = {kMsgSpin, kStatusResult, 0, 0, 0, 0, 0, 0, 0, 0};
    packet.insert(packet.end(), body.begin(), body.end());
    const auto result = readResult(packet);
    EXPECT_TRUE(result);
    // The body has to fill the rest of the message exactly; a byte too few or too many fails here.
    EXPECT_EQ(packet.size(), static_cast<size_t>(kResultLength));
    return result ? Read{result->board, result->codes} : Read{};
}

// MARLOWEN_DEALER_SPINS sets the count of the return's measure (a million for the figure the notes give).
int spinsWanted() {
    const char* text = std::getenv("MARLOWEN_DEALER_SPINS");
    const int wanted = text ? std::atoi(text) : 0;
    // atoi gives 0 for text that isn't a number, so an unset variable, "abc", "0" and "-5" all end
    // at 200,000.
    return wanted > 0 ? wanted : 200'000;
}

bool bonusLine(const LineCodes& codes) {
    return std::count(codes.begin(), codes.end(), CGameService004Checker::BONUS_LINE) > 0;
}

}  // namespace

TEST(Dealer004, ReturnsNinetyToNinetyEightPercentAndEveryBonusLineDealsABonus) {
    const auto standard = server::games::standardBonusDeals();
    Dealer004 dealer(standard);
    // The fixed seed makes a run repeatable: the same build and spin count meet the same spins
    // again, so a failure can be reproduced.
    std::mt19937_64 random(4);
    const int kSpins = spinsWanted();
    constexpr int64_t kBet = 400;
    int64_t bets = 0, wins = 0, bonusWins = 0;
    int bonuses = 0, hits = 0, bigWins = 0;
    std::set<int> types;
    for (int i = 0; i < kSpins; ++i) {
        const auto deal = dealer.spin(kBet, random);
        const Read read = readBody(deal.board);
        ASSERT_TRUE(boardInRange(read.board));
        ASSERT_EQ(read.codes, lineCodesOf(read.board));
        ASSERT_TRUE(std::any_of(read.board.begin(), read.board.end(), [](int s) { return s != kBonus; }))
            << "never nine bonus symbols";
        // deal.win is the win of the board's lines alone. What the bonus game pays stands apart in
        // deal.bonus, and the return below adds the two.
        ASSERT_EQ(deal.win, CGameService004Checker::evaluate(read.board, read.codes, kBet).m_iPlayerWin);
        // Checked in both directions: a bonus line without a packet fails, and so does a packet
        // without a bonus line.
        ASSERT_EQ(bonusLine(read.codes), !deal.bonusPacket.empty());
        bets += kBet;
        wins += deal.win + deal.bonus;
        hits += deal.win > 0;
        // Line win and bonus count together here: at a bet of 400 a spin is big from 12,000, so
        // 7,000 on the lines and 5,000 from the bonus is enough.
        bigWins += deal.win + deal.bonus >= 30 * kBet;
        // Spins without a bonus leave here, after their bet and win are counted. Skipping any
        // earlier would drop them from the return.
        if (deal.bonusPacket.empty()) continue;
        const Bonus::BonusPacket packet(deal.bonusPacket);
        ASSERT_EQ(uint32_t(packet.serverWin()), deal.bonus);
        ASSERT_EQ(packet.bet(), kBet);
        types.insert(packet.type());
        bonusWins += deal.bonus;
        ++bonuses;
    }
    // 200,000 spins at 400 stake 80,000,000, so the wins must come to between 72,000,000 and
    // 78,400,000 to pass the limits below.
    const double rtp = double(wins) / double(bets);
    RecordProperty("rtp", std::to_string(rtp));
    // Printed before the limits are checked, so the figures are there when one of them fails. The
    // max with 1 keeps a run without bonuses or big wins from dividing by zero.
    std::printf("return %.4f, bonus share %.4f, one bonus in %d spins, a win in %.2f of spins, a big win in %d\n", rtp,
                double(bonusWins) / double(bets), kSpins / std::max(bonuses, 1), double(hits) / kSpins,
                kSpins / std::max(bigWins, 1));
    EXPECT_GE(rtp, 0.90);
    EXPECT_LE(rtp, 0.98);
    const auto dealt = standard.types();
    // Equal sets mean that each type on offer came at least once and no other did. This needs a
    // run long enough to meet them all, which matters when the spin count is lowered.
    EXPECT_EQ(types, std::set<int>(dealt.begin(), dealt.end()));
    // With 200,000 spins this asks for more than 200 bonuses, and the next line for more than 20
    // big wins.
    EXPECT_GT(bonuses, kSpins / 1'000) << "bonuses come now and then";
    EXPECT_GT(bigWins, kSpins / 10'000) << "big wins come now and then";
}

TEST(Dealer004, WithoutBonusTypesNoBoardShowsABonusLine) {
    // Built without bonus deals, the dealer has no bonus game to hand out, so a bonus line would
    // promise the client something it couldn't fetch.
    Dealer004 dealer;
    std::mt19937_64 random(8);
    for (int i = 0; i < 100'000; ++i) {
        const auto deal = dealer.spin(80, random);
        ASSERT_FALSE(bonusLine(readBody(deal.board).codes));
        ASSERT_TRUE(deal.bonusPacket.empty());
    }
}

TEST(Dealer004, TheLoginBoardIsWholeAndStartsNoBonus) {
    Dealer004 dealer(server::games::standardBonusDeals());
    std::mt19937_64 random(2);
    for (int i = 0; i < 1'000; ++i) {
        const auto login = dealer.login(random);
        ASSERT_EQ(static_cast<int>(login.size()), kLoginLength);
        EXPECT_EQ(login[0], kMsgLogin);
        const Board board = readLoginBoard(login);
        ASSERT_TRUE(boardInRange(board));
        // The codes are worked out from the board here, as readLoginBoard gives the board alone.
        ASSERT_FALSE(bonusLine(lineCodesOf(board)));
    }
}

TEST(Dealer004, TheForcedTypeComesWithEverySpinOnTheMiddleRow) {
    std::mt19937_64 random(9);
    for (const int type : {2, 6, 9}) {
        // A new dealer for each type, so no setting carries over from the type before; only the
        // random sequence runs on.
        Dealer004 dealer(server::games::standardBonusDeals());
        dealer.forceBonus(type);
        for (int i = 0; i < 20; ++i) {
            const auto deal = dealer.spin(160, random);
            const Read read = readBody(deal.board);
            EXPECT_EQ(read.codes[1], CGameService004Checker::BONUS_LINE);
            const Bonus::BonusPacket packet(deal.bonusPacket);
            EXPECT_EQ(packet.type(), type);
            EXPECT_EQ(packet.bet(), 160);
            // Type 9 still brings a packet with its type and bet, as checked above, but pays
            // nothing.
            if (type == 9) EXPECT_EQ(deal.bonus, 0u) << "no game of that type: the head alone";
        }
    }
}

TEST(Dealer004, TheBigWinSettingDealsABigWinEverySpinWhatTheRulesPay) {
    Dealer004 dealer(server::games::standardBonusDeals());
    dealer.forceBigWins(true);
    std::mt19937_64 random(12);
    std::set<int> symbols;
    for (int i = 0; i < 200; ++i) {
        const auto deal = dealer.spin(240, random);
        const Read read = readBody(deal.board);
        ASSERT_EQ(deal.win, CGameService004Checker::evaluate(read.board, read.codes, 240).m_iPlayerWin);
        // 30 times 240 is 7,200, to be reached by the line win alone, since the next check wants
        // no bonus packet even though this dealer has bonus deals.
        ASSERT_GE(deal.win, 30u * 240) << "every spin a big win";
        ASSERT_TRUE(deal.bonusPacket.empty());
        // Only the first cell is sampled; over the 200 spins it has to show exactly ten different
        // symbols.
        symbols.insert(read.board[0]);
    }
    EXPECT_EQ(symbols.size(), 10u) << "every symbol but the bonus, so each tier of the big win comes";
}

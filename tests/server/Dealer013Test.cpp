// Game 013's dealer: a ticket from its purchase through its scratches to its whole card, a ticket resumed at the
// login, and a forced big win.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "games/013/rules/Messages.h"
#include "server/games/Dealer013.h"

namespace {

using namespace GameService013;

/// Player values in memory.
class Values final : public server::games::PlayerValues {
public:
    std::string value(const std::string& key) override { return m_values[key]; }
    void setValue(const std::string& key, const std::string& value) override { m_values[key] = value; }

private:
    std::map<std::string, std::string> m_values;
};

TEST(Game013Dealer, ATicketFromItsPurchaseToItsWholeCard) {
    server::games::Dealer013 dealer;
    Values values;
    dealer.dealFor(&values);
    std::mt19937_64 random(13);
    const Codes winning{10, 23, 12, 17, 20, 15, 1, 8, 22};
    ASSERT_EQ(dealer.ownSpin(writePurchase(3000, winning)), 3000);
    EXPECT_EQ(dealer.ownSpin(std::vector<uint8_t>{kMsgPurchase, 3}), 0);  // cut short: a bet of 0, refused
    ASSERT_EQ(dealer.ownSpin(writePurchase(3000, winning)), 3000);
    const auto deal = dealer.spin(3000, random);
    EXPECT_TRUE(deal.winLater);
    const auto dealt = readDealt(deal.board);
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->winning, winning);
    const auto start = readTicketStart(dealer.spinReply(kMsgSpin, 0, 3000, deal));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->card, dealt->card);
    EXPECT_EQ(start->amount, 3000u);

    // Eight scratches go unanswered; a login meanwhile resumes the ticket with them.
    const std::vector<uint8_t> spots{24, 3, 17, 0, 9, 12, 5, 20, 11};
    for (size_t k = 0; k + 1 < spots.size(); ++k) EXPECT_FALSE(dealer.own(1, writeScratch(spots[k]), random)) << k;
    EXPECT_FALSE(dealer.own(1, writeScratch(spots[0]), random)) << "a spot scratched again is ignored";
    const auto resumed = readLogin(dealer.login(random));
    ASSERT_TRUE(resumed && resumed->resume);
    EXPECT_EQ(resumed->resume->spots, std::vector<uint8_t>(spots.begin(), spots.end() - 1));
    EXPECT_EQ(resumed->winning, winning);

    // The ninth is answered with the whole card, the k-th dealt code on the k-th scratched spot, and the win.
    const auto reply = dealer.own(1, writeScratch(spots.back()), random);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->walletAt, size_t(2));
    EXPECT_EQ(reply->walletDelta, int64_t(deal.win));
    const auto final = readFinal(reply->bytes);
    ASSERT_TRUE(final);
    EXPECT_EQ(final->win, deal.win);
    for (size_t k = 0; k < spots.size(); ++k) EXPECT_EQ(final->card[spots[k]], dealt->card[k]) << k;
    EXPECT_TRUE(distinctCodes(std::span<const uint8_t>(final->card.data(), 9)));
    EXPECT_EQ(std::set<uint8_t>(final->card.begin(), final->card.end()).size(), size_t(iAllNumScratches));
    // The ticket is over: the next login has none.
    EXPECT_FALSE(readLogin(dealer.login(random))->resume);
    dealer.dealFor(nullptr);
}

TEST(Game013Dealer, AForcedBigWinCompletesFourLines) {
    server::games::Dealer013 dealer;
    dealer.practise({{server::games::Practice::BigWins, 1}});
    std::mt19937_64 random(5);
    for (int i = 0; i < 50; ++i) {
        const auto deal = dealer.spin(2000, random);
        const auto dealt = readDealt(deal.board);
        ASSERT_TRUE(dealt);
        EXPECT_EQ(lineCount(dealt->lineState), 4);
        EXPECT_TRUE(kBigWin.reached(deal.win, 2000));
    }
}

}  // namespace

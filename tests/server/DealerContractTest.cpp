// What every dealer of the registry keeps, read back by its game's own rules as the client reads them (the
// reading its dealer names, `kReading`): the login board is whole and starts nothing, each practice setting it
// honours forces its feature on every spin, the big-win setting deals at least the game's threshold, and over a
// million seeded spins the machine returns 94 to 97 % of the bets with every feature coming up. A new game joins by
// its registry line alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "bonus/common/rules/BonusPacket.h"
#include "server/games/Games.h"
#include "testkit/Sanitizers.h"

namespace {

using server::games::Deal;
using server::games::DealerKind;
using server::games::Practice;
using Reading = base::SpinReading;

/// The whole result the game service would send around a deal's board.
std::vector<uint8_t> resultOf(const Deal& deal) {
    return base::protocol::writeResult(base::protocol::kMsgSpin, 0, deal.win, deal.board);
}

/// A bet every game takes: ten steps of its dealer's bet.
int64_t betOf(const DealerKind& kind) {
    return 10 * int64_t(kind.make({})->betStep());
}

bool honours(const DealerKind& kind, Practice setting) {
    return std::find(kind.practice.begin(), kind.practice.end(), setting) != kind.practice.end();
}

/// Every bonus packet of a spin, the first and the later ones, in the order the client asks for them.
std::vector<const std::vector<uint8_t>*> bonusPacketsOf(const server::games::Deal& deal) {
    std::vector<const std::vector<uint8_t>*> packets{&deal.bonusPacket};
    for (const auto& later : deal.laterBonusPackets) packets.push_back(&later);
    return packets;
}

/// Spins a dealer, checking that each spin reads back whole and pays what the rules pay.
template <typename Check>
void spinChecked(server::games::Dealer& dealer, const DealerKind& kind, int spins, std::mt19937_64& random,
                 Check check) {
    const int64_t bet = betOf(kind);
    for (int i = 0; i < spins; ++i) {
        const Deal deal = dealer.spin(bet, random);
        const auto reading = kind.reading->spin(resultOf(deal), bet);
        ASSERT_TRUE(reading) << "game " << kind.game << ", spin " << i << ": not a whole board";
        ASSERT_EQ(reading->win, int64_t(deal.win)) << "game " << kind.game << ", spin " << i;
        ASSERT_EQ(reading->startsBonus, !deal.bonusPacket.empty()) << "game " << kind.game << ", spin " << i;
        ASSERT_EQ(reading->laterBonusGames, int(deal.laterBonusPackets.size()))
            << "game " << kind.game << ", spin " << i;
        check(deal, *reading);
    }
}

/// The measure's spin count: a million take some five seconds a game in the plain build and some 25 under either
/// sanitizer, where a tenth of them still meet every feature and every reading, and the return is left to the plain
/// build (over a tenth of the spins a rare top prize moves it out of the band).
constexpr int kSpinsOfTheMeasure = testkit::kSanitized ? 100'000 : 1'000'000;

}  // namespace

TEST(DealerContract, EveryRegisteredGameHasItsReadingAndMachines) {
    std::set<int> machines;
    for (const DealerKind& kind : server::games::dealerKinds()) {
        ASSERT_TRUE(kind.reading && kind.reading->spin && kind.reading->login) << "game " << kind.game;
        EXPECT_GT(betOf(kind), 0) << "game " << kind.game;
        EXPECT_FALSE(kind.machines.empty()) << "game " << kind.game;
        for (const int machine : kind.machines) EXPECT_TRUE(machines.insert(machine).second) << "machine " << machine;
    }
}

TEST(DealerContract, TheLoginBoardIsWholeAndStartsNothing) {
    for (const DealerKind& kind : server::games::dealerKinds()) {
        auto dealer = kind.make(server::games::standardBonusDeals());
        std::mt19937_64 random(uint64_t(kind.game));
        for (int i = 0; i < 1'000; ++i) {
            const auto login = dealer->login(random);
            ASSERT_FALSE(login.empty());
            ASSERT_EQ(login[0], base::protocol::kMsgLogin);
            ASSERT_TRUE(kind.reading->login(login)) << "game " << kind.game << ", login " << i;
        }
    }
}

TEST(DealerContract, AForcedBonusComesOnEverySpinOfTheForcedType) {
    const auto dealt = server::games::standardBonusDeals().types();
    std::vector<int> types(dealt.begin(), dealt.end());
    types.push_back(9);  // a type the server does not deal
    for (const DealerKind& kind : server::games::dealerKinds()) {
        if (!honours(kind, Practice::Bonus)) continue;
        std::mt19937_64 random(9);
        for (const int type : types) {
            auto dealer = kind.make(server::games::standardBonusDeals());
            dealer->practise({{Practice::Bonus, type}});
            spinChecked(*dealer, kind, 20, random, [&](const Deal& deal, const Reading&) {
                const Bonus::BonusPacket packet(deal.bonusPacket);
                EXPECT_EQ(packet.type(), type) << "game " << kind.game;
                EXPECT_EQ(packet.bet(), betOf(kind));
                // A spin that asks for several bonus games pays them all.
                uint32_t paid = uint32_t(packet.serverWin());
                for (const auto& later : deal.laterBonusPackets)
                    paid += uint32_t(Bonus::BonusPacket(later).serverWin());
                EXPECT_EQ(paid, deal.bonus) << "game " << kind.game;
                if (type == 9) EXPECT_EQ(packet.size(), size_t(base::protocol::kBonusDataAt)) << "the head alone";
            });
        }
    }
}

TEST(DealerContract, ForcedFreeGamesComeOnEverySpin) {
    for (const DealerKind& kind : server::games::dealerKinds()) {
        if (!honours(kind, Practice::FreeGames)) continue;
        auto dealer = kind.make(server::games::standardBonusDeals());
        dealer->practise({{Practice::FreeGames, 1}});
        std::mt19937_64 random(3);
        spinChecked(*dealer, kind, 100, random, [&](const Deal&, const Reading& reading) {
            EXPECT_GT(reading.freeGames, 0) << "game " << kind.game;
        });
    }
}

TEST(DealerContract, ForcedRespinsComeOnEverySpin) {
    for (const DealerKind& kind : server::games::dealerKinds()) {
        if (!honours(kind, Practice::Respins)) continue;
        auto dealer = kind.make(server::games::standardBonusDeals());
        dealer->practise({{Practice::Respins, 1}});
        std::mt19937_64 random(5);
        spinChecked(*dealer, kind, 200, random,
                    [&](const Deal&, const Reading& reading) { EXPECT_TRUE(reading.respins) << "game " << kind.game; });
    }
}

TEST(DealerContract, ForcedScattersPayOnEverySpin) {
    for (const DealerKind& kind : server::games::dealerKinds()) {
        if (!honours(kind, Practice::Scatters)) continue;
        auto dealer = kind.make(server::games::standardBonusDeals());
        dealer->practise({{Practice::Scatters, 1}});
        std::mt19937_64 random(8);
        spinChecked(*dealer, kind, 200, random, [&](const Deal& deal, const Reading& reading) {
            EXPECT_TRUE(reading.scatters) << "game " << kind.game;
            EXPECT_GT(deal.win, 0u) << "game " << kind.game;
        });
    }
}

TEST(DealerContract, TheBigWinSettingDealsAtLeastTheGamesThresholdOnEverySpin) {
    for (const DealerKind& kind : server::games::dealerKinds()) {
        if (!honours(kind, Practice::BigWins)) continue;
        const int64_t bet = betOf(kind);
        // Alone, and with the other settings the dealer honours, save a forced bonus, which takes its own row.
        server::games::PracticeSettings all;
        for (const Practice setting : kind.practice)
            if (setting != Practice::Bonus) all[setting] = 1;
        for (const auto& settings : {server::games::PracticeSettings{{Practice::BigWins, 1}}, all}) {
            auto dealer = kind.make(server::games::standardBonusDeals());
            dealer->practise(settings);
            std::mt19937_64 random(12);
            spinChecked(*dealer, kind, 200, random, [&](const Deal& deal, const Reading& reading) {
                EXPECT_TRUE(kind.bigWin.reached(deal.win, bet))
                    << "game " << kind.game << ": " << deal.win << " at a bet of " << bet;
                if (settings.count(Practice::FreeGames)) EXPECT_GT(reading.freeGames, 0);
                if (settings.count(Practice::Respins)) EXPECT_TRUE(reading.respins);
                if (settings.count(Practice::Scatters)) EXPECT_TRUE(reading.scatters);
            });
        }
    }
}

TEST(DealerContract, WithoutBonusGamesNoBoardStartsOne) {
    for (const DealerKind& kind : server::games::dealerKinds()) {
        auto dealer = kind.make({});
        std::mt19937_64 random(11);
        spinChecked(*dealer, kind, 20'000, random, [&](const Deal& deal, const Reading& reading) {
            EXPECT_FALSE(reading.startsBonus) << "game " << kind.game;
            // A feature of the game's own (a wheel the machine plays itself) may pay beside the lines.
            if (!reading.ownFeature) EXPECT_EQ(deal.bonus, 0u);
        });
    }
}

/// The measure, a game a case, so that the games' million spins run side by side in the test's shards.
class DealerReturn : public ::testing::TestWithParam<size_t> {};

TEST_P(DealerReturn, NinetyFourToNinetySevenPercentOverAMillionSeededSpinsWithEveryFeature) {
    const int spins = kSpinsOfTheMeasure;
    const auto standard = server::games::standardBonusDeals();
    const auto dealt = standard.types();
    const DealerKind& kind = server::games::dealerKinds()[GetParam()];
    auto dealer = kind.make(standard);
    std::mt19937_64 random(uint64_t(kind.game));
    const int64_t bet = betOf(kind);
    int64_t wins = 0, bonusWins = 0;
    int bonuses = 0, freeGames = 0, bigWins = 0, ownFeatures = 0;
    std::set<int> types;
    spinChecked(*dealer, kind, spins, random, [&](const Deal& deal, const Reading& reading) {
        wins += int64_t(deal.win) + deal.bonus;
        bigWins += kind.bigWin.reached(kind.bigWin.judged(deal.win, deal.bonus), bet);
        freeGames += reading.freeGames > 0;
        ownFeatures += reading.ownFeature;
        if (deal.bonusPacket.empty()) return;
        // The spin's bonus pays what all its bonus games' packets carry, each at the spin's bet.
        uint32_t packetsWin = 0;
        for (const auto* bytes : bonusPacketsOf(deal)) {
            const Bonus::BonusPacket packet(*bytes);
            ASSERT_EQ(packet.bet(), bet);
            types.insert(packet.type());
            packetsWin += uint32_t(packet.serverWin());
        }
        ASSERT_EQ(packetsWin, deal.bonus);
        bonusWins += deal.bonus;
        ++bonuses;
    });
    const double bets = double(bet) * spins;
    const double rtp = double(wins) / bets;
    RecordProperty("rtp" + std::to_string(kind.game), std::to_string(rtp));
    std::printf(
        "game %03d: return %.4f over %d spins, bonus share %.4f, a bonus once in %d spins, free games once "
        "in %d, a big win once in %d\n",
        kind.game, rtp, spins, double(bonusWins) / bets, spins / std::max(bonuses, 1), spins / std::max(freeGames, 1),
        spins / std::max(bigWins, 1));
    if (!testkit::kSanitized) {
        EXPECT_GE(rtp, 0.94) << "game " << kind.game;
        EXPECT_LE(rtp, 0.97) << "game " << kind.game;
    }
    EXPECT_GT(bigWins, spins / 10'000) << "game " << kind.game << ": big wins come now and then";
    if (honours(kind, Practice::Bonus)) {
        EXPECT_EQ(types, std::set<int>(dealt.begin(), dealt.end())) << "game " << kind.game << ": every bonus game";
        EXPECT_GT(bonuses, spins / 2'000) << "game " << kind.game;
    }
    if (honours(kind, Practice::FreeGames)) EXPECT_GT(freeGames, spins / 1'000) << "game " << kind.game;
    if (const char* own = kind.reading->ownFeature) EXPECT_GT(ownFeatures, spins / 1'000) << own;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, DealerReturn, ::testing::Range(size_t{0}, server::games::dealerKinds().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return "Game" + std::to_string(server::games::dealerKinds()[info.param].game);
                         });

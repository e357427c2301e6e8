/*
 * Plays a `GameService` through a gateway with raw frames and compares its replies byte for byte,
 * with an in-memory wallet and a dealer of fixed results behind it. A request goes from the test's
 * client to the gateway's thread, where the service asks the fakes, replies and then tells its
 * spin listener, which stores the record. The fakes and the records are shared between the two
 * threads under `g_fakes`. A test therefore reads the reply first and then takes `settled` before
 * it looks at the records. One test needs none of this and reads a table of bet limits from a
 * directory.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "RawClient.h"
#include "server/Gateway.h"
#include "server/games/GameService.h"
#include "testkit/TempDir.h"

using base::Bytes;
using namespace server::games;

namespace {

constexpr int kService = 25'003;
// 25,003 is 0x61AB, so the frames carry the service as 0x61, 0xAB.
constexpr uint8_t kHi = kService >> 8, kLo = kService & 0xFF;

// The service calls the fakes on the gateway's thread while the test reads them on its own.
std::mutex g_fakes;

/// Wallets in memory; every connection is player 7.
struct MemoryWallets : Wallets {
    // No player stands for a guest, whom the service must refuse.
    std::optional<int64_t> playerOf(const server::Client&) override {
        std::lock_guard lock(g_fakes);
        return signedIn ? std::optional<int64_t>(7) : std::nullopt;
    }
    std::optional<int64_t> balance(int64_t, bool gems) override {
        std::lock_guard lock(g_fakes);
        return gems ? diamonds : coins;
    }
    std::optional<int64_t> add(int64_t, int64_t delta, bool gems) override {
        std::lock_guard lock(g_fakes);
        int64_t& w = gems ? diamonds : coins;
        // A wallet never goes below zero: 5 diamonds with a change of -20 become 0. A bet above
        // the balance would thus not show as a negative sum; the tests look at the refusal itself.
        w = std::max<int64_t>(0, w + delta);
        return w;
    }
    std::string value(int64_t, const std::string& key) override {
        std::lock_guard lock(g_fakes);
        // A key that was never set reads as an empty text, and the reading creates its entry.
        return values[key];
    }
    void setValue(int64_t, const std::string& key, const std::string& v) override {
        std::lock_guard lock(g_fakes);
        values[key] = v;
    }
    bool signedIn = true;
    // The start of the sums in the replies: a free spin that wins 250 leaves 1,250 coins.
    int64_t coins = 1'000, diamonds = 5;
    std::map<std::string, std::string> values;
};

/// Deals the same board and win every time.
struct FixedDealer : Dealer {
    std::vector<uint8_t> login(std::mt19937_64&) override { return {11, 1, 2, 3, 4, 5, 6, 7, 8}; }
    Deal spin(int64_t bet, std::mt19937_64&) override {
        std::lock_guard lock(g_fakes);
        // Keeps the bet the dealer really played, which for a free spin differs from the 0 in the
        // spin's record.
        bets.push_back(bet);
        return {{0xAA, 0xBB}, win, bonus, bonusPacket, laterBonusPackets};
    }
    // With a step of 10 a bet of 25 is refused although it lies within the limits.
    int betStep() const override { return 10; }
    bool gemMachine() const override { return gems; }
    bool gems = true;
    uint32_t win = 250;
    uint32_t bonus = 0;
    std::vector<uint8_t> bonusPacket;
    std::vector<std::vector<uint8_t>> laterBonusPackets;
    std::vector<int64_t> bets;
};

struct Rig {
    Rig() {
        auto owned = std::make_unique<FixedDealer>();
        // Taken before the dealer moves into the service, which owns it from then on; the pointer
        // holds as long as `service` does.
        dealer = owned.get();
        // Coins may be bet from 20 to 500 whatever the player; diamonds get limits of their own
        // through `setGemLimits`.
        service =
            std::make_shared<GameService>(3, std::move(owned), wallets, [](int64_t) { return BetLimits{20, 500}; }, 1);
        // Runs on the gateway's thread, after the reply is sent. The notification wakes a test
        // that waits in `settled`.
        service->addSpinListener([this](const server::Client&, const SpinRecord& s) {
            std::lock_guard lock(g_fakes);
            spins.push_back(s);
            spinHeard.notify_all();
        });
        registry.add(kService, service);
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 5, nullptr}, registry);
        client = std::make_unique<RawClient>(gateway->port());
        client->hello();
    }
    // The gateway's thread calls the listener above: it stops before the members that listener touches go.
    ~Rig() {
        client.reset();
        gateway.reset();
    }
    void join() { client->send({31, kHi, kLo, 0, 0, 0, 60}); }
    void send(Bytes payload) {
        // The elements of a braced list are evaluated from left to right, so `sent` is raised
        // before its low byte is taken: the first frame is numbered 0, 1.
        Bytes frame{30, kHi, kLo, uint8_t(++sent >> 8), uint8_t(sent)};
        frame.insert(frame.end(), payload.begin(), payload.end());
        client->send(frame);
    }
    /// The payload of the next service message, or none.
    std::optional<Bytes> next(std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
        auto frame = client->receive(wait);
        // A frame of another kind ends the search with nothing instead of being skipped, so an
        // unexpected message shows up in the test that caused it. The five bytes cut off are the
        // kind, the service and the number.
        if (!frame || frame->size() < 5 || (*frame)[0] != 30) return std::nullopt;
        return Bytes(frame->begin() + 5, frame->end());
    }
    /// Holds the fakes still once `count` spins have been heard: listeners run after the reply has gone out.
    std::unique_lock<std::mutex> settled(size_t count) {
        std::unique_lock lock(g_fakes);
        // The wait gives up the lock while it sleeps, so the listener can store its record. After
        // two seconds it returns even if spins are missing, so tests check the size before they
        // index. With a count of 0 it only takes the lock. The gateway's thread stops at the fakes
        // while the caller holds it, so it must be released before the next request is awaited.
        spinHeard.wait_for(lock, std::chrono::seconds(2), [&] { return spins.size() >= count; });
        return lock;
    }
    MemoryWallets wallets;
    FixedDealer* dealer = nullptr;
    std::shared_ptr<GameService> service;
    server::ServiceRegistry registry;
    std::unique_ptr<server::Gateway> gateway;
    std::unique_ptr<RawClient> client;
    // Declared after the gateway, these would be destroyed before it; the destructor therefore
    // resets the gateway by hand.
    std::vector<SpinRecord> spins;
    std::condition_variable spinHeard;
    int sent = 0;
};

}  // namespace

TEST(GameService, JoinSendsFreeSpinsThenTheBoardAndAFreeSpinTakesNoBet) {
    Rig rig;
    // Two free spins at a bet of 300 in game 3, stored before the join because the join is what
    // announces them.
    GameService::grantFreeSpins(rig.wallets, 7, 3, 2, 300);
    rig.join();
    // 2 is the number of free spins, and 0, 0x01, 0x2C their bet of 300 in three bytes.
    EXPECT_EQ(rig.next(), (Bytes{122, 2, 0, 0x01, 0x2C}));
    EXPECT_EQ(rig.next(), (Bytes{11, 1, 2, 3, 4, 5, 6, 7, 8}));

    rig.send({121, 0, 0, 20});  // The free spin's own bet is played, whatever is asked.
    // 1 accepts the spin, then come the wallet (0x04E2 = 1,250) and the win in four bytes each,
    // then the dealer's board.
    EXPECT_EQ(rig.next(), (Bytes{121, 1, 0, 0, 0x04, 0xE2, 0, 0, 0, 250, 0xAA, 0xBB})) << "1,000 + 250";
    const auto still = rig.settled(1);
    EXPECT_EQ(rig.dealer->bets, (std::vector<int64_t>{300}));
    // One spin left, still at 300: the 20 in the request changed nothing.
    EXPECT_EQ(rig.wallets.values["freeSpins.3"], "1,300");
    ASSERT_EQ(rig.spins.size(), 1u);
    EXPECT_TRUE(rig.spins[0].freeSpin);
    // The record says what the player paid, which is 0, while the dealer played 300.
    EXPECT_EQ(rig.spins[0].bet, 0);
}

TEST(GameService, ARecordSaysWhetherAPaidSpinReachedTheGamesBigWinRule) {
    Rig rig;
    rig.service->setBigWin({10});
    // The same bet of 20 as the paid spin that follows, so the two differ only in being free or
    // paid.
    GameService::grantFreeSpins(rig.wallets, 7, 3, 1, 20);
    rig.join();
    rig.next();  // the free spin
    rig.next();  // the board
    // The dealer wins 250: the free spin at 20 takes no bet, 20 is 12.5 times, 30 is 8.3 times.
    for (const uint8_t bet : {20, 20, 30}) {
        rig.send({121, 0, 0, bet});
        rig.next();
    }
    const auto still = rig.settled(3);
    std::vector<bool> bigWins;
    for (const SpinRecord& spin : rig.spins) bigWins.push_back(spin.bigWin);
    EXPECT_EQ(bigWins, (std::vector<bool>{false, true, false}));
}

TEST(GameService, TheBigWinRecordCountsTheSpinsBonusUnlessTheRuleJudgesTheLineWinAlone) {
    // The dealer wins 250 with a bonus of 100 at a bet of 30: 8.3 times alone, 11.7 times with the bonus.
    struct Case {
        base::BigWinRule rule;
        bool bigWin;
    };
    // The third field of the rule judges the line win alone. In the last case even 350 / 30 = 11.7
    // stays under 12, so the bonus alone does not make a win big.
    for (const Case& c : {Case{{10}, true}, Case{{10, false, true}, false}, Case{{12}, false}}) {
        Rig rig;
        rig.service->setBigWin(c.rule);
        // Set before the join, while no spin can be running that reads it.
        rig.dealer->bonus = 100;
        rig.join();
        rig.next();  // the board
        rig.send({121, 0, 0, 30});
        rig.next();
        const auto still = rig.settled(1);
        ASSERT_EQ(rig.spins.size(), 1u);
        EXPECT_EQ(rig.spins[0].bigWin, c.bigWin) << c.rule.times << (c.rule.lineWinOnly ? " line win only" : "");
    }
}

TEST(GameService, APracticeGiftOfFreeSpinsIsGrantedOnTheFirstVisitOnly) {
    Rig rig;
    rig.service->setFreeSpinGift(1, 500);
    rig.join();
    // 0x01F4 is the gift's bet of 500.
    EXPECT_EQ(rig.next(), (Bytes{122, 1, 0, 0x01, 0xF4}));
    EXPECT_EQ(rig.next(), (Bytes{11, 1, 2, 3, 4, 5, 6, 7, 8}));
    rig.send({121, 0, 0, 20});
    EXPECT_EQ(rig.next(), (Bytes{121, 1, 0, 0, 0x04, 0xE2, 0, 0, 0, 250, 0xAA, 0xBB}));
    {
        // The inner block lets the lock go before the player joins again; the join reads the
        // wallet's values and would wait for it.
        const auto still = rig.settled(1);
        // The used-up gift stays stored with 0 spins instead of vanishing, and the second join
        // grants nothing on top of it.
        EXPECT_EQ(rig.wallets.values["freeSpins.3"], "0,500");
    }
    rig.client->send({32, kHi, kLo});  // leave, then come back
    rig.join();
    EXPECT_EQ(rig.next(), (Bytes{11, 1, 2, 3, 4, 5, 6, 7, 8})) << "used up: no second gift";
}

TEST(GameService, BetsOutsideTheLimitsOrAboveTheWalletAreRefused) {
    Rig rig;
    rig.join();
    EXPECT_EQ(rig.next(), (Bytes{11, 1, 2, 3, 4, 5, 6, 7, 8})) << "no free spins: the board alone";
    // A refusal repeats the request's code, then 0 and the message's number in three bytes: 0x07D1
    // is 2001.
    struct Refusal {
        Bytes request;
        Bytes reply;
    };
    rig.wallets.coins = 300;
    for (const Refusal& r : std::vector<Refusal>{
             {{121, 0, 0, 10}, {121, 0, 0, 0x07, 0xD1}},       // below 20: message 2001
             {{121, 0, 0x02, 0x08}, {121, 0, 0, 0x07, 0xD1}},  // 520, above 500
             {{121, 0, 0, 25}, {121, 0, 0, 0x07, 0xD1}},       // not a multiple of 10
             {{121, 0, 0x01, 0x90}, {121, 0, 0, 0, 22}},       // 400 of 300 coins: message 22
             {{131, 0, 0, 20}, {131, 0, 0, 0, 30}},            // 20 of 5 diamonds: message 30
         }) {
        rig.send(r.request);
        EXPECT_EQ(rig.next(), r.reply);
    }
    // More than enough for the bet of 20, so the refusal below can only come from the kind of
    // machine.
    rig.wallets.diamonds = 500;
    {
        const auto still = rig.settled(0);
        rig.dealer->gems = false;
    }
    rig.send({131, 0, 0, 20});
    EXPECT_EQ(rig.next(), (Bytes{131, 0, 0, 0x07, 0xD1})) << "a game that does not play for diamonds refuses 131";
    {
        const auto still = rig.settled(0);
        // Not one of the refused bets reached the dealer or took a coin.
        EXPECT_TRUE(rig.dealer->bets.empty());
        EXPECT_EQ(rig.wallets.coins, 300);
    }

    // `next` returns the first frame that comes, so a reply to either of these two would appear in
    // place of the spin's.
    rig.send({110});
    rig.send({18, 1, 2});
    rig.send({121, 0, 0x01, 0x2C});  // 300: all the player has.
    // 300 - 300 + 250 = 250: a bet of the whole balance is allowed.
    EXPECT_EQ(rig.next(), (Bytes{121, 1, 0, 0, 0, 250, 0, 0, 0, 250, 0xAA, 0xBB}))
        << "the spin end and record had no reply";
    const auto still = rig.settled(1);
    EXPECT_EQ(rig.wallets.coins, 250);
    ASSERT_EQ(rig.spins.size(), 1u);
    EXPECT_EQ(rig.spins[0].bet, 300);
    EXPECT_EQ(rig.spins[0].win, 250u);
}

TEST(GameService, AVipRoomTakesDiamondsWithinItsOwnLimitsAndCoinsKeepTheirs) {
    Rig rig;
    // Diamonds from 10 to 100 beside coins from 20 to 500, so 110 and 10 are each refused for one
    // and within the limits of the other.
    rig.service->setGemLimits({10, 100});
    rig.join();
    EXPECT_EQ(rig.next(), (Bytes{11, 1, 2, 3, 4, 5, 6, 7, 8}));
    rig.wallets.diamonds = 50;
    struct Case {
        Bytes request;
        Bytes reply;
    };
    for (const Case& c : std::vector<Case>{
             {{131, 0, 0, 110}, {131, 0, 0, 0x07, 0xD1}},                              // above the room's 100
             {{121, 0, 0, 10}, {121, 0, 0, 0x07, 0xD1}},                               // coins keep their least bet, 20
             {{131, 0, 0, 60}, {131, 0, 0, 0, 30}},                                    // 60 of 50 diamonds
             {{131, 0, 0, 10}, {131, 1, 0, 0, 0x01, 0x22, 0, 0, 0, 250, 0xAA, 0xBB}},  // 50 - 10 + 250
         }) {
        rig.send(c.request);
        EXPECT_EQ(rig.next(), c.reply);
    }
    const auto still = rig.settled(1);
    // 50 - 10 + 250 = 290, the 0x0122 of the last reply.
    EXPECT_EQ(rig.wallets.diamonds, 290);
    EXPECT_EQ(rig.wallets.coins, 1'000) << "a diamond spin leaves the coins alone";
}

TEST(GameService, TheVipRoomsLimitsComeFromTheFirstRowOfTheGameInTheGemTable) {
    const testkit::TempDir tables;
    // The stream is a temporary that closes at the end of the statement, so the rows are written
    // out before the table is read.
    std::ofstream(tables / "readGemLobby.ver") << "1\t10\t25010\t1\t1\t5000\t20,10,500,10\t0\tA\n"
                                                  "2\t3\t25003\t1\t0\t5000\t30,20,600,10\t0\tB\n"
                                                  "3\t3\t25003\t1\t0\t5000\t1,1,9,1\t0\tC\n"
                                                  "4\t5\t25005\t1\t0\t5000\tbroken\t0\tD\n";
    const BetLimits three = gemTableLimits(tables.path(), 3);
    // The second and third numbers of "30,20,600,10" are the least and the highest bet. Had the
    // later row of game 3 counted, they would be 1 and 9.
    EXPECT_EQ(three.min, 20);
    EXPECT_EQ(three.max, 600);
    // Game 5 has a row whose limits cannot be read and game 7 has no row; both end with a highest
    // bet of 0.
    for (int game : {5, 7}) {
        const BetLimits none = gemTableLimits(tables.path(), game);
        EXPECT_EQ(none.max, 0) << "game " << game << ": no room, every diamond bet refused";
    }
}

TEST(GameService, ABonusIsInTheWalletAtOnceAndEachOfItsPacketsComesOnceWithABonusRequest) {
    const Bytes noBonus{19, 0, 0, 0x07, 0xE8};  // refused with message 2024, which the bonus host plays as no game
    Rig rig;
    rig.join();
    rig.next();
    rig.send({19});
    EXPECT_EQ(rig.next(), noBonus) << "nothing dealt yet";
    {
        const auto still = rig.settled(0);
        rig.dealer->bonus = 600;
        // 100 is the bet and 0x012C = 300 the win; with the 300 of the second packet this makes
        // the bonus of 600.
        rig.dealer->bonusPacket = {19, 1, 0, 0, 0, 100, 0, 0, 0x01, 0x2C, 4};
        rig.dealer->laterBonusPackets = {{19, 2, 0, 0, 0, 100, 0, 0, 0x01, 0x2C, 5}};
    }
    rig.send({121, 0, 0, 100});
    EXPECT_EQ(rig.next(), (Bytes{121, 1, 0, 0, 0x06, 0xD6, 0, 0, 0, 250, 0xAA, 0xBB}))
        << "1,000 - 100 + 250 + 600 = 1,750: the wallet holds both bonus games, the win field neither";
    rig.send({19});
    EXPECT_EQ(rig.next(), (Bytes{19, 1, 0, 0, 0, 100, 0, 0, 0x01, 0x2C, 4}));
    rig.send({19});
    EXPECT_EQ(rig.next(), (Bytes{19, 2, 0, 0, 0, 100, 0, 0, 0x01, 0x2C, 5})) << "the spin's second bonus game";
    rig.send({19});
    EXPECT_EQ(rig.next(), noBonus) << "each packet is fetched once";
    {
        const auto still = rig.settled(1);
        EXPECT_EQ(rig.spins[0].bonus, 600u);
        rig.dealer->bonus = 600;
        rig.dealer->laterBonusPackets.clear();
    }
    // Its packet is left unfetched on purpose, for the last check. The wallet goes to 1,750 - 100
    // + 250 + 600 = 2,500.
    rig.send({121, 0, 0, 100});
    rig.next();
    {
        const auto still = rig.settled(2);
        rig.dealer->bonus = 0;
        rig.dealer->bonusPacket.clear();
    }
    rig.send({121, 0, 0, 100});
    // 2,500 - 100 + 250 = 2,650, which is 0x0A5A: the unfetched bonus was paid with its spin and
    // stays in the wallet.
    EXPECT_EQ(rig.next(), (Bytes{121, 1, 0, 0, 0x0A, 0x5A, 0, 0, 0, 250, 0xAA, 0xBB}));
    rig.send({19});
    EXPECT_EQ(rig.next(), noBonus) << "a spin without a bonus drops the one the spin before left unfetched";
}

TEST(GameService, AGuestWithoutASignedInPlayerIsRefused) {
    Rig rig;
    {
        const auto still = rig.settled(0);
        rig.wallets.signedIn = false;
    }
    rig.join();
    // The join is answered by this one byte instead of the board.
    EXPECT_EQ(rig.next(), (Bytes{10}));
    rig.send({121, 0, 0, 20});
    // A spin sent all the same is refused with message 2007, 0x07D7.
    EXPECT_EQ(rig.next(), (Bytes{121, 0, 0, 0x07, 0xD7}));
}

// The VIP bank on the wire: the allowance and the transfer within it at the settings' ratio, the gift to a VIP
// friend with its fee rounded up, each charged before its answer and refused with a message otherwise; the
// experience of paid spins raising the level.
#include <gtest/gtest.h>

#include <atomic>

#include "LobbyRig.h"
#include "RawClient.h"
#include "server/Gateway.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/PlayerData.h"
#include "server/lobby/Services.h"
#include "server/lobby/VipBank.h"

using base::Bytes;
using frames::data;
using server::lobby::LobbyService;
using server::lobby::VipBank;

namespace {

// The longest wait for a single frame, not for a whole exchange: `ask` starts it again with each
// frame it skips.
constexpr std::chrono::milliseconds kWait{15'000};
// Rows of level 0, 1 and 2. The tests rest on level 1's allowance of 50 diamonds a day and its fee
// of 10 percent, and on 100 and 500 standing for 10,000 and 50,000 experience.
constexpr const char* kLadder = "0\t0\t0\t0\t0\t0\t0\n1\t1\t100\t1\t0\t50\t10\n2\t2\t500\t2\t1\t100\t9\n";

struct BankRig {
    // The clock callback and the store are used by the lobby, so `now` and `store` are declared
    // above it: members are built in that order and destroyed in reverse, the gateway first.
    BankRig() : lobby(std::make_shared<LobbyService>(store, [this] { return now.load(); })) {
        lobby->addTo(registry);
        frames::handleStandInLogin(*lobby, player, "3@v");
        server::lobby::registerServices(*lobby);
        bank = std::make_shared<VipBank>(
            *lobby, VipBank::readLadder(kLadder), 1'000,
            [](int64_t, const std::string& other) { return other == "900001" || other == "900002"; },
            [](const std::string& id) -> std::optional<int> {
                // Friendship and level are answered apart. 900001 is a friend at VIP 3, 900002 a
                // friend at VIP 0, 900003 a known player who is no friend, and any other id is no
                // player.
                if (id == "900001") return 3;
                if (id == "900002" || id == "900003") return 0;
                return std::nullopt;
            });
        lobby->handle(VipBank::kMain, [this](server::lobby::Request& r) { bank->receive(r); });
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    void signIn(RawClient& c) { frames::logIntoLobby(c, kWait); }
    // Skips frames until one of kind 30 carries the bank's main number at byte 5, then returns the
    // message from that number on. The size check keeps byte 5 in range. When `receive` gives
    // nothing more the result is empty, which equals no expected answer.
    Bytes ask(RawClient& c, const Bytes& payload) {
        c.send(data(LobbyService::kLobbyService, ++sent, payload));
        while (auto frame = c.receive(kWait))
            if (frame->size() >= 6 && (*frame)[0] == 30 && (*frame)[5] == VipBank::kMain)
                return Bytes(frame->begin() + 5, frame->end());
        return {};
    }
    // Rewrites three values of the saved record and keeps the rest. The record must exist already,
    // since the result of `find` is dereferenced unchecked.
    void set(int vip, int64_t coins, int64_t diamonds) {
        auto p = *lobby->players().find(player);
        p.vip = vip;
        p.coins = coins;
        p.diamonds = diamonds;
        lobby->players().save(p);
    }
    server::store::PlayerRecord record() { return *lobby->players().find(player); }

    std::atomic<int64_t> now{1'700'000'000};
    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    std::shared_ptr<VipBank> bank;
    std::unique_ptr<server::Gateway> gateway;
    int64_t player = 0;
    int sent = 0;
};

// The message number goes out in three bytes, high byte first: 300 would be 0, 1, 44.
Bytes refused(uint8_t sub, int message) {
    return {2, sub, 0, uint8_t(message >> 16), uint8_t(message >> 8), uint8_t(message)};
}

Bytes gift(const std::string& id, int amount) {
    base::ByteArray m(Bytes{2, 18});
    m.writeS(id, true);
    m.writeI(amount, 3);
    return m.bytes();
}

}  // namespace

TEST(VipBank, TheTransferStaysWithinTheDaysAllowanceAtTheSettingsRatio) {
    BankRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    EXPECT_EQ(rig.ask(c, {2, 20}), refused(20, VipBank::kNotVip));
    rig.set(1, 30'000, 0);
    EXPECT_EQ(rig.ask(c, {2, 20}), (Bytes{2, 20, 1, 0, 0, 50}));

    struct Case {
        const char* why;
        Bytes request;
        Bytes answer;
    };
    // The ratio bytes 0x03, 0xE8 are 1,000 coins a diamond and 0x03, 0xE9 are 1,001. 51 diamonds
    // are beyond both the allowance and the coins, so that case also fixes that the allowance is
    // checked first. 31 diamonds are within the allowance but cost 31,000 of 30,000 coins.
    const Case refusals[] = {
        {"another ratio", {2, 19, 0x03, 0xE9, 0, 0, 10}, refused(19, VipBank::kBadRequest)},
        {"over the allowance", {2, 19, 0x03, 0xE8, 0, 0, 51}, refused(19, VipBank::kOverAllowance)},
        {"too few coins", {2, 19, 0x03, 0xE8, 0, 0, 31}, refused(19, VipBank::kTooFewCoins)},
        {"cut short", {2, 19, 0x03, 0xE8, 0, 10}, refused(19, VipBank::kBadRequest)},
    };
    for (const Case& k : refusals) EXPECT_EQ(rig.ask(c, k.request), k.answer) << k.why;
    EXPECT_EQ(rig.record().coins, 30'000);

    EXPECT_EQ(rig.ask(c, {2, 19, 0x03, 0xE8, 0, 0, 30}), (Bytes{2, 19, 1})) << "cost equal to the coins";
    EXPECT_EQ(rig.record().coins, 0);
    EXPECT_EQ(rig.record().diamonds, 30);
    // The refused requests used up none of the allowance: 50 less the 30 transferred.
    EXPECT_EQ(rig.ask(c, {2, 20}), (Bytes{2, 20, 1, 0, 0, 20})) << "20 left today";
    rig.now += 86'400;
    EXPECT_EQ(rig.ask(c, {2, 20}), (Bytes{2, 20, 1, 0, 0, 50})) << "a new day";
}

TEST(VipBank, AGiftGoesToAVipFriendWithTheGiversFeeRoundedUp) {
    BankRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    // 17 diamonds are exactly a gift of 15 and its fee of 2, so the first three refusals cannot
    // come from a lack of diamonds.
    rig.set(1, 0, 17);
    const std::pair<Bytes, Bytes> refusals[] = {
        {gift("900002", 15), refused(18, VipBank::kNotAFriend)},  // a friend of VIP 0
        {gift("900003", 15), refused(18, VipBank::kNotAFriend)},  // no friend
        {gift("555", 15), refused(18, VipBank::kErrorNoSuchPlayer)},
        {gift("900001", 16), refused(18, VipBank::kTooFewDiamonds)},  // 16 + 2 > 17
        {gift("900001", 0), refused(18, VipBank::kBadRequest)},
    };
    for (const auto& [request, answer] : refusals) EXPECT_EQ(rig.ask(c, request), answer);
    EXPECT_EQ(rig.record().diamonds, 17);
    EXPECT_EQ(rig.ask(c, gift("900001", 15)), (Bytes{2, 18, 1})) << "15 and a fee of 1.5, rounded up";
    EXPECT_EQ(rig.record().diamonds, 0);
    // 100 diamonds would pay for the gift, so only the giver's own level can refuse it.
    rig.set(0, 0, 100);
    EXPECT_EQ(rig.ask(c, gift("900001", 5)), refused(18, VipBank::kNotVip));
}

TEST(VipBank, PaidSpinsRaiseTheLevelAndNeverLowerIt) {
    BankRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    // Ten coins spun make one point of experience. 99,990 stays just short of level 1, and the
    // next 10 bring the total to 100,000 coins, or 10,000 points.
    rig.bank->spun(rig.player, 99'990);
    EXPECT_EQ(rig.record().vip, 0);
    rig.bank->spun(rig.player, 10);
    EXPECT_EQ(rig.record().experience, 10'000);
    EXPECT_EQ(rig.record().vip, 1);
    // Raising a level directly also lifts the experience to that level's threshold, so the two
    // agree. Asking for a lower level returns false and leaves the level as it was.
    EXPECT_TRUE(rig.bank->raiseTo(rig.player, 2));
    EXPECT_EQ(rig.record().experience, 50'000);
    EXPECT_FALSE(rig.bank->raiseTo(rig.player, 1));
    EXPECT_EQ(rig.record().vip, 2);
}

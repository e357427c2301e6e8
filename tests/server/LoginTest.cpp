/*
 * Tests logging in by account, logging in as a device guest, and binding a guest to a named
 * account, from the frames on the wire down to the stored player. The accounts and the lobby share
 * one store: a test obtains a grant directly from the accounts, sends its uid and token over a
 * connection, then looks up the resulting player in the lobby. In the answers the third byte is 1
 * for success and 0 for a refusal.
 */
#include <gtest/gtest.h>

#include "RawClient.h"
#include "base/ServiceHardSocket.h"
#include "server/Gateway.h"
#include "server/accounts/Accounts.h"
#include "server/lobby/Login.h"
#include "testkit/LogCapture.h"

using base::ByteArray;
using base::Bytes;
using server::lobby::LobbyService;

namespace {

// The client's side of the main family over raw frames, with its own send numbers per service.
struct Line {
    explicit Line(int port) : raw(port) { raw.hello(); }
    // A fresh join restarts the numbers, so the count for this service goes back to 1; a continued
    // count would no longer match the server's.
    void join(int service) {
        raw.send({31, uint8_t(service >> 8), uint8_t(service), 0, 0, 0, 60});
        numbers[service] = 1;
    }
    void send(int service, const Bytes& payload) {
        const int n = numbers[service]++;
        Bytes frame{30, uint8_t(service >> 8), uint8_t(service), uint8_t(n >> 8), uint8_t(n)};
        frame.insert(frame.end(), payload.begin(), payload.end());
        raw.send(frame);
    }
    // The next service data's payload.
    Bytes receive() {
        // No frame, a frame other than service data, or one shorter than its five-byte header
        // gives an empty result, so a comparison fails instead of reading past the end.
        auto frame = raw.receive();
        if (!frame || frame->size() < 5 || (*frame)[0] != 30) return {};
        return Bytes(frame->begin() + 5, frame->end());
    }
    RawClient raw;
    std::map<int, int> numbers;
};

Bytes text(const std::string& s) {
    ByteArray b;
    b.writeS(s, true);
    return b.toArray();
}

// Builds the message as 1, 2, uid, "pid", type, token, a 1 and the version. Type 2 adds the social
// id after the version, so only for other types is the version the last part.
Bytes accountLogin(const std::string& uid, int type, const std::string& token, const std::string& socialId = "") {
    Bytes m{1, 2};
    for (const Bytes& part : {text(uid), text("pid"), Bytes{uint8_t(type)}, text(token), Bytes{1}, text("2.1701")})
        m.insert(m.end(), part.begin(), part.end());
    if (type == 2) {
        const Bytes id = text(socialId);
        m.insert(m.end(), id.begin(), id.end());
    }
    return m;
}

// The login handlers are registered before the gateway starts, so no client can connect ahead of
// them. The gateway is declared last and so stops before the lobby and accounts its handlers use.
struct LoginRig {
    LoginRig() : lobby(std::make_shared<LobbyService>(store)), accounts(store, {}, 10) {
        lobby->addTo(registry);
        server::lobby::registerLogin(*lobby, accounts);
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 9, &clock}, registry);
    }
    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    server::accounts::Accounts accounts;
    std::unique_ptr<server::Gateway> gateway;
};

const Bytes kRefused{1, 2, 0, 0, 0, server::lobby::kRefusedMessage};

}  // namespace

TEST(Login, AnAccountLoginChecksItsTokenAndKeepsItsPlayer) {
    testkit::LogCapture logs;
    LoginRig rig;
    // std::get throws if playNow returned a refusal instead of a grant, which ends the test here.
    const auto guest = std::get<server::accounts::Grant>(rig.accounts.playNow("", ""));
    struct Case {
        const char* what;
        Bytes login;
    };
    // The first three are well formed and wrong in one field. The last announces a text of 4 bytes
    // and holds only one, so it must be refused while being read.
    const Case refusedCases[] = {
        {"a forged token", accountLogin(guest.account.uid, 3, "forged")},
        {"another account's uid", accountLogin("g0000", 3, guest.accessToken)},
        {"a type the account does not have", accountLogin(guest.account.uid, 1, guest.accessToken)},
        {"a message cut short", Bytes{1, 2, 0, 4, 'a'}},
    };
    for (const Case& c : refusedCases) {
        Line line(rig.gateway->port());
        line.join(25000);
        line.send(25000, c.login);
        EXPECT_EQ(line.receive(), kRefused) << c.what;
        line.join(25001);
        line.send(25001, {10, 0});  // Still not logged in: dropped.
        // Read through raw, because Line's own receive turns anything but service data into an
        // empty result.
        line.raw.send({255});
        EXPECT_EQ(line.raw.receive(), Bytes{255}) << c.what;
    }

    int64_t first = 0;
    for (int round = 0; round < 2; ++round) {
        Line line(rig.gateway->port());
        line.join(25000);
        // Each round asks for a new grant with the remember key, as a returning guest would.
        const auto grant =
            std::get<server::accounts::Grant>(rig.accounts.playNow(guest.account.uid, guest.rememberKey));
        line.send(25000, accountLogin(guest.account.uid, 3, grant.accessToken));
        EXPECT_EQ(line.receive(), (Bytes{1, 2, 1, 0, LobbyService::kLobbyNumber}));
        const int64_t player = rig.accounts.playerOf(guest.account.uid);
        if (round == 0) first = player;
        EXPECT_EQ(player, first);  // The same account is the same player.
        const auto record = rig.lobby->players().find(player);
        ASSERT_TRUE(record);
        // Holds in both rounds for different reasons: a new player starts with 10,000, while in
        // the second round the login has topped the player up from 5.
        EXPECT_EQ(record->coins, 10'000);
        EXPECT_EQ(record->level, 1);
        EXPECT_EQ(record->nickname, "Guest" + std::to_string(player)) << "a new guest has a name to be shown by";
        // A player who cannot afford the smallest bet is topped up at the next login.
        rig.lobby->players().addCoins(player, -record->coins + 5);
    }
    // The uid case above sent this real token and was refused, so a warning that quoted its input
    // would be caught here.
    for (const std::string& entry : logs.warnings()) EXPECT_EQ(entry.find(guest.accessToken), std::string::npos);
}

TEST(Login, ADeviceGuestsIdIsItsSecretAndDiffersFromItsPlayerId) {
    testkit::LogCapture logs;
    LoginRig rig;
    Line line(rig.gateway->port());
    line.join(25000);
    line.send(25000, {0, 0});
    const Bytes reply = line.receive();
    // Three leading bytes and an eight-byte id make 11. Asserting the size first keeps the reads
    // below within the reply.
    ASSERT_EQ(reply.size(), 11u);
    ASSERT_EQ((Bytes{reply[0], reply[1], reply[2]}), (Bytes{0, 0, 1}));
    const int64_t id = base::ServiceHardSocket::bytetoLong(reply, 3);
    EXPECT_GT(id, 0);

    auto deviceLogin = [](int64_t guestId) {
        Bytes m{1, 0};
        for (const Bytes& part : {base::ServiceHardSocket::longtoBytes(guestId),
                                  base::ServiceHardSocket::longtoBytes(0), Bytes{1}, text("2.1701")})
            m.insert(m.end(), part.begin(), part.end());
        return m;
    };
    // A neighbouring id must not work, and the refusal must leave the line usable, since the right
    // id follows on the same connection.
    line.send(25000, deviceLogin(id + 1));
    EXPECT_EQ(line.receive(), (Bytes{1, 1, 0, 0, 0, server::lobby::kRefusedMessage}));
    line.send(25000, deviceLogin(id));
    EXPECT_EQ(line.receive(), (Bytes{1, 1, 1, 0, 1}));
    const int64_t player = rig.lobby->playerOf(rig.gateway->sessions().at(0));
    EXPECT_NE(player, 0);
    EXPECT_NE(player, id);
    EXPECT_EQ(rig.lobby->players().find(player)->nickname, "Guest" + std::to_string(player));
    // The decimal id must not be found in the digest column, so the stored value is not the id in
    // plain form.
    EXPECT_TRUE(rig.store.query("SELECT * FROM device_guests WHERE digest = ?", {std::to_string(id)}).empty());
}

TEST(Login, ABindingNeedsTheLoggedInPlayersOwnAccount) {
    testkit::LogCapture logs;
    LoginRig rig;
    const auto guest = std::get<server::accounts::Grant>(rig.accounts.playNow("", ""));
    const auto stranger = std::get<server::accounts::Grant>(rig.accounts.registerMaker("stranger", "password1"));
    Line line(rig.gateway->port());
    line.join(25000);
    line.send(25000, accountLogin(guest.account.uid, 3, guest.accessToken));
    ASSERT_EQ(line.receive(), (Bytes{1, 2, 1, 0, 1}));

    // Turns a login into a binding by changing its second byte from 2 to 3 and cutting the version
    // off the end. That works only while the version comes last, so not for a type 2 login.
    auto binding = [](Bytes login) {
        login[1] = 3;
        login.erase(login.end() - text("2.1701").size(), login.end());  // A binding carries no version.
        return login;
    };
    // The stranger's token is genuine, so the refusal can only come from the account not being the
    // logged-in player's.
    line.send(25000, binding(accountLogin(stranger.account.uid, 1, stranger.accessToken)));
    EXPECT_EQ(line.receive(), (Bytes{1, 3, 0, 0, 0, server::lobby::kRefusedMessage}));

    // Binding gives the guest account a name and password and returns a new grant, used below as
    // type 1 instead of the guest's 3.
    const auto bound = std::get<server::accounts::Grant>(
        rig.accounts.bindMaker(guest.account.uid, guest.accessToken, "newname", "password1"));
    line.send(25000, binding(accountLogin(bound.account.uid, 1, bound.accessToken)));
    EXPECT_EQ(line.receive(), (Bytes{1, 3, 1}));
    // The player is looked up by the guest's old uid, so this also shows that the uid still leads
    // to a player after the binding.
    EXPECT_EQ(rig.lobby->players().find(rig.accounts.playerOf(guest.account.uid))->account, "1@");
}

TEST(Login, AMakerAccountsNewPlayerIsNamedByItsNumberAndAChosenNameStays) {
    testkit::LogCapture logs;
    LoginRig rig;
    const auto maker = std::get<server::accounts::Grant>(rig.accounts.registerMaker("ann.b", "password1"));
    Line line(rig.gateway->port());
    line.join(25000);
    line.send(25000, accountLogin(maker.account.uid, 1, maker.accessToken));
    ASSERT_EQ(line.receive(), (Bytes{1, 2, 1, 0, LobbyService::kLobbyNumber}));
    const int64_t player = rig.accounts.playerOf(maker.account.uid);
    auto record = rig.lobby->players().find(player);
    ASSERT_TRUE(record);
    // The name comes from the player's number, not from the account name "ann.b", which other
    // players would otherwise see.
    EXPECT_EQ(record->nickname, "Player" + std::to_string(player));

    record->nickname = "Ann";
    rig.lobby->players().save(*record);
    // The first line is still open, so this is a second login of the same account beside it, with
    // the same access token. It must not put the default name back over the saved one.
    Line again(rig.gateway->port());
    again.join(25000);
    again.send(25000, accountLogin(maker.account.uid, 1, maker.accessToken));
    ASSERT_EQ(again.receive(), (Bytes{1, 2, 1, 0, LobbyService::kLobbyNumber}));
    EXPECT_EQ(rig.lobby->players().find(player)->nickname, "Ann");
}

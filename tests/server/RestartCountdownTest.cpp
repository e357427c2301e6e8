// The practice restart's count-down on the wire: the time left at the sign-in, again at its marks, and the end.
#include <gtest/gtest.h>

#include "RawClient.h"
#include "server/Gateway.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/RestartCountdown.h"

using base::Bytes;
using server::lobby::LobbyService;

namespace {

Bytes join(int service) {
    return {31, uint8_t(service >> 8), uint8_t(service), 0, 0, 0, 60};
}

struct Rig {
    explicit Rig(int64_t seconds) : lobby(std::make_shared<LobbyService>(store)) {
        lobby->addTo(registry);
        // A stand-in login: every connection is a new player.
        lobby->handle(
            1,
            [](server::lobby::Request& r) {
                const auto made = r.lobby().players().create("3@p" + std::to_string(r.client().session()), "P", 0);
                r.lobby().signIn(r.client().session(), made.id);
                r.reply(base::ByteArray(Bytes{1, 1, 1, 0, LobbyService::kLobbyNumber}));
            },
            LobbyService::Access::BeforeLogin);
        countdown = std::make_shared<server::lobby::RestartCountdown>(*lobby, seconds, [this] { return now; });
        lobby->onLobbyJoined([this](const server::Client& client, int64_t) { countdown->joined(client.session()); });
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    void signIn(RawClient& c) {
        c.hello();
        c.send(join(25'000));
        c.send({30, 0x61, 0xA8, 0, 1, 1, 0});
        c.receive();
        c.send(join(LobbyService::kLobbyService));
    }
    void at(int64_t seconds) {
        now = seconds;
        gateway->run([this] { countdown->tick(); });
    }
    /// The payloads of the count-downs that came within `wait`.
    static std::vector<Bytes> heard(RawClient& c, std::chrono::milliseconds wait = std::chrono::milliseconds(300)) {
        std::vector<Bytes> out;
        while (auto frame = c.receive(wait))
            if (frame->size() > 5 && (*frame)[0] == 30 && (*frame)[5] == 13)
                out.emplace_back(frame->begin() + 5, frame->end());
        return out;
    }

    int64_t now = 1'000;
    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    std::shared_ptr<server::lobby::RestartCountdown> countdown;
    std::unique_ptr<server::Gateway> gateway;
};

}  // namespace

TEST(RestartCountdown, ASignInHearsTheTimeLeftAtItsMarksThenTheEndOnce) {
    Rig rig(75);
    RawClient player(rig.gateway->port());
    rig.signIn(player);
    EXPECT_EQ(Rig::heard(player, std::chrono::milliseconds(1000)), (std::vector<Bytes>{{13, 0, 0, 0, 0, 75}}));
    rig.at(1'010);  // 65 left: no mark passed
    rig.at(1'015);  // 60 left
    rig.at(1'046);  // 29 left: the mark 30 passed a second ago
    EXPECT_EQ(Rig::heard(player), (std::vector<Bytes>{{13, 0, 0, 0, 0, 60}, {13, 0, 0, 0, 0, 29}}));
    rig.at(1'200);  // long past the end: the marks between are skipped
    rig.at(1'201);
    EXPECT_EQ(Rig::heard(player), (std::vector<Bytes>{{13, 0, 0, 0, 0, 0}})) << "the end goes out once";
}

#pragma once
// What the lobby tests' rigs share: the stand-in login of their lobby and a client's way into it.
#include <chrono>
#include <cstdint>
#include <string>

#include "RawClient.h"
#include "server/lobby/LobbyService.h"

namespace frames {

/// The stand-in login [1] of a rig's lobby: the first login makes the rig's `player` (on `account`, named "Ann",
/// at the lobby's time) and every login signs it in, answered as the lobby's own.
inline void handleStandInLogin(server::lobby::LobbyService& lobby, int64_t& player, std::string account = "3@x") {
    using server::lobby::LobbyService;
    lobby.handle(
        1,
        [&player, account](server::lobby::Request& r) {
            if (player == 0) player = r.lobby().players().create(account, "Ann", r.lobby().now()).id;
            r.lobby().signIn(r.client().session(), player);
            r.reply(base::ByteArray(base::Bytes{1, 1, 1, 0, LobbyService::kLobbyNumber}));
        },
        LobbyService::Access::BeforeLogin);
}

/// The client greets the gateway, logs in on the login service (its answer read within `wait`) and joins the
/// lobby's service.
inline void logIntoLobby(RawClient& c, std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
    c.hello(wait);
    c.send(join(25'000));
    c.send(data(25'000, 1, {1, 0}));
    c.receive(wait);
    c.send(join(server::lobby::LobbyService::kLobbyService));
}

}  // namespace frames

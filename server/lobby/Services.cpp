/*
 * Builds the lobby's two main 13 messages and keeps a player to one login. The service list is
 * written from the game services given at construction plus three fixed extras. When a player
 * joins the lobby, the hook set by registerServices ends the player's other sessions through
 * endLogin.
 */
#include "server/lobby/Services.h"

#include "base/Log.h"

namespace server::lobby {

namespace {
constexpr uint8_t kServiceList = 13;
constexpr uint8_t kAnnounce = 2;
constexpr uint8_t kEndOfLogin = 4;
}  // namespace

base::ByteArray ServiceList::announcement() const {
    std::vector<int> services = m_gameServices;
    for (int extra : {LobbyService::kMailService, LobbyService::kSocialService, LobbyService::kChatService})
        services.push_back(extra);
    base::ByteArray message(base::Bytes{kServiceList, kAnnounce});
    // The count takes one byte and each number two, so three games and the three extras give 2 + 1
    // + 12 = 15 bytes.
    message.writeI(static_cast<int>(services.size()), 1);
    for (int service : services) message.writeI(service, 2);
    return base::ByteArray(message.bytes());
}

void endLogin(LobbyService& lobby, uint32_t session, int message) {
    base::ByteArray end(base::Bytes{kServiceList, kEndOfLogin});
    end.writeI(message, 3);
    lobby.push(session, base::ByteArray(end.bytes()));
    // The other services of the family first: the client goes back to its login when the lobby goes.
    for (int service : LobbyService::kServices)
        if (service != LobbyService::kLobbyService)
            if (auto client = lobby.clientOn(session, service)) client->removeService();
    if (auto client = lobby.clientOn(session, LobbyService::kLobbyService)) client->removeService();
    base::log::info("lobby: login of connection {} ended with message {}", session, message);
}

void registerServices(LobbyService& lobby) {
    lobby.onLobbyJoined([&lobby](const Client& client, int64_t player) {
        // The session test spares the login that has just joined.
        for (uint32_t older : lobby.sessionsOf(player))
            if (older != client.session()) endLogin(lobby, older, kSignedOutMessage);
    });
}

}  // namespace server::lobby

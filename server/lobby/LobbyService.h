#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "base/ByteArray.h"
#include "server/ServiceHandler.h"
#include "server/ServiceRegistry.h"
#include "server/store/Players.h"

namespace server::lobby {

class LobbyService;

/// One message of the main family from one client, as a feature's handler sees it. Valid during the call only.
class Request {
public:
    Request(LobbyService& lobby, const Client& client, const base::ByteArray& payload, int64_t player)
        : m_lobby(lobby), m_client(client), m_payload(payload), m_player(player) {}

    LobbyService& lobby() const { return m_lobby; }
    const Client& client() const { return m_client; }
    /// The whole message from its main number on; read it with a copy (`base::ByteArray body = r.payload()`).
    const base::ByteArray& payload() const { return m_payload; }
    uint8_t main() const { return m_payload[0]; }
    /// The sub number, 0 for a message of one byte.
    uint8_t sub() const { return m_payload.length() > 1 ? m_payload[1] : 0; }
    /// The logged-in player's public id; 0 before the login (only handlers registered `beforeLogin` see that).
    int64_t playerId() const { return m_player; }
    /// The logged-in player's record, read from the store now; none before the login.
    std::optional<store::PlayerRecord> player() const;
    /// Answers on the service the message came on (numbered and kept for resending).
    bool reply(const base::ByteArray& payload) const { return m_client.push(payload); }
    /// Sends on the family service that the client reads this main number from.
    bool push(const base::ByteArray& payload) const;

private:
    LobbyService& m_lobby;
    const Client& m_client;
    const base::ByteArray& m_payload;
    int64_t m_player;
};

using Handler = std::function<void(Request&)>;

/// The main family of services: 25000, where a client logs in, and the lobby 25000 + 1 with the mail, social and
/// chat services, which the client joins after its login. One object serves all of them and hands each message to
/// the handler registered for its main number. A feature's file registers its handlers with a
/// `registerX(LobbyService&)`, which `server/main.cpp` calls before the gateway starts.
///
/// The service remembers which player each connection logged in as; handlers reach the record through
/// `Request::player()` and `players()`. Messages of a main number registered without `beforeLogin` are dropped
/// until the connection has logged in. Calls come on the gateway's thread, one at a time.
class LobbyService : public ServiceHandler, public std::enable_shared_from_this<LobbyService> {
public:
    static constexpr int kMainService = 25'000;
    static constexpr int kLobbyNumber = 1;  // Named in the login reply: the client then joins 25000 + 1.
    static constexpr int kLobbyService = kMainService + kLobbyNumber;
    static constexpr int kMailService = kMainService + 252;
    static constexpr int kSocialService = kMainService + 253;
    static constexpr int kChatService = kMainService + 902;
    static constexpr std::array<int, 5> kServices{kMainService, kLobbyService, kMailService, kSocialService,
                                                  kChatService};

    using WallClock = std::function<int64_t()>;
    /// `wallClock` gives seconds since 1970 (UTC); none: the system's.
    explicit LobbyService(store::Store& store, WallClock wallClock = {});

    /// Puts this object under every service of the family.
    void addTo(ServiceRegistry& registry);

    enum class Access { AfterLogin, BeforeLogin };
    /// The handler of one main number; a second registration of the number replaces the first.
    void handle(uint8_t mainNumber, Handler handler, Access access = Access::AfterLogin);
    /// The handler of one sub number of a main number that several features share (253: friends on the map,
    /// rankings); it goes before the main number's own handler. After the login only.
    void handle(uint8_t mainNumber, uint8_t subNumber, Handler handler);
    /// Called when a logged-in connection joins the lobby service (once per login: a resume does not count).
    void onLobbyJoined(std::function<void(const Client& lobby, int64_t player)> listener);
    /// Called each time a client has been sent its player record, which it asks for once it has joined the lobby:
    /// what the client must see in the lobby (a rise, an event's banner) is sent from here on, since a client drops
    /// what comes before its record, and a slow one asks for it late.
    void onRecordSent(std::function<void(const Client& lobby, int64_t player)> listener);
    void recordSent(const Client& lobby, int64_t player);
    /// Called when a logged-in connection joins one of the mail, social and chat services, which the client joins
    /// once the service list announced them; features push what a login shows there from here.
    void onServiceJoined(std::function<void(const Client& service, int64_t player)> listener);
    /// Called when a logged-in connection logs out or its kept state expires.
    void onLogout(std::function<void(uint32_t session, int64_t player)> listener);

    /// Records that the connection `session` is now logged in as `player` (the login's handler calls this before
    /// it replies).
    void signIn(uint32_t session, int64_t player);
    /// The player a connection logged in as, 0 when none.
    int64_t playerOf(uint32_t session) const;
    /// Connections logged in as `player`.
    std::vector<uint32_t> sessionsOf(int64_t player) const;
    /// Every logged-in connection with its player.
    std::vector<std::pair<uint32_t, int64_t>> signedIn() const;
    /// Sends a main-family message to a connection on the service the client reads its main number from (the
    /// client's own routing). False when that service is not joined. Gateway thread only.
    bool push(uint32_t session, const base::ByteArray& payload);
    /// The handle of a connection on one service of the family, while it is joined.
    std::optional<Client> clientOn(uint32_t session, int service) const;
    /// The family service of a main number, as the client routes it.
    static int serviceOf(uint8_t mainNumber);

    store::Store& store() { return m_store; }
    store::Players& players() { return m_players; }
    /// Seconds since 1970 by the service's wall clock.
    int64_t now() const;

    void onJoin(const Client& client) override;
    void onLeave(const Client& client) override;
    void receive(const Client& client, const base::ByteArray& payload) override;

private:
    struct Route {
        Handler handler;
        Access access = Access::AfterLogin;
    };
    struct Connection {
        int64_t player = 0;
        bool lobbyAnnounced = false;
        std::map<int, Client> joined;  // Service number to the handle that pushes on it.
    };

    store::Store& m_store;
    store::Players m_players;
    WallClock m_wallClock;
    std::array<std::optional<Route>, 256> m_routes;
    std::map<std::pair<uint8_t, uint8_t>, Handler> m_subRoutes;
    std::vector<std::function<void(const Client&, int64_t)>> m_lobbyJoined;
    std::vector<std::function<void(const Client&, int64_t)>> m_recordSent;
    std::vector<std::function<void(const Client&, int64_t)>> m_serviceJoined;
    std::vector<std::function<void(uint32_t, int64_t)>> m_logout;
    // Game services push to players from their own threads while the gateway's thread joins and leaves them.
    mutable std::recursive_mutex m_connectionsMutex;
    std::map<uint32_t, Connection> m_connections;
};

}  // namespace server::lobby

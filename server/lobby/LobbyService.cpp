/*
 * Hands each incoming message to the handler registered for its first byte, or for its first two,
 * and keeps track of which services each connection has joined and which player it logged in as.
 * Handlers and listeners are registered up front; then onJoin opens a connection's entry, signIn
 * puts the player into it, receive checks that player before dispatching, and onLeave removes the
 * entry with the last service. The connection map is shared between threads and is touched only
 * under its mutex. Join and logout listeners run after that lock is released.
 */
#include "server/lobby/LobbyService.h"

#include <chrono>

#include "base/Log.h"

namespace server::lobby {

std::optional<store::PlayerRecord> Request::player() const {
    if (m_player == 0) return std::nullopt;
    return m_lobby.players().find(m_player);
}

bool Request::push(const base::ByteArray& payload) const {
    return m_lobby.push(m_client.session(), payload);
}

LobbyService::LobbyService(store::Store& store, WallClock wallClock)
    : m_store(store), m_players(store), m_wallClock(std::move(wallClock)) {
    if (!m_wallClock)
        m_wallClock = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
}

void LobbyService::addTo(ServiceRegistry& registry) {
    // shared_from_this() needs this object to be owned by a shared_ptr already; otherwise it
    // throws std::bad_weak_ptr.
    for (int service : kServices) registry.add(service, shared_from_this());
}

void LobbyService::handle(uint8_t mainNumber, Handler handler, Access access) {
    m_routes[mainNumber] = Route{std::move(handler), access};
}

void LobbyService::handle(uint8_t mainNumber, uint8_t subNumber, Handler handler) {
    m_subRoutes[{mainNumber, subNumber}] = std::move(handler);
    // receive() looks up the main number's route before any sub handler, so a main number with sub
    // handlers alone needs this empty route or its messages would be dropped. A main handler
    // registered earlier is kept.
    if (!m_routes[mainNumber]) m_routes[mainNumber] = Route{[](Request&) {}, Access::AfterLogin};
}

void LobbyService::onLobbyJoined(std::function<void(const Client&, int64_t)> listener) {
    m_lobbyJoined.push_back(std::move(listener));
}

void LobbyService::onRecordSent(std::function<void(const Client&, int64_t)> listener) {
    m_recordSent.push_back(std::move(listener));
}

void LobbyService::recordSent(const Client& lobby, int64_t player) {
    for (const auto& listener : m_recordSent) listener(lobby, player);
}

void LobbyService::onServiceJoined(std::function<void(const Client&, int64_t)> listener) {
    m_serviceJoined.push_back(std::move(listener));
}

void LobbyService::onLogout(std::function<void(uint32_t, int64_t)> listener) {
    m_logout.push_back(std::move(listener));
}

void LobbyService::signIn(uint32_t session, int64_t player) {
    std::lock_guard lock(m_connectionsMutex);
    Connection& c = m_connections[session];
    c.player = player;
    // Clearing the flag lets the next join of the lobby service be announced for this login, even
    // when the connection had logged in before.
    c.lobbyAnnounced = false;
}

int64_t LobbyService::playerOf(uint32_t session) const {
    std::lock_guard lock(m_connectionsMutex);
    auto it = m_connections.find(session);
    return it == m_connections.end() ? 0 : it->second.player;
}

std::vector<uint32_t> LobbyService::sessionsOf(int64_t player) const {
    std::lock_guard lock(m_connectionsMutex);
    std::vector<uint32_t> found;
    for (const auto& [session, c] : m_connections)
        if (player != 0 && c.player == player) found.push_back(session);
    return found;
}

std::vector<std::pair<uint32_t, int64_t>> LobbyService::signedIn() const {
    std::lock_guard lock(m_connectionsMutex);
    std::vector<std::pair<uint32_t, int64_t>> found;
    for (const auto& [session, c] : m_connections)
        if (c.player != 0) found.emplace_back(session, c.player);
    return found;
}

int LobbyService::serviceOf(uint8_t mainNumber) {
    switch (mainNumber) {
        case 0:
        case 1:
            return kMainService;
        case 12:
        case 18:
        case 19:
        case 253:
            return kSocialService;
        case 242:
            return kChatService;
        case 252:
            return kMailService;
        default:
            return kLobbyService;
    }
}

bool LobbyService::push(uint32_t session, const base::ByteArray& payload) {
    if (payload.empty()) return false;
    std::lock_guard lock(m_connectionsMutex);
    auto it = m_connections.find(session);
    if (it == m_connections.end()) return false;
    auto on = it->second.joined.find(serviceOf(payload[0]));
    // The push happens under the lock, so onLeave on another thread cannot erase the handle while
    // it is in use.
    return on != it->second.joined.end() && on->second.push(payload);
}

std::optional<Client> LobbyService::clientOn(uint32_t session, int service) const {
    std::lock_guard lock(m_connectionsMutex);
    auto it = m_connections.find(session);
    if (it == m_connections.end()) return std::nullopt;
    auto on = it->second.joined.find(service);
    if (on == it->second.joined.end()) return std::nullopt;
    return on->second;
}

int64_t LobbyService::now() const {
    return m_wallClock();
}

void LobbyService::onJoin(const Client& client) {
    std::unique_lock lock(m_connectionsMutex);
    Connection& c = m_connections[client.session()];
    // A repeated join replaces the stored handle, so later pushes go out on the newest one;
    // `first` is then false, which keeps the service listeners from being called again.
    const bool first = c.joined.insert_or_assign(client.service(), client).second;
    if (client.service() != kMainService && client.service() != kLobbyService) {
        if (!first || c.player == 0) return;
        // The player is copied out because `c` may be erased by another thread once the lock is
        // released.
        const int64_t player = c.player;
        lock.unlock();
        for (const auto& listener : m_serviceJoined) listener(client, player);
        return;
    }
    // A lobby join before signIn is not announced, and signIn does not make up for it: the
    // listeners wait for the next join after the login.
    if (client.service() != kLobbyService || c.player == 0 || c.lobbyAnnounced) return;
    c.lobbyAnnounced = true;
    const int64_t player = c.player;
    lock.unlock();
    for (const auto& listener : m_lobbyJoined) listener(client, player);
}

void LobbyService::onLeave(const Client& client) {
    std::unique_lock lock(m_connectionsMutex);
    auto it = m_connections.find(client.session());
    if (it == m_connections.end()) return;
    it->second.joined.erase(client.service());
    // Leaving one service keeps the login while another is still joined: a client that leaves
    // 25000 but remains on 25001 is still signed in.
    if (!it->second.joined.empty()) return;
    // Gone from every service of the family: logged out, or its kept state expired.
    const int64_t player = it->second.player;
    // The entry goes before the listeners run, so playerOf() already gives 0 for this session;
    // they get the player as an argument instead.
    m_connections.erase(it);
    lock.unlock();
    if (player == 0) return;
    for (const auto& listener : m_logout) listener(client.session(), player);
}

void LobbyService::receive(const Client& client, const base::ByteArray& payload) {
    if (payload.empty()) return;
    const uint8_t mainNumber = payload[0];
    const auto& route = m_routes[mainNumber];
    if (!route) {
        base::log::warn("lobby: no handler for main {}", mainNumber);
        return;
    }
    const int64_t player = playerOf(client.session());
    if (player == 0 && route->access != Access::BeforeLogin) {
        base::log::warn("lobby: main {} before the login dropped", mainNumber);
        return;
    }
    const Handler* handler = &route->handler;
    if (payload.length() > 1)
        if (auto sub = m_subRoutes.find({mainNumber, payload[1]}); sub != m_subRoutes.end()) {
            // Sub handlers require a login even where the main number itself is open before it.
            if (player == 0) return;
            handler = &sub->second;
        }
    Request request(*this, client, payload, player);
    // A handler's standard exception ends here with a log entry, so one failed message does not
    // unwind into the caller of receive().
    try {
        (*handler)(request);
    } catch (const std::exception& e) {
        base::log::error("lobby: main {} sub {} failed: {}", mainNumber, request.sub(), e.what());
    }
}

}  // namespace server::lobby

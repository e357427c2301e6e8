#pragma once
#include <cstdint>
#include <vector>

#include "base/ByteArray.h"
#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// The services the lobby announces to a client before its player record: every game service, then the extra
/// services of the main family (mail 25252, social 25253, chat 25902). A client that has not heard of a game's
/// service keeps that game's levels closed.
class ServiceList {
public:
    explicit ServiceList(std::vector<int> gameServices) : m_gameServices(std::move(gameServices)) {}

    /// [13, 2, count, count × service number (2)].
    base::ByteArray announcement() const;
    const std::vector<int>& gameServices() const { return m_gameServices; }

private:
    std::vector<int> m_gameServices;
};

/// Ends a client's login: [13, 4, system message (3)], which the client keeps to show on its login scene, then
/// the family's services are taken from it with the logout command, the lobby service last, which sends it back
/// there.
void endLogin(LobbyService& lobby, uint32_t session, int message);

/// Main 13 on the lobby: a player who signs in again elsewhere ends the older login with `kSignedOutMessage`.
void registerServices(LobbyService& lobby);

inline constexpr int kSignedOutMessage = 3;  // "You have been signed out. Please sign in again."

}  // namespace server::lobby

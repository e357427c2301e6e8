#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "server/ServiceRegistry.h"
#include "server/games/GameService.h"
#include "server/lobby/LobbyService.h"

namespace server::games {

/// The wallets of the players who logged in on the lobby service.
class LobbyWallets final : public Wallets {
public:
    explicit LobbyWallets(lobby::LobbyService& lobby) : m_lobby(lobby) {}

    std::optional<int64_t> playerOf(const Client& client) override;
    std::optional<int64_t> balance(int64_t player, bool gems) override;
    std::optional<int64_t> add(int64_t player, int64_t delta, bool gems) override;
    std::string value(int64_t player, const std::string& key) override;
    void setValue(int64_t player, const std::string& key, const std::string& value) override;

private:
    lobby::LobbyService& m_lobby;
};

/// Every game's service, one per game number, on 25000 + its number.
struct Games {
    std::shared_ptr<LobbyWallets> wallets;
    std::vector<std::shared_ptr<GameService>> services;
};

/// Puts each game's service under the registry. `tables` is the folder of the packed data tables (the bet limits);
/// each service draws from its own generator, seeded from `seed`. With `forcedBonus`, every spin of games 003, 004 and
/// 005 deals a bonus of that type (a practice setting that reaches each mini-game); with `forcedFreeGames` every
/// paid spin of game 010 wins free games, and with `forcedBigWins` every spin of games 004 and 005 and every paid spin
/// of game 010 is a big win.
Games registerGames(ServiceRegistry& registry, lobby::LobbyService& lobby, const std::filesystem::path& tables,
                    uint64_t seed, std::optional<int> forcedBonus = std::nullopt, bool forcedFreeGames = false,
                    bool forcedBigWins = false);

}  // namespace server::games

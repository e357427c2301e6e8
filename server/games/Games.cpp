#include "server/games/Games.h"

#include "server/games/Dealer003.h"
#include "server/games/Dealer004.h"
#include "server/games/Dealer005.h"
#include "server/games/Dealer010.h"

namespace server::games {

std::optional<int64_t> LobbyWallets::playerOf(const Client& client) {
    const int64_t player = m_lobby.playerOf(client.session());
    return player ? std::optional<int64_t>(player) : std::nullopt;
}

std::optional<int64_t> LobbyWallets::balance(int64_t player, bool gems) {
    const auto record = m_lobby.players().find(player);
    if (!record) return std::nullopt;
    return gems ? record->diamonds : record->coins;
}

std::optional<int64_t> LobbyWallets::add(int64_t player, int64_t delta, bool gems) {
    if (!gems) return m_lobby.players().addCoins(player, delta);
    std::optional<int64_t> result;
    m_lobby.store().transaction([&] {
        auto record = m_lobby.players().find(player);
        if (!record) return;
        record->diamonds = std::max<int64_t>(0, record->diamonds + delta);
        m_lobby.players().save(*record);
        result = record->diamonds;
    });
    return result;
}

std::string LobbyWallets::value(int64_t player, const std::string& key) {
    return m_lobby.players().value(player, key);
}

void LobbyWallets::setValue(int64_t player, const std::string& key, const std::string& value) {
    m_lobby.players().setValue(player, key, value);
}

Games registerGames(ServiceRegistry& registry, lobby::LobbyService& lobby, const std::filesystem::path& tables,
                    uint64_t seed, std::optional<int> forcedBonus, bool forcedFreeGames, bool forcedBigWins) {
    Games games;
    games.wallets = std::make_shared<LobbyWallets>(lobby);
    const auto add = [&](int game, int service, std::unique_ptr<Dealer> dealer) {
        const BetLimits limits = tableLimits(tables, game);
        auto handler = std::make_shared<GameService>(
            game, std::move(dealer), *games.wallets, [limits](int64_t) { return limits; }, seed + game);
        handler->setGemLimits(gemTableLimits(tables, game));
        registry.add(service, handler);
        games.services.push_back(handler);
    };
    // Game 003's machines: 03, its skins 08 and 30, and its VIP room 31, each on a service of its own.
    for (const int machine : Dealer003::kMachines) {
        auto dealer003 = std::make_unique<Dealer003>(standardBonusDeals());
        dealer003->forceBonus(forcedBonus);
        add(machine, 25'000 + machine, std::move(dealer003));
    }
    // Game 004's machines: 04, and its second dress 44.
    for (const int machine : Dealer004::kMachines) {
        auto dealer004 = std::make_unique<Dealer004>(standardBonusDeals());
        dealer004->forceBonus(forcedBonus);
        dealer004->forceBigWins(forcedBigWins);
        add(machine, 25'000 + machine, std::move(dealer004));
    }
    // Game 005's machines: 05, and its skins 52 and 47, each on a service of its own.
    for (const int machine : Dealer005::kMachines) {
        auto dealer005 = std::make_unique<Dealer005>(standardBonusDeals());
        dealer005->forceBonus(forcedBonus);
        dealer005->forceBigWins(forcedBigWins);
        add(machine, 25'000 + machine, std::move(dealer005));
    }
    // Game 010's machines: Treasure Isle (10) and Moonlit Cove (60).
    for (const int machine : Dealer010::kMachines) {
        auto dealer010 = std::make_unique<Dealer010>();
        dealer010->forceFreeGames(forcedFreeGames);
        dealer010->forceBigWins(forcedBigWins);
        add(machine, 25'000 + machine, std::move(dealer010));
    }
    return games;
}

}  // namespace server::games

/*
 * Builds the game services from a compile-time registry of dealer types and joins them to the
 * lobby's player records. Each dealer class describes itself through static members, which kind()
 * gathers into one DealerKind; registerGames() then walks the kinds and gives every machine its
 * own dealer and GameService. All services share one LobbyWallets, through which they find
 * players, move coins and diamonds and store small values.
 */
#include "server/games/Games.h"

#include <algorithm>
#include <type_traits>

#include <fmt/format.h>

#include "server/games/Dealer003.h"
#include "server/games/Dealer004.h"
#include "server/games/Dealer005.h"
#include "server/games/Dealer006.h"
#include "server/games/Dealer007.h"
#include "server/games/Dealer009.h"
#include "server/games/Dealer010.h"
#include "server/games/Dealer011.h"
#include "server/games/Dealer012.h"
#include "server/games/Dealer013.h"
#include "server/games/Dealer014.h"
#include "server/games/Dealer015.h"
#include "server/games/Dealer016.h"
#include "server/games/Dealer017.h"
#include "server/games/Dealer018.h"
#include "server/games/Dealer023.h"
#include "server/games/Dealer029.h"
#include "server/games/Dealer032.h"
#include "server/games/Dealer033.h"

namespace server::games {

namespace {

// The choice is made at compile time, since a dealer without bonus games has no constructor that
// takes the deals; for such a type they are simply dropped.
template <class D>
std::unique_ptr<Dealer> make(BonusDeals bonuses) {
    if constexpr (std::is_constructible_v<D, BonusDeals>)
        return std::make_unique<D>(std::move(bonuses));
    else
        return std::make_unique<D>();
}

// The spans and the reading pointer refer to the dealer class's static data, so they stay valid
// for the whole run. The function pointer lets registerGames() create a dealer without knowing its
// type.
template <class D>
constexpr DealerKind kind() {
    return {D::kGame, D::kMachines, D::kPractice, D::kBigWin, &D::kReading, &make<D>};
}

// The registry: one line a game.
constexpr std::array kDealerKinds{kind<Dealer003>(), kind<Dealer004>(), kind<Dealer005>(), kind<Dealer006>(),
                                  kind<Dealer007>(), kind<Dealer009>(), kind<Dealer010>(), kind<Dealer011>(),
                                  kind<Dealer012>(), kind<Dealer013>(), kind<Dealer014>(), kind<Dealer015>(),
                                  kind<Dealer016>(), kind<Dealer017>(), kind<Dealer018>(), kind<Dealer023>(),
                                  kind<Dealer029>(), kind<Dealer032>(), kind<Dealer033>()};

}  // namespace

// The lobby answers 0 for a connection nobody has logged in on, which becomes none here.
std::optional<int64_t> LobbyWallets::playerOf(const Client& client) {
    const int64_t player = m_lobby.playerOf(client.session());
    return player ? std::optional<int64_t>(player) : std::nullopt;
}

std::optional<int64_t> LobbyWallets::balance(int64_t player, bool gems) {
    const auto record = m_lobby.players().find(player);
    if (!record) return std::nullopt;
    return gems ? record->diamonds : record->coins;
}

// Diamonds are read, changed and saved inside one transaction, so the new balance rests on the one
// just read. It stops at 0: 30 diamonds with a delta of -50 leave 0. An unknown player leaves the
// result empty.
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

std::span<const DealerKind> dealerKinds() {
    return kDealerKinds;
}

std::string practiceHelp(const PracticeSwitch& practiceSwitch) {
    std::vector<std::string> games;
    for (const DealerKind& kind : dealerKinds())
        if (std::find(kind.practice.begin(), kind.practice.end(), practiceSwitch.setting) != kind.practice.end())
            games.push_back(fmt::format("{:03}", kind.game));
    std::string named = games.size() == 1 ? "game " : "games ";
    // The first name is tested before the last, because a single game is both and must not get "
    // and " in front.
    for (size_t i = 0; i < games.size(); ++i)
        named += (i == 0 ? "" : i + 1 == games.size() ? " and " : ", ") + games[i];
    std::string help = practiceSwitch.help;
    if (const size_t at = help.find("{}"); at != std::string::npos) help.replace(at, 2, named);
    return help;
}

Games registerGames(ServiceRegistry& registry, lobby::LobbyService& lobby, const std::filesystem::path& tables,
                    uint64_t seed, const PracticeSettings& practice) {
    Games games;
    games.wallets = std::make_shared<LobbyWallets>(lobby);
    // Machines of one kind share no dealer state: 33 and 88 get a dealer, a generator and a
    // service each, on 25033 and 25088. With a seed of 1000 their generators start from 1033 and
    // 1088.
    for (const DealerKind& kind : dealerKinds())
        for (const int machine : kind.machines) {
            auto dealer = kind.make(standardBonusDeals());
            dealer->practise(practice);
            // Read once, here, and copied into the function below, so every player of the machine
            // has the same limits until the services are built again.
            const BetLimits limits = tableLimits(tables, machine);
            // The service keeps only a reference to the wallets, while the registry shares
            // ownership of the service. The caller must therefore keep the returned Games, or its
            // wallets, for as long as the services are in use.
            auto handler = std::make_shared<GameService>(
                machine, std::move(dealer), *games.wallets, [limits](int64_t) { return limits; }, seed + machine);
            // Set even when the machine has no VIP room: the zero limits then put diamond bets out
            // of range, where unset ones would fall back to the coin limits.
            handler->setGemLimits(gemTableLimits(tables, machine));
            handler->setBigWin(kind.bigWin);
            registry.add(25'000 + machine, handler);
            games.services.push_back(handler);
        }
    return games;
}

}  // namespace server::games

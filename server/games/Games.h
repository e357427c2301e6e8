#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/BigWinRule.h"
#include "base/ResultReading.h"
#include "server/ServiceRegistry.h"
#include "server/games/Dealer.h"
#include "server/games/GameService.h"
#include "server/games/bonus/BonusDeals.h"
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

/// One game the server deals, as its dealer describes itself (see `Dealer`): its number, its machines (each on
/// service 25000 plus its number), the practice settings it honours, its big-win rule, how its game's rules read
/// what it deals, and how to make one of its dealers with the given bonus deals (a game without bonus games takes
/// none).
struct DealerKind {
    int game = 0;
    std::span<const int> machines;
    std::span<const Practice> practice;
    base::BigWinRule bigWin{};
    const base::ResultReading* reading = nullptr;
    std::unique_ptr<Dealer> (*make)(BonusDeals bonuses) = nullptr;
};

/// Every game the server deals, in game order: a new game is one line of this registry (in Games.cpp).
std::span<const DealerKind> dealerKinds();

/// The server's switch of each practice setting: its name, the greatest value it takes (0 for a plain flag, which
/// sets the value 1) and its help, in which "{}" stands for the games whose dealers honour it. A new setting is its
/// `Practice` value and one line here; the dealers that honour it name it in their `kPractice`.
struct PracticeSwitch {
    Practice setting;
    const char* name;
    int most;
    const char* help;
};
inline constexpr std::array kPracticeSwitches{
    PracticeSwitch{Practice::Bonus, "--deal-bonus", 255,
                   "every spin of {} deals a bonus of this type (0-255; practice)"},
    PracticeSwitch{Practice::FreeGames, "--deal-free-games", 0, "every paid spin of {} wins free games (practice)"},
    PracticeSwitch{Practice::BigWins, "--deal-big-wins", 0, "every paid spin of {} is a big win (practice)"},
    PracticeSwitch{Practice::Respins, "--deal-respins", 0,
                   "every paid spin of {} wins and respins the cells that did not (practice)"},
    PracticeSwitch{Practice::Scatters, "--deal-scatters", 0, "every paid spin of {} pays its scatters (practice)"},
    PracticeSwitch{Practice::BoardPrizes, "--deal-board-prizes", 0,
                   "every paid spin of {} wins a prize of the whole board (practice)"},
    PracticeSwitch{Practice::GambleWins, "--deal-gamble-wins", 0,
                   "every double-up call of {} wins, up to the limit of 100 times the bet (practice)"},
    PracticeSwitch{Practice::Bulls, "--deal-bulls", 0, "every paid spin of {} collects a bull on its meter (practice)"},
    PracticeSwitch{Practice::WheelBonus, "--deal-wheel-bonus", 0,
                   "every paid spin of {} wins the wheel bonus (practice)"},
};
/// A switch's help with the games that honour it ("game 010", "games 003, 004 and 005").
std::string practiceHelp(const PracticeSwitch& practiceSwitch);

/// Puts the service of each machine of each registered game under the registry. `tables` is the folder of the
/// packed data tables (the bet limits); each service draws from its own generator, seeded from `seed`; every dealer
/// takes on the practice settings it honours.
Games registerGames(ServiceRegistry& registry, lobby::LobbyService& lobby, const std::filesystem::path& tables,
                    uint64_t seed, const PracticeSettings& practice = {});

}  // namespace server::games

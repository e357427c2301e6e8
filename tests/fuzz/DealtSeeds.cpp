// fuzz-seeds DIR: writes what the practice server's dealers send (login boards, results at the machines' bets,
// with every bonus type, big wins and free games forced in turn, and a refusal) as the first corpus of each
// game-result target, one file a message under DIR/game_results_NNN/. The same run writes the same files.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "server/games/Dealer003.h"
#include "server/games/Dealer004.h"
#include "server/games/Dealer005.h"
#include "server/games/Dealer010.h"
#include "server/games/bonus/BonusDeals.h"

namespace {

using server::games::Dealer;
using server::games::Practice;

constexpr int kSpinsPerWay = 40;    // spins for each bet and each forced setting
constexpr int kMaxBonusType = 7;    // bonus types 1 to 7
constexpr int kBetRefused = 2'001;  // the server's refusal of a bet outside the limits
constexpr int64_t kStartWallet = 1'000'000;

/// Writes one game's messages as numbered files.
class Corpus {
public:
    explicit Corpus(std::filesystem::path folder) : m_folder(std::move(folder)) {
        std::filesystem::create_directories(m_folder);
    }

    void add(const std::vector<uint8_t>& message) {
        std::ofstream out(m_folder / ("dealt-" + std::to_string(m_count++)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(message.data()), static_cast<std::streamsize>(message.size()));
    }

    /// Spins at each bet as the game service answers them: the wallet after the bet, the win and a bonus.
    void spins(Dealer& dealer, const std::vector<int64_t>& bets, std::mt19937_64& random, bool gems = false) {
        add(dealer.login(random));
        for (const int64_t bet : bets)
            for (int i = 0; i < kSpinsPerWay; ++i) {
                const server::games::Deal deal = dealer.spin(bet, random);
                m_wallet = std::max<int64_t>(0, m_wallet - bet + deal.win + deal.bonus);
                add(base::protocol::writeResult(gems ? base::protocol::kMsgGemSpin : base::protocol::kMsgSpin,
                                                static_cast<uint32_t>(std::min<int64_t>(m_wallet, UINT32_MAX)),
                                                deal.win, deal.board));
            }
        add(base::protocol::writeError(base::protocol::kMsgSpin, kBetRefused));
    }

    int count() const { return m_count; }

private:
    std::filesystem::path m_folder;
    int m_count = 0;
    int64_t m_wallet = kStartWallet;
};

/// The plain dealer, then each bonus type forced, and big wins where the dealer has them.
template <typename D>
void bonusGame(Corpus& corpus, const std::vector<int64_t>& bets, std::mt19937_64& random) {
    D plain(server::games::standardBonusDeals());
    corpus.spins(plain, bets, random);
    for (int type = 1; type <= kMaxBonusType; ++type) {
        D forced(server::games::standardBonusDeals());
        forced.practise({{Practice::Bonus, type}});
        corpus.spins(forced, {bets.front()}, random);
    }
    if (std::ranges::find(D::kPractice, Practice::BigWins) != D::kPractice.end()) {
        D big(server::games::standardBonusDeals());
        big.practise({{Practice::BigWins, 1}});
        corpus.spins(big, {bets.front()}, random);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: fuzz-seeds DIR (writes DIR/game_results_NNN/dealt-N)\n");
        return argc == 2 ? 0 : 1;
    }
    const std::filesystem::path out = argv[1];
    std::mt19937_64 random(1);
    try {
        Corpus c003(out / "game_results_003");
        bonusGame<server::games::Dealer003>(c003, {20, 100, 5'000}, random);
        Corpus c004(out / "game_results_004");
        bonusGame<server::games::Dealer004>(c004, {80, 800, 8'000}, random);
        Corpus c005(out / "game_results_005");
        bonusGame<server::games::Dealer005>(c005, {10, 100, 5'000}, random);

        Corpus c010(out / "game_results_010");
        server::games::Dealer010 plain;
        c010.spins(plain, {100, 1'000, 50'000}, random);
        c010.spins(plain, {100, 1'000}, random, true);
        server::games::Dealer010 free;
        free.practise({{Practice::FreeGames, 1}});
        c010.spins(free, {100}, random);
        server::games::Dealer010 big;
        big.practise({{Practice::BigWins, 1}});
        c010.spins(big, {100}, random);
        std::printf("%d, %d, %d and %d messages of games 003, 004, 005 and 010 in %s\n", c003.count(), c004.count(),
                    c005.count(), c010.count(), out.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fuzz-seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}

// fuzz-seeds DIR: writes what every dealer of the practice server's registry sends (login boards, results at one, ten
// and a hundred steps of its bet, for diamonds too where its game plays for them, with each practice setting it
// honours forced in turn, every bonus type among them, and a refusal) as the first corpus of its game's result
// target, one file a message under DIR/game_results_NNN/. The same run writes the same files.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "server/games/Games.h"

namespace {

using server::games::Dealer;
using server::games::DealerKind;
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

/// The plain dealer at each bet (and for diamonds where the game plays for them), then each practice setting the
/// dealer honours forced on its own at the smallest bet: every bonus type in turn, or the setting's plain switch.
void dealerGame(Corpus& corpus, const DealerKind& kind, std::mt19937_64& random) {
    const auto make = [&] { return kind.make(server::games::standardBonusDeals()); };
    const auto plain = make();
    const int64_t step = plain->betStep();
    const std::vector<int64_t> bets{step, 10 * step, 100 * step};
    corpus.spins(*plain, bets, random);
    if (plain->gemMachine()) corpus.spins(*plain, bets, random, true);
    for (const Practice setting : kind.practice) {
        const int values = setting == Practice::Bonus ? kMaxBonusType : 1;
        for (int value = 1; value <= values; ++value) {
            const auto forced = make();
            forced->practise({{setting, value}});
            corpus.spins(*forced, {bets.front()}, random);
        }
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
        for (const DealerKind& kind : server::games::dealerKinds()) {
            char folder[32];
            std::snprintf(folder, sizeof folder, "game_results_%03d", kind.game);
            Corpus corpus(out / folder);
            dealerGame(corpus, kind, random);
            std::printf("%d messages of game %03d in %s\n", corpus.count(), kind.game, (out / folder).c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fuzz-seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}

#include "server/games/Dealer015.h"

#include <algorithm>

#include "games/015/rules/Messages.h"

namespace server::games {

using namespace GameService015;

namespace {

// Weights of the symbols 0 to 7 on the board and among the drop-ins. Boards so drawn win on most spins, so a share
// of the spins is dealt a first board without a cluster. Over a million spins the cascades return about 95 % of the
// bets, and one spin in about 1,100 ends with four bonus symbols (about 1 % more with the bonus games dealt).
constexpr std::array<int, 8> kWeights{260, 230, 190, 150, 100, 60, 14, 15};
constexpr double kQuietShare = 0.375;
/// Drop-ins drawn at first; a cascade that uses them up is played again with more of them, drawn on.
constexpr int kFillerPool = 4 * TOTAL_SLOT_NUM;
constexpr std::array<int, MIN_ENTER_BONUS_NUM> kCorners{0, SLOT_COLUM - 1, TOTAL_SLOT_NUM - SLOT_COLUM,
                                                        TOTAL_SLOT_NUM - 1};

Board randomBoard(std::mt19937_64& random) {
    Board board{};
    for (auto& cell : board) cell = Dealer015::symbol(random);
    return board;
}

}  // namespace

int32_t Dealer015::symbol(std::mt19937_64& random) {
    static std::discrete_distribution<int> weights(kWeights.begin(), kWeights.end());
    return weights(random);
}

std::vector<uint8_t> Dealer015::login(std::mt19937_64& random) {
    for (;;) {
        const Board board = randomBoard(random);
        if (std::count(board.begin(), board.end(), BONUS_ICON) < MIN_ENTER_BONUS_NUM) return writeLogin(board);
    }
}

Deal Dealer015::spin(int64_t bet, std::mt19937_64& random) {
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    const bool bigWin = forced(Practice::BigWins).has_value();
    const bool quiet = !bigWin && std::bernoulli_distribution(kQuietShare)(random);
    for (;;) {
        Board board = randomBoard(random);
        if (bigWin) board.fill(5);
        if (forcedBonus)
            for (const int cell : kCorners) board[size_t(cell)] = BONUS_ICON;
        std::vector<int32_t> fillers;
        CGameService015Data data;
        CGameService015Checker::Result result;
        do {
            for (int i = 0; i < kFillerPool; ++i) fillers.push_back(symbol(random));
            data.setSushiData(std::vector<int32_t>(board.begin(), board.end()));
            data.setSushiFiller(fillers);
            result = CGameService015Checker().checkSlotData(data);
        } while (result.cutShort && result.eliminations < MAX_ELIMINATIONS);
        // A cascade that reaches the removal limit is dealt again, and so is a bonus there is none to deal.
        if (result.cutShort || (quiet && result.spin.m_fListWinOdds.front() > 0)) continue;
        const bool bonus = result.spin.entersBonus();
        if (bonus && m_bonuses.empty() && !forcedBonus) continue;
        fillers.resize(fillers.size() - data.filler().size());
        CGameService015RewardData reward = result.reward;
        reward.m_iBet = int32_t(bet);
        Deal deal{writeResultBody(board, fillers), uint32_t(reward.getTotalWinMoney(false)), 0, {}};
        if (bonus) m_bonuses.addToSpin(deal, forcedBonus, bet, random);
        return deal;
    }
}

}  // namespace server::games

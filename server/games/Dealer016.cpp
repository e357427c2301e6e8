#include "server/games/Dealer016.h"

#include "base/protocol/GameMessages.h"

namespace server::games {

using namespace GameService016;

namespace {

// Weights of the bonus doll and the colours 1 to 5. A fresh doll is often drawn again (a few times at most) when it
// would stand in a run at once, so that plates seldom cascade for long; on one spin in seven (a hot plate) that is
// seldom done. Over 40,000 spins the plates return about 91 % of the bets and one spin in about 200 closes a bonus
// doll (about 4 % more with the bonus games dealt).
constexpr std::array<double, 6> kWeights{1, 100, 100, 100, 100, 100};
constexpr double kForcedBonusWeight = 60;
constexpr double kFreeShare = 0.45;
constexpr double kHotFreeShare = 0.85;
constexpr double kHotShare = 0.15;
constexpr int kRedraws = 8;
/// Any bet lays the same plates; the evaluation here only asks which cells run.
constexpr int32_t kProbeBet = LINE_BET;

void fill(Board& board, const std::vector<int32_t>& cells, std::discrete_distribution<int>& colours, bool hot,
          std::mt19937_64& random) {
    for (const int cell : cells) board[size_t(cell)] = colours(random);
    std::bernoulli_distribution free(hot ? kHotFreeShare : kFreeShare);
    for (const int cell : cells) {
        if (free(random)) continue;
        for (int t = 0; t < kRedraws && judgeLine(board, kProbeBet).winning[size_t(cell)]; ++t)
            board[size_t(cell)] = colours(random);
    }
}

}  // namespace

std::vector<Board> Dealer016::plates(std::mt19937_64& random, bool bigWin, double bonusWeight) {
    std::array<double, 6> weights = kWeights;
    weights[BONUS_COLOR] = bonusWeight;
    std::discrete_distribution<int> colours(weights.begin(), weights.end());
    std::vector<int32_t> all(MAX_UNIT);
    for (int cell = 0; cell < MAX_UNIT; ++cell) all[size_t(cell)] = cell;
    const bool hot = std::bernoulli_distribution(kHotShare)(random);
    std::vector<Board> boards(1);
    if (bigWin)
        boards[0].fill(MAX_PERUNIT_COLOR);
    else
        fill(boards[0], all, colours, hot, random);
    Dolls dolls;
    for (;;) {
        const Judgement judgement = judgeLine(boards.back(), kProbeBet);
        if (judgement.splashCount() == 0) return boards;
        const Step step = cascadeStep(dolls, judgement, boards.back());
        Board next = boards.back();
        fill(next, step.replaced, colours, hot, random);
        boards.push_back(next);
    }
}

std::vector<uint8_t> Dealer016::login(std::mt19937_64&) {
    return {base::protocol::kMsgLogin};
}

Deal Dealer016::spin(int64_t bet, std::mt19937_64& random) {
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    const bool bigWin = forced(Practice::BigWins).has_value();
    for (;;) {
        const auto boards = plates(random, bigWin, forcedBonus ? kForcedBonusWeight : kWeights[BONUS_COLOR]);
        const SpinPlay play = playSpin(boards, int32_t(bet));
        if (forcedBonus && play.bonusGames == 0) continue;
        if (!forcedBonus && play.bonusGames > 0 && m_bonuses.empty()) continue;
        Deal deal{encodeBoards(boards), uint32_t(play.win), 0, {}};
        for (int game = 0; game < play.bonusGames; ++game) m_bonuses.addToSpin(deal, forcedBonus, bet, random);
        return deal;
    }
}

}  // namespace server::games

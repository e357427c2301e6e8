#include "server/games/Dealer029.h"

#include <algorithm>

#include "games/029/rules/CGameService029Checker.h"

namespace server::games {

using namespace GameService029;

namespace {

// Weights of the values 0 to 14 on the edge reels (no wilds) and on the middle reels. Over a million spins the
// lines return about 93 % of the bets, one spin in about 300 holds three bonus symbols (whose games add about 3 %)
// and one in about 410 is a big win.
constexpr std::array<int, COUNT> kEdgeWeights{10, 9, 13, 15, 11, 18, 15, 18, 18, 3, 0, 0, 0, 0, 0};
constexpr std::array<int, COUNT> kMiddleWeights{10, 9, 13, 15, 11, 18, 15, 18, 18, 3, 12, 6, 3, 2, 2};

int draw(int reel, std::mt19937_64& random) {
    static std::discrete_distribution<int> edge(kEdgeWeights.begin(), kEdgeWeights.end());
    static std::discrete_distribution<int> middle(kMiddleWeights.begin(), kMiddleWeights.end());
    return reel == 0 || reel == kColumns - 1 ? edge(random) : middle(random);
}

int bonusCount(const std::vector<int32_t>& board) {
    return int(std::count(board.begin(), board.end(), BONUS));
}

}  // namespace

std::vector<int32_t> Dealer029::board(std::mt19937_64& random) {
    std::vector<int32_t> cells(kCells);
    for (int cell = 0; cell < kCells; ++cell) cells[size_t(cell)] = draw(cell % kColumns, random);
    return cells;
}

std::vector<uint8_t> Dealer029::login(std::mt19937_64& random) {
    for (;;) {
        const auto cells = board(random);
        if (bonusCount(cells) < MIN_BONUS_REQUIRE) return writeLogin(cells);
    }
}

std::optional<int64_t> Dealer029::spinBet(std::span<const uint8_t> request) {
    m_placed.reset();
    const auto bets = readRequest(request);
    if (!bets || bets->left % UNIT_BET != 0 || bets->right % UNIT_BET != 0) return 0;
    m_placed = bets;
    return int64_t(bets->left) + bets->right;
}

Deal Dealer029::spin(int64_t bet, std::mt19937_64& random) {
    const Bets bets = m_placed && int64_t(m_placed->left) + m_placed->right == bet ? *m_placed : halvesOf(bet);
    m_placed.reset();
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    const bool bigWin = forced(Practice::BigWins).has_value();
    for (;;) {
        auto cells = board(random);
        if (bigWin) {
            // The middle row: five alike through wilds x3, x3 and x2, read from the richer side.
            const int symbol = bets.left >= bets.right ? HUNTER : LION;
            const std::array<int, kColumns> row{symbol, WILDx3, WILDx3, WILDx2, symbol};
            for (int reel = 0; reel < kColumns; ++reel) cells[size_t(cellIndex(reel, 1))] = row[size_t(reel)];
        }
        if (forcedBonus) {
            std::replace(cells.begin(), cells.end(), int32_t(BONUS), int32_t(AXE));
            for (const int reel : {0, 2, 4}) cells[size_t(cellIndex(reel, 0))] = BONUS;
        }
        const bool bonus = bonusCount(cells) >= MIN_BONUS_REQUIRE;
        if (bonus && m_bonuses.empty() && !forcedBonus) continue;
        const auto [spinData, reward] = CGameService029Checker::evaluate(cells, bets.left, bets.right);
        Deal deal{writeResultBody(cells), uint32_t(reward.m_iTotalReward), 0, {}};
        if (bonus) m_bonuses.addToSpin(deal, forcedBonus, bet, random);
        return deal;
    }
}

}  // namespace server::games

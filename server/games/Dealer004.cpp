#include "server/games/Dealer004.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "games/004/rules/CGameService004Checker.h"
#include "games/004/rules/Messages.h"

namespace server::games {

using namespace GameService004;

namespace {

// One strip per column, as symbol letters: C cherry, O orange, G grape, W watermelon, L bell, 1 2 3 the bars,
// R and B the sevens, X the bonus. A column shows three places in a row, so the column lines read the strip: no
// strip holds two equal symbols or three of one group in a row. The left column leans to fruit, the middle one to
// bars and the right one to bells, so rows and diagonals rarely match. Over a million spins the boards return
// about 93 % of the bets and one spin in 470 shows a bonus line (about 2 % more with every bonus game dealt).
constexpr std::array<std::string_view, kColumns> kStrips = {
    "BCXOG1GCRCLWLWG3WGLWOLWO2LGOXO",
    "1X1R23C3X23L3LG12O3W21L12B",
    "LG2LXL1LGLWLOLOCLBLWL3RX",
};

int symbolOf(char c) {
    switch (c) {
        case 'C':
            return static_cast<int>(ESlotIcon::CHERRY);
        case 'O':
            return static_cast<int>(ESlotIcon::ORANGE);
        case 'G':
            return static_cast<int>(ESlotIcon::GRAPE);
        case 'W':
            return static_cast<int>(ESlotIcon::WATERMELON);
        case 'L':
            return static_cast<int>(ESlotIcon::BELL);
        case '1':
            return static_cast<int>(ESlotIcon::BAR_1);
        case '2':
            return static_cast<int>(ESlotIcon::BAR_2);
        case '3':
            return static_cast<int>(ESlotIcon::BAR_3);
        case 'R':
            return static_cast<int>(ESlotIcon::RED_7);
        case 'B':
            return static_cast<int>(ESlotIcon::BLUE_7);
        default:
            return static_cast<int>(ESlotIcon::BONUS);
    }
}

constexpr int kBonusRow = 1;

}  // namespace

Board Dealer004::board(std::mt19937_64& random) {
    for (;;) {
        Board b{};
        for (int c = 0; c < kColumns; ++c) {
            const std::string_view strip = kStrips[c];
            const auto stop = std::uniform_int_distribution<size_t>(0, strip.size() - 1)(random);
            for (int r = 0; r < kRows; ++r) b[cellIndex(c, r)] = symbolOf(strip[(stop + r) % strip.size()]);
        }
        // Nine bonus symbols would pay nothing and start nothing.
        if (std::any_of(b.begin(), b.end(), [](int s) { return s != kBonus; })) return b;
    }
}

bool Dealer004::hasBonusLine(const Board& board) {
    const LineCodes codes = lineCodesOf(board);
    return std::find(codes.begin(), codes.end(), CGameService004Checker::BONUS_LINE) != codes.end();
}

std::vector<uint8_t> Dealer004::login(std::mt19937_64& random) {
    Board b = board(random);
    while (hasBonusLine(b)) b = board(random);
    return writeLogin(b);
}

Deal Dealer004::spin(int64_t bet, std::mt19937_64& random) {
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    Board b = board(random);
    if (forced(Practice::BigWins)) b.fill(std::uniform_int_distribution<int>(kCherry, kBlue7)(random));
    if (forcedBonus) {
        for (int c = 0; c < kColumns; ++c) b[cellIndex(c, kBonusRow)] = kBonus;
    } else {
        // A bonus line without a bonus to deal would leave the player waiting for it.
        while (m_bonuses.empty() && hasBonusLine(b)) b = board(random);
    }
    const LineCodes codes = lineCodesOf(b);
    const auto body = writeResultBody(b, codes);
    Deal deal{body, CGameService004Checker::evaluate(b, codes, bet).m_iPlayerWin, 0, {}};
    if (hasBonusLine(b)) m_bonuses.addToSpin(deal, forcedBonus, bet, random);
    return deal;
}

}  // namespace server::games

#include "server/games/Dealer003.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "games/003/rules/Messages.h"
#include "games/003/rules/RoundData.h"

namespace server::games {

using namespace GameService003;

namespace {

// One strip per reel, as symbol digits: 0-9 pay, B the bonus, W the wild. High symbols are rare, the outer reels hold
// fewer wilds. Over a million spins the machine returns about 96 % of the bets, one spin in 1,800 is a big win.
constexpr std::array<std::string_view, kColumns> kStrips = {
    "9876B5987649087958B3976285941987W6B5",   "89576958B4879W3958769B2W8957461498703",
    "978645983769418W598362B9W7859314687095", "97086598734968W53298B692878596W1497065",
    "98765B98749856987B529687749851983607",
};
// This many spins in 1,000 land a whole wild reel somewhere. Each one more in 1,000 adds about 0.2 % to the return.
constexpr int kWildReelsPerThousand = 191;

int symbolOf(char c) {
    return c == 'B' ? kBonusSymbol : c == 'W' ? kWildSymbol : c - '0';
}

}  // namespace

Board Dealer003::board(std::mt19937_64& random, bool allowBonus) {
    Board b{};
    for (int c = 0; c < kColumns; ++c) {
        const std::string_view strip = kStrips[c];
        const auto stop = std::uniform_int_distribution<size_t>(0, strip.size() - 1)(random);
        for (int r = 0; r < kRows; ++r) b[cellIndex(c, r)] = symbolOf(strip[(stop + r) % strip.size()]);
    }
    if (std::uniform_int_distribution<int>(0, 999)(random) < kWildReelsPerThousand) {
        const int c = std::uniform_int_distribution<int>(1, kColumns - 1)(random);
        for (int r = 0; r < kRows; ++r) b[cellIndex(c, r)] = kWildSymbol;
    }
    if (allowBonus) return b;
    // Every bonus symbol past the allowed count becomes the lowest paying symbol.
    int bonuses = 0;
    for (const int cell : bonusCells(b))
        if (++bonuses > kBonusTrigger) b[cell] = 9;
    return b;
}

std::vector<uint8_t> Dealer003::login(std::mt19937_64& random) {
    return writeLogin(board(random));
}

Deal Dealer003::spin(int64_t bet, std::mt19937_64& random) {
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    const bool mayBonus = !m_bonuses.empty() && std::uniform_int_distribution<int>(1, kBonusKeepOdds)(random) == 1;
    Board b = board(random, mayBonus || forcedBonus);
    if (forcedBonus) {
        // Three bonus symbols on the first three reels' middle row, the rest of the board as dealt.
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r)
                if (b[cellIndex(c, r)] == kBonusSymbol) b[cellIndex(c, r)] = 9;
        for (int c = 0; c <= kBonusTrigger; ++c) b[cellIndex(c, 1)] = kBonusSymbol;
    }
    if (forced(Practice::BigWins)) {
        // Reels turn wild from the second on, around the bonus symbols of a forced bonus, until the board wins
        // the big win; then the first reel's symbols run over every reel.
        for (int c = 1; c < kColumns && !kBigWin.reached(RoundData(b, bet).totalWin(), bet); ++c)
            for (int r = 0; r < kRows; ++r)
                if (b[cellIndex(c, r)] != kBonusSymbol) b[cellIndex(c, r)] = kWildSymbol;
        if (!kBigWin.reached(RoundData(b, bet).totalWin(), bet)) b[cellIndex(0, 0)] = 0;
    }
    const RoundData round(b, bet);
    const auto bytes = encodeBoard(b);
    const int64_t win = std::clamp<int64_t>(round.totalWin(), 0, UINT32_MAX);
    Deal deal{{bytes.begin(), bytes.end()}, static_cast<uint32_t>(win), 0, {}};
    if (static_cast<int>(bonusCells(b).size()) > kBonusTrigger) m_bonuses.addToSpin(deal, forcedBonus, bet, random);
    return deal;
}

}  // namespace server::games

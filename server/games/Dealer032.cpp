#include "server/games/Dealer032.h"

#include <algorithm>
#include <string_view>

#include "games/032/rules/Messages.h"

namespace server::games {

using namespace GameService032;

namespace {

// One strip per reel as symbol digits, 0 the wild, 1 the highest paying symbol to 8 the lowest. With a board prize in
// 250 spins and half the boards that show three wilds at a line's end keeping them, the machine returns about 95.6 %
// over a million spins (a bonus once in 430 spins, a big win once in 570).
constexpr std::array<std::string_view, kReels> kStrips = {
    "876548736875082468378563487168527304", "785683746852713864087562837468583705",
    "867538674856083276854728638574076806", "768538674852183764856086738542768305",
    "857683468572386745867835086472386804",
};
// Boards that keep the middle reel's wilds (and may deal a bonus game): one in this many.
constexpr int kBonusKeepOdds = 2;

int randomIn(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

/// A board of one group whole, its three symbols all present.
Board groupBoard(std::mt19937_64& random) {
    const int first = randomIn(random, 0, 1) ? 3 : 6;
    Board b{};
    for (int& cell : b) cell = first + randomIn(random, 0, 2);
    for (int s = 0; s < 3; ++s) b[size_t(randomIn(random, 0, 4) * kRows + s)] = first + s;  // each on some reel
    return b;
}

}  // namespace

Board Dealer032::board(std::mt19937_64& random, bool allowBonus) {
    Board b{};
    for (int reel = 0; reel < kReels; ++reel) {
        const std::string_view strip = kStrips[size_t(reel)];
        const auto stop = std::uniform_int_distribution<size_t>(0, strip.size() - 1)(random);
        for (int row = 0; row < kRows; ++row)
            b[size_t(cellIndex(reel, row))] = strip[(stop + row) % strip.size()] - '0';
    }
    // Three wilds at either end of a line always take the middle reel: without a bonus it holds none.
    if (!allowBonus)
        for (int row = 0; row < kRows; ++row)
            if (int& cell = b[size_t(cellIndex(2, row))]; cell == kWild) cell = 8;
    return b;
}

std::vector<uint8_t> Dealer032::login(std::mt19937_64& random) {
    return writeLogin(board(random, false));
}

Deal Dealer032::spin(int64_t bet, std::mt19937_64& random) {
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    const bool mayBonus = !m_bonuses.empty() && randomIn(random, 1, kBonusKeepOdds) == 1;
    Board b = board(random, mayBonus && !forcedBonus);
    if (forced(Practice::BoardPrizes) || randomIn(random, 1, kBoardPrizeOdds) == 1) b = groupBoard(random);
    if (forced(Practice::BigWins)) {
        // Five of a high symbol on the middle line: at least 400 line bets (44 bets).
        const int symbol = randomIn(random, 1, 3);
        for (int reel = 0; reel < kReels; ++reel) b[size_t(cellIndex(reel, 1))] = symbol;
    }
    if (forcedBonus) {
        for (int reel = 0; reel < kReels; ++reel)
            for (int row = 0; row < kRows; ++row)
                if (b[size_t(cellIndex(reel, row))] == kWild) b[size_t(cellIndex(reel, row))] = 8;
        for (int reel = 0; reel < 3; ++reel) b[size_t(cellIndex(reel, 1))] = kWild;
    }
    const auto wins = LineCheck::evaluate(int32_t(bet), b);
    Deal deal{encodeBoard(b), wins ? uint32_t(std::max(wins->AllWinScore, 0)) : 0u, 0, {}};
    if (wins && wins->m_WinData.m_bBonus) m_bonuses.addToSpin(deal, forcedBonus, bet, random);
    return deal;
}

void Dealer032::dealt(uint32_t session, int64_t bet, const Deal& deal) {
    const int64_t base = int64_t(deal.win) + deal.bonus;
    if (base > 0 && base < kGambleLimitBets * bet)
        m_gambles[session] = Gamble{base, bet, 0, false};
    else
        m_gambles.erase(session);
}

std::optional<OwnReply> Dealer032::own(uint32_t session, std::span<const uint8_t> message, std::mt19937_64& random) {
    const auto it = m_gambles.find(session);
    if (message.empty() || it == m_gambles.end()) return std::nullopt;  // no gamble open: a surplus [22] too
    Gamble& gamble = it->second;
    const uint8_t number = message[0];
    if (number == kMsgRateBig || number == kMsgRateSmall) {
        // A round only while the amount is at stake and below the screen's limit.
        if (gamble.lost || gamble.amount() >= kGambleLimitBets * gamble.bet) return std::nullopt;
        const bool won = forced(Practice::GambleWins) || randomIn(random, 0, 1) == 1;
        if (won)
            ++gamble.rounds;
        else
            gamble.lost = true;
        return OwnReply{{number, uint8_t(won ? 1 : 0)}, 0, false};
    }
    if (number == kMsgRateEnd) {
        const int64_t delta = gamble.amount() - gamble.base;
        m_gambles.erase(it);
        return OwnReply{{kMsgRateEnd}, delta, true};
    }
    return std::nullopt;
}

}  // namespace server::games

#include "server/games/Dealer005.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "games/005/rules/LinesData.h"
#include "games/005/rules/Messages.h"

namespace server::games {

using namespace GameService005;

namespace {

// One strip per reel: 1-8 pay (1 the most), S the scatter, B the bonus symbol, W the wild (inner reels only). The
// odd symbols are common on reels 0, 2 and 4 and the even ones on reels 1 and 3, which keeps the 720 ways from paying
// too often. The machine returns about 89 % from its ways and scatters and 6 % from a bonus game about every 140
// spins; one spin in about 1,300 is a big win.
constexpr std::array<std::string_view, kReels> kStrips = {
    "S4578685B1S6B6763B7874743685B852B6328747858", "8B2S421B1B42541642152323173135362W4516S731",
    "8S256B8S854B73847W38754345876827816B676576",  "2S362512425216174323213B614318W535SB741B41",
    "6B583B5768SB7164682B875434567S58B4287376878",
};

constexpr int kBestSymbol = 1;

int symbolOf(char c) {
    switch (c) {
        case 'W':
            return kWild;
        case 'S':
            return kScatter;
        case 'B':
            return kBonus;
        default:
            return c - '0';
    }
}

/// The lowest paying symbol in place of every bonus symbol of the last reel, which breaks the pattern.
void breakPattern(Board& board) {
    for (int row = 0; row < kRows[kReels - 1]; ++row)
        if (int& cell = board[size_t(cellIndex(kReels - 1, row))]; cell == kBonus) cell = 8;
}

}  // namespace

Board Dealer005::board(std::mt19937_64& random) {
    Board b{};
    for (int reel = 0; reel < kReels; ++reel) {
        const std::string_view strip = kStrips[size_t(reel)];
        const auto stop = std::uniform_int_distribution<size_t>(0, strip.size() - 1)(random);
        for (int row = 0; row < kRows[size_t(reel)]; ++row)
            b[size_t(cellIndex(reel, row))] = symbolOf(strip[(stop + size_t(row)) % strip.size()]);
    }
    return b;
}

std::vector<uint8_t> Dealer005::login(std::mt19937_64& random) {
    Board b = board(random);
    breakPattern(b);
    return writeLogin(b);
}

Deal Dealer005::spin(int64_t bet, std::mt19937_64& random) {
    const std::optional<int> forcedBonus = forced(Practice::Bonus);
    Board b = board(random);
    if (forced(Practice::BigWins)) {
        const int doubled = std::uniform_int_distribution<int>(1, kReels)(random);
        for (int reel = 0; reel < kReels; ++reel) {
            b[size_t(cellIndex(reel, 0))] = kBestSymbol;
            if (reel < doubled) b[size_t(cellIndex(reel, 1))] = kBestSymbol;
        }
    }
    if (forcedBonus) {
        // A bonus symbol on the top row of every reel, the rest as dealt.
        for (int reel = 0; reel < kReels; ++reel) b[size_t(cellIndex(reel, 0))] = kBonus;
    } else if (m_bonuses.empty()) {
        breakPattern(b);
    }
    std::vector<LinesData> records;
    const int count = calculateScore(b, bet, records);
    const auto bytes = encodeBoard(b);
    const int64_t win = std::clamp<int64_t>(totalWin(records, count), 0, UINT32_MAX);
    Deal deal{{bytes.begin(), bytes.end()}, static_cast<uint32_t>(win), 0, {}};
    if (hasBonusPattern(b)) m_bonuses.addToSpin(deal, forcedBonus, bet, random);
    return deal;
}

}  // namespace server::games

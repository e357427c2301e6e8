/*
 * Checks spin results and logins against the rules and reduces an accepted result to its win and
 * features. readSpin decodes first, then tests the boards, and only then has LineCheck score them;
 * wholeLogin tests the length before the contents. Both are reached through kReading.
 */
#include "games/033/rules/Reading.h"

#include <algorithm>
#include <optional>
#include <span>

#include "base/protocol/GameMessages.h"
#include "games/033/rules/Messages.h"
#include "games/033/rules/Rules.h"

namespace GameService033 {

namespace {

/// Board 0's rate is the multiplying wild of its respin (5, 7 or 10), and 1 without one.
bool rateHolds(const ResultData& result) {
    if (result.m_iListAryIconData.empty() || result.m_iListRate.empty()) return false;
    const int rate = result.m_iListRate.front();
    // The bet of 1 is arbitrary, as the respin flag depends on the cells alone.
    if (!LineCheck::checkBoard(result.m_iListAryIconData.front(), 1).m_bRespin) return rate == 1;
    return std::find(kRespinRates.begin(), kRespinRates.end(), rate) != kRespinRates.end();
}

bool keepsItsPromises(const ResultData& result) {
    if (result.m_byCount > kMeterCells || !rateHolds(result)) return false;
    for (size_t i = 0; i < result.m_iListAryIconData.size(); ++i) {
        const Board& b = result.m_iListAryIconData[i];
        // Codes above kHighestCode pass this test; checkBoard takes them as no symbol and gives
        // such a board no win, bull or respin.
        for (const int cell : b)
            if (cell >= kIconTypes && cell <= kHighestCode) return false;
        if (b[0] == kBull || b[2] == kBull) return false;
        if (i > 0 && b[1] != kBull) return false;
    }
    return true;
}

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    ResultData read;
    if (!readBoards(result, base::protocol::kBoardOffset, read) || !keepsItsPromises(read)) return std::nullopt;
    const auto wins = LineCheck::evaluate(int32_t(bet), read);
    base::SpinReading reading;
    // evaluate returns null for a lone board that pays nothing, which reads as a win of 0.
    reading.win = wins ? wins->AllWinScore : 0;
    reading.freeGames = int(read.m_iListAryIconData.size()) - 1;
    const SingleWinData first = LineCheck::checkBoard(read.m_iListAryIconData[0], int32_t(bet));
    reading.ownFeature = first.m_bBull;
    // The respin plays when board 0 is listed: always beside free spins, alone only when it pays.
    reading.respins = first.m_bRespin && (reading.freeGames > 0 || first.m_bWin);
    return reading;
}

bool restsOnPictures(int cell) {
    if (cell >= 1 && cell <= kBull) return true;
    // The high and low nibbles are the two pictures: 35 is 0x23, picture 2 above and 3 below.
    return cell > kHighestCode && (cell >> 4) <= kBull - 1 && (cell & 0x0F) <= kBull - 1;
}

bool wholeLogin(std::span<const uint8_t> login) {
    // Tested first because decodeLogin fills missing bytes with 0 instead of failing; a whole
    // login has 6 bytes.
    if (login.size() != size_t(1 + kLoginBytes)) return false;
    const Login read = decodeLogin(login);
    if (read.count >= kMeterCells) return false;
    for (const int cell : read.cells)
        if (!restsOnPictures(cell)) return false;
    return true;
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin, "a collected bull"};

}  // namespace GameService033

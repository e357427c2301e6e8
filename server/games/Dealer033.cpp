/*
 * Deals a three-cell board by weighted draws, one per reel, and keeps a meter of bulls on the
 * centre cell from spin to spin. A full meter appends free boards to the same result, and one
 * evaluation then prices all the boards with their rates. The meter is read before the boards are
 * completed and stored after, in the player's values where there are any, else in a member.
 */
#include "server/games/Dealer033.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>

namespace server::games {

using namespace GameService033;

namespace {

// The weights of the centre values 0 (the line between two symbols) to 7 (the bull), reel by reel.
constexpr std::array<std::array<int, kIconTypes>, kCells> kWeights{{
    {48, 8, 16, 24, 36, 44, 52, 0},
    {48, 8, 16, 24, 36, 44, 52, 23},
    {48, 12, 16, 24, 36, 44, 52, 0},
}};
// The multiplying wild of a respin: 5, 7 or 10 times.
constexpr std::array<int, 3> kRateWeights{6, 3, 1};

int randomIn(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Walks the weights, taking each from a roll below their total, until it turns negative. With {6,
// 3, 1} a roll of 7 leaves 1, then -2, giving index 1. A weight of 0 is never picked, but the
// total must be at least 1.
template <size_t N>
int pick(const std::array<int, N>& weights, std::mt19937_64& random) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    int at = randomIn(random, 0, total - 1);
    for (size_t i = 0; i < N; ++i) {
        at -= weights[i];
        if (at < 0) return int(i);
    }
    return int(N) - 1;
}

}  // namespace

int Dealer033::cell(int reel, std::mt19937_64& random) {
    return pick(kWeights[size_t(reel)], random);
}

// Text that isn't a number leaves the count at 0. The clamp keeps a stored count below full, so
// only a bull in a spin can complete the meter.
int Dealer033::meter() {
    if (PlayerValues* values = player()) {
        const std::string kept = values->value(kMeterKey);
        int count = 0;
        std::from_chars(kept.data(), kept.data() + kept.size(), count);
        return std::clamp(count, 0, kMeterCells - 1);
    }
    return m_meter;
}

void Dealer033::setMeter(int count) {
    if (PlayerValues* values = player())
        values->setValue(kMeterKey, std::to_string(count));
    else
        m_meter = count;
}

std::vector<uint8_t> Dealer033::login(std::mt19937_64& random) {
    Login login;
    login.count = meter();
    for (int& c : login.cells) {
        if (randomIn(random, 0, 2) > 0) {
            c = randomIn(random, 1, 6);
            continue;
        }
        // The line between two pictures of symbols 1 to 6: the one above is never picture 0, so that the value
        // stays above 15.
        const int above = randomIn(random, 1, 5);
        int below = randomIn(random, 0, 4);
        // Skips the value of `above` so the two pictures differ: with `above` 3, draws 0 to 4
        // become 0, 1, 2, 4, 5.
        if (below >= above) ++below;
        c = betweenPictures(above, below);
    }
    return writeLogin(login);
}

Deal Dealer033::spin(int64_t bet, std::mt19937_64& random) {
    Board board{};
    for (int reel = 0; reel < kCells; ++reel) board[size_t(reel)] = cell(reel, random);
    if (forced(Practice::Respins)) board = {randomIn(random, 1, 6), kBull, kWild};
    if (forced(Practice::Bulls) || forced(Practice::FreeGames)) board[1] = kBull;
    const bool respin = board[1] == kBull && board[2] == kWild;
    std::vector<Board> boards{board};
    std::vector<int> rates{respin ? kRespinRates[size_t(pick(kRateWeights, random))] : 1};

    int count = meter();
    if (board[1] == kBull) count = forced(Practice::FreeGames) ? kMeterCells : std::min(count + 1, kMeterCells);
    if (count == kMeterCells) {
        const int spins = randomIn(random, kFreeSpinsLeast, kFreeSpinsMost);
        for (int i = 0; i < spins; ++i) {
            // Boards and rates grow together, one rate per board; the bulls laid here don't add to
            // the meter.
            boards.push_back({cell(0, random), kBull, cell(2, random)});
            rates.push_back(1);
        }
    }
    // The meter sent full starts its free game; the next spin fills it from 0.
    setMeter(count == kMeterCells ? 0 : count);

    ResultData result;
    result.m_iListAryIconData = boards;
    result.m_iListRate = rates;
    const auto wins = LineCheck::evaluate(int32_t(bet), result);
    return Deal{writeBoards(count, boards, rates), wins ? uint32_t(std::max(wins->AllWinScore, 0)) : 0u, 0, {}};
}

}  // namespace server::games

// Game 013's messages as its machine reads them: the login with or without a ticket in progress, the ticket start
// [121, ...] and the final result [22, ...], and the dealt ticket read back at each bet.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/013/rules/Messages.h"
#include "games/013/rules/Reading.h"

namespace {

using namespace GameService013;

constexpr std::array<int64_t, 3> kBets{kBetUnit, kMaxBet, fuzz::kLargestBet};

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_013) {
    if (const auto login = readLogin(data); login && login->resume) {
        fuzz::require(login->resume->spots.size() < size_t(iNumOfWiningCodes) + 1, "at most nine scratched spots");
        for (const uint8_t spot : login->resume->spots) fuzz::require(spot < iAllNumScratches, "a spot of the card");
    }
    if (const auto start = readTicketStart(data)) fuzz::require(start->card.size() == 9, "nine card codes");
    (void)readFinal(data);
    (void)readScratch(data);
    if (const auto purchase = readPurchase(data)) {
        fuzz::require(distinctCodes(purchase->winning), "a purchase's codes are distinct codes");
        fuzz::require(purchase->bet <= kMaxBet, "a purchase's bet fits its byte");
    }
    for (const int64_t bet : kBets) {
        const auto reading = kReading.spin(data, bet);
        if (!reading) continue;
        fuzz::require(reading->win >= 0, "a ticket's win is never negative");
        fuzz::require(reading->win <= bet * kLinePrize.back() / 10 * kSpecialFactor, "no ticket pays above the top");
    }
}

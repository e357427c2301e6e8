// Game 013's messages as its machine reads them: the login with or without a ticket in progress, the ticket start
// [121, ...] and the final result [22, ...], and the dealt ticket read back at each bet. Most bytes make no whole
// ticket (its codes must be distinct codes and its line mask the one its card makes), so the input is also read as
// a ticket made whole: every input then reaches the ticket's lines, its prize and the card the machine lays out.
#include <array>
#include <random>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/013/rules/Messages.h"
#include "games/013/rules/Reading.h"

namespace {

using namespace GameService013;

constexpr std::array<int64_t, 3> kBets{kBetUnit, kMaxBet, fuzz::kLargestBet};

/// Nine distinct codes from the bytes at `at`: a byte stands for the code it holds, brought into 1..25, or for the
/// next code not yet taken. Codes that are already whole are kept as they are, so a dealt ticket stays itself.
Codes codesFrom(std::span<const uint8_t> bytes, size_t at) {
    Codes codes{};
    uint32_t taken = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        const uint8_t byte = at + i < bytes.size() ? bytes[at + i] : 0;
        int code = (byte + iAllNumScratches - 1) % iAllNumScratches + 1;
        while ((taken >> code) & 1) code = code % iAllNumScratches + 1;
        taken |= 1u << code;
        codes[i] = uint8_t(code);
    }
    return codes;
}

/// The dealt ticket the bytes after the head make: its codes made distinct, its line mask the one its card makes.
Dealt wholeTicket(std::span<const uint8_t> data) {
    const auto dealt = data.size() > size_t(base::protocol::kBoardOffset) ? data.subspan(base::protocol::kBoardOffset)
                                                                          : std::span<const uint8_t>{};
    Dealt ticket{codesFrom(dealt, 0), 0, 0, codesFrom(dealt, iNumOfWiningCodes + 2)};
    const uint8_t special = dealt.size() > size_t(iNumOfWiningCodes + 1) ? dealt[iNumOfWiningCodes + 1] : 0;
    ticket.special = uint8_t((special + iAllNumScratches - 1) % iAllNumScratches + 1);
    ticket.lineState = lineMask(markedCells(ticket.winning, ticket.card));
    return ticket;
}

/// The whole ticket as the machine meets it: dealt and read back at each bet, started, and its card laid out with
/// the spots the bytes name (the spot order of a scratch).
void playTicket(std::span<const uint8_t> data) {
    const Dealt ticket = wholeTicket(data);
    const uint16_t marked = markedCells(ticket.winning, ticket.card);
    const int lines = lineCount(ticket.lineState);
    fuzz::require(lines != 7, "seven lines cannot be made");
    fuzz::require(lines != kTableLines || marked == 0x1FF, "all eight lines mark every cell");
    const auto settled = base::protocol::writeResult(base::protocol::kMsgSpin, 0, 0, writeDealt(ticket));
    for (const int64_t bet : kBets) {
        const auto reading = kReading.spin(settled, bet);
        fuzz::require(reading.has_value(), "a whole ticket is read");
        fuzz::require(reading->win >= 0, "a ticket's win is never negative");
        fuzz::require(reading->win <= bet * kLinePrize.back() / 10 * kSpecialFactor, "no ticket pays above the top");
        fuzz::require(reading->ownFeature == (lines > 0), "a ticket shows its lines exactly when it has some");
        fuzz::require((reading->win > 0) == (lines > 0), "a ticket pays exactly when it has lines");
    }

    const auto start = readTicketStart(writeTicketStart({0, ticket.lineState, ticket.special, ticket.card}));
    fuzz::require(start && start->card == ticket.card && start->lineState == ticket.lineState, "a ticket starts whole");

    Codes spots = codesFrom(data, 0);
    for (uint8_t& spot : spots) --spot;
    std::minstd_rand random(data.empty() ? 1u : data.back() + 1u);
    const auto card = layCard(ticket.card, spots, random);
    uint32_t seen = 0;
    for (const uint8_t code : card) seen |= isCode(code) ? 1u << code : 0u;
    fuzz::require(seen == 0x3FF'FFFEu, "a laid card holds every code once");
    for (size_t k = 0; k < spots.size(); ++k)
        fuzz::require(card[spots[k]] == ticket.card[k], "each scratched spot shows its uncovered code");
    const auto final = readFinal(writeFinal({0, 0, card}));
    fuzz::require(final && final->card == card, "a final result carries its card whole");
}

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
    playTicket(data);
}

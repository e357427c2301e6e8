/*
 * Sells a scratch ticket as a spin, keeps it as text among the player's values and takes its
 * scratches until the ninth. ownSpin leaves the purchase's winning codes in m_purchase, and the
 * next spin takes and clears them, so the two must run in that order. The card, its lines and the
 * prize are settled in spin; own only records spots and finally lays out the card already dealt.
 * login reads the same text to resume a ticket. Without a player's values nothing is kept, and
 * scratches get no answer.
 */
#include "server/games/Dealer013.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace server::games {

using namespace GameService013;

namespace {

// The table cells a forced big win marks: the top two rows' cells and the lower-left corner, which complete rows
// 0 and 1, the left column and the rising diagonal, four lines for 60 times the bet.
constexpr std::array<int, 7> kBigWinCells{0, 1, 2, 3, 4, 5, 6};

/// A ticket kept with the player between its purchase and its ninth scratch.
struct Kept {
    Resume resume;
    Codes winning{};
    uint32_t win = 0;
};

// Codes are written as int because a uint8_t would enter the stream as a character. The spots come
// last since their number varies; kept reads the fields in this same order, so the two change
// together.
std::string keep(const Kept& kept) {
    std::ostringstream out;
    out << kept.resume.betUnits << ' ' << int(kept.resume.lineState) << ' ' << int(kept.resume.special) << ' '
        << kept.win;
    for (const uint8_t c : kept.winning) out << ' ' << int(c);
    for (const uint8_t c : kept.resume.card) out << ' ' << int(c);
    for (const uint8_t s : kept.resume.spots) out << ' ' << int(s);
    return out.str();
}

std::optional<Kept> kept(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::istringstream in(text);
    Kept k;
    int line = 0, special = 0;
    if (!(in >> k.resume.betUnits >> line >> special >> k.win)) return std::nullopt;
    k.resume.lineState = uint8_t(line);
    k.resume.special = uint8_t(special);
    for (auto* codes : {&k.winning, &k.resume.card})
        for (auto& c : *codes) {
            int v = 0;
            if (!(in >> v)) return std::nullopt;
            c = uint8_t(v);
        }
    for (int s = 0; in >> s;) k.resume.spots.push_back(uint8_t(s));
    // A ticket in progress has at most eight spots, so a text with nine is refused, as is one
    // whose codes repeat.
    if (!distinctCodes(k.winning) || !distinctCodes(k.resume.card) || k.resume.spots.size() >= iNumOfWiningCodes)
        return std::nullopt;
    return k;
}

}  // namespace

Dealt Dealer013::deal(const Codes& winning, std::mt19937_64& random) const {
    Dealt dealt{winning, 0, 0, {}};
    std::vector<uint8_t> others;
    for (int c = 1; c <= iAllNumScratches; ++c)
        if (tableCellOf(winning, c) < 0) others.push_back(uint8_t(c));
    if (forced(Practice::BigWins)) {
        std::shuffle(others.begin(), others.end(), random);
        size_t i = 0;
        // Seven winning codes and two from others make the nine; others holds no winning code, so
        // those two mark nothing more.
        for (const int t : kBigWinCells) dealt.card[i++] = winning[size_t(t)];
        while (i < dealt.card.size()) dealt.card[i++] = others.back(), others.pop_back();
        std::shuffle(dealt.card.begin(), dealt.card.end(), random);
    } else {
        dealt.card = drawCodes(random);
    }
    dealt.lineState = lineMask(markedCells(winning, dealt.card));
    dealt.special = uint8_t(std::uniform_int_distribution<int>(1, iAllNumScratches)(random));
    return dealt;
}

std::vector<uint8_t> Dealer013::login(std::mt19937_64& random) {
    if (PlayerValues* values = player())
        if (const auto ticket = kept(values->value(kTicketKey))) return writeLogin(ticket->winning, &ticket->resume);
    return writeLogin(drawCodes(random));
}

std::optional<int64_t> Dealer013::ownSpin(std::span<const uint8_t> message) {
    if (message.empty() || message[0] != kMsgPurchase) return std::nullopt;
    const auto purchase = readPurchase(message);
    // An unreadable purchase gives a bet of 0; nullopt is kept for messages of another kind.
    if (!purchase) return 0;
    m_purchase = purchase->winning;
    return purchase->bet;
}

Deal Dealer013::spin(int64_t bet, std::mt19937_64& random) {
    // The argument of value_or is evaluated either way, so the generator advances by a card draw
    // even when the purchase brought its codes.
    const Codes winning = m_purchase.value_or(drawCodes(random));
    m_purchase.reset();
    const Dealt dealt = deal(winning, random);
    const int64_t prize = ticketPrize(bet, dealt.lineState, specialMatched(winning, dealt.card, dealt.special));
    Deal result{writeDealt(dealt), uint32_t(std::clamp<int64_t>(prize, 0, UINT32_MAX)), 0, {}, {}, true};
    if (PlayerValues* values = player()) {
        const Kept ticket{{int(bet / kBetUnit), dealt.lineState, dealt.special, dealt.card, {}}, winning, result.win};
        values->setValue(kTicketKey, keep(ticket));
    }
    return result;
}

std::vector<uint8_t> Dealer013::spinReply(uint8_t main, uint32_t wallet, int64_t bet, const Deal& deal) const {
    const auto dealt = readDealt(deal.board);
    // A board that does not read back as a ticket gets the common reply.
    if (!dealt) return Dealer::spinReply(main, wallet, bet, deal);
    return writeTicketStart({uint32_t(bet), dealt->lineState, dealt->special, dealt->card});
}

std::optional<OwnReply> Dealer013::own(uint32_t, std::span<const uint8_t> message, std::mt19937_64& random) {
    PlayerValues* values = player();
    const auto spot = readScratch(message);
    if (!values || !spot) return std::nullopt;
    auto ticket = kept(values->value(kTicketKey));
    if (!ticket) return std::nullopt;
    auto& spots = ticket->resume.spots;
    // A repeated spot is dropped without being stored, so the ninth entry stands for nine
    // different spots.
    if (std::find(spots.begin(), spots.end(), uint8_t(*spot)) != spots.end()) return std::nullopt;
    spots.push_back(uint8_t(*spot));
    if (spots.size() < iNumOfWiningCodes) {
        values->setValue(kTicketKey, keep(*ticket));
        return std::nullopt;
    }
    // The ninth: the ticket is over, and the card is laid out under the spots as they were scratched.
    values->setValue(kTicketKey, "");
    const auto card = layCard(ticket->resume.card, spots, random);
    // The win is the one stored at the purchase; nothing is evaluated again here.
    OwnReply reply{writeFinal({0, ticket->win, card}), int64_t(ticket->win), false, base::protocol::kMoneyAt};
    return reply;
}

}  // namespace server::games

/*
 * Runs a number lottery in which a ticket draw costs one ticket and, if nothing matched, can be
 * followed by one more draw of the same numbers for diamonds. receive() picks the action from the
 * third byte, and draw() takes the payment, chooses the numbers and pays the prize in a single
 * store transaction before it replies. Between the two draws the losing ticket waits as text in
 * the player's stored values; an empty text means that no second draw is open.
 */
#include "server/lobby/Lotto.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "base/Log.h"
#include "server/lobby/PlayerData.h"

namespace server::lobby {

namespace {

constexpr uint8_t kRefused = 0;
constexpr uint8_t kAccepted = 1;

base::ByteArray refusal(uint8_t kind, int message) {
    base::ByteArray m(base::Bytes{Lotto::kMain, Lotto::kSub, kind, kRefused});
    m.writeI(message, 3);  // bytes 3 to 6 read as one number: the refused flag is its high byte
    return base::ByteArray(m.bytes());
}

std::string encode(const Lotto::Numbers& numbers) {
    std::string text;
    for (uint8_t n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

std::optional<Lotto::Numbers> decode(std::string_view text) {
    Lotto::Numbers numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        int value = -1;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Each part must be a whole number from 0 to kHighest with nothing around it. Empty text
        // fails here too, which is how a cleared ticket comes to read as none.
        if (ec != std::errc{} || end != part.data() + part.size() || value < 0 || value > Lotto::kHighest) return {};
        numbers[i] = static_cast<uint8_t>(value);
        // The comma may be missing after the last number and nowhere else, so both too few and too
        // many numbers are rejected.
        if ((comma == std::string_view::npos) != (i + 1 == numbers.size())) return {};
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return numbers;
}

int64_t readInt(std::string_view text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Missing or malformed text counts as 0, so a player without a stored ticket count has no
    // tickets.
    return ec == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

int Lotto::matched(const Numbers& ticket, const Numbers& drawn) {
    // The result stays within the prize table's matches because drawn numbers are distinct; a
    // repeated one would count twice.
    return static_cast<int>(std::ranges::count_if(drawn, [&](uint8_t n) { return std::ranges::count(ticket, n) > 0; }));
}

Lotto::Numbers Lotto::distinct(std::vector<uint8_t> avoid) {
    Numbers numbers{};
    for (uint8_t& n : numbers) {
        // Each pick joins `avoid`, so the numbers differ from one another as well as from those
        // passed in. The loop ends only while some number from 0 to kHighest is still free.
        do {
            n = static_cast<uint8_t>(m_random() % (kHighest + 1));
        } while (std::ranges::count(avoid, n) > 0);
        avoid.push_back(n);
    }
    return numbers;
}

// Drawn numbers with exactly `matches` of the ticket's among them, or at random.
Lotto::Numbers Lotto::drawFor(const Numbers& ticket, std::optional<int> matches) {
    if (!matches) return distinct();
    const int wanted = std::clamp(*matches, 0, kNumbers);
    // Starting with numbers the ticket lacks makes the count exact, as each slot overwritten below
    // adds one match: for 2, slots 0 and 1 take the ticket's first two numbers.
    Numbers drawn = distinct(std::vector<uint8_t>(ticket.begin(), ticket.end()));
    for (int i = 0; i < wanted; ++i) drawn[i] = ticket[i];
    // The shuffle spreads the matches, which would otherwise always stand at the front.
    for (size_t i = drawn.size(); i > 1; --i) std::swap(drawn[i - 1], drawn[m_random() % i]);
    return drawn;
}

void Lotto::receive(Request& request) {
    if (!request.player()) return;
    // A message without a third byte counts as kEnd, which gives up the open second draw.
    const uint8_t kind = request.payload().length() > 2 ? request.payload()[2] : kEnd;
    switch (kind) {
        case kEnd:
            m_lobby.players().setValue(request.playerId(), kAgainTicket, "");
            break;
        case kTicketDraw:
        case kAgainDraw:
            draw(request, kind == kAgainDraw);
            break;
        default:
            base::log::warn("lobby: lotto kind {} has no answer", kind);
            break;
    }
}

void Lotto::draw(Request& request, bool again) {
    const int64_t player = request.playerId();
    const uint8_t kind = again ? kAgainDraw : kTicketDraw;
    store::Players& players = m_lobby.players();
    Numbers ticket{};
    Numbers drawn{};
    uint32_t coins = 0;
    int refused = 0;
    // Payment, prize and waiting ticket are stored together. A refusal leaves the lambda before
    // its first write and is answered after the transaction.
    m_lobby.store().transaction([&] {
        if (again) {
            const auto pending = decode(players.value(player, kAgainTicket));
            auto record = players.find(player);
            if (!pending) return void(refused = kNoAgainDraw);
            if (!record || record->diamonds < kAgainCost) return void(refused = kTooFewDiamonds);
            // The record is saved before addCoins() runs below; saving this older copy afterwards
            // could undo the prize.
            record->diamonds -= kAgainCost;
            players.save(*record);
            ticket = *pending;
            drawn = distinct();
            // Clearing the ticket allows one paid draw for each losing ticket, and a paid draw
            // that loses does not store it again.
            players.setValue(player, kAgainTicket, "");
        } else {
            const int64_t tickets = readInt(players.value(player, PlayerData::kLottoTickets));
            if (tickets <= 0) return void(refused = kNoTicket);
            players.setValue(player, PlayerData::kLottoTickets, std::to_string(tickets - 1));
            ticket = distinct();
            // A fixed number of matches applies to ticket draws only; the paid draw is random.
            drawn = drawFor(ticket, m_matches);
        }
        coins = kPrizes[matched(ticket, drawn)];
        if (coins > 0) players.addCoins(player, coins);
        // A ticket draw that matched nothing may be drawn once more for diamonds.
        if (!again && coins == 0) players.setValue(player, kAgainTicket, encode(ticket));
    });
    if (refused != 0) return void(request.reply(refusal(kind, refused)));
    base::ByteArray m(base::Bytes{kMain, kSub, kind, kAccepted});
    m.writeI(static_cast<int>(coins), 4);
    for (uint8_t n : ticket) m.writeI(n, 1);
    // The reply to a paid draw carries the ticket's numbers twice before the drawn ones.
    if (again)
        for (uint8_t n : ticket) m.writeI(n, 1);
    for (uint8_t n : drawn) m.writeI(n, 1);
    m.writeI(static_cast<int>(kAgainCost), 3);
    m.writeS(encode(drawn), false);
    request.reply(base::ByteArray(m.bytes()));
    if (again)
        if (auto record = players.find(player)) request.reply(PlayerData::diamondChange(record->diamonds));
}

std::shared_ptr<Lotto> registerLotto(LobbyService& lobby, uint64_t seed, Lotto::Practice practice) {
    auto lotto = std::make_shared<Lotto>(lobby, seed, practice);
    lobby.handle(Lotto::kMain, Lotto::kSub, [lotto](Request& request) { lotto->receive(request); });
    // Before the lobby asks for the player data, so that its counts show the tickets.
    if (const std::optional<int> tickets = practice.tickets)
        lobby.onLobbyJoined([&lobby, wanted = *tickets](const Client&, int64_t player) {
            store::Players& players = lobby.players();
            // The count is only ever raised: with 5 wanted, a player with 2 tickets gets 5 and one
            // with 7 keeps 7.
            if (readInt(players.value(player, PlayerData::kLottoTickets)) < wanted)
                players.setValue(player, PlayerData::kLottoTickets, std::to_string(wanted));
        });
    return lotto;
}

}  // namespace server::lobby

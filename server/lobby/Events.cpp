/*
 * Pushes timed events to players who have joined the lobby and answers their requests about them.
 * A login is queued as a due entry, the tick sends each push once its moment has come, and the
 * requests that follow are checked against named values written before the push. Those named
 * values carry the state between a push and a later claim, entry, renewal or trial, while the
 * queue lives in memory. Changes that belong together are made in one store transaction, and the
 * reply is built after it from the outcome.
 */
#include "server/lobby/Events.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "base/Log.h"
#include "server/games/GameService.h"
#include "server/lobby/PlayerData.h"

namespace server::lobby {

namespace {

constexpr int kTypeCoins = 1;
constexpr int kTypeDiamonds = 2;
constexpr int kTypeTickets = 4;
// A request's text starts after its main and sub bytes.
constexpr int kTextAt = 2;
// The largest number that fits in two bytes; it caps the festival's seconds as well as the level.
constexpr int kMostLevel = 65'535;

base::ByteArray message(std::initializer_list<uint8_t> head) {
    return base::ByteArray(base::Bytes(head));
}

/// A 2-byte big-endian byte count, then that many bytes of UTF-16LE; none when the count runs past the end.
std::optional<std::string> readText(const base::ByteArray& payload, int at) {
    // The two count bytes must be present before they are read. With the text at 2 and count bytes
    // 0 and 8, the count is 8 bytes, so the payload needs at least 12.
    if (payload.length() < at + 2) return std::nullopt;
    const int count = (payload[static_cast<size_t>(at)] << 8) | payload[static_cast<size_t>(at) + 1];
    if (payload.length() < at + 2 + count) return std::nullopt;
    base::ByteArray reader(payload.bytes());
    reader.setPosition(at);
    return reader.readStringByLength();
}

}  // namespace

// Lists the prizes in their order before a claim; the claim swaps a drawn one to the front. Any
// index other than 2 gets the coins-only table.
std::vector<Events::Reward> Events::prizeTable(int festival) {
    // Easter gives coins; Valentine's Day mixes coins, diamonds and a lotto ticket.
    if (festival == 2) return {{kTypeCoins, 30'000}, {kTypeDiamonds, 5}, {kTypeTickets, 1}};
    return {{kTypeCoins, 20'000}, {kTypeCoins, 5'000}, {kTypeCoins, 50'000}};
}

// An empty `inMachine` is allowed: the free-spin push then goes without waiting for the player to
// leave a machine.
Events::Events(LobbyService& lobby, Practice practice, uint64_t seed, std::function<bool(uint32_t)> inMachine)
    : m_lobby(lobby), m_practice(practice), m_random(seed), m_inMachine(std::move(inMachine)) {}

// Reads a named value as a whole number. Text that is unset, out of range or has anything after
// the digits, such as "12x", gives 0, so callers treat 0 as not set.
int64_t Events::named(int64_t player, std::string_view key) {
    const std::string text = m_lobby.players().value(player, key);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void Events::setNamed(int64_t player, std::string_view key, int64_t value) {
    m_lobby.players().setValue(player, key, std::to_string(value));
}

std::optional<Events::Refusal> Events::refusalNamed(std::string_view name) {
    for (const auto& [text, refusal] : kRefusalNames)
        if (text == name) return refusal;
    return std::nullopt;
}

// Queues nothing when practice starts no event. The initialiser follows the field order of `Due`,
// with one flag for each push still owed. At second 1000 with a delay of 3, the entry falls due at
// 1003.
void Events::recordSent(uint32_t session, int64_t player) {
    if (m_practice.any())
        m_due.push_back({session, player, m_lobby.now() + m_practice.delaySeconds, m_practice.festival > 0,
                         m_practice.freeSpinGame > 0, m_practice.trialGame > 0});
}

void Events::loggedOut(uint32_t session) {
    std::erase_if(m_due, [session](const Due& d) { return d.session == session; });
}

void Events::tick() {
    const int64_t now = m_lobby.now();
    // Taken out while the pushes go, so that a login or a logout on the way changes only the new list.
    std::vector<Due> due = std::exchange(m_due, {});
    // The session must still belong to the same player, so an entry is not announced to someone
    // else on that connection.
    for (Due& d : due)
        if (d.at <= now && m_lobby.playerOf(d.session) == d.player) announce(d);
    // Entries with a flag still set go back to wait for a later tick. The player is looked up
    // again because a logout during the pushes could not remove entries from the list taken out
    // above.
    for (const Due& d : due)
        if ((d.festival || d.freeSpin || d.trial) && m_lobby.playerOf(d.session) == d.player) m_due.push_back(d);
}

// Each flag is cleared as its push goes out, so a push is sent once per entry. A flag whose
// condition does not hold yet stays set, and the tick keeps the entry for it.
void Events::announce(Due& due) {
    const auto record = m_lobby.players().find(due.player);
    if (!record) {
        // Without a record nothing can be announced, and clearing the flags makes the tick drop
        // the entry.
        due.festival = due.freeSpin = due.trial = false;
        return;
    }
    // The client shows festivals only past the novice guide, which it counts as done from the second map level
    // on, too.
    if (due.festival && (record->guide >= kGuideFinished || record->level > 1)) {
        due.festival = false;
        announceFestival(due, *record);
    }
    // The free-spin event waits while the player is in a machine, whose free spins it would overwrite.
    if (due.freeSpin && !(m_inMachine && m_inMachine(due.session))) {
        due.freeSpin = false;
        announceFreeSpins(due);
    }
    if (due.trial) {
        due.trial = false;
        announceTrial(due);
    }
}

void Events::announceFestival(const Due& due, const store::PlayerRecord& record) {
    const int64_t now = m_lobby.now();
    // For festival 1 at second 1000 with the serial at 1 this gives "fest_1_10001". The serial
    // tells apart prizes announced within the same second.
    const std::string prize =
        "fest_" + std::to_string(m_practice.festival) + "_" + std::to_string(now) + std::to_string(++m_serial);
    // Stored before the push, so that a claim finds its number. A later announcement replaces the
    // number and reopens the claim, after which the earlier number no longer matches.
    m_lobby.store().transaction([&] {
        m_lobby.players().setValue(due.player, kFestivalPrize, prize);
        setNamed(due.player, kFestivalUntil, now + m_practice.festivalSeconds);
        setNamed(due.player, kFestivalClaimed, 0);
    });
    base::ByteArray m = message({kMain, kFestival});
    m.writeI(std::clamp(record.level, 0, kMostLevel), 2);
    m.writeI(std::clamp(m_practice.festivalSeconds, 0, kMostLevel), 2);
    m.writeS(prize, true);
    m_lobby.push(due.session, base::ByteArray(m.bytes()));
}

void Events::announceFreeSpins(const Due& due) {
    const int64_t now = m_lobby.now();
    m_lobby.store().transaction([&] {
        // A deadline of 0 means the player has had no round yet. On later logins the running
        // countdown and the remaining spins are kept.
        if (named(due.player, kFreeSpinUntil) == 0) {
            setNamed(due.player, kFreeSpinUntil, now + m_practice.freeSpinSeconds);
            // A first round announced spent: granted, with none left on the machine.
            if (m_practice.freeSpinsSpent) {
                m_lobby.players().setValue(due.player, games::GameService::freeSpinKey(m_practice.freeSpinGame),
                                           "0," + std::to_string(kFreeSpinBet));
                setNamed(due.player, kFreeSpinGranted, 1);
            }
        }
        // Starts a new round for a returning player whose spins are spent and whose countdown has
        // ended, before the record is built. A first round just marked spent is left alone because
        // its countdown still runs.
        renewIfDue(due.player);
    });
    base::ByteArray m = message({kMain, kFreeSpin, 1});
    m.writeBytes(freeSpinRecord(kFreeSpin, due.player).bytes());
    m_lobby.push(due.session, base::ByteArray(m.bytes()));
}

void Events::announceTrial(const Due& due) {
    const int64_t now = m_lobby.now();
    m_lobby.store().transaction([&] {
        setNamed(due.player, kTrialGame, m_practice.trialGame);
        setNamed(due.player, kTrialUntil, now + m_practice.trialSeconds);
    });
    base::ByteArray m = message({kMain, kTrialOffer});
    m.writeI(m_practice.trialGame, 2);
    m.writeI(m_practice.trialSeconds, 3);
    m_lobby.push(due.session, base::ByteArray(m.bytes()));
}

// Until the round is granted, the count comes from the settings; afterwards it comes from the
// machine's stored "count,bet" text. Parsing stops at the comma, so "7,1000" gives 7, and text
// without a leading number gives 0. The clamp fits the record's one-byte field.
int Events::freeSpinsLeft(int64_t player) {
    if (named(player, kFreeSpinGranted) == 0) return m_practice.freeSpins;
    const std::string held = m_lobby.players().value(player, games::GameService::freeSpinKey(m_practice.freeSpinGame));
    int count = 0;
    std::from_chars(held.data(), held.data() + held.size(), count);
    return std::clamp(count, 0, 255);
}

// Needs both no spins left and an ended countdown; a deadline equal to now counts as ended. With
// 300 seconds a round, a deadline of 900 and a time of 1000, the new deadline is 1300. Call it
// inside a transaction, since it writes two values.
void Events::renewIfDue(int64_t player) {
    const int64_t now = m_lobby.now();
    if (freeSpinsLeft(player) > 0 || named(player, kFreeSpinUntil) > now) return;
    // Clearing the mark is enough to refill: the count is read from the settings again, and the
    // machine's own value is replaced at the next entry.
    setNamed(player, kFreeSpinGranted, 0);
    setNamed(player, kFreeSpinUntil, now + m_practice.freeSpinSeconds);
}

// The record after a status byte: name, game (2), countdown (3), free spins (1), renewal price (1).
base::ByteArray Events::freeSpinRecord(uint8_t, int64_t player) {
    base::ByteArray m;
    m.writeS("Free Spin Fiesta", true);
    m.writeI(m_practice.freeSpinGame, 2);
    // Spins may outlast their countdown, so a deadline already past is sent as 0 and not as a
    // negative number.
    m.writeI(static_cast<int>(std::max<int64_t>(0, named(player, kFreeSpinUntil) - m_lobby.now())), 3);
    m.writeI(freeSpinsLeft(player), 1);
    m.writeI(m_practice.renewalPrice, 1);
    return base::ByteArray(m.bytes());
}

void Events::receive(Request& request) {
    // Requests from a connection without a player get no reply, and neither do unknown subs.
    if (!request.player()) return;
    switch (request.sub()) {
        case kPrize:
            claimPrize(request);
            break;
        case kEnter:
            enterFreeSpins(request);
            break;
        case kState:
            freeSpinState(request);
            break;
        case kRenewal:
            renewFreeSpins(request);
            break;
        case kTrial:
            trial(request);
            break;
        default:
            break;
    }
}

void Events::claimPrize(Request& request) {
    const int64_t player = request.playerId();
    const std::optional<std::string> prize = readText(request.payload(), kTextAt);
    std::vector<Reward> prizes = prizeTable(m_practice.festival);
    bool claimed = false;
    // Each early return leaves just the lambda with `claimed` still false, so every failed check
    // ends in the same refusal reply.
    if (!refuses(RefuseFestivalPrize))
        m_lobby.store().transaction([&] {
            if (!prize || prize->empty() || *prize != m_lobby.players().value(player, kFestivalPrize)) return;
            if (named(player, kFestivalClaimed) != 0 || named(player, kFestivalUntil) <= m_lobby.now()) return;
            // The draw may pick index 0, which leaves the order as it is. For festival 2, a draw
            // of 1 puts the 5 diamonds first and the 30,000 coins second. The reply lists this
            // same order, so its first prize is the one credited.
            std::swap(prizes[0], prizes[m_random() % prizes.size()]);
            const Reward& first = prizes.front();
            if (first.type == kTypeDiamonds) {
                auto record = m_lobby.players().find(player);
                if (!record) return;
                record->diamonds += first.value;
                m_lobby.players().save(*record);
            } else if (first.type == kTypeTickets) {
                setNamed(player, PlayerData::kLottoTickets, named(player, PlayerData::kLottoTickets) + first.value);
            } else {
                m_lobby.players().addCoins(player, first.value);
            }
            // Set in the same transaction as the credit, so that a repeated claim finds the mark
            // and pays nothing.
            setNamed(player, kFestivalClaimed, 1);
            claimed = true;
        });
    if (!claimed) return void(request.reply(message({kMain, kPrize, 0})));
    base::ByteArray m = message({kMain, kPrize, 1});
    m.writeS(*prize, true);
    for (const Reward& r : prizes) {
        m.writeI(r.type, 1);
        m.writeI(static_cast<int>(r.value), 4);
    }
    request.reply(base::ByteArray(m.bytes()));
}

void Events::enterFreeSpins(Request& request) {
    const int64_t player = request.playerId();
    const int game = m_practice.freeSpinGame;
    bool granted = false;
    if (game > 0 && !refuses(RefuseFreeSpinEntry))
        m_lobby.store().transaction([&] {
            const int left = freeSpinsLeft(player);
            if (left <= 0) return;
            // Only the first entry of a round writes the machine's count, such as "10,1000".
            // Entering again with 4 spins left is accepted without a write, so it does not refill
            // them.
            if (named(player, kFreeSpinGranted) == 0) {
                m_lobby.players().setValue(player, games::GameService::freeSpinKey(game),
                                           std::to_string(left) + "," + std::to_string(kFreeSpinBet));
                setNamed(player, kFreeSpinGranted, 1);
            }
            granted = true;
        });
    base::ByteArray m = message({kMain, kEnter, static_cast<uint8_t>(granted ? 1 : 0)});
    m.writeI(game, 2);
    if (!granted) m.writeI(kNoFreeSpinsLeft, 3);
    request.reply(base::ByteArray(m.bytes()));
}

void Events::freeSpinState(Request& request) {
    const int64_t player = request.playerId();
    if (m_practice.freeSpinGame <= 0) return void(request.reply(message({kMain, kState, 0})));
    // Renewal comes before the record is built, so the reply already shows the new round's spins
    // and countdown.
    m_lobby.store().transaction([&] { renewIfDue(player); });
    base::ByteArray m = message({kMain, kState, 1});
    m.writeBytes(freeSpinRecord(kState, player).bytes());
    request.reply(base::ByteArray(m.bytes()));
}

void Events::renewFreeSpins(Request& request) {
    const int64_t player = request.playerId();
    bool renewed = false;
    if (m_practice.freeSpinGame > 0 && !refuses(RefuseRenewal))
        m_lobby.store().transaction([&] {
            // Renewal is not sold while spins remain, but it does not wait for the countdown,
            // which starts afresh. At a price of 5, a player with 12 diamonds keeps 7; one with 4
            // is refused and pays nothing.
            if (freeSpinsLeft(player) > 0) return;
            auto record = m_lobby.players().find(player);
            if (!record || record->diamonds < m_practice.renewalPrice) return;
            record->diamonds -= m_practice.renewalPrice;
            m_lobby.players().save(*record);
            setNamed(player, kFreeSpinGranted, 0);
            setNamed(player, kFreeSpinUntil, m_lobby.now() + m_practice.freeSpinSeconds);
            renewed = true;
        });
    if (!renewed) return void(request.reply(message({kMain, kRenewal, 0})));
    base::ByteArray m = message({kMain, kRenewal, 1});
    m.writeBytes(freeSpinRecord(kRenewal, player).bytes());
    request.reply(base::ByteArray(m.bytes()));
}

void Events::trial(Request& request) {
    const int64_t player = request.playerId();
    const base::ByteArray& payload = request.payload();
    const int game = static_cast<int>(named(player, kTrialGame));
    // The length test comes first so that `payload[2]` is read only when it exists. The request
    // carries one byte, so game 300 is matched by 44. Asking does not use up the offer, which
    // stays open until its deadline.
    const bool open = !refuses(RefuseTrial) && payload.length() >= 3 && game > 0 && (game & 0xff) == payload[2] &&
                      named(player, kTrialUntil) > m_lobby.now();
    if (open) return void(request.reply(message({kMain, kTrial, 1})));
    base::ByteArray m = message({kMain, kTrial, 0});
    m.writeI(kTrialOver, 3);
    request.reply(base::ByteArray(m.bytes()));
}

std::shared_ptr<Events> registerEvents(LobbyService& lobby, Events::Practice practice, uint64_t seed,
                                       std::function<bool(uint32_t)> inMachine) {
    // The handlers hold shared pointers to the object and so keep it alive while the lobby keeps
    // them. They only queue and answer: the pushes go out when the returned object is ticked.
    auto events = std::make_shared<Events>(lobby, practice, seed, std::move(inMachine));
    lobby.handle(Events::kMain, [events](Request& request) { events->receive(request); });
    lobby.onRecordSent(
        [events](const Client& client, int64_t player) { events->recordSent(client.session(), player); });
    lobby.onLogout([events](uint32_t session, int64_t) { events->loggedOut(session); });
    return events;
}

}  // namespace server::lobby

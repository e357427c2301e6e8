/*
 * Keeps players' mails as rows of one table and serves them over main 252. A mail's contents are
 * stored as short text, which writeMail() parses for the client and credit() parses again when the
 * mail is claimed. joined() starts a login: it stores the welcome set once per player, resets the
 * login's list of sent mails, and pushes the count and the posts. From then on list() hands out
 * what that login has not seen, claim() credits and marks mails in one transaction, and tick()
 * delivers queued mails. The sent lists and the queue live in memory only, while the mails
 * themselves are in the store.
 */
#include "server/lobby/Mailbox.h"

#include <algorithm>
#include <charconv>

#include "base/Log.h"
#include "server/lobby/PlayerData.h"
#include "server/social/Cast.h"

namespace server::lobby {

namespace {

constexpr uint8_t kAccepted = 1;
constexpr uint8_t kRefused = 0;
// These numbers are stored in the contents text and sent to the client, so changing one alters the
// meaning of mails already in the table.
constexpr int kTypeCoins = 1;
constexpr int kTypeDiamonds = 2;
constexpr int kTypeTickets = 4;
constexpr int kMaxContents = 255;

// The mails' texts are system messages of the game's language files.
constexpr uint32_t kWelcomeText = 5001;
constexpr uint32_t kFriendGiftText = 5002;
constexpr uint32_t kRankingText = 5003;
constexpr uint32_t kLikesText = 5004;
constexpr uint32_t kPracticeText = 5005;
constexpr uint32_t kTicketsText = 5006;
constexpr uint32_t kStreakText = 5007;
constexpr uint32_t kPostMailbox = 5101;
constexpr uint32_t kPostMachines = 5102;
constexpr uint32_t kPostFriends = 5103;

// Joins the items as type:amount pairs: 50,000 coins and 20 diamonds become "1:50000;2:20". A mail
// without contents gives empty text.
std::string contentsText(const std::vector<Mailbox::Content>& contents) {
    std::string text;
    for (const Mailbox::Content& c : contents) {
        if (!text.empty()) text += ';';
        text += std::to_string(c.type) + ':' + std::to_string(c.amount);
    }
    return text;
}

// Reverses contentsText(). A part without a colon is dropped, and a number that cannot be parsed
// leaves the field's default, type 1 or amount 0.
std::vector<Mailbox::Content> parseContents(std::string_view text) {
    std::vector<Mailbox::Content> contents;
    while (!text.empty()) {
        const size_t end = std::min(text.find(';'), text.size());
        const std::string_view part = text.substr(0, end);
        const size_t colon = part.find(':');
        Mailbox::Content c;
        if (colon != std::string_view::npos) {
            std::from_chars(part.data(), part.data() + colon, c.type);
            std::from_chars(part.data() + colon + 1, part.data() + part.size(), c.amount);
            contents.push_back(c);
        }
        // The last part has no semicolon after it, so end + 1 would pass the end of the text; the
        // limit keeps remove_prefix within its bounds.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return contents;
}

// Writes six bytes, highest first, the width in which claim() reads mail numbers back. Row 5 goes
// out as 0 0 0 0 0 5.
void writeNumber(base::ByteArray& m, uint64_t number) {
    for (int shift = 40; shift >= 0; shift -= 8) m.writeByte(static_cast<int>(number >> shift));
}

}  // namespace

Mailbox::Mailbox(LobbyService& lobby, std::optional<int64_t> mailAfter) : m_lobby(lobby), m_mailAfter(mailAfter) {
    // Existing tables are left as they are, so mails survive a restart. AUTOINCREMENT keeps the id
    // of a deleted row from being given out again, and the index covers the player, kind and
    // claimed filters used below.
    m_lobby.store().ensureSchema(
        "CREATE TABLE IF NOT EXISTS mail ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, kind INTEGER NOT NULL,"
        " message INTEGER NOT NULL, sender TEXT NOT NULL, param TEXT NOT NULL, contents TEXT NOT NULL,"
        " expires_at INTEGER NOT NULL, claimed INTEGER NOT NULL DEFAULT 0);"
        "CREATE INDEX IF NOT EXISTS mail_by_player ON mail (player, kind, claimed)");
}

std::vector<Mailbox::Letter> Mailbox::welcome() {
    // The friend's gift comes from the first cast member, so the cast must not be empty.
    const social::CastMember& pal = social::Cast::members().front();
    return {
        {Kind::Reward, kWelcomeText, "SYS", "", {{kTypeCoins, 50'000}, {kTypeDiamonds, 20}}},
        {Kind::Reward, kFriendGiftText, pal.idText(), pal.nickname, {{kTypeCoins, 10'000}}},
        {Kind::Reward, kRankingText, "TOP", "10", {{kTypeCoins, 20'000}}},
        {Kind::Reward, kLikesText, "LIKE", "12", {{kTypeCoins, 5'000}}},
        {Kind::Reward,
         kCustomerService,
         "CS",
         "Sorry for the wait over your last purchase. Here are your diamonds, with our thanks.",
         {{kTypeDiamonds, 30}}},
        {Kind::Reward, kTicketsText, "SYS", "2", {{kTypeTickets, 2}}},
        {Kind::Post, kPostMailbox, "SYS", "", {}},
        {Kind::Post, kPostMachines, "SYS", "", {}},
        {Kind::Post, kPostFriends, "CS", "", {}},
    };
}

Mailbox::Letter Mailbox::practiceMail() {
    return {Kind::Reward, kPracticeText, "SYS", "", {{kTypeCoins, 25'000}, {kTypeDiamonds, 5}}};
}

// The type should be one of the content types above, since credit() pays any number it does not
// know as coins.
Mailbox::Letter Mailbox::streakMail(int type, uint32_t amount) {
    return {Kind::Reward, kStreakText, "SYS", "", {{type, amount}}};
}

// The kind is stored as its enum number, and the queries below compare it with literal 0 and 1, so
// those values must stay fixed.
int64_t Mailbox::send(int64_t player, const Letter& letter) {
    m_lobby.store().execute(
        "INSERT INTO mail (player, kind, message, sender, param, contents, expires_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {player, static_cast<int64_t>(letter.kind), static_cast<int64_t>(letter.message), letter.sender, letter.param,
         contentsText(letter.contents), m_lobby.now() + kLifetime});
    // Must directly follow the insert, as another insert in between would change the id returned.
    return m_lobby.store().lastInsertId();
}

int Mailbox::rewardCount(int64_t player) {
    const auto row = m_lobby.store().queryOne(
        "SELECT COUNT(*) FROM mail WHERE player = ? AND kind = 0 AND claimed = 0 AND expires_at > ?",
        {player, m_lobby.now()});
    return row ? static_cast<int>(row->integer(0)) : 0;
}

base::ByteArray Mailbox::countMessage(int count) {
    base::ByteArray m(base::Bytes{kMain, kCount});
    // The count travels in two bytes, so larger ones are sent as 65,535. After the welcome set,
    // which holds six reward mails, a new player gets [252, 0, 0, 6].
    m.writeI(std::min(count, 0xFFFF), 2);
    return base::ByteArray(m.bytes());
}

void Mailbox::writeMail(base::ByteArray& m, int64_t number, uint32_t message, const std::string& sender,
                        const std::string& param, const std::string& contents, int64_t secondsLeft) {
    writeNumber(m, static_cast<uint64_t>(number));
    m.writeI(static_cast<int>(message), 3);
    std::vector<Content> items = parseContents(contents);
    // The item count is a single byte; without this cut a longer list would announce fewer items
    // than follow it.
    if (items.size() > kMaxContents) items.resize(kMaxContents);
    m.writeI(static_cast<int>(items.size()), 1);
    for (const Content& c : items) {
        m.writeI(c.type, 1);
        m.writeI(static_cast<int>(c.amount), 4);
    }
    // The client gets the seconds left, not the expiry time. The clamp keeps the value within a
    // non-negative 32-bit number.
    m.writeI(static_cast<int>(std::clamp<int64_t>(secondsLeft, 0, INT32_MAX)), 4);
    m.writeS(sender, true);
    m.writeS(param, true);
}

// Posts are not filtered by claimed, because claim() accepts reward mails only: a post is sent at
// each login until it expires. The limit of 255 matches the one-byte count, which would wrap to 0
// at 256 rows.
base::ByteArray Mailbox::posts(int64_t player) {
    const int64_t now = m_lobby.now();
    const auto rows = m_lobby.store().query(
        "SELECT id, message, sender, param, contents, expires_at FROM mail"
        " WHERE player = ? AND kind = 1 AND expires_at > ? ORDER BY id LIMIT 255",
        {player, now});
    base::ByteArray m(base::Bytes{kMain, kPosts, static_cast<uint8_t>(rows.size())});
    for (const auto& r : rows)
        writeMail(m, r.integer(0), static_cast<uint32_t>(r.integer(1)), r.text(2), r.text(3), r.text(4),
                  r.integer(5) - now);
    return base::ByteArray(m.bytes());
}

void Mailbox::joined(const Client& mail, int64_t player) {
    // The callback is registered for service joins in general, so joins of other services are
    // ignored here.
    if (mail.service() != LobbyService::kMailService) return;
    // The mark is tested and set in the same transaction as the mails, so a failure halfway leaves
    // neither, and the next login can try again without doubling the set.
    m_lobby.store().transaction([&] {
        if (!m_lobby.players().value(player, kWelcomed).empty()) return;
        for (const Letter& letter : welcome()) send(player, letter);
        m_lobby.players().setValue(player, kWelcomed, "1");
    });
    m_sent[mail.session()].clear();
    mail.push(countMessage(rewardCount(player)));
    mail.push(posts(player));
    // Each join queues its own entry, so a player who joins twice gets two of these mails if still
    // online when they fall due.
    if (m_mailAfter) m_due.push_back({m_lobby.now() + *m_mailAfter, player});
}

// Only the sent list is dropped. A queued mail stays in m_due, and tick() decides by whether the
// player is still online.
void Mailbox::loggedOut(uint32_t session) {
    m_sent.erase(session);
}

void Mailbox::handle(Request& request) {
    switch (request.sub()) {
        case kList:
            list(request);
            break;
        case kClaim:
            claim(request);
            break;
        default:
            base::log::warn("lobby: mail sub {} has no answer", request.sub());
            break;
    }
}

// [252, 1] -> [252, 1, n, n mails]: the oldest reward mails this login has not heard of.
void Mailbox::list(Request& request) {
    const int64_t now = m_lobby.now();
    std::set<int64_t>& sent = m_sent[request.client().session()];
    const auto rows = m_lobby.store().query(
        "SELECT id, message, sender, param, contents, expires_at FROM mail"
        " WHERE player = ? AND kind = 0 AND claimed = 0 AND expires_at > ? ORDER BY id",
        {request.playerId(), now});
    // The mails are written into a buffer of their own because their number, which goes in front
    // of them, is known only after the loop.
    base::ByteArray mails;
    int n = 0;
    for (const auto& r : rows) {
        // This test must come before the insert, or the mail after the last one sent would be
        // marked as sent without being written. With 25 new mails, three requests return 20, 5 and
        // 0.
        if (n == kListSize) break;
        if (!sent.insert(r.integer(0)).second) continue;
        writeMail(mails, r.integer(0), static_cast<uint32_t>(r.integer(1)), r.text(2), r.text(3), r.text(4),
                  r.integer(5) - now);
        ++n;
    }
    base::ByteArray m(base::Bytes{kMain, kList, static_cast<uint8_t>(n)});
    m.writeBytes(mails);
    request.reply(base::ByteArray(m.bytes()));
}

// Marks nothing as claimed and opens no transaction; claim() does both around it.
void Mailbox::credit(int64_t player, const std::string& contents) {
    store::Players& players = m_lobby.players();
    for (const Content& c : parseContents(contents)) {
        if (c.type == kTypeDiamonds) {
            // The record is read again for each diamond item, so two such items in one mail add
            // up.
            auto record = players.find(player);
            if (!record) continue;
            record->diamonds += c.amount;
            players.save(*record);
        } else if (c.type == kTypeTickets) {
            const std::string text = players.value(player, PlayerData::kLottoTickets);
            // The ticket count is stored as text, and a missing or unreadable value leaves this 0.
            // A stored "3" and a mail with 2 tickets give "5".
            int64_t tickets = 0;
            std::from_chars(text.data(), text.data() + text.size(), tickets);
            players.setValue(player, PlayerData::kLottoTickets, std::to_string(tickets + c.amount));
        } else {
            players.addCoins(player, c.amount);  // coins, and any other type as the client counts it
        }
    }
}

// [252, 5, numbers (6 bytes each)] -> [252, 5, 1] once every listed mail is credited; [252, 5, 0, 7] otherwise.
void Mailbox::claim(Request& request) {
    base::ByteArray body = request.payload();
    const int bytes = body.length() - 2;
    auto refuse = [&request] {
        base::ByteArray m(base::Bytes{kMain, kClaim, kRefused});
        m.writeI(kErrorNoSuchMail, 3);
        request.reply(base::ByteArray(m.bytes()));
    };
    // The first two bytes are main and sub. A 14-byte message leaves 12 and lists two mails; one
    // of 13 leaves 11, which is no multiple of 6, and is refused.
    if (bytes <= 0 || bytes % kNumberBytes != 0) return refuse();
    body.setPosition(2);
    std::vector<int64_t> numbers;
    while (body.position() < body.length()) numbers.push_back(static_cast<int64_t>(body.readULong(kNumberBytes)));
    // Sorting puts equal numbers side by side, the only place adjacent_find looks. A repeat is
    // thus refused before any crediting starts.
    std::sort(numbers.begin(), numbers.end());
    if (std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end()) return refuse();
    struct NotClaimable {};
    try {
        m_lobby.store().transaction([&] {
            const int64_t now = m_lobby.now();
            for (int64_t number : numbers) {
                // An unknown, expired or already claimed mail, a post and another player's mail
                // all find no row here, so they get the same refusal.
                const auto row = m_lobby.store().queryOne(
                    "SELECT contents FROM mail WHERE id = ? AND player = ? AND kind = 0 AND claimed = 0 AND "
                    "expires_at > ?",
                    {number, request.playerId(), now});
                if (!row) throw NotClaimable{};  // rolls back what was credited so far
                credit(request.playerId(), row->text(0));
                // Marking each mail in the transaction that credits it ties the two together:
                // neither can be committed without the other, so a mail pays out once.
                m_lobby.store().execute("UPDATE mail SET claimed = 1 WHERE id = ?", {number});
            }
        });
    } catch (const NotClaimable&) {
        return refuse();
    }
    // Reached only after the transaction has returned, so the client is not told of a reward that
    // was rolled back.
    request.reply(base::ByteArray(base::Bytes{kMain, kClaim, kAccepted}));
}

void Mailbox::tick() {
    const int64_t now = m_lobby.now();
    std::vector<Due> ready;
    // Due entries are moved out first and delivered afterwards, so m_due is not being rearranged
    // while mails are stored and pushed. An entry due exactly now is included.
    std::erase_if(m_due, [&](const Due& d) {
        if (d.at > now) return false;
        ready.push_back(d);
        return true;
    });
    // The entry has already left the queue, so a player who is offline at this moment does not get
    // the mail later.
    for (const Due& d : ready)
        if (!m_lobby.sessionsOf(d.player).empty()) deliver(d.player, practiceMail());
}

void Mailbox::deliver(int64_t player, const Letter& letter) {
    // The mail is stored before the count is taken, so the pushed number includes it. Its id is in
    // no login's sent list yet, so the next [252, 1] can return it.
    send(player, letter);
    const base::ByteArray count = countMessage(rewardCount(player));
    for (uint32_t session : m_lobby.sessionsOf(player)) m_lobby.push(session, count);
}

std::shared_ptr<Mailbox> registerMailbox(LobbyService& lobby, std::optional<int64_t> mailAfter) {
    auto mailbox = std::make_shared<Mailbox>(lobby, mailAfter);
    // The three callbacks share ownership of the mailbox, so it lives as long as the lobby keeps
    // them.
    lobby.handle(Mailbox::kMain, [mailbox](Request& request) { mailbox->handle(request); });
    lobby.onServiceJoined([mailbox](const Client& client, int64_t player) { mailbox->joined(client, player); });
    lobby.onLogout([mailbox](uint32_t session, int64_t) { mailbox->loggedOut(session); });
    return mailbox;
}

}  // namespace server::lobby

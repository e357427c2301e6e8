/*
 * Answers the friend requests of signed-in players and keeps their relations, play history and
 * pending cast actions up to date. A request enters through handle(), which reads its argument and
 * passes it to one method; that method checks the stored relations, changes them in the store,
 * replies, and pushes news to the other player's open sessions. Actions of the cast are delayed
 * instead: joined() and invite() queue them in `m_due`, remove() cancels them, and tick() carries
 * them out. The queue has no lock, so these calls must share one thread. The constructor creates
 * the tables that the rest relies on.
 */
#include "server/social/Friends.h"

#include <algorithm>

#include "base/Log.h"
#include "base/protocol/FriendMessages.h"

namespace server::social {

namespace {

namespace wire = base::protocol::friends;
// Third byte of the accept and invite replies. After kRefused comes a message code, after kDone
// the id the request was about.
constexpr uint8_t kRefused = 0;
constexpr uint8_t kDone = 1;
// Follows each friend's record, and the id in an accept reply. Lists of invitations leave it out,
// so a reader has to know the relation to find where the next record starts.
constexpr uint8_t kGiftOpen = 1;
constexpr char kSocialAccountType = '2';     // an account of the social network: the larger friend limit
constexpr int64_t kOfflineAcceptAfter = 45;  // seconds until an offline member accepts
constexpr int64_t kRequestSpread = 60;       // the natural request comes up to this much later
constexpr int kHistoryMachines = 3;
constexpr int64_t kDay = 86'400;
constexpr uint8_t kLongAway = 31;  // the online status of a player not seen for over a month
// 2 + 4 + 4 + 2 + 2 + 2 + 2 bytes, as profile() writes them for a real player; a field added there
// must be counted here too.
constexpr int kBaseBytes = 18;     // level, coins, diamonds, tickets, friends, stars, achievements
// What writeHistory() writes: three totals of 6 bytes (18), two best wins of 4 (8), three daily
// ranks of 2 (6), three weekly ranks of 1 (3) and three machines of 2 + 4 (18).
constexpr int kHistoryBytes = 53;

// Builds [main, sub, 0, code in 3 bytes]. The sub number is that of the refused request, which
// tells the client what failed.
base::ByteArray refusal(uint8_t sub, int message) {
    base::ByteArray m(base::Bytes{Friends::kMain, sub, kRefused});
    m.writeI(message, 3);
    return m;
}

}  // namespace

// The primary key (player, other) allows one relation per side of a pair. `other` is text because
// it holds the decimal ids of cast members as well as of real players. IF NOT EXISTS leaves the
// tables of an earlier run as they are.
Friends::Friends(lobby::LobbyService& lobby, uint64_t seed, std::optional<int64_t> requestAfter)
    : m_lobby(lobby), m_random(seed), m_requestAfter(requestAfter) {
    m_lobby.store().ensureSchema(
        "CREATE TABLE IF NOT EXISTS social_relations ("
        " player INTEGER NOT NULL, other TEXT NOT NULL, relation INTEGER NOT NULL, since INTEGER NOT NULL,"
        " PRIMARY KEY (player, other));"
        "CREATE TABLE IF NOT EXISTS social_history ("
        " player INTEGER PRIMARY KEY, games INTEGER NOT NULL, bet INTEGER NOT NULL, win INTEGER NOT NULL,"
        " best_coins INTEGER NOT NULL, best_diamonds INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS social_machine_wins ("
        " player INTEGER NOT NULL, game INTEGER NOT NULL, win INTEGER NOT NULL, PRIMARY KEY (player, game));");
}

// Looks at the player's own row only; the other side has a row of its own. The enum's numbers are
// what the table stores, so renumbering Relation would change the meaning of saved rows.
std::optional<Friends::Relation> Friends::relation(int64_t player, const std::string& other) {
    auto row = m_lobby.store().queryOne("SELECT relation FROM social_relations WHERE player = ? AND other = ?",
                                        {player, other});
    if (!row) return std::nullopt;
    return static_cast<Relation>(row->integer(0));
}

std::vector<std::string> Friends::friendsOf(int64_t player) {
    std::vector<std::string> ids;
    for (const auto& row :
         m_lobby.store().query("SELECT other FROM social_relations WHERE player = ? AND relation = ? ORDER BY rowid",
                               {player, int64_t{static_cast<int>(Relation::Friend)}}))
        ids.push_back(row.text(0));
    return ids;
}

// Turns an id sent by a client into a player number, or none if it is no registered player. Cast
// members are looked up separately through Cast::find.
std::optional<int64_t> Friends::realPlayer(const std::string& id) {
    // Up to 18 digits always fit in an int64_t, whose largest value has 19, so std::stoll below
    // can't throw on overflow. The digit check also rules out signs, blanks and empty ids.
    if (id.empty() || id.size() > 18 || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int64_t value = std::stoll(id);
    // Only the plain spelling counts: "007" parses to 7, which prints as "7" and is refused.
    // Relations are keyed by the text, so a second spelling would be a second relation to the same
    // player.
    if (std::to_string(value) != id || !m_lobby.players().find(value)) return std::nullopt;
    return value;
}

bool Friends::isOnline(int64_t player) const {
    return !m_lobby.sessionsOf(player).empty();
}

// The cast is searched first, then the real players. Nothing is written when the result is false,
// so a caller can skip the id without leaving half a record behind.
bool Friends::writeRecord(base::ByteArray& m, const std::string& id) {
    if (const CastMember* member = Cast::find(id)) {
        Cast::writeRecord(m, *member);
        return true;
    }
    if (auto real = realPlayer(id)) {
        Cast::writeRecord(m, *m_lobby.players().find(*real), isOnline(*real));
        return true;
    }
    return false;
}

int Friends::countOf(int64_t player, Relation relation) {
    auto row = m_lobby.store().queryOne("SELECT COUNT(*) FROM social_relations WHERE player = ? AND relation = ?",
                                        {player, int64_t{static_cast<int>(relation)}});
    return row ? static_cast<int>(row->integer(0)) : 0;
}

// The first character of the account tells its type: '2' gives 100 friends. Any other account, an
// empty one or an unknown player gives 20.
int Friends::limitOf(int64_t player) {
    auto record = m_lobby.players().find(player);
    return record && !record->account.empty() && record->account.front() == kSocialAccountType ? kMaxFriendsSocial
                                                                                               : kMaxFriends;
}

// Inserts the row or changes the existing one in place, so an invitation that becomes a friendship
// stays one row, with `since` set to the time of the change. It writes one side only; for two real
// players the caller sets both within a transaction.
void Friends::setRelation(int64_t player, const std::string& other, Relation relation) {
    m_lobby.store().execute(
        "INSERT INTO social_relations (player, other, relation, since) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (player, other) DO UPDATE SET relation = excluded.relation, since = excluded.since",
        {player, other, int64_t{static_cast<int>(relation)}, m_lobby.now()});
}

void Friends::dropRelation(int64_t player, const std::string& other) {
    m_lobby.store().execute("DELETE FROM social_relations WHERE player = ? AND other = ?", {player, other});
}

// The records are built before the header, because the count precedes them and is known only after
// ids without a record have been skipped.
base::ByteArray Friends::list(int64_t player, Relation relation, uint8_t sub) {
    base::ByteArray records;
    int count = 0;
    for (const auto& row :
         m_lobby.store().query("SELECT other FROM social_relations WHERE player = ? AND relation = ? ORDER BY rowid",
                               {player, int64_t{static_cast<int>(relation)}})) {
        // The count travels in one byte; a 256th record would wrap it to 0.
        if (count == 255) break;
        if (!writeRecord(records, row.text(0))) continue;
        if (relation == Relation::Friend) records.writeByte(kGiftOpen);
        ++count;
    }
    base::ByteArray m(base::Bytes{kMain, sub, static_cast<uint8_t>(count)});
    m.writeBytes(records);
    return m;
}

void Friends::pushToPlayer(int64_t player, const base::ByteArray& message) {
    for (uint32_t session : m_lobby.sessionsOf(player)) m_lobby.push(session, message);
}

void Friends::joined(const Client& social, int64_t player) {
    // The listener is told of other services too; without this check their connections would get
    // the lists and queue further cast requests.
    if (social.service() != lobby::LobbyService::kSocialService) return;
    social.push(list(player, Relation::Friend, wire::kFriends));
    social.push(list(player, Relation::Invited, wire::kInvited));
    // The inviting list always shows a notice on arrival, so it goes only when someone waits for an answer.
    if (countOf(player, Relation::BeInvited) > 0) social.push(list(player, Relation::BeInvited, wire::kInviting));
    // Once per login a member of the cast who knows nothing of the player yet asks to be friends.
    std::vector<const CastMember*> strangers;
    for (const CastMember* member : Cast::online())
        if (!relation(player, member->idText())) strangers.push_back(member);
    // Also keeps the modulo below from dividing by zero.
    if (strangers.empty()) return;
    const CastMember* asker = strangers[m_random() % strangers.size()];
    // Without a set delay this gives 150 + 0..59, so 150 to 209 seconds after joining.
    const int64_t after =
        m_requestAfter ? *m_requestAfter : kNaturalRequestAfter + static_cast<int64_t>(m_random() % kRequestSpread);
    // The relation is not stored yet: the player sees the request only once tick() finds it due
    // and still fitting.
    m_due.push_back({m_lobby.now() + after, player, asker->id, false});
}

void Friends::handle(lobby::Request& request) {
    base::ByteArray body = request.payload();
    // Skips the main and sub numbers, so that reading starts at the argument.
    body.setPosition(2);
    switch (request.sub()) {
        case wire::kAccept:
            accept(request, body.readStringByLength());
            break;
        case wire::kInvite:
            invite(request, body.readStringByLength());
            break;
        case wire::kRemove:
            remove(request, body.readStringByLength());
            break;
        case wire::kSuggestions:
            suggestions(request);
            break;
        case wire::kProfiles:
            // The profile id has no length in front, unlike the ids of the other requests, so it
            // needs readString().
            profile(request, body.readString());
            break;
        case wire::kHistory:
            history(request);
            break;
        default:
            base::log::warn("friends: sub {} from player {} ignored", request.sub(), request.playerId());
            break;
    }
}

// Call it after the new relation is stored, since the count handed to the listener is read back
// from the table and must include the new friend.
void Friends::friendMade(int64_t player) {
    if (m_onFriendMade) m_onFriendMade(player, countOf(player, Relation::Friend));
}

void Friends::accept(lobby::Request& request, const std::string& id) {
    const int64_t player = request.playerId();
    // Only an invitation still waiting can be accepted. A second accept finds the relation already
    // Friend and is refused, so the listener doesn't hear of the same friendship twice.
    if (relation(player, id) != Relation::BeInvited) {
        request.reply(refusal(wire::kAccept, kErrorNotInvited));
        return;
    }
    if (countOf(player, Relation::Friend) >= limitOf(player)) {
        request.reply(refusal(wire::kAccept, kErrorFriendsFull));
        return;
    }
    const auto other = realPlayer(id);
    // Both lists grow, so both need room. A cast member has no number here and no limit.
    if (other && countOf(*other, Relation::Friend) >= limitOf(*other)) {
        request.reply(refusal(wire::kAccept, kErrorTheirFriendsFull));
        return;
    }
    // Both sides change together, so a failure can't leave one player with a friend who doesn't
    // have them. A cast member has no row of its own.
    m_lobby.store().transaction([&] {
        setRelation(player, id, Relation::Friend);
        if (other) setRelation(*other, std::to_string(player), Relation::Friend);
    });
    friendMade(player);
    if (other) friendMade(*other);
    base::ByteArray m(base::Bytes{kMain, wire::kAccept, kDone});
    m.writeS(id, true);
    m.writeByte(kGiftOpen);
    request.reply(m);
    if (!other) return;
    // The one who invited hears the new friend as a friend list of one.
    base::ByteArray told(base::Bytes{kMain, wire::kFriends, 1});
    writeRecord(told, std::to_string(player));
    told.writeByte(kGiftOpen);
    pushToPlayer(*other, told);
}

void Friends::invite(lobby::Request& request, const std::string& id) {
    const int64_t player = request.playerId();
    const auto other = realPlayer(id);
    const CastMember* member = Cast::find(id);
    // The id must name a real player or a cast member, and not the player themselves.
    if ((!other && !member) || id == std::to_string(player)) {
        request.reply(refusal(wire::kInvite, kErrorNoSuchPlayer));
        return;
    }
    // Any relation blocks the invitation, including one from the other side: a player who has been
    // invited answers with accept, not with an invitation back.
    if (relation(player, id)) {
        request.reply(refusal(wire::kInvite, kErrorAlreadyRelated));
        return;
    }
    if (countOf(player, Relation::Friend) >= limitOf(player)) {
        request.reply(refusal(wire::kInvite, kErrorFriendsFull));
        return;
    }
    if (countOf(player, Relation::Invited) >= kMaxInvitations) {
        request.reply(refusal(wire::kInvite, kErrorTooManyInvitations));
        return;
    }
    // The two rows mirror each other: Invited for the sender, BeInvited for the receiver, which is
    // what accept() later looks for.
    m_lobby.store().transaction([&] {
        setRelation(player, id, Relation::Invited);
        if (other) setRelation(*other, std::to_string(player), Relation::BeInvited);
    });
    base::ByteArray m(base::Bytes{kMain, wire::kInvite, kDone});
    m.writeS(id, true);
    request.reply(m);
    if (member) {
        // An online member accepts after 4 + 0..2 seconds, an offline one after 45.
        const int64_t after =
            member->online ? kAcceptAfter + static_cast<int64_t>(m_random() % 3) : kOfflineAcceptAfter;
        m_due.push_back({m_lobby.now() + after, player, member->id, true});
        return;
    }
    base::ByteArray told(base::Bytes{kMain, wire::kInviting, 1});
    writeRecord(told, std::to_string(player));
    // Past the return above `other` is set, because the first check let through only a cast member
    // or a real player. With no session open nothing is sent, and the stored row shows up in the
    // list at the next login.
    pushToPlayer(*other, told);
}

// Serves for ending a friendship, withdrawing an invitation and declining one, since deleting the
// rows doesn't depend on the relation. The player gets the same reply even if there was nothing to
// delete.
void Friends::remove(lobby::Request& request, const std::string& id) {
    const int64_t player = request.playerId();
    const auto other = realPlayer(id);
    m_lobby.store().transaction([&] {
        dropRelation(player, id);
        if (other) dropRelation(*other, std::to_string(player));
    });
    // A cast member who was to answer the player no longer does.
    std::erase_if(m_due, [&](const Due& d) { return d.player == player && std::to_string(d.member) == id; });
    base::ByteArray m(base::Bytes{kMain, wire::kRemove});
    m.writeS(id, true);
    request.reply(m);
    if (!other) return;
    base::ByteArray told(base::Bytes{kMain, wire::kRemovedByOther});
    told.writeS(std::to_string(player), true);
    pushToPlayer(*other, told);
}

// Online cast members come first, then the players who logged in last, leaving out those already
// related. With 5 such members and 8 players the 13 ids are cut to 8: the 5 members and the 3
// latest players.
void Friends::suggestions(lobby::Request& request) {
    const int64_t player = request.playerId();
    std::vector<std::string> ids;
    for (const CastMember& member : Cast::members())
        if (member.online && !relation(player, member.idText())) ids.push_back(member.idText());
    for (const auto& row :
         m_lobby.store().query("SELECT id FROM players WHERE id != ? ORDER BY last_login_at DESC LIMIT ?",
                               {player, int64_t{kSuggestionsShown}}))
        if (!relation(player, row.text(0))) ids.push_back(row.text(0));
    if (ids.size() > kSuggestionsShown) ids.resize(kSuggestionsShown);
    base::ByteArray m(base::Bytes{kMain, wire::kSuggestions, static_cast<uint8_t>(ids.size())});
    // The count is already written, so each id must yield a record here; the ids come straight
    // from the cast and the players table.
    for (const auto& id : ids) writeRecord(m, id);
    request.reply(m);
}

void Friends::profile(lobby::Request& request, const std::string& id) {
    // Always answered with one record.
    base::ByteArray m(base::Bytes{kMain, wire::kProfiles});
    if (const CastMember* member = Cast::find(id)) {
        m.writeByte(1);
        Cast::writeRecord(m, *member);
        Cast::writeProfile(m, *member);
    } else if (auto other = realPlayer(id)) {
        const auto record = *m_lobby.players().find(*other);
        m.writeByte(1);
        Cast::writeRecord(m, record, isOnline(*other));
        writeUnsigned(m, static_cast<uint64_t>(record.level), 2);
        // Limits the amount to what 4 bytes hold: 5,000,000,000 is sent as 4,294,967,295 and a
        // negative amount as 0, where a plain cast would wrap.
        writeUnsigned(m, static_cast<uint64_t>(std::clamp<int64_t>(record.coins, 0, 0xFFFFFFFF)), 4);
        writeUnsigned(m, static_cast<uint64_t>(std::clamp<int64_t>(record.diamonds, 0, 0xFFFFFFFF)), 4);
        writeUnsigned(m, 0, 2);  // lotto tickets
        writeUnsigned(m, static_cast<uint64_t>(countOf(*other, Relation::Friend)), 2);
        writeUnsigned(m, 0, 2);  // stars
        writeUnsigned(m, 0, 2);  // achievements
        base::ByteArray own;
        writeHistory(own, *other);
        m.writeBytes(own);
        writeUnsigned(m, 0, 3);  // likes
    } else {
        // No such player: a record of the asked id alone (no account, nickname, head, frame or VIP level), long
        // away, every figure, the history and the likes 0, so that the page has what it shows.
        m.writeByte(1);
        m.writeS(id, true);
        m.writeS("", true);
        m.writeS("", true);
        for (int b : {0, 0, int{kLongAway}, 0}) m.writeByte(b);
        // 18 + 53 + 3 = 74 zero bytes, the same length as the figures, history and likes of a real
        // player.
        for (int i = 0; i < kBaseBytes + kHistoryBytes + 3; ++i) m.writeByte(0);
    }
    request.reply(m);
}

// Always writes the same number of bytes. A player who has no row yet, or fewer than three
// machines, gets zeros in those places, so fields that follow keep their position.
void Friends::writeHistory(base::ByteArray& m, int64_t player) {
    auto totals = m_lobby.store().queryOne(
        "SELECT games, bet, win, best_coins, best_diamonds FROM social_history WHERE player = ?", {player});
    for (int i = 0; i < 3; ++i) writeUnsigned(m, totals ? static_cast<uint64_t>(totals->integer(i)) : 0, 6);
    for (int i = 3; i < 5; ++i)
        writeUnsigned(m, totals ? static_cast<uint64_t>(std::min<int64_t>(totals->integer(i), 0xFFFFFFFF)) : 0, 4);
    for (int i = 0; i < 3; ++i) writeUnsigned(m, 0, 2);  // daily ranks: none yet
    for (int i = 0; i < 3; ++i) writeUnsigned(m, 0, 1);  // weekly ranks
    // The three machines with the highest summed wins; on equal sums the lower game number comes
    // first, which keeps the order stable between requests.
    auto machines = m_lobby.store().query(
        "SELECT game, win FROM social_machine_wins WHERE player = ? ORDER BY win DESC, game LIMIT ?",
        {player, int64_t{kHistoryMachines}});
    for (int i = 0; i < kHistoryMachines; ++i) {
        const bool has = i < static_cast<int>(machines.size());
        writeUnsigned(m, has ? static_cast<uint64_t>(machines[i].integer(0)) : 0, 2);
        writeUnsigned(m, has ? static_cast<uint64_t>(std::min<int64_t>(machines[i].integer(1), 0xFFFFFFFF)) : 0, 4);
    }
}

void Friends::history(lobby::Request& request) {
    base::ByteArray m(base::Bytes{kMain, wire::kHistory});
    writeHistory(m, request.playerId());
    request.reply(m);
}

// Adds one spin to the totals in a single transaction, so totals and machine wins agree. The win
// counts for the best of its own currency and as 0 for the other: 500 coins can raise best_coins,
// while MAX(best_diamonds, 0) leaves the diamonds alone.
void Friends::recordSpin(int64_t player, int game, int64_t bet, int64_t win, bool gems) {
    m_lobby.store().transaction([&] {
        m_lobby.store().execute(
            "INSERT INTO social_history (player, games, bet, win, best_coins, best_diamonds) VALUES (?, 1, ?, ?, ?, ?)"
            " ON CONFLICT (player) DO UPDATE SET games = games + 1, bet = bet + excluded.bet,"
            " win = win + excluded.win, best_coins = MAX(best_coins, excluded.best_coins),"
            " best_diamonds = MAX(best_diamonds, excluded.best_diamonds)",
            {player, bet, win, gems ? int64_t{0} : win, gems ? win : int64_t{0}});
        // A lost spin adds no machine row, so a machine never won on doesn't take one of the three
        // places in the history.
        if (win > 0)
            m_lobby.store().execute(
                "INSERT INTO social_machine_wins (player, game, win) VALUES (?, ?, ?)"
                " ON CONFLICT (player, game) DO UPDATE SET win = win + excluded.win",
                {player, int64_t{game}, win});
    });
}

void Friends::tick() {
    const int64_t now = m_lobby.now();
    std::vector<Due> ready;
    // Due entries leave the queue before any is acted on, so each is handled once, and a
    // friend-made listener that leads to new entries can't disturb the loop below. An entry is due
    // from its exact second on.
    std::erase_if(m_due, [&](const Due& d) {
        if (d.at > now) return false;
        ready.push_back(d);
        return true;
    });
    for (const Due& d : ready) {
        const CastMember* member = Cast::find(d.member);
        const std::string id = member->idText();
        if (d.accept) {
            // The invitation may have been withdrawn meanwhile, or the player's list filled up.
            if (relation(d.player, id) != Relation::Invited || countOf(d.player, Relation::Friend) >= limitOf(d.player))
                continue;
            // This happens even if the player has left meanwhile: the push then reaches no
            // session, and the friend appears in the list at the next login.
            setRelation(d.player, id, Relation::Friend);
            friendMade(d.player);
            base::ByteArray m(base::Bytes{kMain, wire::kFriends, 1});
            Cast::writeRecord(m, *member);
            m.writeByte(kGiftOpen);
            pushToPlayer(d.player, m);
            continue;
        }
        // Checked again because time has passed since joined() chose the member: the player may
        // have invited them or left. The request is then dropped, not put off; the next login
        // plans another.
        if (relation(d.player, id) || !isOnline(d.player)) continue;
        setRelation(d.player, id, Relation::BeInvited);
        base::ByteArray m(base::Bytes{kMain, wire::kInviting, 1});
        Cast::writeRecord(m, *member);
        pushToPlayer(d.player, m);
    }
}

std::shared_ptr<Friends> registerFriends(lobby::LobbyService& lobby, uint64_t seed,
                                         std::optional<int64_t> requestAfter) {
    // Both handlers hold the shared pointer, so the object lives at least as long as they do. It
    // keeps a reference to the lobby, which must outlive it.
    auto friends = std::make_shared<Friends>(lobby, seed, requestAfter);
    lobby.handle(Friends::kMain, [friends](lobby::Request& request) { friends->handle(request); });
    lobby.onServiceJoined([friends](const Client& client, int64_t player) { friends->joined(client, player); });
    return friends;
}

}  // namespace server::social

/*
 * Runs the world and private chat between real players and the made-up cast. A request is parsed
 * and checked in send, gets one verdict, and is then broadcast, pushed to the partner, stored for
 * later, or answered by a cast member. Cast lines wait in a shared queue until tick finds them
 * due, so tick must be called regularly. When a client joins the chat service, the recent world
 * lines and the private lines kept for that player are replayed to it. Cast members and real
 * players are told apart by their id text.
 */
#include "server/social/Chat.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "base/Utf.h"

namespace server::social {

namespace {

// These three values fill the third byte of a message, after the main number and the channel: a
// new line, or the verdict on a sent one.
constexpr uint8_t kNew = 2;
constexpr uint8_t kTaken = 1;
constexpr uint8_t kRefused = 0;
constexpr uint8_t kIndecent = 1;  // the word type of the table's indecent words
// The silence is kept as a player value, in decimal seconds, while the strikes leading to it are
// held in this object.
constexpr const char* kSilencedKey = "chat_silenced_until";

// What the cast says in the world channel; some lines are long enough to wrap, one is Chinese, one ends in emoji.
const std::vector<std::string> kWorldLines{
    "Good luck everyone!",
    "Jade Temple just paid me 40x, I love this machine",
    "Anyone else chasing the free games on Lucky Sevens tonight?",
    "gg",
    "Who wants to be friends? I send gifts every day",
    "大家好，今天運氣不錯！",
    "Three bonus rounds in a row, my coins are flying 🎰🎰🎰",
    "Level 50 finally! Took me all week",
    "The board walk bonus is my favourite",
    "Morning all, coffee and spins ☕",
    "Does anyone know when the next festival starts?",
    "Big win!!! 🎉",
};
// What a cast member answers privately.
const std::vector<std::string> kAnswers{
    "Hi! Nice to meet you 😊",
    "Thanks for the message! Good luck on your spins",
    "I'm playing Dolphin Reef right now, come join",
    "Haha yes, that machine is great",
    "好的，謝謝！",
    "Add me as a friend, I send gifts every day",
};
// What a cast member writes first, when the practice setting asks for a private line.
const std::vector<std::string> kGreetings{
    "Hey, I saw your big win! How did you do it?",
    "Hi there, want to play together?",
};

// Changes A to Z alone. The bytes of other UTF-8 characters lie outside that range and stay
// intact, so the text keeps its length.
std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

Chat::Chat(lobby::LobbyService& lobby, std::vector<std::string> forbidden, uint64_t seed,
           std::optional<int64_t> chatAfter)
    : m_lobby(lobby), m_forbidden(std::move(forbidden)), m_random(seed), m_chatAfter(chatAfter) {
    // The sender is stored as id text and looked up afresh on replay, so an old line shows the
    // sender's present nickname and status. The growing ids give the order in which joined sends
    // the lines.
    m_lobby.store().ensureSchema(
        "CREATE TABLE IF NOT EXISTS chat_world ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT NOT NULL, type INTEGER NOT NULL, text TEXT NOT NULL,"
        " at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS chat_private ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT NOT NULL, receiver INTEGER NOT NULL,"
        " type INTEGER NOT NULL, text TEXT NOT NULL, at INTEGER NOT NULL);");
}

// The list must not be empty. Every call advances the shared generator, so an added or removed
// draw changes all later ones for the same seed.
const std::string& Chat::pickLine(const std::vector<std::string>& lines) {
    return lines[m_random() % lines.size()];
}

std::vector<std::string> Chat::readForbidden(std::string_view table) {
    std::vector<std::string> words;
    std::istringstream in{std::string(table)};
    std::string row;
    while (std::getline(in, row)) {
        // Files with Windows line ends leave a carriage return on each row, which would otherwise
        // become part of the word.
        if (!row.empty() && row.back() == '\r') row.pop_back();
        const auto tab = row.find('\t');
        if (tab == std::string::npos || row.substr(0, tab) != std::to_string(kIndecent)) continue;
        // Words are lowered the same way as the text in isForbidden, or they would not match.
        // Empty ones must stay out, because searching for an empty word succeeds in any text and
        // every message would be refused.
        if (std::string word = lowerAscii(row.substr(tab + 1)); !word.empty()) words.push_back(word);
    }
    return words;
}

// Checks the text piece by piece, split at white space. A one-character word must be the whole
// piece, while a longer one may sit anywhere inside it. With "x" and "foo" listed, "x ray" and
// "food" are caught but "box" is not.
bool Chat::isForbidden(const std::string& text) const {
    std::istringstream pieces(lowerAscii(text));
    std::string piece;
    while (pieces >> piece)
        for (const std::string& word : m_forbidden) {
            // Counted in UTF-16 units, so a common Chinese character is one although it takes
            // three bytes.
            const bool oneCharacter = base::utf16Length(word) == 1;
            if (oneCharacter ? piece == word : piece.find(word) != std::string::npos) return true;
        }
    return false;
}

base::ByteArray Chat::line(uint8_t channel, const base::ByteArray& senderRecord, uint8_t type, const std::string& text,
                           int64_t unixSeconds) {
    base::ByteArray m(base::Bytes{kMain, channel, kNew});
    m.writeBytes(senderRecord);
    m.writeByte(type);
    m.writeS(text, true);
    // The clock offset is added here, on the way out. Stored times are plain server time, so
    // adding it before storing would shift replayed lines twice.
    writeUnsigned(m, static_cast<uint64_t>(unixSeconds + kServerClockAhead), 6);
    return m;
}

// Appends the sender's public record, trying the cast first and the player store second. On false
// nothing has been written to m. It also serves send as a test that an id exists.
bool Chat::writeSender(base::ByteArray& m, const std::string& id) {
    if (const CastMember* member = Cast::find(id)) {
        Cast::writeRecord(m, *member);
        return true;
    }
    // At most 18 digits always fit in 64 bits, so the conversion below can't throw.
    if (id.empty() || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }) || id.size() > 18)
        return false;
    auto record = m_lobby.players().find(std::stoll(id));
    // Comparing the text again turns away other spellings of a known id, such as one with leading
    // zeros.
    if (!record || std::to_string(record->id) != id) return false;
    Cast::writeRecord(m, *record, !m_lobby.sessionsOf(record->id).empty());
    return true;
}

// What follows the code depends on it: the seconds left to wait in one byte for kTooFast, the end
// of the silence in six bytes for kSilenced, and nothing for the others.
void Chat::refuse(lobby::Request& request, uint8_t channel, int code, int64_t extra) {
    base::ByteArray m(base::Bytes{kMain, channel, kRefused});
    m.writeI(code, 3);
    if (code == kTooFast) m.writeByte(static_cast<int>(extra));
    if (code == kSilenced) writeUnsigned(m, static_cast<uint64_t>(extra + kServerClockAhead), 6);
    request.reply(m);
}

void Chat::handle(lobby::Request& request) {
    if (request.sub() == kPrivate || request.sub() == kWorld) {
        send(request, request.sub());
        return;
    }
    base::log::warn("chat: sub {} from player {} ignored", request.sub(), request.playerId());
}

// The checks run in a fixed order and the first that fails gives the verdict, so a request gets
// exactly one reply. Nothing is delivered until all have passed.
void Chat::send(lobby::Request& request, uint8_t channel) {
    const int64_t player = request.playerId();
    const int64_t now = m_lobby.now();
    base::ByteArray body = request.payload();
    body.setPosition(2);
    // The reads must follow the order of the fields in the body; a partner id comes first on the
    // private channel alone.
    const std::string partner = channel == kPrivate ? body.readStringByLength() : std::string();
    const uint8_t type = static_cast<uint8_t>(body.readUnsignedByte());
    const std::string text = body.readStringByLength();

    const std::string silencedUntil = m_lobby.players().value(player, kSilencedKey);
    // The silence is over in the very second it names. An expired value is simply ignored and may
    // stay in the store.
    if (!silencedUntil.empty() && std::stoll(silencedUntil) > now) {
        refuse(request, channel, kSilenced, std::stoll(silencedUntil));
        return;
    }
    // The gap is counted per player across both channels, so a private line also delays a world
    // line. The refusal carries the rest: the gap minus the seconds already passed.
    if (auto last = m_lastSent.find(player); last != m_lastSent.end() && now - last->second < kMinGap) {
        refuse(request, channel, kTooFast, kMinGap - (now - last->second));
        return;
    }
    if (base::isAllWhiteSpace(text) || base::utf16Length(text) > kMaxLength) {
        refuse(request, channel, kRefusedText);
        return;
    }
    if (isForbidden(text)) {
        auto& strikes = m_strikes[player];
        // Old strikes are dropped before the new one is counted, so the limit applies to a sliding
        // window and not to a player's whole history.
        std::erase_if(strikes, [now](int64_t at) { return now - at >= kStrikeWindow; });
        strikes.push_back(now);
        if (static_cast<int>(strikes.size()) >= kStrikes) {
            // Cleared so that counting starts from nothing after the silence. This request still
            // gets the plain text refusal below; the next one meets the silence check.
            strikes.clear();
            m_lobby.players().setValue(player, kSilencedKey, std::to_string(now + kSilence));
        }
        refuse(request, channel, kRefusedText);
        return;
    }
    base::ByteArray sender;
    if (!writeSender(sender, std::to_string(player))) {  // the writer's own record is gone: still one verdict
        base::log::warn("chat: player {} has no record to send with", player);
        refuse(request, channel, kRefusedText);
        return;
    }
    // Filled just to learn whether the partner exists; its bytes are not sent. Writing to oneself
    // is refused too.
    base::ByteArray receiver;
    if (channel == kPrivate && (partner == std::to_string(player) || !writeSender(receiver, partner))) {
        refuse(request, channel, kRefusedText);
        return;
    }

    // Set after every check has passed, so a refused line does not start the waiting time.
    m_lastSent[player] = now;
    if (channel == kWorld) {
        m_lobby.store().execute("INSERT INTO chat_world (sender, type, text, at) VALUES (?, ?, ?, ?)",
                                {std::to_string(player), int64_t{type}, text, now});
        // The verdict is sent before the broadcast, which also reaches the writer's own signed-in
        // sessions.
        request.reply(base::ByteArray(base::Bytes{kMain, kWorld, kTaken}));
        worldLine(sender, std::to_string(player), type, text);
        return;
    }
    const CastMember* member = Cast::find(partner);
    // The conversion can't fail here, as writeSender has already accepted this text as a real
    // player's id.
    const int64_t other = member ? 0 : std::stoll(partner);
    const bool away = !member && m_lobby.sessionsOf(other).empty();
    // A private line is either stored, when the partner has no session, or pushed below, never
    // both; otherwise it would appear again at the next join.
    if (away)
        m_lobby.store().execute("INSERT INTO chat_private (sender, receiver, type, text, at) VALUES (?, ?, ?, ?, ?)",
                                {std::to_string(player), other, int64_t{type}, text, now});
    request.reply(base::ByteArray(base::Bytes{kMain, kPrivate, kTaken}));
    if (member) {
        // An offline cast member takes the line without answering. An online one answers from
        // tick, once the delay has passed.
        if (member->online) m_due.push_back({now + kAnswerAfter, player, member->id, pickLine(kAnswers)});
        return;
    }
    if (!away)
        for (uint32_t session : m_lobby.sessionsOf(other))
            m_lobby.push(session, line(kPrivate, sender, type, text, now));
}

// Sends to every signed-in session but stores nothing; callers insert the row into chat_world
// first, so that later joiners see the line.
void Chat::worldLine(const base::ByteArray& senderRecord, const std::string& senderId, uint8_t type,
                     const std::string& text) {
    const base::ByteArray m = line(kWorld, senderRecord, type, text, m_lobby.now());
    for (const auto& [session, player] : m_lobby.signedIn()) m_lobby.push(session, m);
    base::log::info("chat: world line of {}", senderId);
}

void Chat::joined(const Client& chat, int64_t player) {
    // The callback gets the joined client whatever its service, and just the chat connection is to
    // receive the replay.
    if (chat.service() != lobby::LobbyService::kChatService) return;
    // The world channel as it stood, oldest first; the cast's talk before anyone came fills an empty one.
    auto rows = m_lobby.store().query("SELECT sender, type, text, at FROM chat_world ORDER BY id DESC LIMIT ?",
                                      {int64_t{kWorldShown}});
    if (rows.empty()) {
        const int64_t now = m_lobby.now();
        const auto speakers = Cast::pick(m_random(), 4);
        // With four speakers the lines are dated 960, 720, 480 and 240 seconds back, so they are
        // inserted oldest first. Stepping by 5 through the 12 lines picks numbers 0, 5, 10 and 3,
        // with no repeat.
        for (size_t i = 0; i < speakers.size(); ++i)
            m_lobby.store().execute("INSERT INTO chat_world (sender, type, text, at) VALUES (?, 3, ?, ?)",
                                    {speakers[i]->idText(), kWorldLines[(i * 5) % kWorldLines.size()],
                                     now - static_cast<int64_t>((speakers.size() - i) * 240)});
        // Read back so that the invented talk takes the same path as stored lines.
        rows = m_lobby.store().query("SELECT sender, type, text, at FROM chat_world ORDER BY id DESC LIMIT ?",
                                     {int64_t{kWorldShown}});
    }
    // The query takes the newest rows, newest first; walking them backwards restores the order of
    // speaking. Lines whose sender no longer exists are skipped.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        base::ByteArray sender;
        if (!writeSender(sender, row->text(0))) continue;
        chat.push(line(kWorld, sender, static_cast<uint8_t>(row->integer(1)), row->text(2), row->integer(3)));
    }
    // Private lines that came while the player was away.
    const auto kept = m_lobby.store().query(
        "SELECT sender, type, text, at FROM chat_private WHERE receiver = ? ORDER BY id", {player});
    for (const auto& row : kept) {
        base::ByteArray sender;
        if (writeSender(sender, row.text(0)))
            chat.push(line(kPrivate, sender, static_cast<uint8_t>(row.integer(1)), row.text(2), row.integer(3)));
    }
    // Removes all of the player's kept lines after the replay, including any skipped for a missing
    // sender, so none is shown twice.
    m_lobby.store().execute("DELETE FROM chat_private WHERE receiver = ?", {player});
    if (!m_chatAfter) return;
    // The practice setting: a world line and a private one, a moment after the login.
    const auto writers = Cast::pick(m_random(), 2);
    // The world line and the private one come from two different members, so with fewer than two
    // neither is queued.
    if (writers.size() < 2) return;
    const int64_t at = m_lobby.now() + *m_chatAfter;
    // A player of 0 in the queue marks a world line; any other value names the one receiver.
    m_due.push_back({at, 0, writers[0]->id, pickLine(kWorldLines)});
    m_due.push_back({at, player, writers[1]->id, pickLine(kGreetings)});
}

void Chat::tick() {
    const int64_t now = m_lobby.now();
    // Zero means not yet scheduled. The wait runs from half of kNaturalEvery to just under one and
    // a half times it: an interval of 60 would give 30 to 89 seconds.
    if (m_nextWorld == 0) m_nextWorld = now + kNaturalEvery / 2 + static_cast<int64_t>(m_random() % kNaturalEvery);
    if (now >= m_nextWorld) {
        m_nextWorld = now + kNaturalEvery / 2 + static_cast<int64_t>(m_random() % kNaturalEvery);
        // With nobody signed in the turn passes in silence, though the next time is already set. A
        // line queued here is due at once and goes out in this same call.
        if (!m_lobby.signedIn().empty())
            if (const auto speakers = Cast::pick(m_random(), 1); !speakers.empty())
                m_due.push_back({now, 0, speakers[0]->id, pickLine(kWorldLines)});
    }
    std::vector<Due> ready;
    // Due lines are moved out of the queue before any is sent, so each goes out once and the rest
    // keep waiting.
    std::erase_if(m_due, [&](const Due& d) {
        if (d.at > now) return false;
        ready.push_back(d);
        return true;
    });
    for (const Due& d : ready) {
        // Every queued id was taken from a cast member, so this lookup finds one.
        const CastMember* member = Cast::find(d.member);
        base::ByteArray sender;
        Cast::writeRecord(sender, *member);
        if (d.player == 0) {
            m_lobby.store().execute("INSERT INTO chat_world (sender, type, text, at) VALUES (?, 3, ?, ?)",
                                    {member->idText(), d.text, now});
            worldLine(sender, member->idText(), 3, d.text);
            continue;
        }
        // Sessions are looked up at sending time, not when the line was queued. If the player has
        // none by then, the line is not kept.
        for (uint32_t session : m_lobby.sessionsOf(d.player))
            m_lobby.push(session, line(kPrivate, sender, 3, d.text, now));
    }
}

std::shared_ptr<Chat> registerChat(lobby::LobbyService& lobby, const std::filesystem::path& tables, uint64_t seed,
                                   std::optional<int64_t> chatAfter) {
    std::ifstream file(tables / "readForbiddenWord.en_us.ver");
    std::stringstream text;
    // If the file can't be opened, the text stays empty, and so does the word list.
    text << file.rdbuf();
    auto chat = std::make_shared<Chat>(lobby, Chat::readForbidden(text.str()), seed, chatAfter);
    // Both callbacks hold a shared pointer, so the chat lives as long as the lobby keeps them.
    // Calling tick is left to the holder of the returned pointer.
    lobby.handle(Chat::kMain, [chat](lobby::Request& request) { chat->handle(request); });
    lobby.onServiceJoined([chat](const Client& client, int64_t player) { chat->joined(client, player); });
    return chat;
}

}  // namespace server::social

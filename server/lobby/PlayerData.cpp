/*
 * Answers the player's messages of main 10 and builds the packets that carry a player's numbers to
 * the client. A request goes through `receive`, which either replies with a whole-player form or
 * hands over to the nickname or head change; those check first, save the player next and reply
 * last. Two forms carry the numbers: the record, read by position, and the changed fields, each
 * led by its number. Both share `m_vipSent`, the VIP level last told to each player, which decides
 * whether a later packet mentions the level.
 */
#include "server/lobby/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "base/Log.h"
#include "base/NicknameRule.h"
#include "base/ServiceHardSocket.h"

namespace server::lobby {

namespace {
constexpr uint8_t kPlayerData = 10;
constexpr uint8_t kRecord = 0;
constexpr uint8_t kChanged = 1;
constexpr uint8_t kNickname = 8;
constexpr uint8_t kHead = 16;
constexpr uint8_t kSendAgain = 255;

// Changed-field numbers of [10, 1].
constexpr uint8_t kFieldDiamonds = 2;
constexpr uint8_t kFieldCoins = 3;
constexpr uint8_t kFieldLevel = 6;
constexpr uint8_t kFieldNickname = 8;
constexpr uint8_t kFieldLottoTickets = 11;
constexpr uint8_t kFieldRoute = 14;
constexpr uint8_t kFieldHead = 16;
constexpr uint8_t kFieldVipExp = 21;
constexpr uint8_t kFieldAllowance = 22;
constexpr uint8_t kFieldVip = 24;
constexpr uint8_t kFieldLikes = 25;

// Limits a value to what an unsigned field of `bytes` bytes can hold, so that a large balance
// shows as the maximum instead of wrapping. With 2 bytes the maximum is 65535: 70000 becomes 65535
// and -5 becomes 0.
uint32_t clampTo(int64_t value, int bytes) {
    const int64_t most = (int64_t{1} << (8 * bytes)) - 1;
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, most));
}

}  // namespace

// Named values are stored as text. Text that is not a number, or one too large for an int, makes
// `stoi` throw and reads as 0, so a bad value can't stop a whole packet from being built.
int PlayerData::named(int64_t player, std::string_view key) {
    const std::string text = m_lobby.players().value(player, key);
    try {
        return text.empty() ? 0 : std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// The fields carry no numbers here, so their order and widths are the format itself: an added,
// dropped or resized write shifts everything behind it.
base::ByteArray PlayerData::record(const store::PlayerRecord& p) {
    base::ByteArray m(base::Bytes{kPlayerData, kRecord});
    // The id goes out twice, as eight raw bytes and then as decimal text.
    m.writeBytes(base::ServiceHardSocket::longtoBytes(p.id));  // 8 bytes little-endian
    m.writeS(std::to_string(p.id), true);
    m.writeS(p.nickname, true);
    m.writeI(0, 4);
    m.writeI(static_cast<int>(clampTo(p.diamonds, 4)), 4);
    m.writeI(static_cast<int>(clampTo(p.coins, 4)), 4);
    m.writeI(p.level, 2);
    m.writeI(m_daily ? static_cast<int>(m_daily->wheelSecondsLeft(p.id)) : 0, 2);  // 0: the free wheel is ready
    m.writeI(m_daily ? m_daily->wheelTurns(p.id) : 0, 1);
    m.writeI(named(p.id, kLottoTickets), 2);
    m.writeI(named(p.id, kMapStars), 3);
    m.writeI(named(p.id, kTrophies), 2);
    m.writeI(p.guide, 2);
    // The mask keeps the marks within their single byte.
    m.writeI(m_noticeMarks ? m_noticeMarks(p.id) & 0xFF : 0, 1);
    m.writeI(named(p.id, kTotalStars), 2);
    m.writeI(p.head, 1);
    m.writeI(p.headFrame, 1);
    m.writeI(named(p.id, kLikes), 3);
    m.writeI(static_cast<int>(clampTo(p.experience, 4)), 4);
    m.writeI(p.vip, 1);
    // The record tells the client this VIP level, so it becomes the baseline `changedFields`
    // compares against.
    m_vipSent[p.id] = p.vip;
    return base::ByteArray(m.bytes());
}

base::ByteArray PlayerData::levelChange(int level) {
    base::ByteArray m(base::Bytes{kPlayerData, kChanged, 1, kFieldLevel});
    m.writeI(static_cast<int>(clampTo(level, 2)), 2);
    return m;
}

base::ByteArray PlayerData::diamondChange(int64_t diamonds) {
    base::ByteArray m(base::Bytes{kPlayerData, kChanged, 1, kFieldDiamonds});
    m.writeI(static_cast<int>(clampTo(diamonds, 4)), 4);
    return m;
}

base::ByteArray PlayerData::changedFields(const store::PlayerRecord& p) {
    base::ByteArray fields;
    int count = 0;
    // Writes one numbered field and counts it, so that the count in the header always matches the
    // fields written.
    auto field = [&](uint8_t number, int64_t value, int bytes) {
        fields.writeI(number, 1);
        fields.writeI(static_cast<int>(clampTo(value, bytes)), bytes);
        ++count;
    };
    field(kFieldDiamonds, p.diamonds, 4);
    field(kFieldCoins, p.coins, 4);
    field(kFieldLevel, p.level, 2);
    field(kFieldLottoTickets, named(p.id, kLottoTickets), 2);
    // The head field holds two values, picture and frame, which the helper can't write; it
    // therefore has to raise the count itself.
    fields.writeI(kFieldHead, 1);
    fields.writeI(p.head, 1);
    fields.writeI(p.headFrame, 1);
    ++count;
    field(kFieldVipExp, p.experience, 4);
    field(kFieldLikes, named(p.id, kLikes), 3);
    if (m_allowance) field(kFieldAllowance, m_allowance(p), 3);
    // With no level noted yet, the current one is only stored and not sent. After that a rise is
    // sent once: noted 2 and now 3 sends 3 and notes it, and the next call stays silent. A lower
    // level leaves the note as it is.
    auto sent = m_vipSent.find(p.id);
    if (sent == m_vipSent.end() || p.vip > sent->second) {
        if (sent != m_vipSent.end()) field(kFieldVip, p.vip, 1);
        m_vipSent[p.id] = p.vip;
    }
    // The count stands ahead of the fields but is known only after them, hence the separate
    // buffer. It is 7 without allowance and VIP level, and up to 9 with both.
    base::ByteArray m(base::Bytes{kPlayerData, kChanged, static_cast<uint8_t>(count)});
    m.writeBytes(fields);
    return base::ByteArray(m.bytes());
}

base::ByteArray PlayerData::loginRoute(const store::PlayerRecord& p) {
    base::ByteArray m(base::Bytes{kPlayerData, kChanged, 1, kFieldRoute});
    m.writeI(p.guide, 2);
    return base::ByteArray(m.bytes());
}

// A refusal has 0 in the third byte, where an accepted change has 1, followed by the number of the
// message to show.
base::ByteArray PlayerData::refusal(uint8_t sub, int message) {
    base::ByteArray m(base::Bytes{kPlayerData, sub, 0});
    m.writeI(message, 3);
    return base::ByteArray(m.bytes());
}

void PlayerData::lobbyJoined(const Client& lobby, int64_t player) {
    if (auto record = m_lobby.players().find(player)) lobby.push(loginRoute(*record));
}

void PlayerData::receive(Request& request) {
    auto player = request.player();
    // A connection without a player gets no reply at all.
    if (!player) return;
    switch (request.sub()) {
        case kRecord:
            request.reply(m_services.announcement());
            // The sign-in flag comes ahead of the record, whose arrival may make the lobby ready.
            if (m_daily) request.reply(m_daily->wheelFields(player->id, true));
            request.reply(record(*player));
            m_lobby.recordSent(request.client(), player->id);
            // The record has no place for the trade allowance: it follows at once, so that the VIP page's trade
            // opens without asking.
            if (m_allowance) {
                base::ByteArray allowance(base::Bytes{kPlayerData, kChanged, 1, kFieldAllowance});
                allowance.writeI(static_cast<int>(clampTo(m_allowance(*player), 3)), 3);
                request.reply(base::ByteArray(allowance.bytes()));
            }
            break;
        case kSendAgain:
            request.reply(changedFields(*player));
            if (m_daily) request.reply(m_daily->wheelFields(player->id, false));
            break;
        case kNickname:
            changeNickname(request, *player);
            break;
        case kHead:
            changeHead(request, *player);
            break;
        default:
            base::log::warn("lobby: player data sub {} has no answer", request.sub());
            break;
    }
}

// `player` is a copy: nothing changes for the others until `save`, so each refusal can simply
// return.
void PlayerData::changeNickname(Request& request, store::PlayerRecord player) {
    base::ByteArray body = request.payload();
    // Skips the main and sub bytes; the name follows with its length.
    body.setPosition(2);
    const std::string name = body.readStringByLength();
    const int refused = base::NicknameRule::refusal(
        name, [this](std::string_view text) { return base::NicknameRule::hasForbiddenWord(text, m_forbiddenWords); });
    // An empty name has its own result from the rule, but is answered with the message for
    // unsuitable characters.
    if (refused == base::NicknameRule::kEmpty)
        return void(request.reply(refusal(kNickname, base::NicknameRule::kCharacters)));
    if (refused != 0) return void(request.reply(refusal(kNickname, refused)));
    if (player.diamonds < m_nicknameDiamonds) return void(request.reply(refusal(kNickname, kTooFewDiamonds)));
    player.nickname = name;
    player.diamonds -= m_nicknameDiamonds;
    // The name and its price are stored in one save, before the client hears of success.
    m_lobby.players().save(player);
    request.reply(base::ByteArray(base::Bytes{kPlayerData, kNickname, 1}));
    // The new name and the balance, so that every screen that shows them redraws.
    base::ByteArray fields(base::Bytes{kPlayerData, kChanged, 2, kFieldNickname});
    fields.writeS(player.nickname, true);
    fields.writeI(kFieldDiamonds, 1);
    fields.writeI(static_cast<int>(clampTo(player.diamonds, 4)), 4);
    request.reply(base::ByteArray(fields.bytes()));
}

void PlayerData::setForbiddenWords(std::string_view listText) {
    // A second call replaces the list instead of adding to it.
    m_forbiddenWords.clear();
    for (auto& entry : base::readForbiddenWords(listText)) m_forbiddenWords.push_back(std::move(entry.word));
}

PlayerData::HeadTable PlayerData::readHeads(std::string_view text) {
    HeadTable heads;
    while (!text.empty()) {
        // Without a final newline `find` gives npos; taking the smaller of it and the size makes
        // the last line end with the text.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        int head = 0;
        int stars = 0;
        const auto [headEnd, headError] = std::from_chars(line.data(), line.data() + tab, head);
        const auto [starsEnd, starsError] = std::from_chars(line.data() + tab + 1, line.data() + line.size(), stars);
        // The head number must fill its column exactly and fit the one byte it is sent in. The
        // stars need only start their column, so "12, tab, 30, tab, more" reads as head 12 at 30
        // stars, while a heading row fails and is skipped.
        if (headError != std::errc{} || headEnd != line.data() + tab || starsError != std::errc{} || head < 0 ||
            head > 255)
            continue;
        heads.emplace(head, stars);
    }
    return heads;
}

void PlayerData::changeHead(Request& request, store::PlayerRecord player) {
    // The head is the third byte; a shorter message is dropped without a reply.
    if (request.payload().length() < 3) return;
    const int head = request.payload()[2];
    const auto row = m_heads.find(head);
    // Reaching the unlock stars exactly is enough: a head at 30 stars is refused at 29 and
    // accepted at 30.
    if (row == m_heads.end() || row->second > named(player.id, kTotalStars))
        return void(request.reply(refusal(kHead, kHeadLocked)));
    player.head = head;
    m_lobby.players().save(player);
    request.reply(base::ByteArray(base::Bytes{kPlayerData, kHead, 1, static_cast<uint8_t>(player.head)}));
    // The frame did not change, but the head field always carries both bytes.
    base::ByteArray fields(base::Bytes{kPlayerData, kChanged, 2, kFieldHead, static_cast<uint8_t>(player.head),
                                       static_cast<uint8_t>(player.headFrame), kFieldDiamonds});
    fields.writeI(static_cast<int>(clampTo(player.diamonds, 4)), 4);
    request.reply(base::ByteArray(fields.bytes()));
}

std::shared_ptr<PlayerData> registerPlayerData(LobbyService& lobby, ServiceList services,
                                               std::shared_ptr<DailyRound> daily, PlayerData::HeadTable heads) {
    auto data = std::make_shared<PlayerData>(lobby, std::move(services), std::move(daily));
    data->setHeads(std::move(heads));
    // Both handlers hold the shared pointer, so the object lives as long as the lobby keeps them.
    lobby.handle(kPlayerData, [data](Request& request) { data->receive(request); });
    lobby.onLobbyJoined([data](const Client& client, int64_t player) { data->lobbyJoined(client, player); });
    return data;
}

}  // namespace server::lobby

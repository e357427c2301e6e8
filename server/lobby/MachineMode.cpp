/*
 * Serves the machine requests of main 17 and the boards of [253, 17]. Two tab-separated tables are
 * parsed once at registration into maps keyed by game number, and receive() hands purchases and
 * entries to unlock() and enter(). The list, the purchase and the normal entry all ask unlocked(),
 * which combines the player's stage with a stored mark that unlock() sets. Wins gathered by
 * recordWin() are stored per player and room, and ranks() reads them back and sorts them among the
 * house players. Both sides build their keys through the same helpers, so changing a key's format
 * cuts players off from what is already stored.
 */
#include "server/lobby/MachineMode.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/Log.h"
#include "server/lobby/PlayerData.h"

namespace server::lobby {

namespace {

constexpr uint8_t kMachineMode = 17;
constexpr uint8_t kUnlockNotice = 0;
constexpr uint8_t kUnlockedList = 1;
constexpr uint8_t kUnlock = 2;
constexpr uint8_t kEnter = 3;
constexpr uint8_t kVipEnter = 11;
constexpr uint8_t kTestEnter = 99;
constexpr uint8_t kRanks = 253;
constexpr uint8_t kMachineRanks = 17;
// The number of places written for each game is fixed: ranks() fills missing ones with a short
// empty record instead of sending a count.
constexpr int kPlaces = 3;
constexpr int kScoreBytes = 6;
constexpr uint8_t kOnline = 255;

// The house players on every machine's board: their scores grow with the game number, so boards differ.
struct HousePlayer {
    const char* id;
    const char* nickname;
    int head;
    int vip;
    int64_t score;  // on game 0; each game adds a share
};
constexpr std::array<HousePlayer, 5> kHouse{{
    {"900001", "Captain Reef", 3, 4, 2'450'000},
    {"900002", "Lucky Lila", 7, 3, 1'180'000},
    {"900003", "Max Jackpot", 11, 2, 640'000},
    {"900004", "Nova Star", 15, 1, 215'000},
    {"900005", "Sunny Spins", 19, 0, 48'000},
}};

// A non-empty value under this key means the machine was bought. Machines opened by stage alone
// leave no value here.
std::string unlockedKey(int game) {
    return "machine.unlocked." + std::to_string(game);
}
// Coins and diamonds are tallied under separate keys: game 12 uses "machine.won.12" and
// "machine.won.12.diamonds".
std::string winKey(int game, bool gems) {
    return "machine.won." + std::to_string(game) + (gems ? ".diamonds" : "");
}

// Empty fields between separators are kept, so column indices stay right when a cell is blank. A
// trailing separator adds no last empty field, and empty text gives no parts.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// Empty, non-numeric and out-of-range text all read as 0. Parsing stops at the first character
// that is no digit, so a carriage return left at the end of a table line does no harm.
int64_t number(const std::string& text) {
    try {
        return text.empty() ? 0 : std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// A table that cannot be opened is logged and read as empty text. The maps built from it are then
// empty, and requests for its machines are refused as closed.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) base::log::warn("machine mode: no table {}", path.string());
    return text.str();
}

// Writes six bytes, highest first; a negative score becomes 0. For example 2,450,000 is 0x256250
// and goes out as 00 00 00 25 62 50.
void putScore(base::ByteArray& m, int64_t score) {
    const auto value = static_cast<uint64_t>(std::max<int64_t>(score, 0));
    for (int i = kScoreBytes - 1; i >= 0; --i) m.writeByte(static_cast<int>((value >> (8 * i)) & 0xff));
}

void putPlayer(base::ByteArray& m, const std::string& id, const std::string& account, const std::string& nickname,
               int head, int vip) {
    m.writeS(id, true);
    m.writeS(account, true);
    m.writeS(nickname, true);
    m.writeI(head, 1);
    m.writeI(0, 1);
    m.writeI(kOnline, 1);
    m.writeI(vip, 1);
}

}  // namespace

// The columns used are 1 (game), 4 (diamond price) and 8 (unlock level), so a row needs at least
// nine fields. When a game is listed twice, try_emplace keeps the first row.
std::map<int, MachineMode::Machine> MachineMode::readMachines(std::string_view table) {
    std::map<int, Machine> machines;
    for (const std::string& line : split(std::string(table), '\n')) {
        const std::vector<std::string> f = split(line, '\t');
        if (f.size() < 9) continue;
        machines.try_emplace(static_cast<int>(number(f[1])),
                             Machine{static_cast<int>(number(f[4])), static_cast<int>(number(f[8]))});
    }
    return machines;
}

std::map<int, int> MachineMode::readVipLevels(std::string_view table) {
    std::map<int, int> levels;
    for (const std::string& line : split(std::string(table), '\n')) {
        const std::vector<std::string> f = split(line, '\t');
        if (f.size() >= 5) levels.try_emplace(static_cast<int>(number(f[1])), static_cast<int>(number(f[4])));
    }
    return levels;
}

base::ByteArray MachineMode::refusal(uint8_t sub, int message) {
    base::ByteArray m(base::Bytes{kMachineMode, sub, 0});
    m.writeI(message, 3);
    return m;
}

// A game without a row in the machine table is never unlocked, even if a purchase mark is stored
// for it.
bool MachineMode::unlocked(int64_t player, int stage, int game) {
    auto found = m_machines.find(game);
    if (found == m_machines.end()) return false;
    return stage >= found->second.unlockLevel || !m_lobby.players().value(player, unlockedKey(game)).empty();
}

void MachineMode::receive(Request& request) {
    const auto player = request.player();
    if (!player) return;
    base::ByteArray body = request.payload();
    // Skips the main and sub numbers, so that the reads below begin at the request's own fields.
    body.setPosition(2);
    try {
        switch (request.sub()) {
            case kUnlockedList: {
                // The count is one byte, so the open machines, at most as many as were asked
                // about, also fit the one-byte count of the reply. Their order is that of the
                // request.
                const int count = body.readUnsignedByte();
                std::vector<int> open;
                for (int i = 0; i < count; ++i) {
                    const int game = static_cast<int>(body.readUInt(2));
                    if (unlocked(player->id, player->level, game)) open.push_back(game);
                }
                base::ByteArray m(base::Bytes{kMachineMode, kUnlockedList});
                m.writeI(static_cast<int>(open.size()), 1);
                for (int game : open) m.writeI(game, 2);
                request.reply(m);
                return;
            }
            case kUnlock:
                return unlock(request, static_cast<int>(body.readUInt(2)));
            case kEnter:
            case kVipEnter:
                return enter(request, request.sub(), static_cast<int>(body.readUInt(2)));
            case kTestEnter:
                return;
            default:
                return;
        }
    } catch (const std::exception& e) {
        // Reading past the end of the body throws and lands here. Purchases and entries still get
        // a refusal; a short list request is only logged.
        base::log::warn("machine mode: a short [17, {}] ({})", request.sub(), e.what());
        if (request.sub() == kUnlock || request.sub() == kEnter || request.sub() == kVipEnter)
            request.reply(refusal(request.sub(), kMessageClosed));
    }
}

// Relies on receive() having found the player, as the record is used without another check.
void MachineMode::unlock(Request& request, int game) {
    auto player = request.player();
    auto found = m_machines.find(game);
    // A machine whose game this server cannot deal is not sold: the diamonds would buy nothing to play.
    if (found == m_machines.end() || !m_games.contains(game))
        return (void)request.reply(refusal(kUnlock, kMessageClosed));
    // A machine that is already open skips the payment and goes straight to the success reply, so
    // a repeated request costs nothing. With 80 diamonds and a price of 50, the first purchase
    // saves and pushes 30, and a second one leaves them at 30.
    if (!unlocked(player->id, player->level, game)) {
        const int price = found->second.diamonds;
        if (player->diamonds < price) return (void)request.reply(refusal(kUnlock, kMessageNoDiamonds));
        player->diamonds -= price;
        m_lobby.players().save(*player);
        m_lobby.players().setValue(player->id, unlockedKey(game), "1");
        request.push(PlayerData::diamondChange(player->diamonds));
    }
    base::ByteArray ok(base::Bytes{kMachineMode, kUnlock, 1});
    ok.writeI(game, 2);
    request.reply(ok);
}

void MachineMode::enter(Request& request, uint8_t sub, int game) {
    auto player = request.player();
    // A VIP entry depends on the VIP table alone: neither the stage nor a bought unlock counts. A
    // normal entry goes through unlocked(), and its refusal tells a locked machine from an unknown
    // one.
    if (sub == kVipEnter) {
        auto level = m_vipLevels.find(game);
        if (level == m_vipLevels.end()) return (void)request.reply(refusal(sub, kMessageClosed));
        if (player->vip < level->second) return (void)request.reply(refusal(sub, kMessageVipLevel));
    } else if (!unlocked(player->id, player->level, game)) {
        return (void)request.reply(refusal(sub, m_machines.contains(game) ? kMessageLocked : kMessageClosed));
    }
    if (!m_games.contains(game)) return (void)request.reply(refusal(sub, kMessageClosed));
    // Calling an empty std::function throws, so the test is needed while no listener is set. The
    // listener runs before the reply is sent, and only once all checks have passed.
    if (m_onEnter) m_onEnter(request.client().session(), game, sub == kVipEnter);
    base::ByteArray ok(base::Bytes{kMachineMode, sub, 1});
    ok.writeI(game, 2);
    request.reply(ok);
}

void MachineMode::stageRose(int64_t player, int from, int to) {
    for (const auto& [game, machine] : m_machines) {
        // The range excludes `from` and includes `to`: a rise from 4 to 7 announces levels 5, 6
        // and 7. Level 4 was reached earlier, and announcing it again would repeat a notice.
        if (machine.unlockLevel <= from || machine.unlockLevel > to) continue;
        if (!m_lobby.players().value(player, unlockedKey(game)).empty()) continue;  // bought before
        base::ByteArray notice(base::Bytes{kMachineMode, kUnlockNotice});
        notice.writeI(game, 2);
        for (uint32_t session : m_lobby.sessionsOf(player)) m_lobby.push(session, notice);
    }
}

void MachineMode::recordWin(int64_t player, int game, int64_t win, bool gems) {
    if (win <= 0) return;
    const std::string key = winKey(game, gems);
    // Adds to the stored total; a missing value counts as 0, so the first win creates the tally.
    const int64_t won = number(m_lobby.players().value(player, key)) + win;
    m_lobby.players().setValue(player, key, std::to_string(won));
}

void MachineMode::ranks(Request& request) {
    const auto player = request.player();
    if (!player) return;
    base::ByteArray body = request.payload();
    body.setPosition(2);
    std::vector<int> games;
    try {
        const int count = body.readUnsignedByte();
        for (int i = 0; i < count; ++i) games.push_back(static_cast<int>(body.readUInt(2)));
    } catch (const std::exception& e) {
        // Games read before the body ran out are kept and answered. The reply's count comes from
        // that list, not from the count the request claimed.
        base::log::warn("machine ranks: a short request ({})", e.what());
    }
    base::ByteArray m(base::Bytes{kRanks, kMachineRanks});
    m.writeI(static_cast<int>(games.size()), 1);
    for (int game : games) {
        struct Row {
            std::string id, account, nickname;
            int head = 0, vip = 0;
            int64_t score = 0;
        };
        std::vector<Row> rows;
        // Game 8 skips the first and last house players, because (8 + 0) and (8 + 4) divide by 4.
        // Game 4 also drops everyone from the third on, which leaves one house player and empty
        // places.
        for (size_t i = 0; i < kHouse.size(); ++i) {
            const HousePlayer& house = kHouse[i];
            // Every machine has a board of its own: the house players take turns and their scores shift.
            if ((static_cast<size_t>(game) + i) % 4 == 0 || (game % 5 == 4 && i >= 2)) continue;
            // The added share is 0 to 6 fifths of the base score and repeats every seven game
            // numbers. On game 8 the remainder is 1, so 1,180,000 gains 236,000 and becomes
            // 1,416,000.
            rows.push_back({house.id, std::string("1@") + house.id, house.nickname, house.head, house.vip,
                            house.score + house.score * (game % 7) / 5});
        }
        // A number found in neither table reads the coin tally.
        const bool vipRoom = !m_machines.contains(game) && m_vipLevels.contains(game);
        const int64_t own = number(m_lobby.players().value(player->id, winKey(game, vipRoom)));
        if (own > 0)
            rows.push_back(
                {std::to_string(player->id), player->account, player->nickname, player->head, player->vip, own});
        // The player's row is added last and the sort is stable, so on equal scores a house player
        // stays ahead.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
        m.writeI(game, 2);
        // The rank is taken over all rows, not just the places sent, so it can be 4 or 5 while
        // only three records go out. It stays 0 for a player without winnings.
        int ownRank = 0;
        for (size_t i = 0; i < rows.size(); ++i)
            if (own > 0 && rows[i].id == std::to_string(player->id)) ownRank = static_cast<int>(i) + 1;
        for (int place = 0; place < kPlaces; ++place) {
            if (static_cast<size_t>(place) >= rows.size()) {
                m.writeS("0", true);  // an empty place ends its record, without a score
                continue;
            }
            const Row& row = rows[static_cast<size_t>(place)];
            putPlayer(m, row.id, row.account, row.nickname, row.head, row.vip);
            putScore(m, row.score);
        }
        m.writeI(std::min(ownRank, 255), 1);
        putScore(m, own);
    }
    request.reply(m);
}

std::shared_ptr<MachineMode> registerMachineMode(LobbyService& lobby, const std::filesystem::path& tables,
                                                 std::set<int> games) {
    auto machines = std::make_shared<MachineMode>(lobby, MachineMode::readMachines(readFile(tables / "readLobbys.ver")),
                                                  MachineMode::readVipLevels(readFile(tables / "readGemLobby.ver")),
                                                  std::move(games));
    // Both handlers hold the shared pointer, which keeps the object alive as long as they are
    // registered, even if the caller drops the returned one.
    lobby.handle(kMachineMode, [machines](Request& request) { machines->receive(request); });
    lobby.handle(kRanks, kMachineRanks, [machines](Request& request) { machines->ranks(request); });
    return machines;
}

}  // namespace server::lobby

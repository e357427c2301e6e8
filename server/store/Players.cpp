/*
 * Reads and writes player rows and their small named values through the shared Store, keeping no
 * copy of its own. The constructor makes the tables and then runs the machine renumberings, so
 * both are done before another method is called. Records go out as copies: find fills one from a
 * row, the caller changes it, and save writes the whole row back. addCoins works on the stored
 * balance instead, so a record read before it and saved after it puts the older balance back.
 */
#include "server/store/Players.h"

namespace server::store {
namespace {

// fromRow reads by position and create binds its 13 values in this order, so a new column has to
// enter all three alike, and save and the schema too.
constexpr const char* kColumns =
    "id, account, nickname, level, experience, coins, diamonds, guide, head, head_frame, vip, created_at, "
    "last_login_at";

PlayerRecord fromRow(const Row& r) {
    PlayerRecord p;
    p.id = r.integer(0);
    p.account = r.text(1);
    p.nickname = r.text(2);
    p.level = static_cast<int>(r.integer(3));
    p.experience = r.integer(4);
    p.coins = r.integer(5);
    p.diamonds = r.integer(6);
    p.guide = static_cast<int>(r.integer(7));
    p.head = static_cast<int>(r.integer(8));
    p.headFrame = static_cast<int>(r.integer(9));
    p.vip = static_cast<int>(r.integer(10));
    p.createdAt = r.integer(11);
    p.lastLoginAt = r.integer(12);
    return p;
}

}  // namespace

Players::Players(Store& store) : m_store(store) {
    m_store.ensureSchema(
        "CREATE TABLE IF NOT EXISTS players ("
        " id INTEGER PRIMARY KEY, account TEXT NOT NULL, nickname TEXT NOT NULL,"
        " level INTEGER NOT NULL, experience INTEGER NOT NULL, coins INTEGER NOT NULL, diamonds INTEGER NOT NULL,"
        " guide INTEGER NOT NULL, head INTEGER NOT NULL, head_frame INTEGER NOT NULL, vip INTEGER NOT NULL,"
        " created_at INTEGER NOT NULL, last_login_at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS player_values ("
        " player INTEGER NOT NULL REFERENCES players(id), key TEXT NOT NULL, value TEXT NOT NULL,"
        " PRIMARY KEY (player, key));"
        "CREATE TABLE IF NOT EXISTS moves (name TEXT PRIMARY KEY);");
    // The order matters: progress still under 31 goes to 45 and from there to 57 in one start.
    // With these two swapped it would stay at 45, as the move from 45 to 57 would already be
    // recorded as done.
    moveMachine(kRoyalReefWas, kRoyalReefThen);
    moveMachine(kRoyalReefThen, kRoyalReefIs);
    moveMachine(kKoiGardenWas, kKoiGardenIs);
}

void Players::moveMachine(int from, int to) {
    // A machine that changes its number keeps its players' progress: its unlock, its wins for coins and for
    // diamonds, and the free spins it holds go with it, once.
    const std::string move = "machine " + std::to_string(from) + " to " + std::to_string(to);
    m_store.transaction([&] {
        if (m_store.queryOne("SELECT name FROM moves WHERE name = ?", {move})) return;
        const std::string f = std::to_string(from), t = std::to_string(to);
        // Whole keys are compared, so moving 31 does not touch machine 3. OR REPLACE drops a value
        // the player already has under the new key, which would otherwise break the primary key
        // (player, key).
        for (const auto& [before, after] : {std::pair{"machine.unlocked." + f, "machine.unlocked." + t},
                                            {"machine.won." + f, "machine.won." + t},
                                            {"machine.won." + f + ".diamonds", "machine.won." + t + ".diamonds"},
                                            {"freeSpins." + f, "freeSpins." + t}})
            m_store.execute("UPDATE OR REPLACE player_values SET key = ? WHERE key = ?", {after, before});
        m_store.execute("INSERT INTO moves (name) VALUES (?)", {move});
    });
}

PlayerRecord Players::create(const std::string& account, const std::string& nickname, int64_t now) {
    PlayerRecord p;
    m_store.transaction([&] {
        const auto top = m_store.queryOne("SELECT MAX(id) FROM players");
        // MAX over an empty table still returns a row, holding null, hence the isNull check. A
        // highest id of 100004 gives 100005, an empty table 100001. The transaction keeps another
        // writer from taking the same id between this read and the insert.
        p.id = std::max<int64_t>(kFirstId, top && !top->isNull(0) ? top->integer(0) + 1 : kFirstId);
        p.account = account;
        p.nickname = nickname;
        p.level = startLevel;
        p.coins = startCoins;
        p.diamonds = startDiamonds;
        p.guide = startGuide;
        p.createdAt = now;
        p.lastLoginAt = now;
        m_store.execute(
            std::string("INSERT INTO players (") + kColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {p.id, p.account, p.nickname, int64_t{p.level}, p.experience, p.coins, p.diamonds, int64_t{p.guide},
             int64_t{p.head}, int64_t{p.headFrame}, int64_t{p.vip}, p.createdAt, p.lastLoginAt});
    });
    return p;
}

std::optional<PlayerRecord> Players::find(int64_t id) {
    const auto row = m_store.queryOne(std::string("SELECT ") + kColumns + " FROM players WHERE id = ?", {id});
    if (!row) return std::nullopt;
    return fromRow(*row);
}

// SQLite counts matched rows, so saving an unchanged record still returns true.
bool Players::save(const PlayerRecord& p) {
    return m_store.execute(
               "UPDATE players SET account = ?, nickname = ?, level = ?, experience = ?, coins = ?, diamonds = ?,"
               " guide = ?, head = ?, head_frame = ?, vip = ?, created_at = ?, last_login_at = ? WHERE id = ?",
               {p.account, p.nickname, int64_t{p.level}, p.experience, p.coins, p.diamonds, int64_t{p.guide},
                int64_t{p.head}, int64_t{p.headFrame}, int64_t{p.vip}, p.createdAt, p.lastLoginAt, p.id}) == 1;
}

std::optional<int64_t> Players::addCoins(int64_t id, int64_t delta) {
    std::optional<int64_t> balance;
    m_store.transaction([&] {
        // Taking 500 from a balance of 300 leaves 0 and is not refused, so a caller that must not
        // overspend has to compare first. When no row matches, balance stays empty.
        if (m_store.execute("UPDATE players SET coins = MAX(0, coins + ?) WHERE id = ?", {delta, id}) != 1) return;
        balance = m_store.queryOne("SELECT coins FROM players WHERE id = ?", {id})->integer(0);
    });
    return balance;
}

std::string Players::value(int64_t id, std::string_view key) {
    const auto row =
        m_store.queryOne("SELECT value FROM player_values WHERE player = ? AND key = ?", {id, std::string(key)});
    return row ? row->text(0) : std::string();
}

// The store turns foreign keys on, so a value for an id that is not in players throws a
// StoreError.
void Players::setValue(int64_t id, std::string_view key, std::string_view value) {
    m_store.execute(
        "INSERT INTO player_values (player, key, value) VALUES (?, ?, ?)"
        " ON CONFLICT (player, key) DO UPDATE SET value = excluded.value",
        {id, std::string(key), std::string(value)});
}

}  // namespace server::store

/*
 * Exercises the store and the players kept in it: what survives a reopen, what a failed
 * transaction leaves, and how progress follows a machine to a new number. Only the first test
 * needs a real file, because it closes and reopens the database; the others run in memory. Players
 * is built on top of a Store, and building it also carries out any renumbering not yet noted in
 * the store, so the last test constructs it repeatedly on one store.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "server/store/Players.h"
#include "server/store/Store.h"

namespace fs = std::filesystem;
using server::store::Players;
using server::store::Store;

namespace {

// The process id in the name keeps test runs at the same time apart. The folder is emptied first,
// since a run that was killed may have left a database behind.
struct TempFolder {
    TempFolder() : path(fs::temp_directory_path() / ("marlowen-store-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    fs::path path;
};

}  // namespace

TEST(Store, PlayersSurviveAReopenByOneServerAtATimeAndValuesNeverBecomeSql) {
    TempFolder dir;
    const std::string hostile = "Bob'); DROP TABLE players; --";
    int64_t first = 0, second = 0;
    {
        // The inner block closes this store before the file is opened again below; while it lives,
        // a second open is refused.
        Store store(dir.path / Store::kFileName);
        // A second server on the same file would keep wallets of its own; it is refused while the first has it.
        try {
            Store twin(dir.path / Store::kFileName);
            // Reached only when the second store opens, as the constructor is expected to throw.
            ADD_FAILURE() << "a second store opened the same database";
        } catch (const server::store::StoreError& e) {
            EXPECT_NE(std::string(e.what()).find("is in use by another server"), std::string::npos) << e.what();
        }
        Players players(store);
        auto a = players.create("3@guest", hostile, 1000);
        EXPECT_EQ(a.id, Players::kFirstId);
        EXPECT_EQ(a.level, 1);
        EXPECT_EQ(a.coins, 10'000);
        EXPECT_EQ(a.guide, 1) << "a new player has not begun the guide";
        first = a.id;
        second = players.create("1@maker", "Ann", 1001).id;
        a.coins = 12'345;
        a.head = 7;
        EXPECT_TRUE(players.save(a));
        players.setValue(first, "flag", hostile);
        // The same key a second time replaces the value.
        players.setValue(first, "flag", "again");
    }
    Store store(dir.path / Store::kFileName);
    Players players(store);
    const auto a = players.find(first);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nickname, hostile);
    EXPECT_EQ(a->coins, 12'345);
    EXPECT_EQ(a->head, 7);
    // Ids are handed out one after another.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(players.value(first, "flag"), "again");
    // A value never set reads as an empty string, not as an error.
    EXPECT_EQ(players.value(second, "flag"), "");
    // Ann starts with 10'000, so taking 20'000 stops at 0, and the new balance is returned.
    EXPECT_EQ(players.addCoins(second, -20'000), 0);  // Never below nothing.
    // An unknown player gives no balance at all, which differs from a balance of 0.
    EXPECT_FALSE(players.addCoins(999, 5));
    EXPECT_FALSE(players.find(999));
}

TEST(Store, ATransactionThatThrowsLeavesNothingBehind) {
    Store store(":memory:");
    store.ensureSchema("CREATE TABLE t (k TEXT PRIMARY KEY, v INTEGER)");
    EXPECT_THROW(store.transaction([&] {
        store.execute("INSERT INTO t VALUES (?, ?)", {std::string("a"), int64_t{1}});
        // The inner transaction finishes without error, yet its row goes too when the outer one
        // throws: nothing is final before the outermost ends.
        store.transaction([&] { store.execute("INSERT INTO t VALUES (?, ?)", {std::string("b"), int64_t{2}}); });
        store.execute("INSERT INTO t VALUES (?, ?)", {std::string("a"), int64_t{3}});  // Duplicate key.
    }),
                 server::store::StoreError);
    EXPECT_TRUE(store.query("SELECT k FROM t").empty());
    // Two placeholders and one value is an error, not a silent null; a null has to be passed as
    // nullptr, as in the next line.
    EXPECT_THROW(store.execute("INSERT INTO t VALUES (?, ?)", {std::string("c")}), server::store::StoreError);
    store.execute("INSERT INTO t VALUES (?, ?)", {std::string("c"), nullptr});
    const auto row = store.queryOne("SELECT k, v FROM t WHERE k = ?", {std::string("c")});
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isNull(1));
    EXPECT_EQ(row->text(0), "c");
}

TEST(Store, AMachineThatChangesItsNumberKeepsItsPlayersProgressOnce) {
    // Royal Reef moved from 31 to 45 and on to 57, Koi Garden from 52 to 58 (31, 45 and 52 now run other games).
    for (const auto [was, is] : {std::pair{Players::kRoyalReefWas, Players::kRoyalReefIs},
                                 std::pair{Players::kRoyalReefThen, Players::kRoyalReefIs},
                                 std::pair{Players::kKoiGardenWas, Players::kKoiGardenIs}}) {
        SCOPED_TRACE(was);
        Store store(":memory:");
        // The first Players on the fresh store creates the player and is gone before the old
        // values are written.
        const int64_t id = [&] {
            Players first(store);
            return first.create("5@guest", "Cleo", 1000).id;
        }();
        Players players(store);
        const std::string w = std::to_string(was), i = std::to_string(is);
        // Values left under the old number from before the move, one of another machine, and the stars of the
        // map level that plays the machine (kept by level, not by machine).
        players.setValue(id, "machine.unlocked." + w, "1");
        players.setValue(id, "machine.won." + w + ".diamonds", "700");
        players.setValue(id, "freeSpins." + w, "5,20");
        players.setValue(id, "machine.won.3", "40");
        players.setValue(id, "map.level.39", "2");
        // Forgetting the moves already noted makes the next Players treat the values above as
        // written before the renumbering.
        store.execute("DELETE FROM moves");
        // Constructing it does the move: with 31 and 57, "machine.won.31.diamonds" becomes
        // "machine.won.57.diamonds".
        Players reopened(store);
        EXPECT_EQ(reopened.value(id, "machine.unlocked." + i), "1");
        EXPECT_EQ(reopened.value(id, "machine.won." + i + ".diamonds"), "700");
        EXPECT_EQ(reopened.value(id, "freeSpins." + i), "5,20");
        EXPECT_EQ(reopened.value(id, "machine.unlocked." + w), "");
        EXPECT_EQ(reopened.value(id, "machine.won.3"), "40");
        EXPECT_EQ(reopened.value(id, "map.level.39"), "2");
        // The old number's own progress after the move stays its own.
        reopened.setValue(id, "machine.won." + w, "90");
        // The move is noted by now, so a third construction leaves the 90 under the old number.
        Players again(store);
        EXPECT_EQ(again.value(id, "machine.won." + w), "90");
        EXPECT_EQ(again.value(id, "machine.won." + i), "");
    }
}

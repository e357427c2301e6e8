// The daily missions and trophies: counted from settled spins, reached tasks pushed once, claims paid and replaced
// by the follow-up or marked claimed, refusals of what is not due, the day's turn with its [13, 5], the trophy
// series moving on to their next step, and the login's notice marks.
#include <gtest/gtest.h>

#include <atomic>

#include "server/lobby/LobbyService.h"
#include "server/lobby/Missions.h"
#include "server/lobby/PlayerData.h"
#include "server/store/Store.h"

using base::Bytes;
using server::lobby::LobbyService;
using server::lobby::Missions;

namespace {

// Rows: number, sort, front, type, value, target, coins, gems, message, argument, icon, limit.
constexpr std::string_view kDaily =
    "1\t1\t0\t1\t0\t3\t100\t0\t4101\t3\td\t3\n"
    "2\t2\t0\t2\t0\t500\t200\t1\t4102\t500\td\t500\n"
    "3\t3\t0\t3\t0\t1\t300\t0\t4103\t1\td\t1\n"
    "4\t4\t0\t4\t0\t1\t400\t0\t4104\t1\td\t1\n"
    "5\t5\t0\t5\t0\t2\t500\t0\t4105\t2\td\t2\n"
    "6\t6\t0\t6\t0\t3\t600\t0\t4106\t3\td\t3\n"
    "7\t7\t0\t1\t0\t5\t700\t2\t4101\t5\td\t5\n"
    "12\t12\t0\t6\t0\t10\t1200\t2\t4106\t10\td\t10\n";
// Rows: number, serial, steps, target, coins, diamonds, chip, message, argument, prize, argument.
constexpr std::string_view kTrophies =
    "10101\t1\t2\t2\t1000\t0\t0\t4201\t2\t4301\t1000\n"
    "10102\t2\t2\t4\t2000\t3\t0\t4201\t4\t4302\t2000,3\n"
    "10501\t1\t1\t9\t5000\t0\t0\t4205\t9\t4301\t5000\n";

constexpr int64_t kDay = 1000;

struct Rig {
    explicit Rig(Missions::Practice practice = {kDay, {}}, std::string_view trophies = kTrophies)
        : lobby(store, [this] { return now.load(); }), missions(lobby, kDaily, trophies, practice) {
        player = lobby.players().create("3@m", "Ann", now).id;
        missions.setPush([this](int64_t, const base::ByteArray& m) { pushed.push_back(m.bytes()); });
    }
    void spin(uint32_t win = 0, int game = 5, bool bonus = false, bool bigWin = false) {
        missions.spun({player, game, win, bonus, bigWin});
    }
    std::vector<Missions::Record> daily() {
        missions.dailyList(player);
        return missions.daily(player);
    }
    Missions::Record task(int number) {
        for (const auto& r : daily())
            if (r.number == number) return r;
        return {};
    }
    server::store::PlayerRecord record() { return *lobby.players().find(player); }
    std::vector<Bytes> pushedOf(uint8_t sub) const {
        std::vector<Bytes> of;
        for (const Bytes& m : pushed)
            if (m.size() > 1 && m[0] == 14 && m[1] == sub) of.push_back(m);
        return of;
    }
    static Bytes reached(uint8_t sub, int number) {
        return {14, sub, static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number)};
    }

    std::atomic<int64_t> now{2 * kDay + 10};  // day 2: tasks 4, 5 and 1
    server::store::Store store{":memory:"};
    LobbyService lobby;
    Missions missions;
    int64_t player = 0;
    std::vector<Bytes> pushed;
};

TEST(Missions, TheDaysListCarriesThreeTasksAndTheSecondsToTheTurn) {
    Rig rig;
    const Bytes list = rig.missions.dailyList(rig.player).bytes();
    ASSERT_EQ(list.size(), 3u + 3 * 7 + 3);
    EXPECT_EQ((Bytes(list.begin(), list.begin() + 5)), (Bytes{14, 10, 3, 0, 4}));
    EXPECT_EQ((Bytes(list.end() - 3, list.end())), (Bytes{0, 3, 222}));  // 990 s to the turn
    rig.now = 3 * kDay;
    EXPECT_EQ(rig.missions.dailyList(rig.player).bytes()[4], 5);  // the list turns with the day
    // It starts with what a few minutes of play reach: never the big wins, and the gifts on three days of five.
    std::vector<int> giftDays;
    for (int day = 0; day < 10; ++day) {
        rig.now = day * kDay;
        const auto list = rig.daily();
        EXPECT_EQ(list.size(), 3u) << "day " << day;
        for (const auto& task : list) {
            EXPECT_NE(task.number, 3) << "day " << day;
            if (task.number == 6) giftDays.push_back(day);
        }
    }
    EXPECT_EQ(giftDays, (std::vector<int>{0, 1, 4, 5, 6, 9}));
}

TEST(Missions, AGiftIsPaidInTheCommitThatCountsIt) {
    Rig rig;
    rig.now = 1 * kDay + 10;  // day 1: tasks 6, 4 and 5
    const int64_t coins = rig.record().coins;
    server::store::Store& store = rig.lobby.store();
    const auto pay = [&] {
        return store.execute("UPDATE players SET coins = coins - 500 WHERE id = ? AND coins >= 500", {rig.player}) == 1;
    };
    EXPECT_TRUE(rig.missions.giftSent(rig.player, pay));
    EXPECT_EQ(rig.record().coins, coins - 500);
    EXPECT_EQ(rig.task(6).progress, 1);
    EXPECT_FALSE(rig.missions.giftSent(rig.player, [] { return false; })) << "a gift not paid";
    EXPECT_EQ(rig.task(6).progress, 1) << "is not counted";
    // A count that cannot be stored takes nothing: a server that stops there has neither the price nor the gift.
    store.failWritesAfter(1);
    EXPECT_THROW(rig.missions.giftSent(rig.player, pay), server::store::StoreDiskError);
    store.failWritesAfter(-1);
    EXPECT_EQ(rig.record().coins, coins - 500);
    EXPECT_EQ(rig.task(6).progress, 1);
}

TEST(Missions, GiftsSentFromARoomReachTheDaysGiftTaskWhoseClaimHandsItsFollowUp) {
    Rig rig;
    rig.now = 1 * kDay + 10;  // day 1: tasks 6, 4 and 5
    ASSERT_EQ(rig.task(6).status, 0);
    rig.spin(900, 5);
    EXPECT_EQ(rig.task(6).progress, 0) << "a spin sends no gift";
    rig.missions.giftSent(rig.player);
    rig.missions.giftSent(rig.player);
    EXPECT_EQ(rig.task(6).progress, 2);
    EXPECT_TRUE(rig.pushedOf(11).empty());
    rig.missions.giftSent(rig.player);
    EXPECT_EQ(rig.task(6).status, 1);
    EXPECT_EQ(rig.pushedOf(11), (std::vector<Bytes>{Rig::reached(11, 6)}));
    EXPECT_TRUE(rig.missions.noticeMarks(rig.player) & Missions::kNoticeDaily);
    const int64_t coins = rig.record().coins;
    EXPECT_EQ(rig.missions.claimDaily(rig.player, 6).bytes(), (Bytes{14, 12, 1, 0, 6, 1, 1, 0, 0, 2, 88, 0, 12}));
    EXPECT_EQ(rig.record().coins, coins + 600);
    rig.missions.giftSent(rig.player);
    EXPECT_EQ(rig.task(12).progress, 1) << "the follow-up counts from nothing";
}

TEST(Missions, SpinsCountByKindAndAReachedTaskIsPushedOnce) {
    Rig rig;
    rig.spin(0, 5);
    rig.spin(0, 5, true);
    EXPECT_EQ(rig.task(4).status, 1);    // one bonus game
    EXPECT_EQ(rig.task(5).progress, 1);  // one machine, however often
    EXPECT_EQ(rig.task(1).progress, 2);
    rig.spin(0, 9);
    EXPECT_EQ(rig.task(5).status, 1);
    EXPECT_EQ(rig.task(1).status, 1);
    EXPECT_EQ(rig.pushedOf(11), (std::vector<Bytes>{Rig::reached(11, 4), Rig::reached(11, 5), Rig::reached(11, 1)}));
    rig.spin();
    EXPECT_EQ(rig.pushedOf(11).size(), 3u);
    EXPECT_EQ(rig.task(1).progress, 3);  // a reached task stops counting at its target
    EXPECT_TRUE(rig.missions.noticeMarks(rig.player) & Missions::kNoticeDaily);
}

TEST(Missions, AClaimPaysAndHandsTheFollowUpOrMarksTheTaskClaimed) {
    Rig rig;
    for (int i = 0; i < 3; ++i) rig.spin(0, 5 + i, true);
    const int64_t coins = rig.record().coins;
    // Task 1 pays 100 coins and gives way to task 7.
    EXPECT_EQ(rig.missions.claimDaily(rig.player, 1).bytes(), (Bytes{14, 12, 1, 0, 1, 1, 1, 0, 0, 0, 100, 0, 7}));
    EXPECT_EQ(rig.record().coins, coins + 100);
    EXPECT_EQ(rig.task(7).status, 0);
    EXPECT_EQ(rig.task(7).progress, 0);
    // Task 4 has no follow-up in the table: it stays, claimed.
    EXPECT_EQ(rig.missions.claimDaily(rig.player, 4).bytes().back(), 0);
    EXPECT_EQ(rig.task(4).status, 2);
    // A claimed task, one under way and one not held are refused with nothing paid.
    const int64_t after = rig.record().coins;
    for (int number : {4, 7, 2}) {
        const Bytes refused = rig.missions.claimDaily(rig.player, number).bytes();
        EXPECT_EQ(refused, (Bytes{14, 12, 0, 0, 4, 103})) << number;
    }
    EXPECT_EQ(rig.record().coins, after);
}

TEST(Missions, TheDayTurnsForPlayersOnlineWithANewList) {
    Rig rig;
    rig.spin(0, 7, true);
    rig.pushed.clear();
    rig.missions.tick();
    EXPECT_TRUE(rig.pushed.empty());
    rig.now = 3 * kDay + 1;
    rig.spin(0, 5);  // the first spin of the new day turns it for this player
    ASSERT_FALSE(rig.pushed.empty());
    EXPECT_EQ(rig.pushed.front(), (Bytes{13, 5}));
    const auto list = rig.daily();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].number, 5);
    EXPECT_EQ(list[0].progress, 1);  // machines count again from the new day
    EXPECT_EQ(rig.task(1).progress, 1);
}

TEST(Missions, TrophiesMoveOnToTheNextStepWithTheirProgressAndEndClaimed) {
    Rig rig;
    auto p = rig.record();
    p.level = 3;
    rig.lobby.players().save(p);
    rig.spin();
    rig.spin();
    EXPECT_EQ(rig.pushed.back(), Rig::reached(1, 10101));
    const Bytes list = rig.missions.trophyList(rig.player).bytes();
    EXPECT_EQ(list, (Bytes{14, 0, 0x27, 0x75, 1, 0, 0, 0, 2, 0x29, 0x05, 0, 0, 0, 0, 3}));
    EXPECT_EQ(rig.lobby.players().value(rig.player, server::lobby::PlayerData::kTrophies), "1");

    // Claimed: 1000 coins, and the next step carries the two spins toward its four.
    const int64_t coins = rig.record().coins;
    EXPECT_EQ(rig.missions.claimTrophy(rig.player, 10101).bytes(),
              (Bytes{14, 2, 0x27, 0x75, 2, 1, 0x27, 0x76, 0, 0, 0, 0, 2}));
    EXPECT_EQ(rig.record().coins, coins + 1000);
    EXPECT_EQ(rig.missions.claimTrophy(rig.player, 10102).bytes(), (Bytes{14, 2, 0, 0, 4, 103}));
    rig.spin();
    rig.spin();
    const int64_t diamonds = rig.record().diamonds;
    EXPECT_EQ(rig.missions.claimTrophy(rig.player, 10102).bytes(), (Bytes{14, 2, 0x27, 0x76, 2, 0}));
    EXPECT_EQ(rig.record().diamonds, diamonds + 3);
    EXPECT_EQ(rig.missions.trophies(rig.player)[0].status, 2);
}

TEST(Missions, FriendsMadeAndGiftsSentCountTowardTheirTrophiesAndSpinsDoNot) {
    Rig rig({kDay, {}},
            "10701\t1\t1\t2\t1000\t0\t0\t4207\t2\t4301\t1000\n"
            "10801\t1\t1\t2\t1000\t0\t0\t4208\t2\t4301\t1000\n");
    const auto step = [&](size_t i) { return rig.missions.trophies(rig.player).at(i); };
    rig.spin();
    rig.missions.friendsNow(rig.player, 1);
    rig.missions.giftSent(rig.player);
    EXPECT_EQ(step(0).progress, 1);
    EXPECT_EQ(step(1).progress, 1);
    EXPECT_TRUE(rig.pushedOf(1).empty());
    rig.missions.friendsNow(rig.player, 2);
    rig.missions.giftSent(rig.player);
    EXPECT_EQ(step(0).status, 1);
    EXPECT_EQ(step(1).status, 1);
    EXPECT_EQ(rig.pushedOf(1), (std::vector<Bytes>{Rig::reached(1, 10701), Rig::reached(1, 10801)}));
    EXPECT_EQ(rig.lobby.players().value(rig.player, server::lobby::PlayerData::kTrophies), "2");
}

TEST(Missions, ThePracticeSettingFinishesATaskAndATrophyStepOnDemand) {
    Rig rig({kDay, 3});
    rig.spin();
    rig.spin();  // completes the first spin trophy on its own
    EXPECT_EQ(rig.task(4).status, 0);
    EXPECT_EQ(rig.missions.noticeMarks(rig.player), Missions::kNoticeTrophy);
    rig.spin();  // the third reaches the bonus task and completes the map-level step, neither counted by a spin
    EXPECT_EQ(rig.task(4).status, 1);
    EXPECT_EQ(rig.missions.trophies(rig.player)[1].status, 1);
    EXPECT_EQ(rig.missions.noticeMarks(rig.player), Missions::kNoticeDaily | Missions::kNoticeTrophy);
}

}  // namespace

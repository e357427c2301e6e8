// Game 014's rules by hand: the staircase's cells and their touching rows, paths of equal symbols from reel 0 with
// the wild standing in, their pays at the machine's bets (truncated single-precision products), the scatters, the
// bonus path, the order of the wins, and the two board layouts of the messages.
#include <gtest/gtest.h>

#include "games/014/rules/GameData.h"
#include "games/014/rules/Messages.h"
#include "games/014/rules/Reading.h"

using namespace GameService014;

namespace {

// Reel 0 holds 4s, reel 1 5s and the later reels 6s: no path leaves reel 0.
Board quiet() {
    Board b{};
    for (int cell = 0; cell < MAX_UNIT; ++cell) b[size_t(cell)] = reelOf(cell) == 0 ? 4 : reelOf(cell) == 1 ? 5 : 6;
    return b;
}

Board with(std::initializer_list<std::pair<int, int>> cells) {
    Board b = quiet();
    for (const auto& [cell, symbol] : cells) b[size_t(cell)] = symbol;
    return b;
}

struct Evaluated {
    std::vector<std::vector<int>> wins;
    std::vector<int64_t> pays;
};

Evaluated evaluate(const Board& b, int64_t bet) {
    LineCheck check;
    Evaluated out;
    check.CheckData(bet, reelsOf(b), [&](const auto& wins, const auto& pays) {
        out.wins = wins;
        out.pays = pays;
    });
    return out;
}

}  // namespace

TEST(Game014Rules, TheStaircaseNumbersItsCellsReelByReelFromTheTop) {
    EXPECT_EQ(cellOf(0, 1), 1);
    EXPECT_EQ(cellOf(2, 0), 5);
    EXPECT_EQ(cellOf(3, 1), 10);
    EXPECT_EQ(cellOf(5, 6), 26);
    EXPECT_EQ(reelOf(19), 4);
    EXPECT_EQ(reelOf(20), 5);
    const Reels reels = reelsOf(quiet());
    for (int reel = 0; reel < BAR_COUNT; ++reel) EXPECT_EQ(int(reels[size_t(reel)].size()), reel + 2);
    EXPECT_EQ(boardOf(reels), quiet());
}

TEST(Game014Rules, PathsPayEveryWayAtTheirLongestWithTheWildStandingIn) {
    struct Case {
        const char* what;
        Board board;
        int64_t bet;
        std::vector<int64_t> pays;
        std::vector<std::vector<int>> wins;
    };
    const Case cases[] = {
        {"3s on cell 0, cells 2 and 4 of reel 1 and cell 5 of reel 2: two paths of three, 1.0 × 50 each",
         with({{0, 3}, {2, 3}, {4, 3}, {5, 3}}),
         50,
         {100},
         {{0, 2, 5, 4, 5}}},
        {"1s on cells 1, 3, 6 and 10: one path of four, 6 × 50 (cell 6 touches cells 10 and 11)",
         with({{1, 1}, {3, 1}, {6, 1}, {10, 1}}),
         50,
         {300},
         {{1, 3, 6, 10}}},
        {"a path of 8s through all six reels: 3 × 50",
         with({{0, 8}, {2, 8}, {5, 8}, {9, 8}, {14, 8}, {20, 8}}),
         50,
         {150},
         {{0, 2, 5, 9, 14, 20}}},
        {"three 7s at a bet of 55: 0.3 × 55 = 16.5, truncated", with({{0, 7}, {2, 7}, {5, 7}}), 55, {16}, {{0, 2, 5}}},
        {"a wild on reel 0 starts no path", with({{0, 0}, {2, 3}, {5, 3}, {9, 3}}), 50, {}, {}},
        {"a wild later stands in", with({{0, 3}, {2, 0}, {5, 3}}), 50, {50}, {{0, 2, 5}}},
        {"a scatter on reel 0 starts no path", with({{0, 9}, {2, 9}, {5, 6}}), 50, {}, {}},
        {"a path that ends on reel 1 pays nothing", with({{0, 3}, {2, 3}}), 50, {}, {}},
        {"cell 5 touches rows 0 and 1 of reel 3 only: 2s on 5 and 11 make no four",
         with({{0, 2}, {2, 2}, {5, 2}, {11, 2}}),
         50,
         {80},
         {{0, 2, 5}}},
        {"both reel-0 cells start paths, row 0 first: 1s from 0 over 2 and 5; 3s from 1 over 4 and 8",
         with({{0, 1}, {2, 1}, {5, 1}, {1, 3}, {4, 3}, {8, 3}}),
         100,
         {240, 100},
         {{0, 2, 5}, {1, 4, 8}}},
        {"a wild on reel 1 serves both rows: 1s and 3s over cell 3",
         with({{0, 1}, {1, 3}, {3, 0}, {5, 1}, {6, 3}}),
         100,
         {240, 100},
         {{0, 3, 5}, {1, 3, 6}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Evaluated e = evaluate(k.board, k.bet);
        EXPECT_EQ(e.pays, k.pays);
        EXPECT_EQ(e.wins, k.wins);
    }
}

TEST(Game014Rules, ScattersPayAnywhereFromThreeToTenAndComeFirst) {
    struct Case {
        int count;
        int64_t pay;  // at a bet of 50
    };
    // The scatters fill the later reels from cell 9 on; reel 0 and 1 keep their quiet symbols.
    for (const Case k : {Case{2, 0}, Case{3, 40}, Case{4, 80}, Case{5, 150}, Case{8, 1000}, Case{10, 5000}}) {
        SCOPED_TRACE(k.count);
        Board b = quiet();
        for (int i = 0; i < k.count; ++i) b[size_t(9 + i)] = SCATTER_TYPE;
        const Evaluated e = evaluate(b, 50);
        if (k.pay == 0) {
            EXPECT_TRUE(e.wins.empty());
            continue;
        }
        ASSERT_EQ(e.pays, std::vector<int64_t>{k.pay});
        EXPECT_EQ(int(e.wins.front().size()), k.count);
    }
    // Beside a path the scatters are the first win.
    Board b = with({{0, 3}, {2, 3}, {5, 3}, {13, 9}, {19, 9}, {26, 9}});
    const Evaluated e = evaluate(b, 50);
    EXPECT_EQ(e.pays, (std::vector<int64_t>{40, 50}));
    EXPECT_EQ(e.wins.front(), (std::vector<int>{13, 19, 26}));
    // Eleven scatters are more than the table pays for: such a board is not playable.
    Board over = quiet();
    for (int i = 0; i < 11; ++i) over[size_t(9 + i)] = SCATTER_TYPE;
    EXPECT_FALSE(playable(over));
    EXPECT_TRUE(evaluate(over, 50).wins.empty()) << "and the evaluator pays it nothing";
}

TEST(Game014Rules, OnlyABonusPathThroughAllSixReelsIsABonusWin) {
    const Board almost = with({{0, 10}, {2, 10}, {5, 10}, {9, 10}, {14, 10}});
    EXPECT_TRUE(evaluate(almost, 50).wins.empty()) << "reel 5's touching cells hold neither bonus nor wild";

    Board full = almost;
    full[21] = WILD_TYPE;  // cell 14 touches cells 20 and 21
    Evaluated e = evaluate(full, 50);
    ASSERT_EQ(e.pays, std::vector<int64_t>{LineCheck::kBonusPay});
    EXPECT_EQ(e.wins.front(), (std::vector<int>{0, 2, 5, 9, 14, 21}));

    // Both reel-0 cells on full paths: two bonus wins.
    full[1] = BONUS_TYPE;
    e = evaluate(full, 50);
    EXPECT_EQ(e.pays, (std::vector<int64_t>{LineCheck::kBonusPay, LineCheck::kBonusPay}));
    LineCheck check;
    check.CheckData(50, reelsOf(full));
    EXPECT_TRUE(check.bonus());
    EXPECT_EQ(check.total(), 0) << "the bonus path pays nothing itself";
}

TEST(Game014Rules, TheLoginBoardIsPlainBytesAndTheResultNibblesLessOne) {
    Board b = quiet();
    b[0] = 1;
    b[1] = 2;
    b[26] = 10;
    const std::vector<uint8_t> login = writeLogin(b);
    ASSERT_EQ(login.size(), 28u);
    EXPECT_EQ(login[1], 1) << "no subtraction";
    EXPECT_EQ(readLoginBoard(login), b);
    EXPECT_FALSE(readLoginBoard(std::vector<uint8_t>(27, 1)));

    const std::vector<uint8_t> bytes = writeBoard(b);
    ASSERT_EQ(bytes.size(), 14u);
    EXPECT_EQ(bytes[0], 0x23) << "cell 0 = 1 in the high half, cell 1 = 2 in the low";
    EXPECT_EQ(bytes[13], 0x0B) << "cell 26 alone in the last byte's low half";
    const auto result = base::protocol::writeResult(kMsgSpin, 1000, 0, bytes);
    EXPECT_EQ(readResultBoard(result), b);
    // A last byte of 0x23 gives cell 26 = 2; a nibble 0 is off the table; a board cut short reads as none.
    auto edited = result;
    edited[23] = 0x23;
    EXPECT_EQ(readResultBoard(edited)->at(26), 2);
    edited[10] = 0x03;
    EXPECT_EQ(readResultBoard(edited)->at(0), -1);
    EXPECT_FALSE(playable(*readResultBoard(edited)));
    edited.pop_back();
    EXPECT_FALSE(readResultBoard(edited));
}

TEST(Game014Rules, TheReadingTakesWholePlayableResultsAndQuietLogins) {
    const Board bonus = with({{0, 10}, {2, 10}, {5, 10}, {9, 10}, {14, 10}, {20, 10}, {0 + 13, 9}, {19, 9}, {26, 9}});
    const auto spin = kReading.spin(base::protocol::writeResult(kMsgSpin, 1000, 0, writeBoard(bonus)), 50);
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->win, 40);
    EXPECT_TRUE(spin->startsBonus);
    EXPECT_TRUE(spin->scatters);
    Board over = quiet();
    for (int i = 0; i < 11; ++i) over[size_t(9 + i)] = SCATTER_TYPE;
    EXPECT_FALSE(kReading.spin(base::protocol::writeResult(kMsgSpin, 1000, 0, writeBoard(over)), 50));
    EXPECT_TRUE(kReading.login(writeLogin(quiet())));
    EXPECT_FALSE(kReading.login(writeLogin(bonus)));
}

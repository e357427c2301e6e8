// The penguin slide's rules against packets worked out by hand.
#include <gtest/gtest.h>

#include "bonus/04/rules/PenguinData.h"

using namespace BonusGame04;

namespace {

// A packet and what unpacking and playing it must give.
struct Slides {
    const char* what;
    std::vector<uint8_t> packet;
    std::array<int, 3> played;               // the odds the game plays, after any correction
    std::vector<std::array<int, 3>> faults;  // slide, odds sent, level asked
    int score;
};

// Keeps the head that writePacket makes and replaces its three odds, so a case can send too few
// bytes or values that no table holds. The stated win stays 0.
std::vector<uint8_t> packet(int bet, std::vector<uint8_t> odds) {
    auto p = writePacket(bet, 0, {0, 0, 0});
    p.resize(kOddsOffset);
    p.insert(p.end(), odds.begin(), odds.end());
    return p;
}

// Plays as the game does: a slide either raises the level or scores. The life goes last because
// the number of lives left selects the slide whose odds are read.
int play(CPenguinData& data) {
    while (data.hasNextTurn()) {
        if (data.isOddsLevelUp())
            data.levelUp();
        else
            data.addScoreByRule();
        data.minusPengineLife();
    }
    return data.iPlayerScore();
}

class Packets : public ::testing::TestWithParam<Slides> {};

}  // namespace

TEST_P(Packets, PlayTheServersOddsAndMendWhatNoTableHolds) {
    const Slides& c = GetParam();
    CPenguinData data;
    data.unpackData(c.packet);
    EXPECT_EQ(data.m_iAryOdds(), c.played) << c.what;
    std::vector<std::array<int, 3>> faults;
    // Copied into plain arrays so that the whole list can be compared and printed at once.
    for (const auto& f : data.faults()) faults.push_back({f.slide, f.odds, f.level});
    EXPECT_EQ(faults, c.faults) << c.what;
    // Playing changes the level and the lives, so it follows the checks on the unpacked state.
    EXPECT_EQ(play(data), c.score) << c.what;
    // Level 2 is the last table, so no sequence of zeros may lead beyond it.
    EXPECT_LE(data.iNowLevel(), 2) << c.what;
}

// Each sent value is judged at the level reached by the zeros before it. In {0, 100, 20} the first
// zero leads to level 1, whose table lacks 100; its first value 10 is played instead, giving 10 *
// (10 + 20) = 300. Two zeros lead to level 2, where a third becomes 45, so 450.
INSTANTIATE_TEST_SUITE_P(
    Cases, Packets,
    ::testing::Values(
        Slides{"two level-ups then the top odds", packet(100, {0, 0, 250}), {0, 0, 250}, {}, 25000},
        Slides{"a level-up between two wins", packet(80, {15, 0, 30}), {15, 0, 30}, {}, 1200 + 2400},
        Slides{"three sevens at level 0", packet(50, {7, 7, 7}), {7, 7, 7}, {}, 3 * 7 * 50},
        Slides{"2 is no odds of level 0: 1 instead", packet(10, {2, 3, 5}), {1, 3, 5}, {{0, 2, 0}}, 90},
        Slides{"100 is asked of level 1's table: 10", packet(10, {0, 100, 20}), {0, 10, 20}, {{1, 100, 1}}, 300},
        Slides{"a third 0 would need a fourth table: 45", packet(10, {0, 0, 0}), {0, 0, 45}, {{2, 0, 2}}, 450},
        Slides{"a short packet reads zeros, the last as 45", packet(10, {}), {0, 0, 45}, {{2, 0, 2}}, 450},
        Slides{"a byte above every table", packet(10, {255, 1, 1}), {1, 1, 1}, {{0, 255, 0}}, 30}));

TEST(PenguinRules, ReadsBetAndServerWinBigEndian) {
    const auto p = writePacket(0x01020304, 3600, {15, 0, 30});
    // Two leading bytes, four of bet, four of win (0x0e10 is 3600), then one byte for each slide.
    // The bet uses four different bytes so that a swapped order would show.
    ASSERT_EQ(p, (std::vector<uint8_t>{19, 4, 1, 2, 3, 4, 0, 0, 0x0e, 0x10, 15, 0, 30}));
    CPenguinData data;
    data.unpackData(p);
    EXPECT_EQ(data.iBet(), 0x01020304);
    EXPECT_EQ(data.iFinalScore(), 3600);
    EXPECT_EQ(scoreOf(80, {15, 0, 30}), 3600);
}

TEST(PenguinRules, TheSlideInPlayFollowsTheLivesLeft) {
    CPenguinData data;
    data.unpackData(packet(10, {3, 0, 60}));
    EXPECT_EQ(data.getOddsInThisTurn(), 3);
    EXPECT_EQ(data.getScoreInThisTurn(), 30);
    data.addScoreByRule();
    data.minusPengineLife();
    EXPECT_TRUE(data.isOddsLevelUp());
    data.levelUp();
    data.minusPengineLife();
    // The level-up has switched tables, and 60 is now read from the one that starts with 10.
    EXPECT_EQ(data.iAryCurOddsRule()[0], 10);
    EXPECT_EQ(data.getOddsInThisTurn(), 60);
    data.addScoreByRule();
    data.minusPengineLife();
    EXPECT_FALSE(data.hasNextTurn());
    // 3 * 10 from the first slide and 60 * 10 from the third; the level-up adds nothing.
    EXPECT_EQ(data.iPlayerScore(), 630);
    EXPECT_FALSE(data.checkScore());  // the packet said 0
}

TEST(PenguinRules, RandomLabelsFollowTheCumulativeChances) {
    struct Draw {
        float r;
        int level, round, index;
    };
    // Upper bounds are inclusive: 0.2 still draws index 0 and 0.2001 draws 1. A draw of 1.0 must
    // land on the last index, 7, and not run past it.
    for (const Draw d : {Draw{0.0f, 0, 0, 0}, Draw{0.2f, 0, 1, 0}, Draw{0.2001f, 0, 0, 1}, Draw{0.55f, 1, 0, 2},
                         Draw{0.9f, 2, 2, 5}, Draw{0.95f, 0, 0, 6}, Draw{1.0f, 0, 0, 7},
                         // The third slide at levels 0 and 1 shows the second value where the first was drawn.
                         Draw{0.1f, 0, 2, 1}, Draw{0.1f, 1, 2, 1}, Draw{0.1f, 2, 2, 0}})
        EXPECT_EQ(randomTableIndex(d.r, d.level, d.round), d.index) << d.r << " " << d.level << " " << d.round;
}

TEST(PenguinRules, OddsIndexFindsTheLabelOfAValue) {
    EXPECT_EQ(oddsIndex(kOddsRule[0], 0), 7);
    EXPECT_EQ(oddsIndex(kOddsRule[1], 45), 4);
    EXPECT_EQ(oddsIndex(kOddsRule[2], 45), 0);
    // The last table has no level-up entry, and a missing value gives -1, which callers must not
    // use as an index.
    EXPECT_EQ(oddsIndex(kOddsRule[2], 0), -1);
}

// The board walk's rules against walks worked out by hand on the built-in boards.
#include <gtest/gtest.h>

#include "bonus/05/rules/CRichData.h"
#include "bonus/05/rules/CRichMapData.h"

using namespace BonusGame05;

namespace {

// [19, 5, bet 1000, win 1500, map, steps...]
std::vector<uint8_t> packet(int map, std::vector<uint8_t> steps) {
    // The bet and the win are four bytes each, highest byte first: 0x03e8 is 1000 and 0x05dc is
    // 1500. The map is byte 10 and the results start at byte 11.
    std::vector<uint8_t> p{19, 5, 0, 0, 0x03, 0xe8, 0, 0, 0x05, 0xdc, static_cast<uint8_t>(map)};
    p.insert(p.end(), steps.begin(), steps.end());
    return p;
}

// Callers index the result directly, so they must pass a map from 0 to 5; any other gives an empty
// list.
std::vector<SGridData> board(int map) {
    CRichMapData data;
    data.createMap(map);
    return data.getGridData();
}

}  // namespace

// The hundreds digit of a code marks an exit, the tens digit a multiplying cell, and the units are
// the amount. So 115 is an exit that multiplies by 5, and 104 an exit that adds 4.
TEST(BoardWalkRules, DecodesCellCodes) {
    EXPECT_EQ(CRichGridData(115).toSGridData(), (SGridData{true, true, 5}));
    EXPECT_EQ(CRichGridData(14).toSGridData(), (SGridData{false, true, 4}));
    EXPECT_EQ(CRichGridData(104).toSGridData(), (SGridData{true, false, 4}));
    EXPECT_EQ(CRichGridData(0).toSGridData(), (SGridData{false, false, 0}));
    const auto map5 = board(5);
    ASSERT_EQ(map5.size(), 30u);
    EXPECT_EQ(map5[22], (SGridData{false, true, 9}));  // 19
    EXPECT_EQ(map5[24], (SGridData{true, true, 9}));   // 119
    EXPECT_EQ(starTypeOf(map5[22]), EStarType::MULT);
    EXPECT_EQ(starTypeOf(board(0)[6]), EStarType::ADD);
}

TEST(BoardWalkRules, ABoardOutsideTheSixDecodesNothing) {
    CRichMapData data;
    // The map comes from a single packet byte, so values up to 255 can arrive here.
    for (const int index : {-1, 6, 255}) {
        data.createMap(index);
        EXPECT_EQ(data.getGridLength(), 0) << index;
    }
    data.createMap(3);
    data.createMap(7);  // Ignored: board 3 stays.
    EXPECT_EQ(data.nowMap(), 3);
    EXPECT_EQ(data.getGridLength(), 30);
}

TEST(BoardWalkRules, ReadsThePacket) {
    CRichData data;
    data.unpackData(packet(2, {3, 4}));
    EXPECT_EQ(data.iBet(), 1000);
    EXPECT_EQ(data.iFinalScore(), 1500);
    EXPECT_EQ(data.iMapIndex(), 2);
    EXPECT_EQ(data.steps(), (std::vector<int>{3, 4}));
    // A packet cut inside its header reads the missing bytes as zeros and has no results.
    data.unpackData(std::vector<uint8_t>{19, 5, 0, 0, 0, 7, 0});
    EXPECT_EQ(data.iBet(), 7);
    EXPECT_EQ(data.iFinalScore(), 0);
    // The 3 and 4 of the packet before must be gone too: unpacking replaces the old results.
    EXPECT_TRUE(data.steps().empty());
}

TEST(BoardWalkRules, PlaysTheTestWalk) {
    // Map 0, results 6 and 5: cell 6 adds 3, cell 11 (an exit) adds 4; the third spin shows game over.
    CRichData data;
    data.unpackData(packet(0, {6, 5}));
    const auto cells = board(0);
    // Reading the wheel value also moves the plane, and scoreCell then scores the cell it stands
    // on, so the two calls must come in this order.
    EXPECT_EQ(data.getNextWheelValue(), 6);
    EXPECT_EQ(data.scoreCell(cells), (SGridData{false, false, 3}));
    EXPECT_EQ(data.iNowScore(), 3);
    EXPECT_EQ(data.getNextWheelValue(), 5);
    EXPECT_TRUE(data.scoreCell(cells).bIsExit);
    EXPECT_EQ(data.iNowScore(), 7);
    EXPECT_EQ(data.iNowPosition(), 11);
    // Reading past the last result keeps giving 0 and changes neither the position nor the count
    // of walks.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(data.getNextWheelValue(), 0);
    EXPECT_EQ(data.iNowPosition(), 11);
    EXPECT_EQ(data.iNowWalkTimes(), 2);
    EXPECT_EQ(playedScore(packet(0, {6, 5}), kWheelSegments), 7);
}

// getNextWheelValue does not hold results to the limit of 6 that takeNextTurn applies, which lets
// a single 7 reach cell 7 while the score is still 0.
TEST(BoardWalkRules, MultiplyCellsMultiplyTheRunningScore) {
    CRichData data;
    data.unpackData(packet(2, {7}));
    EXPECT_EQ(data.getNextWheelValue(), 7);
    data.scoreCell(board(2));  // Cell 7 multiplies 0 by 5.
    EXPECT_EQ(data.iNowScore(), 0);
    // Map 5: 4 (add 4), then cell 7 (×3) = 12, then cell 9 (×3) = 36.
    EXPECT_EQ(playedScore(packet(5, {1, 6, 2}), kWheelSegments), 36);
}

TEST(BoardWalkRules, AZeroResultEndsTheWalkThere) {
    CRichData data;
    data.unpackData(packet(1, {3, 0, 2}));
    EXPECT_EQ(data.takeNextTurn(kWheelSegments, 30), 3);
    EXPECT_EQ(data.takeNextTurn(kWheelSegments, 30), 0);
    EXPECT_EQ(data.iNowPosition(), 3);
    EXPECT_EQ(playedScore(packet(1, {3, 0, 2}), kWheelSegments), 3);  // Cell 3 adds 3; the 2 is never played.
    // Unpacking again starts a new walk, here one with no results, whose first turn is already the
    // end.
    data.unpackData(packet(0, {}));
    EXPECT_EQ(data.takeNextTurn(kWheelSegments, 30), 0);
}

TEST(BoardWalkRules, ATurnTheGameCannotShowEndsTheWalk) {
    struct Case {
        const char* what;
        int map;
        std::vector<uint8_t> steps;
        int segments;
        std::vector<int> turns;  // What each turn reads, the last being the end.
    };
    // The 9 segments of the second case leave room for a 7, so it is the limit of 6 that stops it.
    // With 5 segments the highest result shown is 4, so a 5 ends the walk. Four sixes reach cell
    // 24, from where another 6 would land on 30, but a 5 lands on 29, the last cell.
    const Case cases[] = {
        {"board above 5", 6, {1, 2}, 7, {0}},
        {"result above 6", 0, {2, 7, 1}, 9, {2, 0}},
        {"result without a segment", 0, {3, 5}, 5, {3, 0}},
        {"walk past cell 29", 3, {6, 6, 6, 6, 6}, 7, {6, 6, 6, 6, 0}},
        {"walk to cell 29 exactly", 3, {6, 6, 6, 6, 5}, 7, {6, 6, 6, 6, 5, 0}},
    };
    for (const Case& c : cases) {
        CRichMapData map;
        map.createMap(c.map);
        CRichData data;
        data.unpackData(packet(c.map, c.steps));
        std::vector<int> turns;
        // Starting from -1 makes the loop take at least one turn, and the closing 0 is stored
        // before the loop stops.
        for (int turn = -1; turn != 0;) turns.push_back(turn = data.takeNextTurn(c.segments, map.getGridLength()));
        EXPECT_EQ(turns, c.turns) << c.what;
        // A missing board has length 0 while the plane still stands on cell 0, so the bound is
        // raised to 1.
        EXPECT_LT(data.iNowPosition(), std::max(map.getGridLength(), 1)) << c.what;
    }
}

TEST(BoardWalkRules, ThePacketCheckFindsResultsAfterAnExit) {
    CRichData data;
    for (const auto& steps : {std::vector<uint8_t>{6, 5}, {}, {6, 5, 0, 4}, {1, 0}}) {
        // Good packets give nullopt. In the third list the 0 ends the walk on exit cell 11, so the
        // 4 behind it is not counted as a result after an exit.
        data.unpackData(packet(0, steps));
        EXPECT_EQ(data.testData(), std::nullopt);
    }
    data.unpackData(packet(0, {1, 2}));  // Cell 1 of map 0 is an exit.
    const std::string mapData =
        "[0, 104, 2, 3, 104, 2, 3, 115, 104, 3, 2, 104, 2, 3, 104, 14, 105, 3, 105, 4, 105, 3, 119, 6, 105, 106, 5, "
        "106, 5, 106]";
    // StepIndex counts from 0 and names the result that could not be played: the 2 sent after the
    // exit.
    EXPECT_EQ(data.testData(), "[Service] StepIndex:1 TotalStepNum:2 [Client] MapData:" + mapData +
                                   " [Game] Packet:[19, 5, 0, 0, 3, 232, 0, 0, 5, 220, 0, 1, 2]");
    // A walk off the board is bad too, and so is any walk on a board that does not exist.
    data.unpackData(packet(4, {6, 6, 6, 6, 6}));
    // Five sixes would lead to cell 30, one past the end.
    EXPECT_NE(data.testData(), std::nullopt);
    data.unpackData(packet(9, {1}));
    EXPECT_EQ(data.testData(),
              "[Service] StepIndex:0 TotalStepNum:1 [Client] MapData:[] [Game] Packet:[19, 5, 0, 0, 3, "
              "232, 0, 0, 5, 220, 9, 1]");
}

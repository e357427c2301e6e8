// The shooting gallery's data against values worked out by hand.
#include <gtest/gtest.h>

#include "bonus/07/rules/ShootGameData.h"

using namespace Bonus07;

namespace {

// A full packet's values: each stage as given, filled up with arrows to its count of boards.
std::vector<uint8_t> bytes(std::initializer_list<std::vector<int>> stages) {
    std::vector<uint8_t> out;
    int s = 0;
    for (const auto& stage : stages) {
        for (const int v : stage) out.push_back(static_cast<uint8_t>(v));
        // The size less what this stage just pushed is where the stage began, so each stage ends
        // at its start plus its board count. A second stage of 3 values after a first of 10 gives
        // 13 + 12 - 3 = 22. The table is read once per stage, so pass no more stages than it has
        // entries.
        out.resize(out.size() + kStageBoards[s++] - stage.size(), 0);
    }
    return out;
}

}  // namespace

// Up to 100 a picture stands for a step of 5, above it for a step of 10, both rounding down: 34 /
// 5 gives 6, and 20 + (255 - 100) / 10 gives 35. The record is made from the picture, so it loses
// the same remainder and 255 is written as 250.
TEST(ShootingValues, PicturesAndTheRecordRoundToTheGrid) {
    struct Case {
        int value, picture, recorded;
    };
    for (const Case c : {Case{0, 0, 0},
                         {5, 1, 5},
                         {15, 3, 15},
                         {33, 6, 30},
                         {34, 6, 30},
                         {100, 20, 100},
                         {105, 20, 100},
                         {110, 21, 110},
                         {150, 25, 150},
                         {200, 30, 200},
                         {255, 35, 250}}) {
        EXPECT_EQ(pictureIndex(c.value), c.picture) << c.value;
        EXPECT_EQ(recordValue(pictureIndex(c.value)), c.recorded) << c.value;
    }
    EXPECT_EQ(recordEntry(1, 9, pictureIndex(60)), "1,9,60. ");
}

// Each pair in iListAniTarget is the shot that ends a stage and the earlier shot it matches, both
// counted from 0. The 30 that returns at shot 5 of the first stage comes after its end at shot 4
// and wins nothing.
TEST(ShootingData, StagesEndAtTheirFirstRepeat) {
    const std::vector<int> s1 = {15, 30, 10, 0, 0, 30, 40, 0, 10, 15};
    const std::vector<int> s2 = {60, 80, 65, 0, 70, 55, 0, 0, 75, 0, 55, 75};
    const std::vector<int> s3 = {110, 120, 140, 160, 200, 110, 110, 150, 140, 160, 180, 200, 200, 120};
    ShootGameData data;
    bool told = false;
    data.ParseData(100, 8000, bytes({s1, s2, s3}), [&] { told = true; });
    ASSERT_TRUE(told);
    const auto& result = data.resultData();
    // Two stage changes (the second arrow, the first shown at shot 3) and a win of 110 at shot 5 of the last stage.
    EXPECT_EQ(result.iListAniTarget(), (std::vector<std::array<int, 2>>{{4, 3}, {6, 3}, {5, 0}}));
    // The shown win is worked out from the boards and the bet, while the data keeps the score it
    // was handed.
    EXPECT_EQ(result.iFinalScore(), 110 * 100);
    EXPECT_EQ(data.iFinalScore(), 8000);
    EXPECT_EQ(result.iListTarget()[0], (std::vector<int>{3, 6, 2, 0, 0, 6, 8, 0, 2, 3}));
    EXPECT_EQ(result.iListTarget()[2].front(), 21);
}

TEST(ShootingData, TheFirstStageThatWinsSetsTheShownWin) {
    struct Case {
        const char* what;
        std::vector<int> s1, s2, s3;
        int32_t shown;
    };
    // Its first repeat is 120, so a stage 3 reached by mistake would show 6000 in place of the
    // expected win.
    const std::vector<int> laterWin = {110, 120, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const Case& c : {
             // The arrow between does not end the stage; the later stage's repeat is never played.
             Case{"won in stage 1", {20, 0, 20, 5, 10, 15, 25, 30, 35, 40}, {50, 50, 0, 0}, laterWin, 20 * 50},
             Case{"a single arrow", {0, 15, 15, 5, 10, 20, 25, 30, 35, 40}, {}, laterWin, 15 * 50},
             Case{"on to stage 2", {15, 30, 10, 0, 0, 40, 45, 50, 55, 60}, {60, 0, 60}, laterWin, 60 * 50},
             Case{"on to stage 3", {0, 0, 5, 10, 15, 20, 25, 30, 35, 40}, {0, 5, 0}, laterWin, 120 * 50},
         }) {
        ShootGameData data;
        data.ParseData(50, 1, bytes({c.s1, c.s2, c.s3}));
        EXPECT_EQ(data.resultData().iFinalScore(), c.shown) << c.what;
    }
}

TEST(ShootingData, AShortPacketShowsArrowsAndALongOneIsCut) {
    ShootGameData data;
    data.ParseData(10, 0, std::vector<uint8_t>{15, 30});
    // The values not sent read as 0, which is an arrow, so the stage ends on its second arrow:
    // shot 3, matching shot 2.
    EXPECT_EQ(data.resultData().iListTarget()[0], (std::vector<int>{3, 6, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(data.resultData().iListTarget()[2], std::vector<int>(14, 0));
    EXPECT_EQ(data.resultData().iListAniTarget().front(), (std::array<int, 2>{3, 2}));
    EXPECT_EQ(data.resultData().iFinalScore(), 0);

    std::vector<uint8_t> longer(kValueCount + 5, 5);
    data.ParseData(10, 0, longer);
    // The raw list keeps the five extra values; only the stages are cut to their boards.
    EXPECT_EQ(data.iListResult().size(), longer.size());
    EXPECT_EQ(data.resultData().iListTarget()[2].size(), 14u);
}

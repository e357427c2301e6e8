// Game 032's line drawings: machine 61's entries drawn by hand stand as they are, each set draws every line from both
// ends across its window, and every bent line of every machine keeps to five or six points.
#include <gtest/gtest.h>

#include <vector>

#include "games/032/Machine.h"
#include "games/032/rules/Rules.h"

using namespace GameService032;

namespace {

using Points = std::vector<glm::vec3>;

}  // namespace

TEST(Lines032, Machine61sDrawnEntriesStandAsTheyAreAndEachLineRunsBothWays) {
    const auto& lines = LineAni::m_61_VecAryLinePos;
    // Asserted, not expected, because the cases below index up to entry 12 and would read past a
    // shorter list.
    ASSERT_EQ(lines.size(), size_t(2 * kLines));
    struct Case {
        int entry;
        Points points;
    };
    // The second half of the list holds the same lines from the other end: with nine lines, entry
    // 9 is entry 0 reversed (0 + 9) and entry 12 is entry 3 reversed (3 + 9).
    const std::vector<Case> cases{
        {0, {{-430, 20, 0}, {430, 20, 0}}},
        {1, {{-430, 170, 0}, {430, 170, 0}}},
        {2, {{-430, -130, 0}, {430, -130, 0}}},
        {3, {{-430, 218, 0}, {-350, 218, 0}, {0, -130, 0}, {350, 218, 0}, {430, 218, 0}}},
        {4, {{-430, -176, 0}, {-350, -176, 0}, {0, 170, 0}, {350, -176, 0}, {430, -176, 0}}},
        {9, {{430, 20, 0}, {-430, 20, 0}}},
        {12, {{430, 218, 0}, {350, 218, 0}, {0, -130, 0}, {-350, 218, 0}, {-430, 218, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines[size_t(c.entry)], c.points) << "entry " << c.entry;
}

TEST(Lines032, EveryBentLineHasFiveOrSixPointsAndEachSetSpansItsWindow) {
    struct Set {
        int game;
        float halfWidth;
    };
    for (const Set set : {Set{LineAni::Game_61, 430}, Set{LineAni::Game_62, 450}, Set{LineAni::Game_63, 440}}) {
        const auto& lines = LineAni::linePositions(set.game);
        ASSERT_EQ(lines.size(), size_t(2 * kLines));
        for (int line = 0; line < kLines; ++line) {
            const Points& points = lines[size_t(line)];
            const auto& cells = GameRule::m_LineRule[size_t(line)];
            // A cell's remainder by kRows is its row, so a line is straight when its five cells
            // share one remainder: with three rows, cells 1, 4, 7, 10 and 13 all give 1.
            const bool straight = cells[0] % kRows == cells[2] % kRows && cells[2] % kRows == cells[4] % kRows &&
                                  cells[1] % kRows == cells[0] % kRows && cells[3] % kRows == cells[0] % kRows;
            if (straight)
                EXPECT_EQ(points.size(), 2u) << "machine " << set.game << " line " << line;
            else
                EXPECT_TRUE(points.size() == 5 || points.size() == 6)
                    << "machine " << set.game << " line " << line << ": " << points.size() << " points";
            // The comparison is exact: the half widths are whole numbers that a float holds
            // without rounding, so an end that is off by a fraction fails.
            EXPECT_EQ(points.front().x, -set.halfWidth);
            EXPECT_EQ(points.back().x, set.halfWidth);
            // Whole point lists are compared, so the bends must match in reverse order too, not
            // just the two ends.
            Points reversed(points.rbegin(), points.rend());
            EXPECT_EQ(lines[size_t(line + kLines)], reversed) << "machine " << set.game << " line " << line;
        }
    }
}

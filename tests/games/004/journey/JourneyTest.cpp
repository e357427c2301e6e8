// Game 004's journey: the levels of the map that enter each of its machines.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"

namespace {

using namespace missionjourney;

// The levels of its pages that enter each of its machines.
INSTANTIATE_TEST_SUITE_P(Game004, MachineOnTheMap,
                         ::testing::Values(LevelEntry{91, "GameService004", "Page16"},
                                           LevelEntry{16, "GameService044", "Page3InItsSecondDressOnItsSecondHalf"}),
                         entryName);

}  // namespace

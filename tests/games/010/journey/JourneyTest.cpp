// Game 010's journey: the levels of the map that enter each of its machines.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"

namespace {

using namespace missionjourney;

// The levels of its pages that enter each of its machines.
INSTANTIATE_TEST_SUITE_P(Game010, MachineOnTheMap,
                         ::testing::Values(LevelEntry{43, "GameService010", "Page8"},
                                           LevelEntry{46, "GameService060", "Page8InItsSecondDress"}),
                         entryName);

}  // namespace

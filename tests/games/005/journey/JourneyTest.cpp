// Game 005's journey: the levels of the map that enter each of its machines.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"

namespace {

using namespace missionjourney;

// The levels of its pages that enter each of its machines.
INSTANTIATE_TEST_SUITE_P(Game005, MachineOnTheMap,
                         ::testing::Values(LevelEntry{37, "GameService005", "Page7"},
                                           LevelEntry{39, "GameService052", "Page7AsKoiGarden"},
                                           LevelEntry{41, "GameService047", "Page7AsDragonGate"}),
                         entryName);

}  // namespace

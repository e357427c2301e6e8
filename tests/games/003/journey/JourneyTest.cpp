// Game 003's journey: the levels of the map that enter each of its machines.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"

namespace {

using namespace missionjourney;

// The levels of its pages that enter each of its machines.
INSTANTIATE_TEST_SUITE_P(Game003, MachineOnTheMap,
                         ::testing::Values(LevelEntry{5, "GameService030", "Page1AsPearlLagoonOnItsLastLevels"},
                                           LevelEntry{6, "GameService057", "Page1AsRoyalReefOnItsLastLevel"}),
                         entryName);

}  // namespace

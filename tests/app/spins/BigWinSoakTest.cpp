// Games 004 and 005 on auto spin when every spin is a big win (the practice server's --deal-big-wins): each big win
// climbs its tiers and hands back to auto spin, and the wallet still ends on the server's (SoakRun.h). Machine 44 is
// game 004 with its animated cell effects, machine 47 game 005 with the reels that hide under the winning icons.
#include <gtest/gtest.h>

#include "SoakRun.h"

TEST(AutoSpinSoak, Game004BigWinsHandBackToAutoSpin) {
    runAutoSpinSoak({.game = 44,
                     .seed = 2044,
                     .defaultSpins = 3,
                     .soak = false,
                     .framesPerSpin = 3000,
                     .serverArguments = {"--deal-big-wins"}});
}

TEST(AutoSpinSoak, Game005BigWinsHandBackToAutoSpin) {
    runAutoSpinSoak({.game = 47,
                     .seed = 2047,
                     .defaultSpins = 3,
                     .soak = false,
                     .framesPerSpin = 3000,
                     .serverArguments = {"--deal-big-wins"}});
}

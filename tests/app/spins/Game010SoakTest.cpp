// Game 010 on auto spin, free games and big wins included: its day dress for coins, its night dress (machine 060)
// as a gem machine for diamonds (SoakRun.h). MARLOWEN_SOAK_SPINS sets the count; a free game is no spin of its own.
#include <gtest/gtest.h>

#include "SoakRun.h"

TEST(AutoSpinSoak, Game010EndsOnTheServersWallet) {
    runAutoSpinSoak({.game = 10, .seed = 2010, .defaultSpins = 40});
}

TEST(AutoSpinSoak, Game010AsAGemMachineEndsOnTheServersDiamonds) {
    runAutoSpinSoak({.game = 60, .seed = 2060, .gems = true, .defaultSpins = 20});
}

TEST(AutoSpinSoak, Game010FreeGamesPlayOutInsideTheirPaidSpin) {
    // Every paid spin wins free games: each plays all its boards without a request of its own, and the wallet still
    // ends on the server's.
    runAutoSpinSoak({.game = 10,
                     .seed = 2011,
                     .defaultSpins = 3,
                     .soak = false,
                     .framesPerSpin = 9000,
                     .serverArguments = {"--deal-free-games"}});
}

// Game 023 on auto spin (SoakRun.h): machine 23 for coins and as a gem machine for diamonds, and spins whose wheel
// bonus, free games and big win play out inside their paid spin. MARLOWEN_SOAK_SPINS sets the count; a free game is
// no spin of its own.
#include <gtest/gtest.h>

#include "SoakRun.h"

TEST(AutoSpinSoak, Game023EndsOnTheServersWallet) {
    runAutoSpinSoak({.game = 23, .seed = 2023});
}

TEST(AutoSpinSoak, Game023AsAGemMachineEndsOnTheServersDiamonds) {
    runAutoSpinSoak({.game = 23, .seed = 2123, .gems = true});
}

TEST(AutoSpinSoak, Game023WheelBonusFreeGamesAndBigWinsPlayOutInsideTheirPaidSpin) {
    // Every paid spin wins the wheel bonus, which plays itself once no punch comes, then its free games and the big
    // win; the wallet ends on the server's.
    runAutoSpinSoak({.game = 23,
                     .seed = 2223,
                     .defaultSpins = 2,
                     .soak = false,
                     .framesPerSpin = 12000,
                     .serverArguments = {"--deal-wheel-bonus", "--deal-free-games", "--deal-big-wins"}});
}

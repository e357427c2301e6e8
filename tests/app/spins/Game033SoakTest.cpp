// Game 033 on auto spin, its respins and free spins included: Raging Bull for coins and for diamonds, and its second
// dress, Lucky 88 (machine 088), for coins (SoakRun.h). MARLOWEN_SOAK_SPINS sets the count; the free spins play
// inside the spin that fills the meter.
#include <gtest/gtest.h>

#include "SoakRun.h"

TEST(AutoSpinSoak, Game033EndsOnTheServersWallet) {
    runAutoSpinSoak({.game = 33, .seed = 2033, .defaultSpins = 60, .framesPerSpin = 3600});
}

TEST(AutoSpinSoak, Game033ForDiamondsEndsOnTheServersWallet) {
    runAutoSpinSoak({.game = 33, .seed = 2034, .gems = true, .defaultSpins = 30, .framesPerSpin = 3600});
}

TEST(AutoSpinSoak, Game033InItsSecondDressEndsOnTheServersWallet) {
    runAutoSpinSoak({.game = 88, .seed = 2088, .defaultSpins = 40, .framesPerSpin = 3600});
}

TEST(AutoSpinSoak, Game033RespinsAndFreeSpinsPlayOutInsideTheirPaidSpin) {
    // Every paid spin respins its middle reel and fills the meter: the respin, the collected bull, the intro and
    // the free spins play out without a request of their own, and the wallet still ends on the server's.
    runAutoSpinSoak({.game = 33,
                     .seed = 2035,
                     .defaultSpins = 2,
                     .soak = false,
                     .framesPerSpin = 12000,
                     .serverArguments = {"--deal-respins", "--deal-free-games"}});
}

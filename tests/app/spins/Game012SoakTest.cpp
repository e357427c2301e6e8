// Game 012 on auto spin, respin chains, free games and big wins included: Frozen Fortune and its second dress,
// Desert Oasis (machine 035), for coins (SoakRun.h). MARLOWEN_SOAK_SPINS sets the count; a chain's respins and the
// free games are no spins of their own.
#include <gtest/gtest.h>

#include "SoakRun.h"

TEST(AutoSpinSoak, Game012EndsOnTheServersWallet) {
    runAutoSpinSoak({.game = 12, .seed = 2012, .defaultSpins = 40, .framesPerSpin = 3600});
}

TEST(AutoSpinSoak, Game012InItsSecondDressEndsOnTheServersWallet) {
    runAutoSpinSoak({.game = 35, .seed = 2035, .defaultSpins = 30, .framesPerSpin = 3600});
}

TEST(AutoSpinSoak, Game012RespinsFreeGamesAndBigWinsPlayOutInsideTheirPaidSpin) {
    // Every paid spin holds a win, wins free games and is a big win: each chain and free game plays out without a
    // request of its own, and the wallet still ends on the server's.
    runAutoSpinSoak({.game = 12,
                     .seed = 2013,
                     .defaultSpins = 2,
                     .soak = false,
                     .framesPerSpin = 12000,
                     .serverArguments = {"--deal-respins", "--deal-free-games", "--deal-big-wins"}});
}

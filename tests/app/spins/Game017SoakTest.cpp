// Game 017 on auto spin with every feature forced: each paid spin shows a 9 (its specials locked for a respin), wins
// free games with a line of 8s and is a big win, so that the respins, the free series (each roll and its locks)
// and the big win play out inside their paid spin, and the wallet still ends on the server's. The machine's plain
// run is among every machine's (AutoSpinSoakTest.cpp).
#include <gtest/gtest.h>

#include "SoakRun.h"

TEST(AutoSpinSoak, Game017RespinsFreeGamesAndBigWinsPlayOutInsideTheirPaidSpin) {
    runAutoSpinSoak({.game = 17,
                     .seed = 2017,
                     .defaultSpins = 2,
                     .soak = false,
                     .framesPerSpin = 12000,
                     .serverArguments = {"--deal-respins", "--deal-free-games", "--deal-big-wins"}});
}

// Game 009 on auto spin with a dice bonus and a big win dealt on every paid spin (SoakRun.h): each spin's rounds
// cascade, its charges call the bonus in the middle of the sequence and the big win ends it, and the next spin
// starts on its own; the wallet still ends on the server's. Its plain run is AutoSpinSoakTest's.
#include <gtest/gtest.h>

#include "SoakRun.h"

TEST(AutoSpinSoak, Game009BonusesAndBigWinsPlayOutInsideTheirAutoSpins) {
    runAutoSpinSoak({.game = 9,
                     .seed = 2109,
                     .defaultSpins = 3,
                     .soak = false,
                     .framesPerSpin = 9000,
                     .serverArguments = {"--deal-bonus", "1", "--deal-big-wins"}});
}

// A game left alone draws every third frame; input or a held pace draws every frame again at once.
#include <gtest/gtest.h>

#include "engine/app/RestPace.h"

namespace {

using engine::RestPace;

/// How many of `frames` frames, 1/30 s apart from `start`, are drawn.
int drawn(RestPace& pace, double start, int frames) {
    int count = 0;
    for (int i = 0; i < frames; ++i) count += pace.drawFrame(start + i / 30.0) ? 1 : 0;
    return count;
}

}  // namespace

TEST(RestPace, DrawsEveryFrameUntilThePlayerHasBeenAwayThenEveryThird) {
    RestPace pace;
    pace.noteInput(true, 100.0);
    EXPECT_EQ(drawn(pace, 100.0, 89), 89) << "within the quiet time every frame is drawn";
    const double away = 100.0 + RestPace::kQuietSeconds;
    EXPECT_EQ(drawn(pace, away, 30), 30 / RestPace::kRestEvery);
    // Idle input (nothing moved) keeps it resting; a touch draws the very next frame and all after it.
    pace.noteInput(false, away + 1.0);
    EXPECT_EQ(drawn(pace, away + 1.0, 30), 30 / RestPace::kRestEvery);
    pace.noteInput(true, away + 2.0);
    EXPECT_EQ(drawn(pace, away + 2.0, 30), 30);
}

TEST(RestPace, AHeldPaceDrawsEveryFrameWhileHeldAndRestsAgainAfter) {
    RestPace pace;
    EXPECT_EQ(drawn(pace, 0.0, 30), 30) << "the first screen's entrance";
    const double now = 1000.0;  // long after any input
    EXPECT_EQ(drawn(pace, now, 30), 30 / RestPace::kRestEvery);
    for (int i = 0; i < 30; ++i) {
        RestPace::holdFullPace();  // as a spin does on each of its frames
        EXPECT_TRUE(pace.drawFrame(now + 1.0 + i / 30.0)) << "frame " << i;
    }
    EXPECT_TRUE(pace.drawFrame(now + 2.0)) << "the frame after the last hold is still drawn";
    EXPECT_EQ(drawn(pace, now + 2.1, 30), 30 / RestPace::kRestEvery);
}

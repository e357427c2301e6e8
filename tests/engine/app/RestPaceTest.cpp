// A game left alone draws at most every third frame, fewer where its pictures cost much CPU; input or a held pace
// draws every frame again at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/app/RestPace.h"

namespace {

using engine::RestPace;

constexpr double kFrame = 1 / 30.0;

/// A process whose frames cost `stepCpu` of CPU each and `drawnCpu` more when drawn, run at 30 frames a second.
struct Idler {
    RestPace pace;
    double stepCpu = 0.002;
    double drawnCpu = 0.004;
    double workCpu = 0;    // more CPU each frame that is not drawing (a screen loading, pictures decoded ahead)
    bool loading = false;  // a loading overlay covers the screen
    int lateBy = 1;        // the process's CPU time shows the frames' cost every this many frames (a driver's batches)
    double now = 0;
    double cpu = 0;
    double pending = 0;
    int frame = 0;
    int longestGap = 0;  // the most and the fewest frames from one drawn frame to the next, in the last `frames`
    int shortestGap = 0;

    /// How many of `count` frames are drawn.
    int frames(int count) {
        int drawn = 0, gap = 0;
        longestGap = 0;
        shortestGap = count;
        for (int i = 0; i < count; ++i) {
            const bool shown = pace.drawFrame(now, cpu, loading);
            ++gap;
            if (shown) {
                ++drawn;
                longestGap = std::max(longestGap, gap);
                if (drawn > 1) shortestGap = std::min(shortestGap, gap);
                gap = 0;
            }
            pending += stepCpu + workCpu + (shown ? drawnCpu : 0);
            if (++frame % lateBy == 0) cpu += std::exchange(pending, 0.0);
            now += kFrame;
        }
        return drawn;
    }
    /// The cores used over `count` frames.
    double cores(int count) {
        const double startCpu = cpu + pending, start = now;
        frames(count);
        return (cpu + pending - startCpu) / (now - start);
    }
    void touch() { pace.noteInput(true, now); }
};

}  // namespace

TEST(RestPace, DrawsEveryFrameUntilThePlayerHasBeenAwayThenEveryThird) {
    Idler run;
    run.now = 100.0;
    run.touch();
    EXPECT_EQ(run.frames(89), 89) << "within the quiet time every frame is drawn";
    run.now = 100.0 + RestPace::kQuietSeconds;
    EXPECT_EQ(run.frames(30), 30 / RestPace::kRestEvery) << "cheap pictures rest at the most frequent pace";
    // Idle input (nothing moved) keeps it resting; a touch draws the very next frame and all after it.
    run.pace.noteInput(false, run.now);
    EXPECT_EQ(run.frames(30), 30 / RestPace::kRestEvery);
    run.touch();
    EXPECT_EQ(run.frames(30), 30);
}

TEST(RestPace, AHeldPaceDrawsEveryFrameWhileHeldAndRestsAgainAfter) {
    Idler run;
    EXPECT_EQ(run.frames(30), 30) << "the first screen's entrance";
    run.now = 1000.0;  // long after any input
    EXPECT_EQ(run.frames(30), 30 / RestPace::kRestEvery);
    for (int i = 0; i < 30; ++i) {
        RestPace::holdFullPace();  // as a spin does on each of its frames
        EXPECT_EQ(run.frames(1), 1) << "frame " << i;
    }
    EXPECT_EQ(run.frames(1), 1) << "the frame after the last hold is still drawn";
    EXPECT_EQ(run.frames(30), 30 / RestPace::kRestEvery);
}

TEST(RestPace, DearPicturesAtRestKeepTheProcessWithinItsShareButStillMove) {
    struct Case {
        double drawnCpu;  // CPU of one drawn picture, all threads
        int lateBy;
        int everyAtLeast;
        int everyAtMost;
    };
    // A picture of 60 ms in all is a software renderer's busy map; one of half a second a machine far too slow.
    // A driver that finishes pictures a few frames late shows their cost late, and several together.
    constexpr int kLongest = RestPace::kRestLongest;
    const Case cases[] = {{0.060, 1, 6, 8}, {0.030, 1, 3, 5}, {0.500, 1, kLongest, kLongest}, {0.060, 5, 3, kLongest}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawnCpu << " s a picture, counted every " << c.lateBy << " frames");
        Idler run;
        run.drawnCpu = c.drawnCpu;
        run.lateBy = c.lateBy;
        EXPECT_EQ(run.frames(30), 30) << "full pace, however dear";
        run.now += RestPace::kQuietSeconds;
        run.frames(60);  // settles into the rest
        const double cores = run.cores(600);
        if (c.drawnCpu < 0.1) EXPECT_LE(cores, RestPace::kRestCores + 0.02);
        EXPECT_GE(run.shortestGap, c.everyAtLeast);
        EXPECT_LE(run.longestGap, c.everyAtMost) << "idle animations still get pictures";
        run.touch();
        EXPECT_EQ(run.frames(10), 10) << "a touch brings every frame back at once, right after a dear one";
    }
}

TEST(RestPace, WorkThatIsNotDrawingHoldsThePicturesAfterItBackHalfASecondAtMost) {
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "under a loading overlay" : "uncovered");
        Idler run;
        run.drawnCpu = 0.060;
        run.frames(30);
        run.now += RestPace::kQuietSeconds;
        run.frames(60);
        const int resting = run.frames(60);
        // Three seconds of two cores' work with no input: a machine's bundles opening and its pictures decoding.
        run.workCpu = 2 * kFrame;
        run.loading = covered;
        run.frames(90);
        run.workCpu = 0;
        run.loading = false;
        // Under the overlay the work was the loading's: the new screen's pictures come at once at their pace.
        const int first = run.frames(RestPace::kRestLongest);
        if (covered) EXPECT_GE(first, 2);
        EXPECT_GE(run.frames(60), resting - 1) << "the pictures after it come at their own rest pace";
    }
}

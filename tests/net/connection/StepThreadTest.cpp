/*
 * Checks that a step thread survives whatever its step throws, whether or not it derives from
 * std::exception.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "net/StepThread.h"

namespace {

TEST(StepThread, AStepThatThrowsAnythingIsFollowedByTheNextStep) {
    std::atomic<int> steps{0};
    {
        net::StepThread thread(
            [&] {
                const int n = ++steps;
                if (n == 1) throw 42;  // not an exception class
                if (n == 2) throw std::runtime_error("broken frame");
            },
            std::chrono::milliseconds(1));
        // The deadline turns a thread that died into a failed check instead of an endless wait;
        // the third step shows that both throws were survived.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (steps < 3 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(steps, 3);
}

}  // namespace

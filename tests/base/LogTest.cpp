/*
 * Checks that a log hook gets text, trace and type from another thread and from the calling one
 * with output off, and nothing once removed.
 */
#include "base/Log.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Error reports listen through a hook: it must hear every thread, also when nothing is printed.
TEST(Log, HooksHearEveryThreadWhileOutputIsOffUntilRemoved) {
    std::mutex mutex;
    std::vector<std::string> heard;
    const int id = base::log::addHook([&](std::string_view text, std::string_view trace, base::LogType type) {
        std::lock_guard lock(mutex);
        heard.push_back(std::string(text) + "|" + std::string(trace) + "|" + std::to_string(int(type)));
    });
    base::log::setOutput(false);
    std::thread worker([] { base::log::write(base::LogType::Error, "from a worker", "at frame 3"); });
    // Joining first fixes the order of the two entries.
    worker.join();
    base::log::warn("{} left", 2);
    base::log::setOutput(true);
    base::log::removeHook(id);
    base::log::info("not heard");
    // The warning carries no trace, so its two bars stand together.
    EXPECT_EQ(heard, (std::vector<std::string>{"from a worker|at frame 3|2", "2 left||1"}));
}

}  // namespace

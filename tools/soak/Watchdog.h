#pragma once
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <unistd.h>

#include "ReadyText.h"

namespace soak {

/// Ends the process when the engine thread stops finishing frames: a hang inside a frame (a loop that never ends, a
/// wait on a lock) is caught on the wall clock, since no game time passes inside it. The frame loop calls `beat`.
/// It prints the run's `summary` as last renewed, the finding and the `repeat` line with write(2) alone: the stuck
/// thread may hold any lock, standard output's too. With `stacks` it then prints where every thread stands, when a
/// debugger is at hand to say.
class Watchdog {
public:
    Watchdog(double seconds, std::string repeat, ReadyText* summary = nullptr, bool stacks = false)
        : m_limit(seconds), m_repeat(std::move(repeat) + "\n"), m_summary(summary), m_stacks(stacks) {
        m_thread = std::thread([this] { watch(); });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void beat(double gameTime) {
        m_last.store(std::chrono::steady_clock::now().time_since_epoch().count());
        m_gameTime.store(gameTime);
    }

private:
    void watch() {
        beat(0);
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(250), [this] { return m_stop; })) {
            const auto last = std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(m_last.load()));
            const double quiet = std::chrono::duration<double>(std::chrono::steady_clock::now() - last).count();
            if (quiet < m_limit) continue;
            if (m_summary) m_summary->write(STDOUT_FILENO);
            char finding[120];
            const int size = std::snprintf(finding, sizeof finding,
                                           "FAIL hang: no frame ended for %.0f s (wall) at game time %.1f s\n", quiet,
                                           m_gameTime.load());
            ReadyText::writeAll(STDOUT_FILENO, finding, size_t(std::clamp(size, 0, int(sizeof finding) - 1)));
            ReadyText::writeAll(STDOUT_FILENO, m_repeat);
            if (m_stacks) printStacks();
            std::_Exit(3);
        }
    }

    static void printStacks() {
        char command[160];
        std::snprintf(command, sizeof command,
                      "command -v gdb >/dev/null && gdb -q -batch -p %d -ex 'thread apply all bt 40' 2>&1 </dev/null",
                      int(::getpid()));
        if (std::system(command) != 0) std::fprintf(stdout, "(no stacks: gdb could not attach)\n");
        std::fflush(stdout);
    }

    double m_limit;
    std::string m_repeat;
    ReadyText* m_summary;
    bool m_stacks;
    std::atomic<std::chrono::steady_clock::rep> m_last{0};
    std::atomic<double> m_gameTime{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace soak

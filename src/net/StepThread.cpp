/*
 * Runs a step function on its own thread, sleeping on a condition variable between steps so that
 * destruction can cut the wait short.
 */
#include "net/StepThread.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/Log.h"

namespace net {

struct StepThread::Impl {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;
};

StepThread::StepThread(std::function<void()> step, std::chrono::milliseconds period) : m(std::make_unique<Impl>()) {
    m->thread = std::thread([impl = m.get(), step = std::move(step), period] {
        std::unique_lock lock(impl->mutex);
        // A timeout yields false and runs a step, so the first comes one period after the start,
        // and a step's own duration adds to the interval.
        while (!impl->wake.wait_for(lock, period, [impl] { return impl->stopping; })) {
            lock.unlock();
            try {
                step();
            } catch (const std::exception& e) {
                base::log::warn("Network step failed: {}", e.what());
            } catch (...) {
                // Whatever a step throws, the next step starts afresh.
                base::log::warn("Network step failed with a value that is no exception");
            }
            lock.lock();
        }
    });
}

StepThread::~StepThread() {
    {
        std::lock_guard lock(m->mutex);
        // Set under the mutex, so that the wake-up cannot fall between the thread's check and its
        // sleep.
        m->stopping = true;
    }
    m->wake.notify_all();
    m->thread.join();
}

}  // namespace net

/*
 * Runs picture-making jobs on a small pool of threads and keeps a list of pictures being decoded
 * ahead of need. A job moves from queued to running to done, or to cancelled, under its own mutex,
 * and whoever calls `run` first claims it, be it a pool thread or a waiter. `prefetchPicture`
 * starts a job and lists it; the entry leaves the list when `takePrefetched` hands the job over or
 * `dropStalePrefetches` cancels it.
 */
#include "engine/gfx/PixelJob.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

namespace engine::gfx {
namespace {

// A few threads beside the engine thread and the bundle opener: enough to decode a screen's atlas pages side by
// side, few enough to leave the machine to the frame.
int threadCount() {
    // May be 0 when the count is unknown, which the clamp turns into 1 thread; 8 cores give 2, and
    // 16 give 3.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores / 4, 1, 3);
}

class LoadingThreads {
public:
    LoadingThreads() {
        for (int i = 0; i < threadCount(); ++i) m_threads.emplace_back([this] { work(); });
    }
    // Jobs still queued are dropped without running, while one already running is finished before
    // its thread joins.
    ~LoadingThreads() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_queue.clear();
        }
        m_wake.notify_all();
        for (auto& thread : m_threads) thread.join();
    }

    void push(std::shared_ptr<PixelJob> job) {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

    void waitIdle() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && m_busy == 0; });
    }

private:
    void work() {
        for (;;) {
            std::shared_ptr<PixelJob> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                if (m_stopping) break;
                job = std::move(m_queue.front());
                m_queue.pop_front();
                // Raised under the same lock as the pop, so `waitIdle` cannot see an empty queue
                // and no busy thread while a job is in between.
                ++m_busy;
            }
            job->run();
            // Let go before the busy count falls, so once `waitIdle` returns the pool no longer
            // holds the job.
            job.reset();
            {
                std::lock_guard lock(m_mutex);
                --m_busy;
            }
            m_idle.notify_all();
        }
        Image::releaseThreadState();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<std::shared_ptr<PixelJob>> m_queue;  // guarded
    int m_busy = 0;                                 // guarded
    bool m_stopping = false;                        // guarded
    std::vector<std::thread> m_threads;
};

LoadingThreads& loadingThreads() {
    // The threads start on the first call, not at program start.
    static LoadingThreads threads;
    return threads;
}

// Pictures decoding ahead of their first ask, found by their bytes (kept alive by `keep`): the same bytes are the same
// picture, wherever they were read from.
struct Prefetch {
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::shared_ptr<const void> keep;
    std::shared_ptr<PixelJob> job;
    std::chrono::steady_clock::time_point started;
};

struct Prefetches {
    std::mutex mutex;
    std::vector<Prefetch> waiting;  // guarded
};

Prefetches& prefetches() {
    static Prefetches* p = new Prefetches;  // Never destroyed: bundles may open during static destruction.
    return *p;
}

std::atomic<int64_t> g_prefetchWaitNanoseconds{0};

}  // namespace

std::shared_ptr<PixelJob> PixelJob::start(Make make) {
    auto job = std::make_shared<PixelJob>(std::move(make));
    loadingThreads().push(job);
    return job;
}

bool PixelJob::ready() const {
    std::lock_guard lock(m_mutex);
    return m_state == State::Done || m_state == State::Cancelled;
}

void PixelJob::run() {
    Make make;
    {
        std::lock_guard lock(m_mutex);
        // Makes a second call harmless: a job that was claimed, finished or cancelled is left
        // alone, so the pool can later pop one that a waiter has already run.
        if (m_state != State::Queued) return;
        m_state = State::Running;
        make = std::move(m_make);
        // A moved-from `std::function` has an unspecified value, so it is emptied explicitly to
        // release its captures.
        m_make = {};
    }
    std::optional<Image> pixels;
    try {
        pixels = make();
    } catch (const std::exception&) {
        // A picture that cannot be made is reported by its asker, which finds no pixels.
    }
    // Drops the captures before the state turns to done, and outside the lock, as their
    // destructors may run other code.
    make = {};
    {
        std::lock_guard lock(m_mutex);
        // `cancel` may have come while the picture was being made; the state then stays cancelled
        // and the pixels are discarded here.
        if (m_state == State::Running) {
            m_pixels = std::move(pixels);
            m_state = State::Done;
        }
    }
    m_done.notify_all();
}

void PixelJob::wait() {
    // When another thread is already running the job, this returns at once and the wait below does
    // the blocking.
    run();  // Made here when no loading thread has begun it.
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_state == State::Done || m_state == State::Cancelled; });
}

std::optional<Image> PixelJob::take() {
    wait();
    std::lock_guard lock(m_mutex);
    // A plain move would leave the optional engaged with an emptied image; the exchange makes a
    // second `take` return none.
    return std::exchange(m_pixels, std::nullopt);
}

void PixelJob::cancel() {
    // Declared outside the locked block so that the captures are destroyed after the mutex is
    // released.
    Make dropped;
    {
        std::lock_guard lock(m_mutex);
        if (m_state == State::Queued) {
            dropped = std::move(m_make);
            m_make = {};
        }
        // Set in any state, so finished pixels not yet taken are discarded too, and waiters wake
        // to find none.
        m_state = State::Cancelled;
        m_pixels.reset();
    }
    m_done.notify_all();
}

void PixelJob::waitForThreads() {
    loadingThreads().waitIdle();
}

void prefetchPicture(std::span<const uint8_t> file, std::shared_ptr<const void> keep) {
    if (file.empty()) return;
    Prefetches& p = prefetches();
    // Held until the entry is added, so two callers with the same file cannot both start a decode.
    std::lock_guard lock(p.mutex);
    const bool waiting = std::any_of(p.waiting.begin(), p.waiting.end(), [&](const Prefetch& each) {
        // Compares address and length only; equal bytes at another address get a job of their own.
        return each.data == file.data() && each.size == file.size();
    });
    if (waiting) return;
    // The job captures its own copy of `keep`, so the bytes outlive the list entry if it is taken
    // while decoding still runs.
    auto job = PixelJob::start([file, keep] { return Image::decode(file); });
    p.waiting.push_back({file.data(), file.size(), std::move(keep), std::move(job), std::chrono::steady_clock::now()});
}

std::shared_ptr<PixelJob> takePrefetched(std::span<const uint8_t> file) {
    // Lives outside the lock, so the entry's hold on its bundle is released after the mutex.
    Prefetch taken;
    Prefetches& p = prefetches();
    {
        std::lock_guard lock(p.mutex);
        const auto it = std::find_if(p.waiting.begin(), p.waiting.end(), [&](const Prefetch& each) {
            return each.size == file.size() &&
                   (each.data == file.data() || std::memcmp(each.data, file.data(), file.size()) == 0);
        });
        if (it == p.waiting.end()) return nullptr;
        taken = std::move(*it);
        p.waiting.erase(it);
    }
    return taken.job;
}

// Jobs already taken have left the list and are not touched. An `age` of zero cancels all that are
// waiting.
size_t dropStalePrefetches(std::chrono::steady_clock::duration age) {
    std::vector<Prefetch> stale;
    Prefetches& p = prefetches();
    {
        std::lock_guard lock(p.mutex);
        const auto now = std::chrono::steady_clock::now();
        for (auto it = p.waiting.begin(); it != p.waiting.end();) {
            if (now - it->started < age) {
                ++it;
                continue;
            }
            stale.push_back(std::move(*it));
            it = p.waiting.erase(it);
        }
    }
    // Cancelled outside the lock: dropping a job may drop the last hold on its bundle.
    for (auto& each : stale) each.job->cancel();
    return stale.size();
}

// Bundles are told apart by the address `keep` holds. With no entry for it the answer is true.
bool prefetchesDone(const void* keep) {
    Prefetches& p = prefetches();
    std::lock_guard lock(p.mutex);
    return std::all_of(p.waiting.begin(), p.waiting.end(),
                       [keep](const Prefetch& each) { return each.keep.get() != keep || each.job->ready(); });
}

void waitForPrefetches(const void* keep) {
    const auto start = std::chrono::steady_clock::now();
    // The jobs are copied out so that the list is not locked during decoding. Their entries stay,
    // ready for `takePrefetched`.
    std::vector<std::shared_ptr<PixelJob>> jobs;
    {
        Prefetches& p = prefetches();
        std::lock_guard lock(p.mutex);
        for (const Prefetch& each : p.waiting)
            if (each.keep.get() == keep) jobs.push_back(each.job);
    }
    // `wait` runs a job nobody has begun, so the calling thread decodes alongside the pool instead
    // of idling.
    for (const auto& job : jobs) job->wait();
    const auto waited = std::chrono::steady_clock::now() - start;
    // Adds up over all calls; being atomic, the total can be read from another thread without the
    // list's lock.
    g_prefetchWaitNanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(waited).count();
}

double prefetchWaitSeconds() {
    return double(g_prefetchWaitNanoseconds.load()) * 1e-9;
}

size_t prefetchedCount() {
    Prefetches& p = prefetches();
    std::lock_guard lock(p.mutex);
    return p.waiting.size();
}

}  // namespace engine::gfx

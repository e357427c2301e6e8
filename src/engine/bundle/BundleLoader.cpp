/*
 * Opens bundles on one worker thread and delivers them on the thread that calls `poll`. `submit`
 * records the load in `m_waiting` and queues a job, `run` opens it and puts it in `m_finished`,
 * and `poll` moves the result into the load, caches it and runs the callbacks. The mutex guards
 * what the worker shares: the queue, the held names, the finished jobs and the flags. `m_waiting`,
 * `m_ready`, the cache and the loads' results are used without it, so `submit` and `poll` must run
 * on the same thread.
 */
#include "engine/bundle/BundleLoader.h"

#include <algorithm>
#include <set>

#include "base/Log.h"
#include "engine/gfx/PixelJob.h"

namespace engine {
namespace {

// A screen's pictures begin decoding on the loading threads as soon as its bundle is open, while the bundle goes on
// to be published and its template instantiated: by its first draw they are mostly ready.
void prefetchPictures(const std::shared_ptr<const Bundle>& bundle) {
    std::set<std::string_view> pages;
    for (const BundleAsset* sprite : bundle->assets("sprites"))
        if (!sprite->file.empty()) pages.insert(sprite->file);
    for (const std::string_view page : pages)
        if (const auto bytes = bundle->file(page)) gfx::prefetchPicture(*bytes, bundle);
}

}  // namespace

std::shared_ptr<const Bundle> BundleCache::find(const std::string& name, const std::string& hash) const {
    auto it = m_bundles.find({name, hash});
    // The cache holds bundles weakly: once the last user lets go, this gives null and the bundle
    // has to be opened again.
    return it == m_bundles.end() ? nullptr : it->second.lock();
}

void BundleCache::store(const std::string& hash, const std::shared_ptr<const Bundle>& bundle) {
    if (!bundle) return;
    // Dead entries are swept out at each store, so the map does not grow with every version ever
    // opened.
    std::erase_if(m_bundles, [](const auto& entry) { return entry.second.expired(); });
    m_bundles[{bundle->name(), hash}] = bundle;
}

size_t BundleCache::size() const {
    return size_t(std::ranges::count_if(m_bundles, [](const auto& entry) { return !entry.second.expired(); }));
}

void BundleLoad::whenDone(base::Callback<> callback) {
    if (m_done) {
        callback();
        return;
    }
    m_callbacks.push_back(std::move(callback));
}

// The worker starts while the members are being initialized, so those that `run` uses must be
// declared before `m_thread`.
BundleLoader::BundleLoader(BundleLimits limits) : m_limits(limits), m_thread([this] { run(); }) {}

// Queued jobs are dropped, but one already being opened is finished before the join returns. Loads
// still waiting get no callback.
BundleLoader::~BundleLoader() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

std::shared_ptr<BundleLoad> BundleLoader::openFile(std::string name, std::filesystem::path path, std::string hash) {
    Job job;
    job.load = std::make_shared<BundleLoad>(std::move(name), std::move(hash));
    job.path = std::move(path);
    job.fromFile = true;
    return submit(std::move(job));
}

std::shared_ptr<BundleLoad> BundleLoader::openBytes(std::string name, std::vector<uint8_t> bytes, std::string hash) {
    Job job;
    job.load = std::make_shared<BundleLoad>(std::move(name), std::move(hash));
    job.bytes = std::move(bytes);
    return submit(std::move(job));
}

std::shared_ptr<BundleLoad> BundleLoader::submit(Job job) {
    const auto& load = job.load;
    // The same bundle and version asked again while its open runs: share that open. Without a hash there is no
    // version to compare, so such opens are neither shared nor cached.
    const bool versioned = !load->hash().empty();
    for (const auto& waiting : m_waiting)
        if (versioned && waiting->name() == load->name() && waiting->hash() == load->hash()) return waiting;
    m_waiting.push_back(load);
    // A cache hit still goes through `m_ready`: the load becomes done at the next `poll`, as after
    // a real open, and not inside this call.
    if (auto cached = versioned ? m_cache.find(load->name(), load->hash()) : nullptr) {
        load->m_bundle = std::move(cached);
        m_ready.push_back(load);
        return load;
    }
    // `load` refers to a member of `job`, which is emptied by the move below, so the pointer to
    // return is copied first.
    auto result = load;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
    return result;
}

void BundleLoader::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || nextJob() != m_queue.end(); });
            if (m_stopping) return;
            const auto next = nextJob();
            job = std::move(*next);
            m_queue.erase(next);
            // Set under the same lock that takes the job off the queue, so `waitForOpens` cannot
            // find the queue empty and miss the job in hand. The open itself runs unlocked.
            m_busy = true;
        }
        job.result = job.fromFile ? Bundle::openFile(job.load->name(), job.path, m_limits)
                                  : Bundle::open(job.load->name(), job.bytes, m_limits);
        job.bytes = {};
        if (job.result.bundle) prefetchPictures(job.result.bundle);
        {
            std::lock_guard lock(m_mutex);
            m_finished.push_back(std::move(job));
            m_busy = false;
        }
        m_idle.notify_all();
    }
}

// Call with the mutex held. With `a` and `b` queued and `a` held back this gives `b`; with both
// held it gives the end, and the worker sleeps until `release` or a new job wakes it.
std::deque<BundleLoader::Job>::iterator BundleLoader::nextJob() {
    if (m_held.empty()) return m_queue.begin();
    return std::find_if(m_queue.begin(), m_queue.end(),
                        [this](const Job& job) { return !m_held.contains(job.load->name()); });
}

void BundleLoader::waitForOpens() {
    std::unique_lock lock(m_mutex);
    // Held jobs are not waited for. The finished ones lie in `m_finished`, and their loads are not
    // done until `poll` runs.
    m_idle.wait(lock, [this] { return m_stopping || (nextJob() == m_queue.end() && !m_busy); });
}

void BundleLoader::hold(std::string name) {
    std::lock_guard lock(m_mutex);
    m_held.insert(std::move(name));
}

void BundleLoader::release(const std::string& name) {
    {
        std::lock_guard lock(m_mutex);
        m_held.erase(name);
    }
    m_wake.notify_all();
}

void BundleLoader::poll() {
    std::vector<Job> finished;
    {
        std::lock_guard lock(m_mutex);
        finished.swap(m_finished);
    }
    std::vector<std::shared_ptr<BundleLoad>> done = std::move(m_ready);
    m_ready.clear();
    for (auto& job : finished) {
        job.load->m_bundle = std::move(job.result.bundle);
        job.load->m_error = std::move(job.result.error);
        if (!job.load->hash().empty()) m_cache.store(job.load->hash(), job.load->m_bundle);
        done.push_back(job.load);
    }
    for (auto& load : done) {
        load->m_done = true;
        // Taken out before any callback runs, so that asking for the same bundle from one starts
        // afresh or hits the cache instead of joining a finished load.
        std::erase(m_waiting, load);
        if (!load->m_error.empty()) base::log::error("{}", load->m_error);
    }
    // Callbacks last, so that one that asks for more bundles sees a consistent loader.
    for (auto& load : done) {
        // The list is moved out first, and a callback added from now on runs at once because
        // `m_done` is set. One that throws is logged and the rest still run.
        auto callbacks = std::move(load->m_callbacks);
        load->m_callbacks.clear();
        for (auto& callback : callbacks) {
            try {
                callback();
            } catch (const std::exception& e) {
                base::log::exception(e, "bundle " + load->name());
            }
        }
    }
}

}  // namespace engine

#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "engine/bundle/Bundle.h"

namespace engine {

/// Open bundles by name and content hash, for as long as something else holds them: a bundle asked for again while
/// it is open is not unpacked again, and one that nothing holds any more (the screens made of it gone) lets its memory
/// go. Engine thread.
class BundleCache {
public:
    std::shared_ptr<const Bundle> find(const std::string& name, const std::string& hash) const;
    void store(const std::string& hash, const std::shared_ptr<const Bundle>& bundle);
    /// Bundles still open.
    size_t size() const;

private:
    std::map<std::pair<std::string, std::string>, std::weak_ptr<const Bundle>> m_bundles;
};

/// One asynchronous open. Its result is published by `BundleLoader::poll`, on a frame after the one that asked.
class BundleLoad {
public:
    const std::string& name() const { return m_name; }
    const std::string& hash() const { return m_hash; }
    bool isDone() const { return m_done; }
    /// The open bundle, or null when it failed (see `error`).
    const std::shared_ptr<const Bundle>& bundle() const { return m_bundle; }
    const std::string& error() const { return m_error; }
    /// Called when the result is published (at once when done already).
    void whenDone(base::Callback<> callback);

    BundleLoad(std::string name, std::string hash) : m_name(std::move(name)), m_hash(std::move(hash)) {}

private:
    friend class BundleLoader;
    std::string m_name, m_hash;
    bool m_done = false;
    std::shared_ptr<const Bundle> m_bundle;
    std::string m_error;
    std::vector<base::Callback<>> m_callbacks;
};

/// Opens bundles on a worker thread: from a file or from bytes, keyed by (name, hash). A bundle already in the cache
/// is not opened again, and asking for one that is being opened shares that open. An open without a hash is always
/// made anew and not cached.
class BundleLoader {
public:
    explicit BundleLoader(BundleLimits limits = {});
    ~BundleLoader();  // Waits for the open in progress; loads not yet published never turn done.
    BundleLoader(const BundleLoader&) = delete;
    BundleLoader& operator=(const BundleLoader&) = delete;

    std::shared_ptr<BundleLoad> openFile(std::string name, std::filesystem::path path, std::string hash = {});
    std::shared_ptr<BundleLoad> openBytes(std::string name, std::vector<uint8_t> bytes, std::string hash = {});

    /// Publishes finished opens into the cache and calls their callbacks. Engine thread, once a frame.
    void poll();
    size_t pending() const { return m_waiting.size(); }
    /// Blocks until every open asked so far has finished, so that the next `poll` publishes it. The app calls it each
    /// frame on a stepped clock: a bundle then always arrives on the frame after the one that asked, however long
    /// the open took.
    void waitForOpens();

    /// Test seam: opens of `name` wait, unstarted, until `release(name)`, so that a test can make a bundle open
    /// after the ones asked later. `waitForOpens` does not wait for held opens.
    void hold(std::string name);
    void release(const std::string& name);

    BundleCache& cache() { return m_cache; }
    const BundleCache& cache() const { return m_cache; }

private:
    struct Job {
        std::shared_ptr<BundleLoad> load;
        std::filesystem::path path;
        std::vector<uint8_t> bytes;
        bool fromFile = false;
        Bundle::Opened result;
    };
    std::shared_ptr<BundleLoad> submit(Job job);
    void run();
    /// The first queued job whose name is not held; end() when none. Under the lock.
    std::deque<Job>::iterator nextJob();

    BundleLimits m_limits;
    BundleCache m_cache;
    std::vector<std::shared_ptr<BundleLoad>> m_waiting;  // engine thread: asked, not yet published
    std::vector<std::shared_ptr<BundleLoad>> m_ready;    // engine thread: answered from the cache

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;       // guarded
    std::vector<Job> m_finished;   // guarded
    bool m_stopping = false;       // guarded
    bool m_busy = false;           // guarded: the worker holds a job
    std::set<std::string> m_held;  // guarded: names whose opens wait for `release`
    std::condition_variable m_idle;
    std::thread m_thread;
};

}  // namespace engine

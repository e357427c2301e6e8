/*
 * Runs queued writes one at a time on a single background thread. Each write is numbered as it is
 * queued and they run in that order, so one count of finished writes tells whether a given write
 * is done, and both flushes wait on it. One mutex guards the queue and the counts; the outcome
 * reaches the asker through its Pending. The thread starts with the first use of the writer and is
 * joined at the end of the program, once the queue is empty.
 */
#include "assets/files/DiskWriter.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace assets {
namespace {

struct Job {
    std::function<std::string()> write;
    std::shared_ptr<DiskWriter::Pending> pending;
    std::string file;
};

class Writer {
public:
    Writer() : m_thread([this] { work(); }) {}
    ~Writer() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void push(Job job) {
        {
            std::lock_guard lock(m_mutex);
            ++m_asked;
            // A newer write for the same file replaces the number, so a flush of that file waits
            // for the latest one.
            if (!job.file.empty()) m_lastFor[job.file] = m_asked;
            m_queue.push_back(std::move(job));
        }
        m_wake.notify_all();
    }

    void flush() {
        std::unique_lock lock(m_mutex);
        // Read once, so that writes queued during the wait do not prolong it: with 5 asked and 3
        // written, it ends at 5 even if a sixth has come in.
        const uint64_t asked = m_asked;
        m_idle.wait(lock, [&] { return m_written >= asked; });
    }

    void flush(const std::string& file) {
        std::unique_lock lock(m_mutex);
        const auto last = m_lastFor.find(file);
        if (last == m_lastFor.end()) return;
        const uint64_t asked = last->second;  // the writes run in the order asked
        m_idle.wait(lock, [&] { return m_written >= asked; });
        // The wait releases the lock, so the entry is looked up again: another thread may have
        // erased it, or queued a newer write whose number must stay.
        if (const auto still = m_lastFor.find(file); still != m_lastFor.end() && still->second <= m_written)
            m_lastFor.erase(still);
    }

private:
    void work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                if (m_queue.empty()) break;  // stopping, and every write asked is done
                job = std::move(m_queue.front());
                m_queue.pop_front();
            }
            std::string error;
            try {
                // Runs without the mutex, so that queueing another write does not wait for the
                // disk.
                error = job.write();
            } catch (const std::exception& e) {
                error = e.what();
            }
            // The error is stored before the flag is released, so whoever sees `done` set reads
            // the complete text. Both come before the count goes up, so a Pending is already
            // answered when a flush for it returns.
            job.pending->error = std::move(error);
            job.pending->done.store(true, std::memory_order_release);
            {
                std::lock_guard lock(m_mutex);
                ++m_written;
            }
            m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<Job> m_queue;                    // guarded
    uint64_t m_asked = 0;                       // guarded
    uint64_t m_written = 0;                     // guarded
    std::map<std::string, uint64_t> m_lastFor;  // guarded: the number of the last write asked for each named file
    bool m_stopping = false;                    // guarded
    std::thread m_thread;                       // last: it starts once the rest is made
};

Writer& writer() {
    static Writer instance;
    return instance;
}

}  // namespace

std::shared_ptr<const DiskWriter::Pending> DiskWriter::run(std::function<std::string()> write, std::string file) {
    auto pending = std::make_shared<Pending>();
    writer().push({std::move(write), pending, std::move(file)});
    return pending;
}

void DiskWriter::flush() {
    writer().flush();
}

void DiskWriter::flush(const std::string& file) {
    writer().flush(file);
}

namespace {
std::atomic<double> g_steppedWait{0.0};
}  // namespace

void DiskWriter::flushForSteppedFrame() {
    const auto start = std::chrono::steady_clock::now();
    writer().flush();
    g_steppedWait.fetch_add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

double DiskWriter::steppedWaitSeconds() {
    return g_steppedWait.load();
}

}  // namespace assets

#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "engine/gfx/Image.h"

namespace engine::gfx {

/// Pixels made on the loading threads, so that the engine thread only sends them to the GPU: a picture decoded from
/// its file. The engine thread that needs them first waits for the thread making them, or makes them itself when no
/// thread has begun yet, so asking never blocks on a queue. Shared by its asker and the threads; any thread.
class PixelJob {
public:
    using Make = std::function<std::optional<Image>()>;

    /// Queues `make` on the loading threads. What it captures is dropped once it has run or the job is cancelled.
    static std::shared_ptr<PixelJob> start(Make make);
    explicit PixelJob(Make make) : m_make(std::move(make)) {}

    /// Whether the pixels are made (or making them failed), so that `take` returns at once.
    bool ready() const;
    /// The pixels, once (none when making them failed or the job was cancelled or taken before).
    std::optional<Image> take();
    /// Gives the job up: a thread that has not begun it skips it. A job already running finishes and its pixels go
    /// with the last holder.
    void cancel();
    /// Runs the job if no one has begun it yet (what a loading thread calls).
    void run();
    /// Waits until the pixels are made, making them here when no thread has begun; they stay for `take`.
    void wait();

    /// Blocks until the loading threads have nothing queued or running (tests).
    static void waitForThreads();

private:
    enum class State { Queued, Running, Done, Cancelled };

    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    State m_state = State::Queued;  // guarded
    Make m_make;                    // guarded; cleared once run or cancelled
    std::optional<Image> m_pixels;  // guarded
};

/// Starts decoding a picture file ahead of the first ask for it: a bundle calls it for its atlas pages when it has
/// been opened. `file` must stay valid while `keep` lives (a file of an open bundle, kept by the bundle). Nothing
/// happens while a decode of those very bytes waits to be taken.
void prefetchPicture(std::span<const uint8_t> file, std::shared_ptr<const void> keep);
/// The job prefetched for a file of those very bytes (a copy read out of the bundle will do), handed over once; null
/// when none.
std::shared_ptr<PixelJob> takePrefetched(std::span<const uint8_t> file);
/// Cancels the prefetches that nothing took within `age` of their start, so that the pixels of pictures no screen
/// asks for do not stay in memory. Engine thread, once a frame. Returns how many went.
size_t dropStalePrefetches(std::chrono::steady_clock::duration age);
/// Whether every picture prefetched for the bundle that `keep` points at has been decoded (or is no longer
/// waiting), so that a screen made of it now waits for none.
bool prefetchesDone(const void* keep);
/// Waits until every picture prefetched for the bundle that `keep` points at has been decoded: on a stepped clock,
/// where frames must not run on while a screen's pictures decode, so that it is made on the same frame every run.
void waitForPrefetches(const void* keep);
/// How many prefetches are waiting to be taken.
size_t prefetchedCount();
/// Wall seconds spent in `waitForPrefetches` since the process began (the benchmark's account of a slow screen).
double prefetchWaitSeconds();

}  // namespace engine::gfx

#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace assets {

/// Writes files on a thread of its own, one after the other in the order asked, so that no frame waits for the disk:
/// a file written safely is flushed to it, which can take a tenth of a second and more. Asked from any thread; the
/// writes left at the end of the run are done before it ends.
class DiskWriter {
public:
    /// What a write answers once it has run: `error` empty when written, else the reason. Read `error` only once
    /// `done`.
    struct Pending {
        std::atomic<bool> done{false};
        std::string error;
    };

    /// Queues `write`, which does the writing and returns the reason it failed (empty: written). `file`, when not
    /// empty, names what it writes for `flush(file)` (the file's own name will do: a flush of another file of that
    /// name then only waits longer).
    static std::shared_ptr<const Pending> run(std::function<std::string()> write, std::string file = {});
    /// Blocks until every write asked so far has run.
    static void flush();
    /// Blocks until the writes asked so far for `file` (and those asked before them) have run: before reading back
    /// a file that may still be on its way. Returns at once when none is, however many other writes wait: a frame
    /// that reads a file of its own need not wait for the downloads flushed to the disk meanwhile.
    static void flush(const std::string& file);
    /// `flush` for a frame of the stepped clock, which waits for the writes where a frame in real time goes on
    /// without them (they answer on a later frame); the time it waited is counted (`steppedWaitSeconds`), so that a
    /// measurement can keep it out of the frame's time, as it keeps the waits for downloads.
    static void flushForSteppedFrame();
    /// The seconds `flushForSteppedFrame` has waited in all.
    static double steppedWaitSeconds();
};

}  // namespace assets

#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace base {

/// Writes to the disk that failed in a way the player must hear of, because nothing saved from then on would last
/// (a full disk, a read-only or foreign folder), and a test's stand-in for such a disk. Any thread.
class DiskTrouble {
public:
    struct Failure {
        std::filesystem::path folder;  // The folder of the file that could not be written.
        std::string cause;             // The system's reason ("No space left on device").
    };

    /// Makes every write that asks (`injected`) fail with the error number `error` (ENOSPC, EROFS), as such a disk
    /// would; 0 ends it. Tests.
    static void inject(int error);
    /// The error number a write must fail with now; 0 when none is injected.
    static int injected();
    /// Notes a write of `file` that failed with the error number `error`. Only the errors of the disk or the folder
    /// count; the first one noted is kept until `clear`.
    static void noteFailedWrite(const std::filesystem::path& file, int error);
    static std::optional<Failure> first();
    /// Forgets what was noted and ends an injected fault (the next client of the process, tests).
    static void clear();
};

}  // namespace base

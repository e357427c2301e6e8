#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace base {

/// An exclusive lock on a file, held until the object goes: one holder at a time across processes (and across
/// the opens of one process). The kernel drops it with the process, so a killed holder leaves nothing stale.
class FileLock {
public:
    enum class Outcome { Locked, Held, Failed };

    /// Creates `file` if needed and takes its lock without waiting. `Held` when another holder has it; `Failed`,
    /// with the system's reason in `why`, when the file cannot be made or locked (a read-only or full folder).
    static Outcome acquire(const std::filesystem::path& file, std::unique_ptr<FileLock>& lock, std::string* why);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(int fd) : m_fd(fd) {}
    int m_fd;
};

}  // namespace base

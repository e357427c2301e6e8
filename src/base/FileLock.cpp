/*
 * Opens or creates the file, then asks for a non-blocking exclusive flock on it; the object owns
 * the descriptor, and closing it in the destructor gives the lock up. An injected disk error takes
 * the place of the open.
 */
#include "base/FileLock.h"

#include "base/DiskTrouble.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace base {

FileLock::Outcome FileLock::acquire(const std::filesystem::path& file, std::unique_ptr<FileLock>& lock,
                                    std::string* why) {
    const int injected = DiskTrouble::injected();
    const int fd = injected ? -1 : ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (why) *why = std::strerror(injected ? injected : errno);
        return Outcome::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::Held;
        if (why) *why = std::strerror(error);
        return Outcome::Failed;
    }
    lock.reset(new FileLock(fd));
    return Outcome::Locked;
}

FileLock::~FileLock() {
    ::close(m_fd);
}

}  // namespace base

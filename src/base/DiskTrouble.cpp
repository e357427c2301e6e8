#include "base/DiskTrouble.h"

#include <cerrno>
#include <cstring>
#include <mutex>

namespace base {

namespace {

struct State {
    std::mutex mutex;
    int injected = 0;
    std::optional<DiskTrouble::Failure> first;
};

State& state() {
    static State s;
    return s;
}

/// The failures of the disk or the folder itself, after which no later write there can be trusted to work.
bool isDiskError(int error) {
    return error == ENOSPC || error == EDQUOT || error == EROFS || error == EACCES || error == EPERM || error == EIO;
}

}  // namespace

void DiskTrouble::inject(int error) {
    std::lock_guard lock(state().mutex);
    state().injected = error;
}

int DiskTrouble::injected() {
    std::lock_guard lock(state().mutex);
    return state().injected;
}

void DiskTrouble::noteFailedWrite(const std::filesystem::path& file, int error) {
    if (!isDiskError(error)) return;
    std::lock_guard lock(state().mutex);
    if (!state().first) state().first = Failure{file.parent_path(), std::strerror(error)};
}

std::optional<DiskTrouble::Failure> DiskTrouble::first() {
    std::lock_guard lock(state().mutex);
    return state().first;
}

void DiskTrouble::clear() {
    std::lock_guard lock(state().mutex);
    state().injected = 0;
    state().first.reset();
}

}  // namespace base

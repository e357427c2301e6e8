#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace pack {

/// Runs `job(i)` for every i below `count` on up to `threads` threads. When jobs fail, the fault of the lowest index
/// is rethrown, so the message does not depend on timing.
inline void parallelFor(size_t count, int threads, const std::function<void(size_t)>& job) {
    std::vector<std::exception_ptr> faults(count);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < count;) {
            try {
                job(i);
            } catch (...) {
                faults[i] = std::current_exception();
            }
        }
    };
    size_t n = std::min<size_t>(static_cast<size_t>(std::max(threads, 1)), count);
    std::vector<std::thread> pool;
    for (size_t t = 1; t < n; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (auto& f : faults) {
        if (f) std::rethrow_exception(f);
    }
}

}  // namespace pack

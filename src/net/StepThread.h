#pragma once
#include <chrono>
#include <functional>
#include <memory>

namespace net {

/// The network thread: calls `step` every `period` (20 ms for the transport) until destroyed. An exception ends
/// that step alone. Destruction waits for a step in progress.
class StepThread {
public:
    static constexpr std::chrono::milliseconds kNetworkPeriod{20};

    explicit StepThread(std::function<void()> step, std::chrono::milliseconds period = kNetworkPeriod);
    ~StepThread();
    StepThread(const StepThread&) = delete;
    StepThread& operator=(const StepThread&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace net

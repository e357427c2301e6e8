#pragma once
#include <functional>

namespace core {

/// The real-time clock of the countdowns, stopwatches and timed statistics: seconds since the application started,
/// in single precision, read on demand, running on while the game is paused. By default the running world's clock
/// (0 without a world); tests and tools may give another source.
class RealTime {
public:
    using Source = std::function<float()>;

    static float now();
    /// Replaces the source; an empty one returns to the world's clock.
    static void setSource(Source source);
};

}  // namespace core

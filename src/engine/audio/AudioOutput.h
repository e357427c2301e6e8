#pragma once
#include <memory>
#include <span>

namespace engine {

/// The sound device: a queue of mixed blocks played in order. Engine thread only.
class AudioOutput {
public:
    /// Opens the default device; null (after one line in the log) when there is none.
    static std::unique_ptr<AudioOutput> open(int rate, double latency);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// Queues interleaved stereo frames. Frames that arrive faster than the device plays are dropped, so a game that
    /// runs ahead of real time never builds up a delay; a device that ran dry starts again after `latency`.
    void write(std::span<const float> stereo);

private:
    struct State;
    explicit AudioOutput(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

}  // namespace engine

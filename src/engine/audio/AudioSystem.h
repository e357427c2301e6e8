#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Lifetime.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioOutput;
class World;

/// Mixes every channel in software on the engine thread, one game frame at a time, and hands the mix to the sound
/// device. Positions advance with the game time given to `update`, so stepped and real time behave alike, and with
/// no device the game runs silent with every call still working. One system per game; components reach it through
/// `current()`.
class AudioSystem {
public:
    struct Options {
        bool openDevice = true;  // false: no device at all (tests, the drive tool)
        int sampleRate = 48000;  // frames per second of the mix
        double latency = 0.1;    // seconds queued ahead on the device
    };
    static constexpr int kBlockFrames = 256;  // ducks and mixer levels change at this granularity

    explicit AudioSystem(Options options);
    AudioSystem() : AudioSystem(Options{}) {}
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system made last that still lives, or null.
    static AudioSystem* current();

    bool hasDevice() const { return m_output != nullptr; }
    int sampleRate() const { return m_rate; }
    /// Frames mixed so far: the clock that `AudioChannel::play(delay)` counts in.
    uint64_t mixedFrames() const { return m_mixedFrames; }

    /// A channel that plays while it lives. Channels mix in the order they were made.
    std::shared_ptr<AudioChannel> createChannel();
    /// Mixes a channel made before this system (or by another that is gone) from now on.
    void adopt(const std::shared_ptr<AudioChannel>& channel);

    /// Adds a mixer; its root plays into the output. A second mixer of the same name replaces the first.
    void addMixer(std::shared_ptr<AudioMixer> mixer);
    std::shared_ptr<AudioMixer> mixer(std::string_view name) const;

    /// Advances the audio by `seconds` of game time: mixes that span and queues it on the device. Returns the mix,
    /// interleaved stereo, valid until the next call: the loopback that tests listen to.
    std::span<const float> update(double seconds);
    /// The mix of the last update (what `update` returned).
    std::span<const float> lastMix() const { return m_mix; }
    /// Updates once a frame of `world`, after LateUpdate, by the frame's unscaled time (exact in stepped time).
    void attach(World& world);

    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    void mixBlock(float* out, int frames, double blockSeconds);

    int m_rate;
    std::unique_ptr<AudioOutput> m_output;
    std::vector<std::weak_ptr<AudioChannel>> m_channels;
    std::vector<std::shared_ptr<AudioMixer>> m_mixers;
    std::vector<float> m_mix;
    double m_pendingFrames = 0.0;  // game time not yet mixed, in frames
    uint64_t m_mixedFrames = 0;
    base::Lifetime m_lifetime;
};

}  // namespace engine

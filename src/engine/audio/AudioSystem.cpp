/*
 * Converts game time into a whole number of frames and mixes them in short blocks. In each block
 * the mixers are opened, every living channel renders into a mixer input or straight into the
 * output, and the mixers are closed into the same buffer. The finished mix goes to the device, if
 * there is one, and stays in `m_mix` for the caller. Channels are held weakly and mixers are
 * shared, so a channel's owner decides how long it plays.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
// Living systems in the order they were made; `current` takes the last. Removal is by value, so
// systems may be destroyed in any order.
std::vector<AudioSystem*>& live() {
    static std::vector<AudioSystem*> systems;
    return systems;
}
constexpr double kMaxStep = 10.0;  // seconds mixed at most per update; the rest of a longer stall is skipped
}  // namespace

AudioSystem::AudioSystem(Options options) : m_rate(std::clamp(options.sampleRate, 8000, AudioClip::kMaxRate)) {
    if (options.openDevice) m_output = AudioOutput::open(m_rate, std::clamp(options.latency, 0.02, 1.0));
    live().push_back(this);
}

AudioSystem::~AudioSystem() {
    std::erase(live(), this);
}

AudioSystem* AudioSystem::current() {
    return live().empty() ? nullptr : live().back();
}

std::shared_ptr<AudioChannel> AudioSystem::createChannel() {
    auto channel = std::make_shared<AudioChannel>(m_rate);
    adopt(channel);
    return channel;
}

void AudioSystem::adopt(const std::shared_ptr<AudioChannel>& channel) {
    // Comparing the owners keeps a channel from being listed twice, which would render it twice
    // per block and advance it at double speed.
    if (!channel || channel->m_mixedBy.lock() == m_lifetime.watch().lock()) return;
    channel->m_rate = m_rate;
    channel->m_mixedBy = m_lifetime.watch();
    m_channels.push_back(channel);
}

void AudioSystem::addMixer(std::shared_ptr<AudioMixer> mixer) {
    if (!mixer) return;
    // Names stay unique, so lookup has one answer. Channels still pointing at the replaced mixer
    // fall back to the direct output in `mixBlock`.
    std::erase_if(m_mixers, [&](const auto& m) { return m->name() == mixer->name(); });
    m_mixers.push_back(std::move(mixer));
}

std::shared_ptr<AudioMixer> AudioSystem::mixer(std::string_view name) const {
    for (const auto& m : m_mixers)
        if (m->name() == name) return m;
    return nullptr;
}

std::span<const float> AudioSystem::update(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0)) return {};
    const double step = std::min(seconds, kMaxStep);
    m_pendingFrames += step * m_rate;
    // The fraction is carried over: at 44100 Hz, steps of 0.0125 s are 551.25 frames, so three
    // updates mix 551 and the fourth 552. The small addition lets 799.9999999 count as 800, and
    // the clamp below stops the carry from going negative when that happens.
    const auto frames = int(std::floor(m_pendingFrames + 1e-6));
    m_pendingFrames = std::max(0.0, m_pendingFrames - frames);
    m_mix.assign(size_t(frames) * 2, 0.0f);
    std::erase_if(m_channels, [](const auto& c) { return c.expired(); });
    for (int at = 0; at < frames; at += kBlockFrames) {
        // The last block may be short: 800 frames are mixed as three blocks of 256 and one of 32.
        const int n = std::min(kBlockFrames, frames - at);
        mixBlock(m_mix.data() + size_t(at) * 2, n, double(n) / m_rate);
    }
    m_mixedFrames += uint64_t(frames);
    if (m_output) m_output->write(m_mix);
    return m_mix;
}

void AudioSystem::attach(World& world) {
    // Starts at the present time, so the first hook counts only what passed since attaching. It is
    // shared because the callback must keep changing it between calls.
    auto last = std::make_shared<double>(world.clock().unscaledTimeAsDouble());
    world.addPhaseHook(Phase::LateUpdate, base::Callback<>(m_lifetime, [this, &world, last] {
                           const double now = world.clock().unscaledTimeAsDouble();
                           update(now - *last);
                           *last = now;
                       }));
}

void AudioSystem::mixBlock(float* out, int frames, double blockSeconds) {
    for (const auto& m : m_mixers) m->beginBlock(frames);
    // Snapshot: a channel may be dropped by its owner while others render.
    const std::vector<std::weak_ptr<AudioChannel>> channels = m_channels;
    for (const auto& weak : channels) {
        auto channel = weak.lock();
        if (!channel) continue;
        float* into = out;
        // Only listed mixers had `beginBlock` called for this block, so a channel aimed at any
        // other one plays into `out`.
        if (auto mixer = channel->output.mixer();
            mixer && std::find(m_mixers.begin(), m_mixers.end(), mixer) != m_mixers.end())
            into = mixer->input(channel->output.index());
        channel->render(into, frames);
    }
    for (const auto& m : m_mixers) m->endBlock(out, blockSeconds);
}

}  // namespace engine

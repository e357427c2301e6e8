#include "engine/audio/AudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <alsa/error.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/Log.h"
#include "engine/platform/System.h"

namespace engine {
namespace {
constexpr int kBuffers = 32;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
void ignoreJackMessage(const char*) {}

// JACK, where its library is installed, says why no server answers on two channels, errors and notes; OpenAL
// turns only the errors into its own log while it tries JACK. Both are silenced for a while and given back after.
class QuietJack {
public:
    using Handler = void (*)(const char*);
    QuietJack() {
        // The library OpenAL loads for its JACK backend. Kept loaded: OpenAL keeps it too once it has tried it.
        static void* const library = dlopen("libjack.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return;
        m_error = Channel(library, "jack_error_callback", "jack_set_error_function");
        m_info = Channel(library, "jack_info_callback", "jack_set_info_function");
    }
    ~QuietJack() {
        m_error.restore();
        m_info.restore();
    }
    QuietJack(const QuietJack&) = delete;
    QuietJack& operator=(const QuietJack&) = delete;

private:
    struct Channel {
        Channel() = default;
        Channel(void* library, const char* current, const char* setter)
            : handler(static_cast<Handler*>(dlsym(library, current))),
              set(reinterpret_cast<void (*)(Handler)>(dlsym(library, setter))) {
            if (!handler || !set) return;
            previous = *handler;
            set(ignoreJackMessage);
        }
        void restore() const {
            if (handler && set) set(previous);
        }
        Handler* handler = nullptr;
        void (*set)(Handler) = nullptr;
        Handler previous = nullptr;
    };
    Channel m_error, m_info;
};

// While the device is looked for, the sound libraries keep to themselves why each one they try will not open (ALSA
// and OpenAL print some ten lines with no sound card, JACK a few more): the game's own line says it runs silent.
// OpenAL reads its log level once, at its first call, so a level asked for in the environment stays; ALSA and JACK
// speak again afterwards.
class QuietProbe {
public:
    QuietProbe() {
        platform::quietLibraryLogs();
        snd_lib_error_set_handler(ignoreAlsaError);
    }
    ~QuietProbe() { snd_lib_error_set_handler(nullptr); }
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;

private:
    QuietJack m_jack;
};

}  // namespace

struct AudioOutput::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
    std::vector<ALuint> free;
    std::vector<std::pair<ALuint, int>> queued;  // buffer and its frames, oldest first
    int rate = 0;
    int latencyFrames = 0;
    bool broken = false;
    std::vector<int16_t> pcm;

    ~State() {
        if (context) {
            alcMakeContextCurrent(context);
            if (source) {
                alSourceStop(source);
                alDeleteSources(1, &source);
            }
            for (auto [buffer, frames] : queued) free.push_back(buffer);
            if (!free.empty()) alDeleteBuffers(ALsizei(free.size()), free.data());
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    int queuedFrames() const {
        int total = 0;
        for (auto& q : queued) total += q.second;
        return total;
    }

    void reclaim() {
        ALint processed = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0 && !queued.empty(); --processed) {
            ALuint buffer = queued.front().first;
            alSourceUnqueueBuffers(source, 1, &buffer);
            queued.erase(queued.begin());
            free.push_back(buffer);
        }
    }

    void queue(std::span<const float> stereo) {
        if (free.empty() || stereo.empty()) return;
        pcm.resize(stereo.size());
        for (size_t i = 0; i < stereo.size(); ++i) {
            const float s = std::isfinite(stereo[i]) ? std::clamp(stereo[i], -1.0f, 1.0f) : 0.0f;
            pcm[i] = int16_t(std::lround(s * 32767.0f));
        }
        const ALuint buffer = free.back();
        free.pop_back();
        alBufferData(buffer, AL_FORMAT_STEREO16, pcm.data(), ALsizei(pcm.size() * sizeof(int16_t)), rate);
        alSourceQueueBuffers(source, 1, &buffer);
        queued.emplace_back(buffer, int(stereo.size() / 2));
    }
};

AudioOutput::AudioOutput(std::unique_ptr<State> state) : m_state(std::move(state)) {}
AudioOutput::~AudioOutput() = default;

std::unique_ptr<AudioOutput> AudioOutput::open(int rate, double latency) {
    auto state = std::make_unique<State>();
    state->rate = rate;
    state->latencyFrames = std::max(1, int(latency * rate));
    {
        QuietProbe quiet;
        state->device = alcOpenDevice(nullptr);
    }
    if (!state->device) {
        base::log::info("no sound device: the game runs silent");
        return nullptr;
    }
    const ALCint attributes[] = {ALC_FREQUENCY, rate, 0};
    state->context = alcCreateContext(state->device, attributes);
    if (!state->context || !alcMakeContextCurrent(state->context)) {
        base::log::info("the sound device would not start: the game runs silent");
        return nullptr;
    }
    alGetError();
    alGenSources(1, &state->source);
    state->free.resize(kBuffers);
    alGenBuffers(kBuffers, state->free.data());
    if (alGetError() != AL_NO_ERROR) {
        state->free.clear();
        base::log::info("the sound device has no room for a stream: the game runs silent");
        return nullptr;
    }
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(state)));
}

void AudioOutput::write(std::span<const float> stereo) {
    State& s = *m_state;
    if (s.broken) return;
    alcMakeContextCurrent(s.context);
    s.reclaim();
    ALint playing = AL_STOPPED;
    alGetSourcei(s.source, AL_SOURCE_STATE, &playing);
    if (playing != AL_PLAYING) {
        // Start, or start again after running dry, with a cushion of silence.
        const std::vector<float> silence(size_t(std::max(0, s.latencyFrames - s.queuedFrames())) * 2, 0.0f);
        s.queue(silence);
    }
    const size_t room = size_t(std::max(0, 3 * s.latencyFrames - s.queuedFrames())) * 2;
    if (room > 0) s.queue(stereo.last(std::min(room, stereo.size())));
    if (playing != AL_PLAYING) alSourcePlay(s.source);
    if (alGetError() != AL_NO_ERROR) {
        s.broken = true;
        base::log::warn("the sound device failed: the game goes on silent");
    }
}

}  // namespace engine

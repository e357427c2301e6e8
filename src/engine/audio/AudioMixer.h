#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Decibels.h"

namespace engine {

class AudioMixer;
template <class T>
class Type;

/// A handle to one group of a mixer. An empty handle, or one whose mixer is gone, means the direct output.
class AudioMixerGroup {
public:
    AudioMixerGroup() = default;
    AudioMixerGroup(std::weak_ptr<AudioMixer> mixer, int index) : m_mixer(std::move(mixer)), m_index(index) {}

    std::shared_ptr<AudioMixer> mixer() const { return m_mixer.lock(); }
    int index() const { return m_index; }
    std::string name() const;
    explicit operator bool() const { return !m_mixer.expired(); }
    friend bool operator==(const AudioMixerGroup& a, const AudioMixerGroup& b) {
        return a.m_index == b.m_index && !a.m_mixer.owner_before(b.m_mixer) && !b.m_mixer.owner_before(a.m_mixer);
    }

private:
    std::weak_ptr<AudioMixer> m_mixer;
    int m_index = -1;
};

/// What an exposed mixer parameter sets: a group's volume or its send level.
enum class AudioMixerTarget { Volume, SendLevel };

/// Sidechain ducking: the signal the send group passes on (its output times the send level) above `thresholdDb`
/// lowers the group by (level − threshold) × (1 − 1/ratio) dB, at most `depthDb`. The lowering follows the
/// signal with the attack and release times (seconds; 0 follows at once).
struct AudioMixerDuck {
    float thresholdDb = -40.0f;
    float ratio = 4.0f;
    float depthDb = 80.0f;
    float attack = 0.05f;
    float release = 0.3f;
    static void describe(Type<AudioMixerDuck>& type);
};

/// A group's send to the duck of another group, at `levelDb`.
struct AudioMixerSend {
    std::string to;  // a group with a duck
    float levelDb = kSilentDb;
    static void describe(Type<AudioMixerSend>& type);
};

/// One group of a mixer as content describes it.
struct AudioMixerGroupConfig {
    std::string name;
    std::string parent;  // empty for the first group, the root; else a group declared before
    float volumeDb = kFullDb;
    std::optional<AudioMixerDuck> duck;
    std::optional<AudioMixerSend> send;
    static void describe(Type<AudioMixerGroupConfig>& type);
};

/// A parameter that code sets by name.
struct AudioMixerParameter {
    std::string name;
    std::string group;
    AudioMixerTarget target = AudioMixerTarget::Volume;
    static void describe(Type<AudioMixerParameter>& type);
};

/// A tree of groups that channels play into. Each group sums its channels and child groups, applies its volume and,
/// when it has a duck, lowers itself while the group that sends to that duck sounds. Levels are decibels
/// (kSilentDb..kFullDb). Content describes a mixer as a data asset (the game's is
/// content/ui/uitoolbar/data/GameAudioMixer.yaml); `AudioSystem` runs it.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    using Duck = AudioMixerDuck;
    using Send = AudioMixerSend;
    using GroupConfig = AudioMixerGroupConfig;
    using Target = AudioMixerTarget;
    using Parameter = AudioMixerParameter;
    struct Config {
        std::string name;
        std::vector<GroupConfig> groups;
        std::vector<Parameter> parameters;
    };
    struct Created {
        std::shared_ptr<AudioMixer> mixer;
        std::string error;
        explicit operator bool() const { return mixer != nullptr; }
    };

    /// Checks the configuration: unique names, parents declared first, sends to groups with ducks, no cycles.
    static Created create(Config config);
    /// Reads the data asset form (`{"type": "engine::AudioMixerAsset", "fields": {"groups": ..., "parameters": ...}}`)
    /// and creates the mixer named `name`.
    static Created parse(std::string name, std::string_view json);

    const std::string& name() const { return m_config.name; }
    /// The group of that exact name; empty when there is none.
    AudioMixerGroup group(std::string_view name);
    /// Groups whose path from the root ("Master/MusicOutput") contains `part`, in declaration order.
    std::vector<AudioMixerGroup> findMatchingGroups(std::string_view part);
    int groupCount() const { return int(m_groups.size()); }
    const std::string& groupName(int index) const { return m_config.groups.at(index).name; }

    /// Sets an exposed parameter, clamped to kSilentDb..kFullDb; false when the mixer has no such parameter.
    bool setFloat(std::string_view parameter, float db);
    std::optional<float> getFloat(std::string_view parameter) const;
    /// How far a group's duck lowers it now, in dB (0 when it has none).
    float duckReductionDb(int group) const;

    // The mixing steps, run by AudioSystem for each block of stereo frames.
    void beginBlock(int frames);
    float* input(int group);  // interleaved stereo, `frames` long
    /// Runs the groups and adds the root's output into `out`. `seconds` is the block's length.
    void endBlock(float* out, double seconds);

private:
    struct Group {
        int parent = -1;
        int sendTo = -1;
        float volumeDb = kFullDb;
        float sendDb = kSilentDb;
        float reductionDb = 0.0f;
        float sidechainPeak = 0.0f;  // peak of what the groups sending to this duck passed on this block
        std::vector<float> buffer;
    };

    explicit AudioMixer(Config config) : m_config(std::move(config)) {}
    const Parameter* parameter(std::string_view name) const;
    std::string path(int group) const;
    void runDuck(Group& group, float sidechainPeak, double seconds);

    Config m_config;
    std::vector<Group> m_groups;
    std::vector<int> m_order;  // children and send groups before the groups they feed
    int m_frames = 0;
};

}  // namespace engine

/*
 * Builds a tree of mixing groups from a configuration and runs it block by block. create checks
 * the configuration and fixes an order in which feeders precede what they feed. For each block,
 * beginBlock clears the buffers, sound is added through input, and endBlock walks that order,
 * ducking and scaling each group and summing it into its parent, or the root into the output.
 * m_config.groups holds the settings and m_groups the running state, both under the same indices.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioMixerAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixerDuck::describe(Type<AudioMixerDuck>& type) {
    // Content names leave out the Db suffix of the members: threshold and depth here, level and
    // volume below. The values are decibels all the same.
    type.field("threshold", &AudioMixerDuck::thresholdDb)
        .field("ratio", &AudioMixerDuck::ratio)
        .field("depth", &AudioMixerDuck::depthDb)
        .field("attack", &AudioMixerDuck::attack)
        .field("release", &AudioMixerDuck::release);
}

void AudioMixerSend::describe(Type<AudioMixerSend>& type) {
    type.field("to", &AudioMixerSend::to).field("level", &AudioMixerSend::levelDb);
}

void AudioMixerGroupConfig::describe(Type<AudioMixerGroupConfig>& type) {
    type.field("name", &AudioMixerGroupConfig::name)
        .field("parent", &AudioMixerGroupConfig::parent)
        .field("volume", &AudioMixerGroupConfig::volumeDb)
        .field("duck", &AudioMixerGroupConfig::duck)
        .field("send", &AudioMixerGroupConfig::send);
}

void AudioMixerParameter::describe(Type<AudioMixerParameter>& type) {
    type.field("name", &AudioMixerParameter::name)
        .field("group", &AudioMixerParameter::group)
        .field("target", &AudioMixerParameter::target);
}

void AudioMixerAsset::describe(Type<AudioMixerAsset>& type) {
    type.field("groups", &AudioMixerAsset::groups).field("parameters", &AudioMixerAsset::parameters);
}

std::string AudioMixerGroup::name() const {
    // The lock keeps the mixer alive during the call; an expired handle gives an empty name.
    auto mixer = m_mixer.lock();
    return mixer ? mixer->groupName(m_index) : std::string();
}

namespace {

// Gives the first exact match, or -1. create relies on the first-match rule to detect duplicates.
int indexOf(const std::vector<AudioMixer::GroupConfig>& groups, std::string_view name) {
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].name == name) return int(i);
    return -1;
}

}  // namespace

AudioMixer::Created AudioMixer::create(Config config) {
    if (config.groups.empty()) return {nullptr, config.name + ": a mixer needs a root group"};
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(config)));
    // These refer to the mixer's own configuration, because config has been moved from.
    const auto& groups = mixer->m_config.groups;
    const std::string& name = mixer->m_config.name;
    mixer->m_groups.resize(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        const GroupConfig& g = groups[i];
        Group& group = mixer->m_groups[i];
        // A repeated name finds the earlier entry: if groups 1 and 3 share a name, the search for
        // group 3 returns 1 and the mixer is refused.
        if (g.name.empty() || indexOf(groups, g.name) != int(i))
            return {nullptr, name + ": group names must be unique and not empty (\"" + g.name + "\")"};
        if (i == 0 && !g.parent.empty()) return {nullptr, name + ": the first group is the root and has no parent"};
        if (i > 0) {
            group.parent = indexOf(groups, g.parent);
            // Requiring a smaller index makes every parent chain end at the root, which path()
            // needs in order to finish.
            if (group.parent < 0 || group.parent >= int(i))
                return {nullptr, name + ": group " + g.name + " needs a parent declared before it"};
        }
        group.volumeDb = clampDb(g.volumeDb);
        // Written as a negated test so that NaN is refused too. A ratio of at least 1 keeps 1 -
        // 1/ratio from going negative in runDuck.
        if (g.duck && !(g.duck->ratio >= 1.0f && g.duck->attack >= 0.0f && g.duck->release >= 0.0f))
            return {nullptr, name + ": the duck of " + g.name + " needs a ratio of at least 1 and times of at least 0"};
    }
    // Sends need a second pass because, unlike a parent, the target may be declared later.
    for (size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i].send) continue;
        const int to = indexOf(groups, groups[i].send->to);
        if (to < 0 || !groups[to].duck || to == int(i))
            return {nullptr, name + ": group " + groups[i].name + " sends to a group without a duck"};
        mixer->m_groups[i].sendTo = to;
        mixer->m_groups[i].sendDb = clampDb(groups[i].send->levelDb);
    }
    for (const Parameter& p : mixer->m_config.parameters) {
        const int g = indexOf(groups, p.group);
        if (g < 0) return {nullptr, name + ": parameter " + p.name + " names no group"};
        if (p.target == Target::SendLevel && !groups[g].send)
            return {nullptr, name + ": parameter " + p.name + " is a send level of a group without a send"};
    }

    // Order: a group runs once every group feeding it (children and senders) has run.
    const int n = int(groups.size());
    // Counts, for each group, the feeders that have not run yet.
    std::vector<int> waiting(n, 0);
    // For a root 0 with children 1 and 2, where 2 sends to 1, the counts are 2, 1, 0 and the order
    // becomes 2, 1, 0.
    for (const Group& g : mixer->m_groups) {
        if (g.parent >= 0) ++waiting[g.parent];
        if (g.sendTo >= 0) ++waiting[g.sendTo];
    }
    std::vector<bool> done(n, false);
    while (int(mixer->m_order.size()) < n) {
        int next = -1;
        for (int i = n - 1; i >= 0 && next < 0; --i)
            if (!done[i] && waiting[i] == 0) next = i;
        // Parents alone can't form a loop, but a send can close one: a group that sends to its own
        // child waits for the child while the child waits for it.
        if (next < 0) return {nullptr, name + ": the sends and groups form a loop"};
        done[next] = true;
        mixer->m_order.push_back(next);
        const Group& g = mixer->m_groups[next];
        if (g.parent >= 0) --waiting[g.parent];
        if (g.sendTo >= 0) --waiting[g.sendTo];
    }
    return {mixer, {}};
}

AudioMixer::Created AudioMixer::parse(std::string name, std::string_view json) {
    registerMixerTypes();
    try {
        auto asset = DataAsset::load(Value::parseJson(json), name, {}, nullptr);
        // The JSON names its own asset type, so the loaded asset may be something other than a
        // mixer.
        auto* mixer = dynamic_cast<const AudioMixerAsset*>(asset.get());
        if (!mixer) return {nullptr, name + ": not a mixer"};
        return mixer->create();
    } catch (const std::exception& e) {
        // Exceptions from parsing, loading or building become an error result, so callers have one
        // way to handle failure.
        return {nullptr, name + ": " + e.what()};
    }
}

AudioMixerGroup AudioMixer::group(std::string_view name) {
    const int i = indexOf(m_config.groups, name);
    // The handle holds a weak reference and doesn't keep the mixer alive.
    return i < 0 ? AudioMixerGroup() : AudioMixerGroup(weak_from_this(), i);
}

std::string AudioMixer::path(int group) const {
    std::string out = m_config.groups[group].name;
    // Walks up from the group, putting each parent in front: Music below Master gives
    // Master/Music.
    for (int p = m_groups[group].parent; p >= 0; p = m_groups[p].parent) out = m_config.groups[p].name + "/" + out;
    return out;
}

std::vector<AudioMixerGroup> AudioMixer::findMatchingGroups(std::string_view part) {
    std::vector<AudioMixerGroup> out;
    // Matching uses the whole path, so a search for a parent's name finds its descendants as well.
    for (int i = 0; i < groupCount(); ++i)
        if (path(i).find(part) != std::string::npos) out.emplace_back(weak_from_this(), i);
    return out;
}

const AudioMixer::Parameter* AudioMixer::parameter(std::string_view name) const {
    for (const Parameter& p : m_config.parameters)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioMixer::setFloat(std::string_view name, float db) {
    const Parameter* p = parameter(name);
    if (!p) return false;
    // The index can't be -1, since create refuses a parameter whose group doesn't exist.
    Group& g = m_groups[indexOf(m_config.groups, p->group)];
    (p->target == Target::Volume ? g.volumeDb : g.sendDb) = clampDb(db);
    return true;
}

std::optional<float> AudioMixer::getFloat(std::string_view name) const {
    const Parameter* p = parameter(name);
    if (!p) return std::nullopt;
    const Group& g = m_groups[indexOf(m_config.groups, p->group)];
    return p->target == Target::Volume ? g.volumeDb : g.sendDb;
}

float AudioMixer::duckReductionDb(int group) const {
    return m_groups.at(group).reductionDb;
}

void AudioMixer::beginBlock(int frames) {
    m_frames = frames;
    for (Group& g : m_groups) {
        // Only the buffer and the peak start afresh. reductionDb carries over, which lets attack
        // and release run across blocks.
        g.buffer.assign(size_t(frames) * 2, 0.0f);
        g.sidechainPeak = 0.0f;
    }
}

// The pointer holds until the next beginBlock, which may reallocate the buffer. An index out of
// range throws.
float* AudioMixer::input(int group) {
    return m_groups.at(group).buffer.data();
}

void AudioMixer::runDuck(Group& group, float sidechainPeak, double seconds) {
    // The index comes from the element's address, so group must be an element of m_groups, and one
    // with a duck, as the optional is dereferenced unchecked.
    const Duck& duck = *m_config.groups[&group - m_groups.data()].duck;
    const float over = gainToDb(sidechainPeak) - duck.thresholdDb;
    // With threshold -40, ratio 4 and a sidechain at -20 dB, the signal is 20 dB over and the
    // target is 20 × 0.75 = 15 dB, capped by depthDb. A silent sidechain gives 0.
    const float target = sidechainPeak > 0.0f && over > 0.0f
                             ? std::min(std::max(duck.depthDb, 0.0f), over * (1.0f - 1.0f / duck.ratio))
                             : 0.0f;
    // Attack applies while the reduction must grow, release while it shrinks or holds.
    const float time = target > group.reductionDb ? duck.attack : duck.release;
    // The exponential makes the speed independent of block length. After 0.05 seconds with a time
    // of 0.05, about 63% of the gap is closed: 0 towards 15 dB reaches about 9.5. A time of 0
    // jumps straight there and avoids the division.
    const float follow = time > 0.0f ? float(1.0 - std::exp(-seconds / time)) : 1.0f;
    group.reductionDb += (target - group.reductionDb) * follow;
}

void AudioMixer::endBlock(float* out, double seconds) {
    const size_t samples = size_t(m_frames) * 2;
    for (int index : m_order) {
        Group& g = m_groups[index];
        // The order guarantees that all senders have run, so sidechainPeak is complete and the
        // duck reacts within the same block.
        if (m_config.groups[index].duck) runDuck(g, g.sidechainPeak, seconds);
        const float gain = dbToGain(g.volumeDb) * dbToGain(-g.reductionDb);
        float peak = 0.0f;
        for (size_t i = 0; i < samples; ++i) {
            g.buffer[i] *= gain;
            // Measured after the gain, so turning a sender down also weakens the ducking it
            // causes.
            peak = std::max(peak, std::abs(g.buffer[i]));
        }
        // A send passes on only a peak level; its audio is not added to the target group.
        if (g.sendTo >= 0) {
            float& sidechain = m_groups[g.sendTo].sidechainPeak;
            // With several senders the loudest counts; their peaks are not summed.
            sidechain = std::max(sidechain, peak * dbToGain(g.sendDb));
        }
        // The parent comes later in the order, so its buffer is still collecting input. The root
        // has no parent and adds to the output.
        float* into = g.parent >= 0 ? m_groups[g.parent].buffer.data() : out;
        for (size_t i = 0; i < samples; ++i) into[i] += g.buffer[i];
    }
}

}  // namespace engine

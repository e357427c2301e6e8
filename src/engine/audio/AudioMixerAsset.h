#pragma once
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/DataAsset.h"

namespace engine {

/// A mixer as content describes it: a data asset whose name is the mixer's. `create` builds a fresh mixer from it.
class AudioMixerAsset : public DataAsset {
public:
    static void describe(Type<AudioMixerAsset>& type);
    AudioMixer::Created create() const { return AudioMixer::create({name(), groups, parameters}); }

    std::vector<AudioMixer::GroupConfig> groups;
    std::vector<AudioMixer::Parameter> parameters;
};

/// Registers the mixer's data asset type and its enumeration; part of `registerAudioTypes`.
void registerMixerTypes();

}  // namespace engine

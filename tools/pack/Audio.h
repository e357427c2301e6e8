#pragma once

#include <string>
#include <vector>

#include "Score.h"

namespace pack {

constexpr int kSampleRate = 44100;

/// Interleaved stereo samples in [-1, 1].
struct Pcm {
    std::vector<float> samples;
    size_t frames() const { return samples.size() / 2; }
};

/// Plays a score on the General MIDI sound font. A loop comes out exactly `beats()` long, its ring-out folded onto its
/// start, so that it repeats without a seam; other sounds keep their ring-out up to `tail` seconds, minus silence.
Pcm renderScore(const Score& score, const std::string& where);

/// Ogg Vorbis bytes of the samples; a fixed stream serial keeps equal input byte-identical.
std::string encodeVorbis(const Pcm& pcm, bool loop, const std::string& where);

}  // namespace pack

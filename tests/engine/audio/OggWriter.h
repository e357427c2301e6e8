#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace testing_audio {

/// Encodes interleaved samples as Ogg Vorbis, for tests that need real files.
std::vector<uint8_t> encodeOgg(std::span<const float> interleaved, int rate, int channels, float quality = 0.6f);

/// `seconds` of a sine at `hz` and `amplitude`, mono.
std::vector<float> sine(double seconds, int rate, double hz, float amplitude);

}  // namespace testing_audio
